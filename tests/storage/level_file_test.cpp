// The level file: its byte layout, damaged files, the high-score table and
// the generator.
#include "storage/level_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "rules/random.h"
#include "storage/file_name.h"
#include "support/headless_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The number goes into the name without padding, so one, two and three digits give names of
// different lengths; 200 still fits the eight characters before the dot.
TEST(LevelFileName, IsPrefixNumberExtension) {
    EXPECT_STREQ(levelFileName(1).text, "STO1.LEV");
    EXPECT_STREQ(levelFileName(12).text, "STO12.LEV");
    EXPECT_STREQ(levelFileName(200).text, "STO200.LEV");
}

using LevelFileTest = HeadlessTest;

// The whole layout is 261 bytes: stone counts at 0 to 36, the deal at 38 to 109, stones laid from
// 114, scores from 128 and names from 156. Byte 37 and bytes 110 to 113 are zero. A shift of one
// field breaks level files already on disk, even if saving and loading still agree with each
// other.
TEST_F(LevelFileTest, SavedBytesLieAtTheirOffsets) {
    for (int id = 0; id <= 36; ++id) CurrentRecord.stoneCount[id] = static_cast<uint8_t>(id + 100);
    for (int i = 0; i < 72; ++i) CurrentRecord.deal[i] = static_cast<StoneId>(i % 36 + 1);
    for (int k = 0; k < 7; ++k) {
        // Low and high byte differ for most entries, so swapped bytes show: entry 1 is 0x0106 and
        // is stored as 6, 1 at offsets 116 and 117. Entry 3 is negative to pin the sign: -2 is
        // stored as FE FF.
        CurrentRecord.stonesLaid[k] = static_cast<int16_t>(k == 3 ? -2 : 0x0100 * k + 6);
        // Four different bytes per score pin the order, lowest byte first; the added k tells the
        // entries apart, so entry 6 starts with 0x46 at offset 152.
        CurrentRecord.score[k] = 0x11223340u + k;
        std::snprintf(CurrentRecord.name[k], 15, "Name%d", k);
    }
    CurrentRecordLevel = 4;
    ASSERT_TRUE(saveLevelRecord(4));
    Bytes b = fileBytes("STO4.LEV");
    ASSERT_EQ(b.size(), 261u);

    EXPECT_EQ(b[0], 100);
    EXPECT_EQ(b[36], 136);
    EXPECT_EQ(b[37], 0);
    EXPECT_EQ(b[38], 1);
    EXPECT_EQ(b[38 + 35], 36);
    EXPECT_EQ(b[38 + 36], 1);
    EXPECT_EQ(b[109], 36);
    for (int i = 110; i < 114; ++i) EXPECT_EQ(b[i], 0);
    // stonesLaid: seven int16, entry 0 first.
    EXPECT_EQ(b[114], 6);
    EXPECT_EQ(b[115], 0);
    EXPECT_EQ(b[116], 6);
    EXPECT_EQ(b[117], 1);
    EXPECT_EQ(b[120], 0xFE);  // entry 3: -2
    EXPECT_EQ(b[121], 0xFF);
    EXPECT_EQ(b[126], 6);
    EXPECT_EQ(b[127], 6);
    // score: seven uint32, entry 0 first.
    EXPECT_EQ(b[128], 0x40);
    EXPECT_EQ(b[129], 0x33);
    EXPECT_EQ(b[130], 0x22);
    EXPECT_EQ(b[131], 0x11);
    EXPECT_EQ(b[128 + 4 * 6], 0x46);
    EXPECT_EQ(b[155], 0x11);
    // name: seven times 15 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[156])), "Name0");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[156 + 15 * 6])), "Name6");
    // Offset 260 is 156 + 15 * 6 + 14, the last byte of the last name. It is compared with the
    // record and not with a constant, because snprintf wrote only "Name6" and its zero and left
    // the tail of the field as it was.
    EXPECT_EQ(b[260], CurrentRecord.name[6][14]);

    // Read back into a cleared record, the record is the same.
    LevelRecord saved = CurrentRecord;
    // Cleared first, so that equality afterwards can only come from the file.
    CurrentRecord = LevelRecord{};
    ASSERT_TRUE(loadLevelRecord(4));
    EXPECT_EQ(std::memcmp(&CurrentRecord, &saved, sizeof saved), 0);
}

