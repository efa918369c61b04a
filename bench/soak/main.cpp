// The long soak: thousands of level attempts by the headless random player
// in one process, one and two players, restarts, changes of turn, saves and
// loads mixed in, the game state's invariants checked after every move.
// Prints the figures and the peak memory; fails on any broken invariant, on
// an allocation during a move, or when memory grows after the first tenth.
//
//   steine_soak [LEVEL_ATTEMPTS [SEED]]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/allocation_counter.h"
#include "support/soak_player.h"

int main(int argc, char** argv) {
    const long attempts = argc > 1 ? std::atol(argv[1]) : 5000;
    const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::atol(argv[2])) : 1;

    std::string dir =
        (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm")
                                         : std::filesystem::temp_directory_path().string()) +
        "/steine-soak-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }

    SoakSettings settings;
    settings.userDir = dir;
    settings.seed = seed;
    SoakAllocationCounter = &CountedAllocations;

    const auto started = std::chrono::steady_clock::now();
    settings.levelAttempts = attempts / 10 > 0 ? attempts / 10 : 1;
    const SoakFigures warmUp = runSoak(settings);
    const long warmPeak = peakMemoryKiB();
    settings.levelAttempts = attempts;
    settings.seed = seed + 1;
    const SoakFigures figures = runSoak(settings);
    const long peak = peakMemoryKiB();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);

    std::printf("level attempts     %ld (+%ld warm-up), %ld levels cleared\n",
                figures.levelAttempts, warmUp.levelAttempts, figures.levelsCleared);
    std::printf("moves              %ld laid, %ld missed clicks\n", figures.moves, figures.misses);
    std::printf("mixed in           %ld restarts, %ld turn changes, %ld saves, %ld loads\n",
                figures.restarts, figures.turnChanges, figures.saves, figures.loads);
    std::printf("invariant checks   %ld, %zu broken\n", figures.invariantChecks,
                figures.violations.size() + warmUp.violations.size());
    std::printf("allocations        %ld during moves\n",
                figures.allocationsDuringMoves + warmUp.allocationsDuringMoves);
    std::printf("peak memory        %ld KiB (%ld KiB after the warm-up)\n", peak, warmPeak);
    std::printf("time               %.1f s\n", seconds);
    for (const std::string& v : warmUp.violations) std::printf("BROKEN: %s\n", v.c_str());
    for (const std::string& v : figures.violations) std::printf("BROKEN: %s\n", v.c_str());

    const bool flat = peak - warmPeak <= 1024;
    if (!flat) std::printf("MEMORY GREW by %ld KiB\n", peak - warmPeak);
    const bool ok = figures.violations.empty() && warmUp.violations.empty() &&
                    figures.allocationsDuringMoves == 0 && warmUp.allocationsDuringMoves == 0 &&
                    flat;
    return ok ? 0 : 1;
}
