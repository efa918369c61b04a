// The window backend's presenting work on its own buffers (no window): the
// conversion of the screen through the palette, and what a present does
// with it under sharp scaling, for the whole screen (a new palette: every
// step of a fade) and for a play frame in which only the floating stone
// moved, at the default window of 960 x 720 and at windows that fill
// displays of 1280 x 1024 and 1920 x 1080.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "platform/files/files.h"
#include "platform/sdl/sdl_scaling.h"
#include "ratio_report.h"

namespace {

struct Pictures {
    uint8_t board[ScreenBytes];  // the wooden board background, as in play
    uint32_t colours[256];
};

// The board picture from the generated data, with its palette widened the
// way the window does it.
const Pictures& pictures() {
    static Pictures P;
    static bool Loaded = false;
    if (Loaded) return P;
    Loaded = true;
    setFileDirectories(STEINE_DATA_DIR, "");
    loadPcxPicture(ComposePage, BoardPage, "TAV0.PCX", 1);
    std::memcpy(P.board, surfaceOf(1), ScreenBytes);
    for (int i = 0; i < 256; ++i) {
        auto widen = [](uint8_t v) { return static_cast<uint32_t>(v > 63 ? 63 : v) * 255 / 63; };
        const uint8_t* rgb = LoadedPalette.rgb + 3 * i;
        P.colours[i] = 0xFF000000u | widen(rgb[0]) << 16 | widen(rgb[1]) << 8 | widen(rgb[2]);
    }
    return P;
}

// A 25 x 25 stone of solid colour on the board picture.
void drawStone(uint8_t* screen, int x, int y) {
    for (int row = 0; row < 25; ++row) std::memset(screen + (y + row) * ScreenWidth + x, 200, 25);
}

void convertScreen(benchmark::State& state) {
    const Pictures& p = pictures();
    static uint32_t Out[ScreenBytes];
    for (auto _ : state) {
        convertPixels(p.board, p.colours, Out, ScreenBytes);
        benchmark::ClobberMemory();
    }
}

// A window of state.range(0) x state.range(1) pixels.
struct Target {
    int width;
    int height;
    ScaleMap map;
    std::vector<uint32_t> pixels;

    explicit Target(const benchmark::State& state, Scaling scaling = Scaling::Sharp)
        : width(static_cast<int>(state.range(0))),
          height(static_cast<int>(state.range(1))),
          pixels(static_cast<size_t>(width) * height) {
        setUpScaleMap(map, width, height, scaling);
    }
};

void presentWhole(benchmark::State& state) {
    const Pictures& p = pictures();
    Target target(state);
    for (auto _ : state) {
        fillBars(target.map, 0xFF000000u, target.pixels.data(), target.width);
        scaleRect(p.board, p.colours, target.map, WholeScreen, target.pixels.data(), target.width);
        benchmark::ClobberMemory();
    }
}

// Play frames as a hand moves the stone: it stands 7 pixels to the right
// and 2 lower in every other frame. The frames are drawn beforehand, so
// that only presenting is measured.
struct PlayFrames {
    uint8_t frames[2][ScreenBytes];
    uint8_t presented[ScreenBytes];  // what the last present showed
    int shown = 0;

    explicit PlayFrames(const Pictures& p) {
        for (int k = 0; k < 2; ++k) {
            std::memcpy(frames[k], p.board, ScreenBytes);
            drawStone(frames[k], 100 + 7 * k, 73 + 2 * k);
        }
        std::memcpy(presented, frames[0], ScreenBytes);
    }

    const uint8_t* next() {
        shown = 1 - shown;
        return frames[shown];
    }

