// The random deal and the random numbers behind it.
#include "rules/level_start.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/game_state.h"
#include "rules/random.h"

namespace {

void expectPouchRules(const StoneId* deal) {
    int count[37] = {};
    for (int i = 0; i < 72; ++i) {
        ASSERT_GE(deal[i], 1);
        ASSERT_LE(deal[i], 36);
        count[deal[i]] += 1;
    }
    for (int id = 1; id <= 36; ++id) EXPECT_EQ(count[id], 2) << "stone " << id;
    std::set<int> colours;
    for (int i = 0; i < 6; ++i) colours.insert(colourOf(deal[i]));
    EXPECT_EQ(colours.size(), 6u);
}

TEST(DealPouch, EveryDealObeysThePouchRules) {
    for (uint32_t seed : {1u, 2u, 12345u, 4000000000u}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        for (int round = 0; round < 50; ++round) {
            StonePouch pouch = dealPouch();
            expectPouchRules(pouch.data());
        }
    }
}

TEST(DealPouch, TheSameSeedGivesTheSameDeals) {
    seedRandom(77);
    StonePouch first = dealPouch();
    StonePouch second = dealPouch();
    seedRandom(77);
    EXPECT_EQ(dealPouch(), first);
    EXPECT_EQ(dealPouch(), second);
    EXPECT_NE(first, second);
}

TEST(Random, SequenceIsFixedForASeed) {
    // The generator is part of the data: every installation must deal the
    // same levels from the same seed.
    seedRandom(1);
    EXPECT_EQ(nextRandom(), 16838);
    EXPECT_EQ(nextRandom(), 5758);
    EXPECT_EQ(nextRandom(), 10113);
    int low = 32767, high = 0;
    for (int i = 0; i < 100000; ++i) {
        int r = nextRandom();
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 32767);
}

}  // namespace
