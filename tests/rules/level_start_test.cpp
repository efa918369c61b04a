// The random deal and the random numbers behind it.
#include "rules/level_start.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/game_state.h"
#include "rules/random.h"

namespace {

// Returns nothing because the fatal ASSERT macros need a void function; a failed one leaves this
// helper, not the test that called it.
void expectPouchRules(const StoneId* deal) {
    // Stone numbers 1 to 36 index the array directly and slot 0 stays unused. The range checks
    // below come first so that a bad number cannot index outside it.
    int count[37] = {};
    for (int i = 0; i < 72; ++i) {
        ASSERT_GE(deal[i], 1);
        ASSERT_LE(deal[i], 36);
        count[deal[i]] += 1;
    }
    for (int id = 1; id <= 36; ++id) EXPECT_EQ(count[id], 2) << "stone " << id;
    std::set<int> colours;
    // A set drops repeats, so six entries remain only if all six opening colours differ.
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
    // The second deal carries on from where the first left the generator, so reseeding must bring
    // back both, in the same order.
    seedRandom(77);
    StonePouch first = dealPouch();
    StonePouch second = dealPouch();
    seedRandom(77);
    EXPECT_EQ(dealPouch(), first);
    EXPECT_EQ(dealPouch(), second);
    EXPECT_NE(first, second);
}

TEST(ValidPouch, OnlyEveryStoneTwiceWithSixOpeningColoursPasses) {
    seedRandom(5);
    const StonePouch dealt = dealPouch();
    // An entry from 6 on that holds a stone of the first opening stone's
    // colour, other than that stone.
    int sameColour = OpeningStoneCount;
    // Passing over the twin of the first stone puts two different stones of one colour in the
    // opening after the swap, and colour alone makes that case invalid.
    while (colourOf(dealt[sameColour]) != colourOf(dealt[0]) || dealt[sameColour] == dealt[0]) {
        ++sameColour;
    }
    struct Change {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the index found above
        // is passed as an argument.
        void (*apply)(StonePouch& deal, int sameColour);
        bool valid;
    };
    // Swaps keep every stone twice, so those cases test the order alone. For the tripled stone,
    // entry 71 takes the value of entry 70, or of entry 69 if 70 and 71 are already twins; since a
    // stone occurs only twice, entry 69 then differs.
    const Change changes[] = {
        {"as dealt", [](StonePouch&, int) {}, true},
        {"the opening six in another order", [](StonePouch& d, int) { std::swap(d[0], d[5]); },
         true},
        {"the drawn stones in another order", [](StonePouch& d, int) { std::swap(d[6], d[71]); },
         true},
        {"a stone three times, another once",
         [](StonePouch& d, int) { d[71] = d[71] == d[70] ? d[69] : d[70]; }, false},
        {"an empty entry", [](StonePouch& d, int) { d[40] = 0; }, false},
        {"stone 37", [](StonePouch& d, int) { d[40] = 37; }, false},
        {"stone 255", [](StonePouch& d, int) { d[0] = 255; }, false},
        {"two opening stones of one colour, every stone twice",
         [](StonePouch& d, int same) { std::swap(d[1], d[same]); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change starts from the untouched valid deal.
        StonePouch deal = dealt;
        change.apply(deal, sameColour);
        EXPECT_EQ(isValidPouch(deal.data()), change.valid);
    }
}

TEST(Random, SequenceIsFixedForASeed) {
    // The generator is part of the data: every installation must deal the
    // same levels from the same seed.
    seedRandom(1);
    EXPECT_EQ(nextRandom(), 16838);
    EXPECT_EQ(nextRandom(), 5758);
    EXPECT_EQ(nextRandom(), 10113);
    // Both bounds start at the opposite end of the range, so the draws themselves must reach 0 and
    // 32767. The fixed seed makes the outcome the same in every run.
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
