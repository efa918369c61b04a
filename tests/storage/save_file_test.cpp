// Saved games: the 672-byte snapshot, its offsets, and refused files.
#include "storage/save_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A game state in which every saved field holds a value of its own.
void fillDistinctiveState() {
    Game.CurrentLevel = 12;
    for (int i = 0; i < 96; ++i) {
        Game.Board[i] = static_cast<StoneId>(i % 36 + 1);
        Game.PlayerBoards[1][i] = static_cast<StoneId>((i + 5) % 37);
        Game.PlayerBoards[2][i] = static_cast<StoneId>((i + 9) % 37);
    }
    for (int i = 0; i < 72; ++i) CurrentRecord.deal[i] = static_cast<StoneId>(36 - i % 36);
    CurrentRecord.stoneCount[1] = 2;
    CurrentRecord.score[6] = 0xA1B2C3D4u;
    std::strcpy(CurrentRecord.name[6], "Best");
    std::strcpy(Game.PlayerName[0], "Zero");
    std::strcpy(Game.PlayerName[1], "Anna");
    std::strcpy(Game.PlayerName[2], "Bert");
    Game.CurrentPlayer = 1;
    Game.PlayerCount = 1;
    Game.StartLevel = 11;
    Game.HighScoreChanged = 1;
    for (int p = 0; p < 3; ++p) {
        Game.StonesLeft[p] = static_cast<uint8_t>(40 + p);
        Game.PlayerScore[p] = 0x01020304u * (p + 1);
        Game.FewestStonesLeft[p] = static_cast<uint8_t>(20 + p);
        Game.BestScore[p] = 0x10203040u + p;
        Game.Multiplier[p] = static_cast<int16_t>(300 + p);
        Game.PlayerDone[p] = static_cast<uint8_t>(p % 2);
        Game.PlayerPouchPosition[p] = static_cast<uint8_t>(30 + p);
    }
    Game.LastEnteredScore = 0xCAFEBABEu;
    Game.PouchPosition = 32;
    Game.CurrentStone = 17;
    Game.ScratchStoneIndex = 16;
    Game.PlacementPoints = 0x00ABCDEFu;
    Game.CasePoints = 52;
    Game.CurrentColour = 5;
    Game.CurrentPattern = 3;
    Game.StoneSheetX = 100;
    Game.StoneSheetY = 50;
    Game.CursorCellX = 275;
    Game.CursorCellY = -25;
    Game.ScratchRowBase = 12;
    Game.ScratchColourColumn = 4;
}

using SaveFileTest = HeadlessTest;

TEST(SaveFileName, IsPrefixNumberExtension) {
    EXPECT_STREQ(levelSaveFileName(12).text, "STG12.DAT");
    EXPECT_STREQ(levelSaveFileName(200).text, "STG200.DAT");
}

