// The solver allocates nothing while it searches, whatever the deal.
#include <gtest/gtest.h>

#include "rules/level_start.h"
#include "rules/random.h"
#include "rules/solver.h"
#include "support/allocation_counter.h"

TEST(SolverMemory, SearchesWithoutAllocating) {
    if (!AllocationsCounted) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    int decided = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        // The deal is made before the counter is read, so whatever dealing allocates is not
        // charged to the search.
        const StonePouch deal = dealPouch();
        const long before = CountedAllocations;
        const SolveResult result = solveDeal(deal, 100000);
        EXPECT_EQ(CountedAllocations, before) << "seed " << seed;
        decided += result.verdict != SolveVerdict::Undecided ? 1 : 0;
    }
    // If every search ended undecided, the loop would say nothing about searches that reach a
    // verdict, so at least one must.
    EXPECT_GT(decided, 0);
}
