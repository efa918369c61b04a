// Pacing in the real window (run it under Xvfb or on a desktop): how long
// the palette fade, the wipes, the dissolve and the fixed pauses take, how
// many frames each presents and how much processor time it costs, against
// the times the game is meant to keep.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/transitions.h"
#include "input/waits.h"
#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "ratio_report.h"

namespace {

// Processor time of the whole process, all threads together, so work done by library threads
// counts too.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The monotonic clock isn't moved when the system time is set, so differences stay valid.
double wallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Set only once openWindow has run to its end; main reads it to decide whether there is a video
// mode to leave.
bool WindowOpen = false;

// The window, filling the display, in sharp scaling, with a picture in page
// 1 and a bright palette (largest component 63, so that a fade makes 63
// steps).
bool openWindow() {
    // The first benchmark that runs opens the window, and later ones reuse it.
    if (WindowOpen) return true;
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == '\0') return false;
    setFileDirectories("", "");
    // These bounds stand in when the video subsystem doesn't start.
    SDL_Rect bounds{0, 0, 960, 720};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GetDisplayBounds(0, &bounds);
    WindowSettings settings;
    settings.width = bounds.w;
    settings.height = bounds.h;
    sdlUseWindowSettings(settings);
    setVideoMode(VideoModeGraphics);
    SDL_SetWindowPosition(sdlWindow(), bounds.x, bounds.y);
    SDL_SetWindowSize(sdlWindow(), bounds.w, bounds.h);
    // A window manager may apply or alter the requested size with a delay, so the size printed is
    // read back after a pause.
    pauseFor(300);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    std::printf("window %d x %d, sharp scaling\n", width, height);
    // 5 and 64 share no factor, so any 64 entries in a row take every value from 0 to 63; entry 51
    // is the first to reach 63 (255 % 64).
    for (int i = 0; i < 768; ++i) LoadedPalette.rgb[i] = static_cast<uint8_t>((i * 5) % 64);
    uint8_t* page = surfaceOf(1);
    // Row plus column gives diagonal stripes using colours 0 to 254: pixel 320, the start of row
    // 1, gets 1.
    for (int i = 0; i < ScreenBytes; ++i) page[i] = static_cast<uint8_t>((i / 320 + i % 320) % 255);
    WindowOpen = true;
    return true;
}

// Runs `step` once per iteration (each one from a black screen and the full
// palette) and counts presents and processor time.
template <typename Step>
void paced(benchmark::State& state, Step step) {
    // A skipped benchmark is reported as an error, which RatioReporter leaves out of its results,
    // so without a display no row is judged.
    if (!openWindow()) {
        state.SkipWithError("no display");
        return;
    }
    uint64_t presents = 0;
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // This preparation runs with the timer stopped. The palette has to be applied anew because
        // the previous iteration may have faded it out.
        fillPage(0, ScreenPage);
        applyPalette();
        pauseFor(30);
        // Read after the preparation, so that its presents and processor time stay out of the
        // totals.
        const uint64_t before = sdlPresentedFrames();
        const double cpuBefore = processSeconds();
        const double wallBefore = wallSeconds();
        state.ResumeTiming();
        step();
        state.PauseTiming();
        wall += wallSeconds() - wallBefore;
        cpu += processSeconds() - cpuBefore;
        presents += sdlPresentedFrames() - before;
        state.ResumeTiming();
    }
    // The total is divided by the iterations: 315 presents in 5 iterations show as 63. The
    // processor share is taken over the summed times, so 0.09 s of work in 0.9 s gives 10.
    state.counters["presents"] =
        benchmark::Counter(static_cast<double>(presents), benchmark::Counter::kAvgIterations);
    state.counters["cpu_percent"] = wall > 0 ? 100 * cpu / wall : 0;
}

void fade(benchmark::State& state) {
    paced(state, [] { fadeOutPalette(); });
}
void wipeCentre(benchmark::State& state) {
    paced(state, [] { wipeFromCentre(BoardPage); });
}
void wipeEdges(benchmark::State& state) {
    paced(state, [] { wipeFromEdges(BoardPage); });
}
void dissolve(benchmark::State& state) {
    paced(state, [] { dissolvePage(BoardPage); });
}
void delay(benchmark::State& state) {
    const uint32_t ms = static_cast<uint32_t>(state.range(0));
    paced(state, [ms] { pauseFor(ms); });
}

// Real time is the measure because a paced effect mostly waits, which processor time would miss.
// The fixed iteration count keeps the library from choosing its own.
BENCHMARK(fade)->Name("fade_63_steps")->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(wipeCentre)
    ->Name("wipe_from_centre")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(wipeEdges)
    ->Name("wipe_from_edges")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(dissolve)
    ->Name("dissolve_page")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Each argument becomes part of the name, giving delay/4 to delay/2500 as the table below spells
// them.
BENCHMARK(delay)
    ->Name("delay")
    ->Arg(4)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(2500)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Both bounds are inclusive. The name must match the registered one exactly, arguments included.
struct Range {
    const char* benchmark;
    double low;  // milliseconds
    double high;
    const char* meaning;
};

const Range Ranges[] = {
    {"fade_63_steps", 810, 990, "0.9 s +-10%"},
    {"wipe_from_centre", 400, 600, "at least 0.4 s"},
    {"wipe_from_edges", 400, 600, "at least 0.4 s"},
    {"dissolve_page", 0, 1000, "no pause of its own"},
    {"delay/4", 4, 5, "4 ms"},
    {"delay/400", 400, 402, "400 ms"},
    {"delay/1000", 1000, 1002, "1000 ms"},
    {"delay/2500", 2500, 2502, "2500 ms"},
};

}  // namespace

// Exit status: 0 when no measured time is out of range, 1 when one is, 2 for an argument the
// library doesn't know.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (WindowOpen) setVideoMode(VideoModeText);
    std::printf("\n%-20s %12s %22s  %s\n", "pacing", "time (ms)", "allowed (ms)", "");
    int missed = 0;
    for (const auto& r : reporter.results) {
        // The library appends the iteration count and time kind: delay/400/iterations:3/real_time
        // is cut to delay/400. A name without that suffix stays whole, since find then returns
        // npos.
        const std::string name = r.name.substr(0, r.name.find("/iterations:"));
        for (const Range& range : Ranges) {
            if (name != range.benchmark) continue;
            const double ms = r.nanoseconds / 1e6;
            // The unrounded time is compared, so 402.004 ms prints as 402.00 and still misses a
            // limit of 402.
            const bool met = ms >= range.low && ms <= range.high;
            if (!met) missed = 1;
            std::printf("%-20s %12.2f %10.0f .. %-9.0f  %s (%s)\n", range.benchmark, ms, range.low,
                        range.high, met ? "met" : "MISSED", range.meaning);
        }
    }
    return missed;
}