// A valid level file built byte by byte: deal 36, 35, ..., entry k scored
// 1000 + k with k + 10 stones laid and the name "Pk".
Bytes handMadeLevelFile() {
    Bytes b(261, 0);
    // Two of each of the 36 stones, which agrees with the 72 cells of the deal below.
    for (int id = 1; id <= 36; ++id) b[id] = 2;
    for (int i = 0; i < 72; ++i) b[38 + i] = static_cast<unsigned char>(36 - i % 36);
    for (int k = 0; k < 7; ++k) {
        b[114 + 2 * k] = static_cast<unsigned char>(k + 10);
        // 1000 is 0x03E8, so entry 0 gets E8 03 and its two upper bytes stay zero from the initial
        // fill.
        b[128 + 4 * k] = static_cast<unsigned char>((1000 + k) & 0xFF);
        b[128 + 4 * k + 1] = static_cast<unsigned char>((1000 + k) >> 8);
        b[156 + 15 * k] = 'P';
        b[156 + 15 * k + 1] = static_cast<unsigned char>('0' + k);
    }
    return b;
}

// The bytes come from the hand-made file and not from saveLevelRecord, so a mistake made the same
// way in saving and loading cannot cancel itself out here.
TEST_F(LevelFileTest, LoadReadsEveryFieldFromItsOffset) {
    writeBytes(user.file("STO2.LEV"), handMadeLevelFile());
    ASSERT_TRUE(loadLevelRecord(2));
    EXPECT_EQ(CurrentRecord.stoneCount[0], 0);
    EXPECT_EQ(CurrentRecord.stoneCount[36], 2);
    EXPECT_EQ(CurrentRecord.deal[0], 36);
    EXPECT_EQ(CurrentRecord.deal[71], 1);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(CurrentRecord.stonesLaid[k], k + 10);
        EXPECT_EQ(CurrentRecord.score[k], 1000u + k);
        EXPECT_EQ(std::string(CurrentRecord.name[k]), std::string("P").append(std::to_string(k)));
    }
}

// A refused load must return false and leave CurrentRecord exactly as it was. A good file is
// loaded as level 5 first, so there is a known record to keep when level 6 fails.
TEST_F(LevelFileTest, DamagedFilesAreRefusedWhole) {
    struct Damage {
        const char* name;
        size_t size;  // the file is cut to this length
        int offset;   // and this byte set (-1: none)
        unsigned char value;
    };
    // The bad stones sit in the first, a middle and the last cell of the deal (offsets 38, 78 and
    // 109), so a check that stops early is noticed. Only 1 to 36 are stones a deal may hold; 0 is
    // an empty cell.
    const Damage forms[] = {
        {"one byte short", 260, -1, 0},
        {"empty", 0, -1, 0},
        {"stone 37 in the deal", 261, 38 + 40, 37},
        {"stone 255 in the deal", 261, 109, 255},
        {"empty cell in the deal", 261, 38, 0},
    };
    for (const Damage& form : forms) {
        SCOPED_TRACE(form.name);
        writeBytes(user.file("STO5.LEV"), handMadeLevelFile());
        ASSERT_TRUE(loadLevelRecord(5));
        Bytes b = handMadeLevelFile();
        b.resize(form.size);
        // The forms that only cut the file carry -1 and skip this write; the empty one has no byte
        // to set.
        if (form.offset >= 0) b[form.offset] = form.value;
        writeBytes(user.file("STO6.LEV"), b);
        LevelRecord before = CurrentRecord;
        EXPECT_FALSE(loadLevelRecord(6));
        EXPECT_EQ(std::memcmp(&CurrentRecord, &before, sizeof before), 0);
    }
    // A missing file leaves the record as well.
    LevelRecord before = CurrentRecord;
    EXPECT_FALSE(loadLevelRecord(7));
    EXPECT_EQ(std::memcmp(&CurrentRecord, &before, sizeof before), 0);
}

TEST_F(LevelFileTest, UnterminatedNameIsReadAsItsFirstFourteenBytes) {
    Bytes b = handMadeLevelFile();
    // Entry 3 fills all 15 bytes, 'A' to 'O', with no zero. The loader has to end the name itself,
    // giving up the 'O', and must not run on into entry 4.
    for (int i = 0; i < 15; ++i) b[156 + 15 * 3 + i] = static_cast<unsigned char>('A' + i);
    // A file longer than 261 bytes is accepted, unlike a shorter one.
    b.resize(300, 0xEE);  // bytes past the record are not read
    writeBytes(user.file("STO8.LEV"), b);
    ASSERT_TRUE(loadLevelRecord(8));
    EXPECT_EQ(std::string(CurrentRecord.name[3]), "ABCDEFGHIJKLMN");
    EXPECT_EQ(std::string(CurrentRecord.name[4]), "P4");
}

