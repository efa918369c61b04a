// A short soak: a headless player plays a few hundred level attempts with
// random legal moves, restarts, changes of turn, saves and loads, and the
// game state's invariants hold after every move; play allocates nothing and
// memory stays flat. bench/soak runs the same player for much longer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/allocation_counter.h"
#include "support/soak_player.h"
#include "support/temp_dir.h"

namespace {

// A directory in memory where there is one: the soak writes level files
// at every booked result.
struct SoakDir {
    std::string path;
    SoakDir() {
        std::string pattern =
            (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm")
                                             : std::filesystem::temp_directory_path().string()) +
            "/steine-soak-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~SoakDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

TEST(Soak, InvariantsHoldOverHundredsOfLevelAttempts) {
    SoakDir dir;
    ASSERT_FALSE(dir.path.empty());
    SoakSettings settings;
    settings.userDir = dir.path;
    settings.seed = 20241222;
    SoakAllocationCounter = AllocationsCounted ? &CountedAllocations : nullptr;

    // A first run to bring every table and buffer to its size, then the
    // measured one: its peak must not grow the process's.
    settings.levelAttempts = 60;
    runSoak(settings);
    const long warmPeak = peakMemoryKiB();
    settings.levelAttempts = 300;
    settings.seed += 1;
    const SoakFigures figures = runSoak(settings);
    const long peak = peakMemoryKiB();
    SoakAllocationCounter = nullptr;

    for (const std::string& violation : figures.violations) ADD_FAILURE() << violation;
    EXPECT_EQ(figures.levelAttempts, 300);
    // Both kinds of game, and everything mixed in, did happen.
    EXPECT_GT(figures.moves, 300 * 10);
    EXPECT_GT(figures.restarts, 0);
    EXPECT_GT(figures.turnChanges, 0);
    EXPECT_GT(figures.saves, 0);
    EXPECT_GT(figures.loads, 0);
    EXPECT_GT(figures.misses, 0);
    EXPECT_EQ(figures.allocationsDuringMoves, 0);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(peak - warmPeak, 1024) << "KiB more at the peak";
#endif
    std::printf(
        "soak: %ld level attempts (%ld cleared), %ld moves, %ld misses, %ld restarts, "
        "%ld turn changes, %ld saves, %ld loads, %ld invariant checks; peak memory "
        "%ld KiB (%ld KiB after the warm-up run)\n",
        figures.levelAttempts, figures.levelsCleared, figures.moves, figures.misses,
        figures.restarts, figures.turnChanges, figures.saves, figures.loads,
        figures.invariantChecks, peak, warmPeak);
}

}  // namespace
