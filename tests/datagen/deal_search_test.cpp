// The deal search's moves keep the pouch rules, the rules check catches
// every way a deal can break them, and the annealing moves a deal towards
// its target.
#include "datagen/deal_search.h"

#include <gtest/gtest.h>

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
    const DealTarget hard{0.02, 0.02};
    const DealSearchEffort effort{300, 128};
    const double before = clearedPlayouts(start, PlayPolicy::Random, 4000, 9) / 4000.0;
    const DesignedDeal found = designDeal(start, hard, effort, 77);
    EXPECT_TRUE(keepsPouchRules(found.deal));
    const double after = clearedPlayouts(found.deal, PlayPolicy::Random, 4000, 9) / 4000.0;
    EXPECT_LT(after, before / 2) << "from " << before;
    EXPECT_EQ(designDeal(start, hard, effort, 77).deal, found.deal);
}

}  // namespace