TEST_F(LevelFileTest, ResetWritesTheDefaultEntryAndKeepsTheRestOfTheNameField) {
    Game.CurrentLevel = 9;
    for (int k = 0; k < 7; ++k) {
        // Fifteen bytes include the terminating zero, so the old content of the field is known to
        // its end.
        std::memcpy(CurrentRecord.name[k], "ABCDEFGHIJKLMN", 15);
        CurrentRecord.score[k] = 5;
        CurrentRecord.stonesLaid[k] = 40;
    }
    CurrentRecordLevel = 9;
    ASSERT_TRUE(resetHighScores());
    Bytes b = fileBytes("STO9.LEV");
    ASSERT_EQ(b.size(), 261u);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // The default name and its zero take the first ten bytes; "KLMN" and the last zero are
        // left over from the old name. Clearing the field before writing the default would change
        // the file's bytes.
        EXPECT_EQ(std::memcmp(&b[156 + 15 * k], "Kelvarion\0KLMN\0", 15), 0);
        EXPECT_EQ(littleEndian32(b, 128 + 4 * k), 200u);
        EXPECT_EQ(littleEndian16(b, 114 + 2 * k), 0);
    }
}

// The high-score table: a result enters through the intake slot and climbs
// past strictly smaller scores.
struct HighScoreTest : HeadlessTest {
    // Every entry starts with the default score of 200, and only in memory: STO3.LEV does not
    // exist until something saves it.
    void SetUp() override {
        HeadlessTest::SetUp();
        Game.CurrentLevel = 3;
        CurrentRecordLevel = 3;
        for (int k = 0; k < 7; ++k) setDefaultEntry(CurrentRecord, k);
        std::strcpy(Game.PlayerName[1], "Anna");
        std::strcpy(Game.PlayerName[2], "Bert");
    }
    // Plays the end of a level for one player. The table stores stones laid, not stones left: 30
    // left of 72 becomes 42. enterHighScore returns true even when the table stays as it was.
    void enter(uint8_t player, uint32_t score, uint8_t stonesLeft) {
        Game.CurrentPlayer = player;
        Game.PlayerScore[player] = score;
        Game.StonesLeft[player] = stonesLeft;
        EXPECT_TRUE(enterHighScore());
    }
    // Scores run upwards: entry 6 is the best, entry 1 the lowest shown and entry 0 the intake.
    // Name and stones laid carry the old index, so a test can follow where an entry moved.
    void setTable(const uint32_t (&scores)[7]) {
        for (int k = 0; k < 7; ++k) {
            CurrentRecord.score[k] = scores[k];
            std::snprintf(CurrentRecord.name[k], 15, "E%d", k);
            CurrentRecord.stonesLaid[k] = static_cast<int16_t>(k);
        }
    }
    std::string nameAt(int k) const { return CurrentRecord.name[k]; }
};

// 200 is not above entry 1's 200, so the result never leaves slot 0, no change is flagged and no
// file is written.
TEST_F(HighScoreTest, AResultEqualToTheFreshTableChangesNothing) {
    enter(1, 200, 30);
    EXPECT_EQ(Game.HighScoreChanged, 0);
    EXPECT_EQ(Game.LastEnteredScore, 200u);
    EXPECT_FALSE(fileExists(user.file("STO3.LEV")));
    for (int k = 1; k < 7; ++k) EXPECT_EQ(nameAt(k), "Kelvarion");
    EXPECT_EQ(nameAt(0), "Anna") << "the result stays in the intake slot";
    EXPECT_EQ(CurrentRecord.stonesLaid[0], 42);
}

TEST_F(HighScoreTest, AResultAboveTheFreshTableBecomesTheBestAndIsWritten) {
    enter(2, 201, 10);
    EXPECT_EQ(Game.HighScoreChanged, 1);
    EXPECT_EQ(nameAt(6), "Bert");
    EXPECT_EQ(CurrentRecord.score[6], 201u);
    EXPECT_EQ(CurrentRecord.stonesLaid[6], 62);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(nameAt(k), "Kelvarion");
    Bytes b = fileBytes("STO3.LEV");
    ASSERT_EQ(b.size(), 261u);
    EXPECT_EQ(littleEndian32(b, 128 + 4 * 6), 201u);
    EXPECT_EQ(littleEndian16(b, 114 + 2 * 6), 62);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[156 + 15 * 6])), "Bert");
}

TEST_F(HighScoreTest, ANewBestPushesTheOthersDownAndEntryOneIntoTheIntake) {
    setTable({0, 100, 200, 300, 400, 500, 600});
    enter(1, 1000, 0);
    EXPECT_EQ(nameAt(6), "Anna");
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(nameAt(k), std::string("E").append(std::to_string(k + 1))) << k;
    EXPECT_EQ(CurrentRecord.score[0], 100u);
    EXPECT_EQ(Game.HighScoreChanged, 1);
}

