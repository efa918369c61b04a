// The deal search's moves keep the pouch rules, the rules check catches
// every way a deal can break them, the annealing moves a deal towards its
// target, the gentle shape is made and kept, paired playouts keep two
// close deals in step, and the figures of where playouts end count what
// they say.
#include "datagen/deal_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "datagen/difficulty.h"
#include "datagen/levels.h"
#include "rules/level_start.h"
#include "rules/random.h"

namespace {

StonePouch dealtDeal(uint32_t seed) {
    seedRandom(seed);
    return dealPouch();
}

TEST(DealSearch, PouchRulesCheckCatchesEveryBrokenDeal) {
    const StonePouch good = dealtDeal(1);
    ASSERT_TRUE(keepsPouchRules(good));
    struct Case {
        const char* what;
        int entry;
        StoneId stone;
    };
    // Which opening colour is doubled depends on the deal, so the cases
    // take their stones from it.
    const Case cases[] = {
        {"an empty entry", 40, 0},
        {"an id above 36", 40, 37},
        {"a stone three times", 40, good[41] == good[40] ? good[42] : good[41]},
        {"two openings of one colour", 1,
         static_cast<StoneId>(good[0] > 30 ? good[0] - 6 : good[0] + 6)},
    };
    for (const Case& broken : cases) {
        StonePouch deal = good;
        deal[broken.entry] = broken.stone;
        EXPECT_FALSE(keepsPouchRules(deal)) << broken.what;
    }
}

TEST(DealSearch, EveryMoveKeepsThePouchRules) {
    StonePouch deal = dealtDeal(2);
    uint64_t random = 12345;
    int blockedAt[PouchSize] = {};
    blockedAt[70] = 5;  // weight one late entry, as playouts ending there would
    bool openingChanged = false;
    const StonePouch start = deal;
    for (int move = 0; move < 20000; ++move) {
        mutateDeal(deal, random, move % 2 == 0 ? blockedAt : nullptr);
        ASSERT_TRUE(keepsPouchRules(deal)) << "after move " << move;
        for (int entry = 0; entry < OpeningStoneCount; ++entry)
            openingChanged = openingChanged || deal[entry] != start[entry];
    }
    EXPECT_TRUE(openingChanged) << "the opening stones take part in the search";
}

TEST(DealSearch, AnnealingMovesADealTowardsItsTargetAndIsRepeatable) {
    const StonePouch start = dealtDeal(3);
    const DealTarget gentle{0.6, 0.7, 0.99};
    const DealSearchEffort effort{300, 128, 128, 32, false, false, 0.1, false};
    const double before = clearedPlayouts(start, PlayPolicy::Random, 4000, 9) / 4000.0;
    const DesignedDeal found = designDeal(start, gentle, effort, 77);
    EXPECT_TRUE(keepsPouchRules(found.deal));
    const double after = clearedPlayouts(found.deal, PlayPolicy::Random, 4000, 9) / 4000.0;
    EXPECT_GT(after, before * 1.5) << "from " << before;
    EXPECT_EQ(designDeal(start, gentle, effort, 77).deal, found.deal);
}

TEST(DealSearch, FirstCopiesFirstShapeIsMadeAndKeptByTheSearch) {
    for (uint32_t seed = 10; seed < 30; ++seed) {
        const StonePouch deal = dealtDeal(seed);
        const StonePouch shaped = firstCopiesFirst(deal);
        EXPECT_TRUE(keepsPouchRules(shaped)) << "deal " << seed;
        EXPECT_TRUE(hasFirstCopiesFirst(shaped)) << "deal " << seed;
        EXPECT_EQ(firstCopiesFirst(shaped), shaped) << "a shaped deal stays as it is";
    }
    const StonePouch start = dealtDeal(4);
    ASSERT_FALSE(hasFirstCopiesFirst(start));
    const DesignedDeal found =
        designDeal(start, {0.9, 0.9, 0.99}, {200, 64, 64, 16, true, true, 0.1, false}, 5);
    EXPECT_TRUE(keepsPouchRules(found.deal));
    EXPECT_TRUE(hasFirstCopiesFirst(found.deal));
}

// Paired playouts give every playout numbers of its own: two deals that
// differ only in their last two stones end every playout the same way up
// to them, while one stream for all playouts loses step after the first
// playout the two end differently. The shares still measure the deal.
TEST(DealSearch, PairedPlayoutsAgreeUpToTheFirstStoneTwoDealsDifferIn) {
    const StonePouch deal = dealtDeal(6);
    StonePouch swapped = deal;
    std::swap(swapped[PouchSize - 2], swapped[PouchSize - 1]);
    ASSERT_NE(swapped, deal);
    constexpr int Playouts = 20000;
    int blocked[PouchSize] = {};
    int blockedSwapped[PouchSize] = {};
    const int cleared = clearedRandomPlayoutsPaired(deal, Playouts, 41, blocked);
    clearedRandomPlayoutsPaired(swapped, Playouts, 41, blockedSwapped);
    for (int entry = 0; entry < PouchSize - 2; ++entry)
        EXPECT_EQ(blocked[entry], blockedSwapped[entry]) << "entry " << entry;
    EXPECT_EQ(clearedRandomPlayoutsPaired(deal, Playouts, 41, nullptr), cleared);
    const int oneStream = clearedPlayouts(deal, PlayPolicy::Random, Playouts, 41);
    // Both estimate the same share: within 5 standard deviations.
    const double share = static_cast<double>(oneStream) / Playouts;
    EXPECT_NEAR(static_cast<double>(cleared) / Playouts, share,
                5 * std::sqrt(2 * share * (1 - share) / Playouts));
}

// Where random playouts end, from counts of blocked playouts per entry.
TEST(DealSearch, PlayoutEndsCountTheDeadliestStoneAndTheEarlyBlocks) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> blocked;  // entry, playouts
        int playouts;
        double deadliest;
        double early;
    };
    const Case cases[] = {
        {"none blocked", {}, 100, 0, 0},
        {"one stone ends all", {{12, 40}}, 100, 1.0, 0.4},
        {"stone 29 is early, stone 30 is not", {{28, 10}, {29, 30}}, 50, 0.75, 0.2},
        {"spread over four", {{40, 5}, {50, 5}, {60, 5}, {70, 5}}, 20, 0.25, 0},
    };
    for (const Case& c : cases) {
        int blockedAt[PouchSize] = {};
        for (const auto& [entry, count] : c.blocked) blockedAt[entry] = count;
        const PlayoutEnds ends = playoutEndsOf(blockedAt, c.playouts);
        EXPECT_DOUBLE_EQ(ends.deadliestStone, c.deadliest) << c.what;
        EXPECT_DOUBLE_EQ(ends.blockedEarly, c.early) << c.what;
    }
}

}  // namespace