TEST_F(SaveFileTest, WrittenBytesLieAtTheirOffsets) {
    fillDistinctiveState();
    ASSERT_TRUE(writeSaveFile("STG12.DAT"));
    Bytes b = fileBytes("STG12.DAT");
    ASSERT_EQ(b.size(), 672u);

    EXPECT_EQ(b[0], 12);
    EXPECT_EQ(b[1 + 0], 1);
    EXPECT_EQ(b[1 + 95], Game.Board[95]);
    EXPECT_EQ(b[97 + 0], 5);
    EXPECT_EQ(b[97 + 95], Game.PlayerBoards[1][95]);
    EXPECT_EQ(b[193 + 0], 9);
    EXPECT_EQ(b[193 + 95], Game.PlayerBoards[2][95]);
    // The level record, laid out as in its own file.
    EXPECT_EQ(b[289 + 1], 2);
    EXPECT_EQ(b[289 + 38], 36);
    EXPECT_EQ(b[289 + 38 + 71], 1);
    EXPECT_EQ(littleEndian32(b, 289 + 128 + 24), 0xA1B2C3D4u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[289 + 156 + 90])), "Best");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[550])), "Zero");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[565])), "Anna");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[580])), "Bert");
    EXPECT_EQ(b[595], 1);
    EXPECT_EQ(b[596], 1);
    EXPECT_EQ(b[597], 11);
    EXPECT_EQ(b[598], 1);
    EXPECT_EQ(b[599], 40);
    EXPECT_EQ(b[601], 42);
    EXPECT_EQ(littleEndian32(b, 602), 0x01020304u);
    EXPECT_EQ(littleEndian32(b, 610), 0x0306090Cu);
    EXPECT_EQ(b[614], 20);
    EXPECT_EQ(b[616], 22);
    EXPECT_EQ(littleEndian32(b, 617), 0x10203040u);
    EXPECT_EQ(littleEndian32(b, 625), 0x10203042u);
    EXPECT_EQ(b[629], 11);
    EXPECT_EQ(littleEndian32(b, 630), 0xCAFEBABEu);
    EXPECT_EQ(b[634], 32);
    EXPECT_EQ(b[635], 17);
    EXPECT_EQ(littleEndian16(b, 636), 16);
    EXPECT_EQ(littleEndian16(b, 638), 300);
    EXPECT_EQ(littleEndian16(b, 642), 302);
    EXPECT_EQ(littleEndian32(b, 644), 0x00ABCDEFu);
    EXPECT_EQ(littleEndian32(b, 648), 52u);
    EXPECT_EQ(b[652], 0);
    EXPECT_EQ(b[653], 1);
    EXPECT_EQ(b[655], 30);
    EXPECT_EQ(b[657], 32);
    EXPECT_EQ(b[658], 5);
    EXPECT_EQ(b[659], 3);
    EXPECT_EQ(littleEndian16(b, 660), 100);
    EXPECT_EQ(littleEndian16(b, 662), 50);
    EXPECT_EQ(littleEndian16(b, 664), 275);
    EXPECT_EQ(littleEndian16(b, 666), -25);
    EXPECT_EQ(littleEndian16(b, 668), 12);
    EXPECT_EQ(littleEndian16(b, 670), 4);

    // Saving the same state again gives the same file.
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    EXPECT_EQ(fileBytes("STGLAST.DAT"), b);
}

TEST_F(SaveFileTest, ReadingRestoresTheSnapshotAndKeepsTheRest) {
    fillDistinctiveState();
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    const GameState saved = Game;
    const LevelRecord savedRecord = CurrentRecord;

    // Another game is running; its unsaved settings survive the load.
    resetGameState();
    CurrentRecord = LevelRecord{};
    Game.HintsOn = 1;
    Game.MissCount = 2;
    Game.StoneSet = 3;
    Game.BoardBackground = 2;
    Game.LegalCellExists = 1;

    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(Game.GameLoadedFlag, 1);
    EXPECT_EQ(std::memcmp(&CurrentRecord, &savedRecord, sizeof savedRecord), 0);
    EXPECT_EQ(Game.Board, saved.Board);
    EXPECT_EQ(Game.PlayerBoards[1], saved.PlayerBoards[1]);
    EXPECT_EQ(Game.PlayerBoards[2], saved.PlayerBoards[2]);
    EXPECT_EQ(Game.CurrentLevel, 12);
    EXPECT_EQ(Game.StartLevel, 11);
    EXPECT_EQ(Game.PlayerScore[2], saved.PlayerScore[2]);
    EXPECT_EQ(Game.BestScore[1], saved.BestScore[1]);
    EXPECT_EQ(Game.Multiplier[1], 301);
    EXPECT_EQ(Game.PouchPosition, 32);
    EXPECT_EQ(Game.CursorCellY, -25);
    EXPECT_EQ(Game.ScratchColourColumn, 4);
    EXPECT_STREQ(Game.PlayerName[1], "Anna");
    EXPECT_EQ(Game.HintsOn, 1);
    EXPECT_EQ(Game.MissCount, 2);
    EXPECT_EQ(Game.StoneSet, 3);
    EXPECT_EQ(Game.BoardBackground, 2);
    EXPECT_EQ(Game.LegalCellExists, 1);

    // Writing the loaded state gives the same bytes again.
    Bytes original = fileBytes("STGLAST.DAT");
    ASSERT_TRUE(writeSaveFile("STG12.DAT"));
    EXPECT_EQ(fileBytes("STG12.DAT"), original);
}

