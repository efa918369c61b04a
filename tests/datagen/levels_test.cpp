// The level-file generator: exactly the levels asked, each a valid deal with
// a default table, the same deals from the same seed.
#include "datagen/levels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/random.h"
#include "support/headless_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;
using LevelFileTest = HeadlessTest;

TEST_F(LevelFileTest, GeneratorWritesExactlyTheLevelsAsked) {
    seedRandom(3);
    // A range whose first number lies above its last succeeds and writes nothing.
    EXPECT_TRUE(generateLevelFiles(5, 4));
    EXPECT_FALSE(fileExists(user.file("STO4.LEV")));
    EXPECT_FALSE(fileExists(user.file("STO5.LEV")));

    EXPECT_TRUE(generateLevelFiles(7, 7));
    EXPECT_FALSE(fileExists(user.file("STO6.LEV")));
    EXPECT_FALSE(fileExists(user.file("STO8.LEV")));
    Bytes b = fileBytes("STO7.LEV");
    // The fields add up exactly: 1 + 36 + 1 + 72 + 4 bytes, then seven entries each of 2, 4 and 15
    // bytes make 261. Asserting it keeps the indexes below inside the vector.
    ASSERT_EQ(b.size(), 261u);

    EXPECT_EQ(b[0], 0);
    for (int id = 1; id <= 36; ++id) EXPECT_EQ(b[id], 2) << id;
    int count[37] = {};
    for (int i = 0; i < 72; ++i) {
        // Asserted before use, since the byte becomes an index into count.
        ASSERT_GE(b[38 + i], 1);
        ASSERT_LE(b[38 + i], 36);
        count[b[38 + i]] += 1;
    }
    for (int id = 1; id <= 36; ++id) EXPECT_EQ(count[id], 2) << id;
    std::set<int> colours;
    // Ids run through the six colours in turn, so id 8 gives (8 - 1) % 6 + 1 = 2; the first six
    // stones must cover all six.
    for (int i = 0; i < 6; ++i) colours.insert((b[38 + i] - 1) % 6 + 1);
    EXPECT_EQ(colours.size(), 6u);
    EXPECT_EQ(b[37], 0);
    for (int i = 110; i < 114; ++i) EXPECT_EQ(b[i], 0);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[156 + 15 * k])), "Kelvarion");
        EXPECT_EQ(littleEndian32(b, 128 + 4 * k), 200u);
        EXPECT_EQ(littleEndian16(b, 114 + 2 * k), 0);
    }
}

TEST_F(LevelFileTest, GeneratorDealsTheSameLevelsFromTheSameSeed) {
    seedRandom(11);
    ASSERT_TRUE(generateLevelFiles(1, 3));
    Bytes first[3] = {fileBytes("STO1.LEV"), fileBytes("STO2.LEV"), fileBytes("STO3.LEV")};
    EXPECT_NE(first[0], first[1]);
    // Seeding again restarts the random sequence; without it the second run would go on from where
    // the first stopped.
    seedRandom(11);
    ASSERT_TRUE(generateLevelFiles(1, 3));
    EXPECT_EQ(fileBytes("STO1.LEV"), first[0]);
    EXPECT_EQ(fileBytes("STO3.LEV"), first[2]);
}

}  // namespace
