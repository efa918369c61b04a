// Pictures and transitions on the generated game data: the unpacking of a
// full-screen PCX picture (from memory, and the whole load from its file)
// and the dissolve of a page onto the screen.
#include "gfx/pictures.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "gfx/packing.h"
#include "gfx/pages.h"
#include "gfx/transitions.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "ratio_report.h"

namespace {

// The intro's first full-screen picture.
constexpr const char* Picture = "TAV11.PCX";

void startBackend() {
    static bool Started = false;
    if (Started) return;
    Started = true;
    HeadlessConfig config;
    config.dataDir = STEINE_DATA_DIR;
    config.idleMs = UINT64_MAX / 4;
    config.timeLimitMs = UINT64_MAX / 2;
    startHeadless(config);
}

std::vector<uint8_t> packedPixels() {
    startBackend();
    std::vector<uint8_t> file(200000);
    const long length = platformReadFile(Picture, 0, file.data(), file.size());
    if (length < PcxFixedBytes) return {};
    file.resize(static_cast<size_t>(length));
    return std::vector<uint8_t>(file.begin() + PackedHeaderBytes, file.end() - PcxPaletteBytes);
}

void unpackPcx(benchmark::State& state) {
    const std::vector<uint8_t> packed = packedPixels();
    if (packed.empty()) {
        state.SkipWithError("no picture");
        return;
    }
    static uint8_t Out[ScreenBytes];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            unpackRunLength(packed.data(), packed.size(), Out, ScreenBytes, ScreenBytes));
        benchmark::ClobberMemory();
    }
    state.counters["packed_bytes"] = static_cast<double>(packed.size());
}

void loadPcx(benchmark::State& state) {
    startBackend();
    for (auto _ : state) {
        loadPcxPicture(ComposePage, BoxPage, Picture, 1);
        benchmark::ClobberMemory();
    }
}

void dissolve(benchmark::State& state) {
    startBackend();
    loadPcxPicture(ComposePage, BoxPage, Picture, 1);
    for (auto _ : state) {
        dissolvePage(BoxPage);
        benchmark::ClobberMemory();
    }
}

// A damaged cut-out header can ask for a 32767 x 32767 box: the blit onto
// the screen must cost no more than the part that lies inside.
void hugeRectangle(benchmark::State& state) {
    startBackend();
    for (auto _ : state) {
        blitRectTransparent(BoxPage, 0, 0, 32767, 32767, ScreenPage, 10, 50);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(unpackPcx)->Name("unpack_full_screen_pcx");
BENCHMARK(loadPcx)->Name("load_pcx_picture_from_file");
BENCHMARK(dissolve)->Name("dissolvePage");
BENCHMARK(hugeRectangle)->Name("blit_huge_damaged_rectangle");

const std::vector<RatioLimit> Limits = {
    {"unpack_full_screen_pcx", 0, "the run-length unpacking alone"},
    {"load_pcx_picture_from_file", 0, "file read, palette and unpacking"},
    {"dissolvePage", 0, "65535 steps, 16 presents paced by the display"},
    {"blit_huge_damaged_rectangle", 0, "32767 x 32767 box, only the inside copied"},
};

}  // namespace

STEINE_BENCHMARK_MAIN(Limits)