TEST_F(SaveFileTest, ReadingTakesEachFieldFromItsOffset) {
    fillDistinctiveState();
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    Bytes b = fileBytes("STGLAST.DAT");
    b[0] = 150;
    b[1 + 8 * 3 + 2] = 36;  // Board cell (3, 2)
    b[289 + 38 + 6] = 0;    // an empty entry in the deal is within range
    b[599 + 1] = 7;         // StonesLeft[1]
    b[602 + 4] = 0x78;      // PlayerScore[1] = 0x12345678
    b[602 + 5] = 0x56;
    b[602 + 6] = 0x34;
    b[602 + 7] = 0x12;
    b[634] = 72;        // PouchPosition at its top
    b[638 + 2] = 0xFF;  // Multiplier[1] = -1
    b[638 + 3] = 0xFF;
    writeBytes(user.file("STGLAST.DAT"), b);
    resetGameState();
    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(Game.CurrentLevel, 150);
    EXPECT_EQ(Game.Board[cellIndex(3, 2)], 36);
    EXPECT_EQ(CurrentRecord.deal[6], 0);
    EXPECT_EQ(Game.StonesLeft[1], 7);
    EXPECT_EQ(Game.PlayerScore[1], 0x12345678u);
    EXPECT_EQ(Game.PouchPosition, 72);
    EXPECT_EQ(Game.Multiplier[1], -1);
}

TEST_F(SaveFileTest, OutOfRangeFilesAreRefusedWhole) {
    struct Damage {
        const char* name;
        size_t size;
        int offset;
        unsigned char value;
    };
    const Damage forms[] = {
        {"one byte short", 671, -1, 0},
        {"empty", 0, -1, 0},
        {"level 0", 672, 0, 0},
        {"level 201", 672, 0, 201},
        {"stone 37 on the board", 672, 1 + 50, 37},
        {"stone 37 on player 1's board", 672, 97 + 3, 37},
        {"stone 255 on player 2's board", 672, 193 + 95, 255},
        {"stone 37 in the deal", 672, 289 + 38 + 71, 37},
        {"pouch position 5", 672, 634, 5},
        {"pouch position 73", 672, 634, 73},
        {"stone 37 in hand", 672, 635, 37},
        {"current player 0", 672, 595, 0},
        {"current player 3", 672, 595, 3},
        {"player count 0", 672, 596, 0},
        {"player count 3", 672, 596, 3},
        {"parked pouch position 73", 672, 655 + 2, 73},
        {"parked pouch position 255", 672, 655 + 1, 255},
    };
    fillDistinctiveState();
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    const Bytes good = fileBytes("STGLAST.DAT");

    // The running game differs from the saved one in every field.
    resetGameState();
    CurrentRecord = LevelRecord{};
    Game.CurrentLevel = 3;
    Game.Board[5] = 4;
    CurrentRecord.deal[0] = 9;
    std::strcpy(Game.PlayerName[1], "Running");
    const GameState before = Game;
    const LevelRecord recordBefore = CurrentRecord;

    for (const Damage& form : forms) {
        SCOPED_TRACE(form.name);
        Bytes b = good;
        b.resize(form.size);
        if (form.offset >= 0) b[form.offset] = form.value;
        writeBytes(user.file("STG3.DAT"), b);
        EXPECT_FALSE(readSaveFile("STG3.DAT"));
        EXPECT_EQ(std::memcmp(&Game, &before, sizeof before), 0);
        EXPECT_EQ(std::memcmp(&CurrentRecord, &recordBefore, sizeof recordBefore), 0);
        EXPECT_EQ(Game.GameLoadedFlag, 0);
    }
    EXPECT_FALSE(readSaveFile("STG99.DAT"));  // missing
    EXPECT_EQ(std::memcmp(&Game, &before, sizeof before), 0);
}

TEST_F(SaveFileTest, UnterminatedNamesAreCutToFourteenBytes) {
    fillDistinctiveState();
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    Bytes b = fileBytes("STGLAST.DAT");
    for (int i = 0; i < 15; ++i) {
        b[565 + i] = static_cast<unsigned char>('a' + i);        // PlayerName[1]
        b[289 + 156 + i] = static_cast<unsigned char>('A' + i);  // table entry 0
    }
    writeBytes(user.file("STGLAST.DAT"), b);
    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(std::string(Game.PlayerName[1]), "abcdefghijklmn");
    EXPECT_EQ(std::string(Game.PlayerName[2]), "Bert");
    EXPECT_EQ(std::string(CurrentRecord.name[0]), "ABCDEFGHIJKLMN");
}

TEST_F(SaveFileTest, TheLevelOfASaveFileIsItsFirstByte) {
    writeBytes(user.file("STGLAST.DAT"), {17, 1, 2});
    EXPECT_EQ(readSaveFileLevel("STGLAST.DAT"), 17);
    writeBytes(user.file("STG4.DAT"), {});
    EXPECT_EQ(readSaveFileLevel("STG4.DAT"), -1);
    EXPECT_EQ(readSaveFileLevel("STG5.DAT"), -1);
}

}  // namespace