TEST_F(HighScoreTest, OnEqualScoresTheOlderEntryRanksHigher) {
    setTable({0, 100, 200, 300, 400, 500, 600});
    // 300 passes 100 and 200 and stops below E3, which has the same score, so it lands in slot 2
    // while E2 and E1 each move down one.
    enter(1, 300, 20);
    EXPECT_EQ(nameAt(2), "Anna");
    EXPECT_EQ(nameAt(3), "E3");
    EXPECT_EQ(nameAt(1), "E2");
    EXPECT_EQ(nameAt(0), "E1");
    // A result equal to entry 1 does not enter the visible table.
    setTable({0, 100, 200, 300, 400, 500, 600});
    enter(1, 100, 20);
    EXPECT_EQ(Game.HighScoreChanged, 0);
    EXPECT_EQ(nameAt(1), "E1");
}

TEST_F(HighScoreTest, ATableOutOfOrderIsSortedAndWritten) {
    // 4000000000 does not fit a signed 32-bit integer; compared as signed it would turn negative
    // and sink to the bottom.
    setTable({0, 900, 50, 300, 4000000000u, 300, 10});
    // The result itself scores 0 and stays in the intake, so the change flag and the written file
    // come from the sorting alone.
    enter(1, 0, 72);
    const uint32_t sorted[7] = {0, 10, 50, 300, 300, 900, 4000000000u};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(CurrentRecord.score[k], sorted[k]) << k;
    // Equal scores keep their order; every entry moved with its fields.
    EXPECT_EQ(nameAt(3), "E3");
    EXPECT_EQ(nameAt(4), "E5");
    EXPECT_EQ(CurrentRecord.stonesLaid[4], 5);
    EXPECT_EQ(nameAt(6), "E4");
    EXPECT_EQ(Game.HighScoreChanged, 1);
    Bytes b = fileBytes("STO3.LEV");
    ASSERT_EQ(b.size(), 261u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(littleEndian32(b, 128 + 4 * k), sorted[k]) << k;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[156 + 15 * 6])), "E4");
}

TEST_F(HighScoreTest, AResultJoinsTheTableTheFileHoldsNowNotTheOneReadBefore) {
    // This copy read the table; another copy (or a loaded save's older
    // table) has the file hold more since. Both copies' results stay.
    setTable({0, 100, 200, 300, 400, 500, 600});
    // The deal decides whether the table on file belongs to this record, so it is filled with real
    // stones before saving.
    for (int i = 0; i < 72; ++i) CurrentRecord.deal[i] = static_cast<StoneId>(i % 36 + 1);
    ASSERT_TRUE(saveLevelRecord(3));
    const LevelRecord readBefore = CurrentRecord;
    LevelRecord other = CurrentRecord;
    other.score[0] = 500;
    std::strcpy(other.name[0], "Other");
    // Other's 500 climbs from the intake to slot 4, just below E5 with its equal 500.
    ASSERT_TRUE(orderHighScores(other));
    Bytes otherBytes(LevelRecordBytes);
    encodeLevelRecord(other, otherBytes.data());
    writeBytes(user.file("STO3.LEV"), otherBytes);

    // The table on file takes over first, then 650 replaces E1 in the intake and climbs to the
    // top, moving the six others down one slot.
    enter(1, 650, 0);
    const char* names[7] = {"E2", "E3", "E4", "Other", "E5", "E6", "Anna"};
    LevelRecord onFile{};
    decodeLevelRecord(fileBytes("STO3.LEV").data(), onFile);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(nameAt(k), names[k]) << "in memory";
        EXPECT_STREQ(onFile.name[k], names[k]) << "on file";
    }
    EXPECT_EQ(onFile.score[6], 650u);

    // A file that holds another deal is not this record's: its table stays out.
    CurrentRecord = readBefore;
    LevelRecord otherDeal = other;
    // Swapping two neighbouring cells keeps the stone counts the same, so only a comparison of the
    // deal's order can tell the two records apart.
    std::swap(otherDeal.deal[10], otherDeal.deal[11]);
    encodeLevelRecord(otherDeal, otherBytes.data());
    writeBytes(user.file("STO3.LEV"), otherBytes);
    enter(1, 650, 0);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(nameAt(k), "E" + std::to_string(k + 1));
    EXPECT_EQ(nameAt(6), "Anna");
}

TEST_F(HighScoreTest, AnOverlongPlayerNameIsCutToFourteenCharacters) {
    // Copying 15 bytes leaves out the literal's zero, so the name must be cut by length and not by
    // looking for its end.
    std::memcpy(Game.PlayerName[1], "ABCDEFGHIJKLMNO", 15);  // no zero
    enter(1, 5000, 0);
    EXPECT_EQ(nameAt(6), "ABCDEFGHIJKLMN");
}

}  // namespace