    void presentedNow(const ScreenRect& changed) {
        const size_t from = static_cast<size_t>(changed.top) * ScreenWidth;
        std::memcpy(presented + from, frames[shown] + from,
                    static_cast<size_t>(changed.bottom - changed.top) * ScreenWidth);
    }
};

// What presenting a play frame converts through the palette: the part that
// changed, found by comparing with the frame presented last.
void convertPlayFrame(benchmark::State& state) {
    const Pictures& p = pictures();
    static PlayFrames Frames(p);
    static uint32_t Line[ScreenWidth];
    int64_t pixels = 0;
    for (auto _ : state) {
        const uint8_t* screen = Frames.next();
        const ScreenRect changed = changedRect(screen, Frames.presented);
        for (int y = changed.top; y < changed.bottom; ++y) {
            convertPixels(screen + y * ScreenWidth + changed.left, p.colours, Line,
                          changed.right - changed.left);
            benchmark::ClobberMemory();
        }
        pixels += int64_t{changed.right - changed.left} * (changed.bottom - changed.top);
        Frames.presentedNow(changed);
    }
    state.counters["screen_pixels"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

// The same present into a window: the changed part converted, scaled and
// written into the window's pixels.
void presentPlayFrameScaled(benchmark::State& state, Scaling scaling) {
    const Pictures& p = pictures();
    static PlayFrames Frames(p);
    Target target(state, scaling);
    int64_t pixels = 0;
    for (auto _ : state) {
        const uint8_t* screen = Frames.next();
        const ScreenRect changed = changedRect(screen, Frames.presented);
        const TargetRect sent =
            scaleRect(screen, p.colours, target.map, changed, target.pixels.data(), target.width);
        pixels += int64_t{sent.width} * sent.height;
        Frames.presentedNow(changed);
        benchmark::ClobberMemory();
    }
    state.counters["window_pixels"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

void presentPlayFrame(benchmark::State& state) {
    presentPlayFrameScaled(state, Scaling::Sharp);
}

// The same under nearest scaling, for comparison.
void presentPlayFrameNearest(benchmark::State& state) {
    presentPlayFrameScaled(state, Scaling::Nearest);
}

// The test every poll makes: has anything changed since the last present?
void compareScreens(benchmark::State& state) {
    const Pictures& p = pictures();
    static uint8_t Presented[ScreenBytes];
    std::memcpy(Presented, p.board, ScreenBytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::memcmp(p.board, Presented, ScreenBytes));
        benchmark::ClobberMemory();
    }
}

// What the whole-screen conversion cannot go below however it looks colours
// up: its 256000 bytes of 32-bit pixels, written with nothing to compute.
void writeOnly(benchmark::State& state) {
    static uint32_t Out[ScreenBytes];
    int value = 0;
    for (auto _ : state) {
        std::memset(Out, ++value, sizeof Out);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(convertScreen)->Name("convert_whole_screen");
BENCHMARK(writeOnly)->Name("write_256000_bytes");
BENCHMARK(convertPlayFrame)->Name("convert_play_frame");
BENCHMARK(presentWhole)
    ->Name("present_whole")
    ->Args({960, 720})
    ->Args({1280, 1024})
    ->Args({1920, 1080});
BENCHMARK(presentPlayFrameNearest)->Name("present_play_frame_nearest")->Args({1920, 1080});
BENCHMARK(presentPlayFrame)
    ->Name("present_play_frame")
    ->Args({960, 720})
    ->Args({1280, 1024})
    ->Args({1920, 1080});
BENCHMARK(compareScreens)->Name("compare_with_presented");

const std::vector<RatioLimit> Limits = {
    {"convert_whole_screen", 0, "after a palette change", "write_256000_bytes"},
    {"write_256000_bytes", 0, "the whole conversion's writes alone: its floor"},
    {"convert_play_frame", 0, "a play frame's changed part through the palette"},
    {"present_whole/960/720", 0, "after a palette change, 960 x 720"},
    {"present_whole/1280/1024", 0, "after a palette change, 1280 x 1024"},
    {"present_whole/1920/1080", 0, "after a palette change, 1920 x 1080"},
    {"present_play_frame/960/720", 0, "a play frame's changed part, 960 x 720"},
    {"present_play_frame/1280/1024", 0, "a play frame's changed part, 1280 x 1024"},
    {"present_play_frame/1920/1080", 0, "a play frame's changed part, 1920 x 1080"},
    {"present_play_frame_nearest/1920/1080", 0, "the same under nearest scaling"},
    {"compare_with_presented", 0, "at every poll: the search for the changed part is as dear"},
};

}  // namespace

STEINE_BENCHMARK_MAIN(Limits)
