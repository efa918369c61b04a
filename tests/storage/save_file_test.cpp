// Saved games: the 672-byte snapshot, its offsets, and the saves that are
// refused because they do not add up to a game that play can reach.
#include "storage/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/solver.h"
#include "rules/stone_in_hand.h"
#include "storage/level_file.h"
#include "support/game_data.h"
#include "support/hand_deal.h"
#include "support/headless_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low byte first and overwrites two existing bytes, so the buffer must already reach
// past at + 1. The mask keeps the sign pattern: -25 is 0xFFE7 and is stored as E7 FF.
void put16(Bytes& b, size_t at, int16_t value) {
    b[at] = static_cast<unsigned char>(value & 0xFF);
    b[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// Same byte order as put16, over four bytes that must already exist: 77 becomes 4D 00 00 00. It
// never grows the buffer, so a craft that shortens the file has to do so after its patches.
void put32(Bytes& b, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A deal that the solver clears, and the cell of each of its stones.
struct ClearedDeal {
    // The level record exactly as the test data gives it. Its deal is the one the solver worked
    // on, so it must stay paired with the cells below.
    LevelRecord record;
    // Indexed by pouch entry, not by stone id, because each id occurs twice in a deal. A value is
    // a cell number, column * BoardRows + row.
    std::array<uint8_t, PouchSize> cells;
};

// Tries the levels upwards from 1 and keeps the first one the solver clears. The search has no
// exit other than a Cleared verdict, so the test data must contain such a level. The result sits
// in a function-local static, so the costly solving happens once per process and later calls share
// the same deal.
const ClearedDeal& clearedDeal() {
    static const ClearedDeal deal = [] {
        for (uint8_t level = 1;; ++level) {
            const LevelRecord record = testLevelRecord(level);
            StonePouch pouch;
            std::copy_n(record.deal, PouchSize, pouch.begin());
            const SolveResult solved = solveDeal(pouch, 5000000);
            if (solved.verdict == SolveVerdict::Cleared) return ClearedDeal{record, solved.cells};
        }
    }();
    return deal;
}

// The cell on which the clearing lays pouch entry `entry` (6..71).
int cellOfEntry(int entry) {
    // Callers split the number again with / BoardRows for the column and % BoardRows for the row;
    // with 8 rows, cell 95 is column 11, row 7.
    return clearedDeal().cells[entry];
}

// A one-player game of level 12, played through the game's own operations:
// `placements` stones laid on the cells of the clearing. The user directory
// holds level 12's file with the same deal (saves load only against it).
void playStones(int placements) {
    // The order counts: the record is filled in after the reset and before setUpLevel, and the
    // level file is written from that same record, so the deal in play and the deal on disk agree.
    // Afterwards PouchPosition is 6 + placements, for example 36 after 30 stones, with that entry
    // in hand.
    resetGameState();
    CurrentRecord = clearedDeal().record;
    writeLevelFile(userDirectory(), 12, CurrentRecord);
    Game.CurrentLevel = 12;
    Game.StartLevel = 12;
    std::strcpy(Game.PlayerName[1], "Anna");
    setUpLevel();
    startPlay();
    takeNextStone();
    for (int i = 0; i < placements; ++i) {
        // PouchPosition names the entry in hand, so the cell has to be looked up before
        // takeNextStone moves on to the next entry.
        const int cell = cellOfEntry(Game.PouchPosition);
        const auto column = static_cast<int16_t>(cell / BoardRows);
        const auto row = static_cast<int16_t>(cell % BoardRows);
        // A refusal here leaves playStones but not the test that called it, since a fatal
        // assertion returns from its own function alone. Tests that build many saves therefore ask
        // HasFatalFailure afterwards.
        ASSERT_TRUE(judgePlacement(column, row));
        commitPlacement(column, row);
        // Runs after the last placement too, so a stone is in hand when the function returns. With
        // 65 placements that is entry 71, the last of the deal.
        takeNextStone();
    }
}

// Values of their own in fields that the check leaves as they are.
void giveFreeFieldsValues() {
    std::strcpy(Game.PlayerName[0], "Zero");
    std::strcpy(Game.PlayerName[2], "Bert");
    Game.BestScore[1] = 0x10203040u;
    // Must stay within what reachableBreak accepts, 0 to 66 or exactly 72, because the one-byte
    // test runs that check on a state prepared here.
    Game.FewestStonesLeft[1] = 20;
    Game.LastEnteredScore = 0xCAFEBABEu;
    Game.HighScoreChanged = 1;
    CurrentRecord.score[6] = 0xA1B2C3D4u;
    std::strcpy(CurrentRecord.name[6], "Best");
    Game.CursorCellX = 275;
    // A negative value shows whether the sign survives the trip through the 16-bit field of the
    // file.
    Game.CursorCellY = -25;
}

// Puts the stone in hand on `cell` without asking the rules, and takes the
// next one, as a placement would.
void layStoneAt(int cell) {
    // Board, pouch position and stones left move together, and the hand is refilled from the new
    // position. The counts therefore still agree, and what is wrong with the save is where the
    // stone lies. Score and multiplier stay as they were.
    Game.Board[cell] = Game.CurrentStone;
    Game.PouchPosition += 1;
    Game.StonesLeft[1] -= 1;
    holdStoneAtPouchPosition();
}

// Scans column by column and returns the first empty cell whose neighbourhood matches the request:
// true asks for at least one adjacent stone, false for none. The rules of placement are not asked,
// so the cell may be an illegal one for the stone in hand.
int emptyCellWith(bool occupiedNeighbour) {
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (Game.Board[cell] != 0) continue;
        const auto around = neighbours(Game.Board, cell / BoardRows, cell % BoardRows);
        const bool any = std::any_of(around.begin(), around.end(), [](StoneId s) { return s; });
        if (any == occupiedNeighbour) return cell;
    }
    // This failure is not fatal, so the caller carries on with cell 0, the corner that holds an
    // opening stone. The test is already marked as failed by then.
    ADD_FAILURE() << "no such cell";
    return 0;
}

// A stone put here stays joined to the others, which keeps the connection check from being the
// reason for a refusal.
int emptyCellNextToAStone() {
    return emptyCellWith(true);
}

// A stone put here touches nothing, so the flood fill from the opening stones cannot reach it.
int cellApart() {
    return emptyCellWith(false);
}

// Finds the board stone with the same id as the one in hand and lays the latter on its first free
// side, trying left, up, right, then down. The caller needs a position where one of the pair is
// already laid and the other is in hand.
void layBesideItsTwin() {
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (Game.Board[cell] != Game.CurrentStone) continue;
        const int column = cell / BoardRows;
        const int row = cell % BoardRows;
        const int steps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        for (const auto& step : steps) {
            const int c = column + step[0];
            const int r = row + step[1];
            // The bounds test has to come first, because cellIndex of a position off the board
            // would not name a cell of this column and row.
            if (isOnBoard(c, r) && Game.Board[cellIndex(c, r)] == 0) {
                layStoneAt(cellIndex(c, r));
                return;
            }
        }
    }
    // Reached when no copy of the stone is laid, and also when a laid copy has no free cell beside
    // it.
    ADD_FAILURE() << "the twin of the stone in hand is not on the board";
}

// A later stone of the first opening stone's colour trades places with
// the second opening stone, in the deal and on its cell.
void sameColourOpening() {
    // The swap keeps every stone in the deal twice, and writing the new stone to the board keeps
    // board and deal in step, so the repeated opening colour is what remains to refuse. The search
    // starts behind the stone in hand, which leaves the hand and the laid stones after the
    // openings untouched. Ids six apart share a colour: 2, 8 and 14, for instance.
    StoneId* deal = CurrentRecord.deal;
    for (int entry = Game.PouchPosition + 1; entry < PouchSize; ++entry) {
        if (colourOf(deal[entry]) == colourOf(deal[0]) && deal[entry] != deal[0]) {
            std::swap(deal[1], deal[entry]);
            Game.Board[cellIndex(OpeningCells[1].column, OpeningCells[1].row)] = deal[1];
            return;
        }
    }
    ADD_FAILURE() << "no later stone of that colour";
}

// A deal whose first drawn stone is the twin of the opening stone 1, next
// to which it may not go, while the other opening stones (8, 15, 22, 29,
// 36) agree with it in nothing: it fits nowhere, and play ends at once.
void blockedAtOnce() {
    // Colour is (id - 1) % 6 + 1 and pattern (id - 1) / 6 + 1. Stone 8 is thus colour 2, pattern
    // 2, stone 15 is 3 and 3, and so on to 36 with 6 and 6, while stone 1 is 1 and 1. The seventh
    // entry is the first one drawn.
    const StonePouch deal = pouchStartingWith({1, 8, 15, 22, 29, 36, 1});
    std::copy(deal.begin(), deal.end(), CurrentRecord.deal);
    // The deal must be in CurrentRecord before this call, since the level is laid out from it.
    setUpLevel();
    startPlay();
    // The hand fields have to match the deal's entry; otherwise the save would be refused for its
    // stone in hand instead of for having no legal cell.
    holdStoneAtPouchPosition();
}

// Whether the loaded game is one that play can reach, told by means of
// its own: the first invariant that does not hold, or "".
std::string reachableBreak(const GameState& g, const LevelRecord& record) {
    // Written with its own literal sizes and formulas rather than the game's constants, so that a
    // wrong constant in the code under test does not hide itself here. The checks build on each
    // other: the pouch range is settled before the deal is indexed with it, and the board's
    // contents before its connections are counted.
    const StoneId* deal = record.deal;
    if (g.PlayerCount != 1 || g.CurrentPlayer != 1) return "not one player with the turn";
    if (g.CurrentLevel < 1 || g.CurrentLevel > 200 || g.StartLevel < 1 || g.StartLevel > 200) {
        return "a level out of range";
    }
    // Sorts a copy, because the order of the deal is needed below. In a full deal the sorted entry
    // i is i / 2 + 1: entries 0 and 1 are stone 1, entries 70 and 71 are stone 36. A missing,
    // tripled, zero or too large id breaks the pattern somewhere.
    std::vector<StoneId> sorted(deal, deal + 72);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 72; ++i) {
        if (sorted[i] != i / 2 + 1) return "the deal does not hold every stone twice";
    }
    std::set<int> colours;
    // Six different remainders among six stones mean that each colour occurs exactly once.
    for (int i = 0; i < 6; ++i) colours.insert((deal[i] - 1) % 6);
    if (colours.size() != 6) return "the opening stones are not of six colours";

    const int pouch = g.PouchPosition;
    // Six stones are laid before play starts, so the first entry that can be in hand is 6.
    // Position 72 would mean an empty pouch with nothing left to place.
    if (pouch < 6 || pouch > 71) return "no stone in hand";
    const StoneId stone = deal[pouch];
    // All five hand fields follow from the id. Stone 17 gives 16 % 6 = 4 and 16 / 6 = 2, so colour
    // 5, pattern 3, and a picture at x 100, y 50 on a sheet of 25-pixel steps.
    if (g.CurrentStone != stone || g.CurrentColour != (stone - 1) % 6 + 1 ||
        g.CurrentPattern != (stone - 1) / 6 + 1 || g.StoneSheetX != (stone - 1) % 6 * 25 ||
        g.StoneSheetY != (stone - 1) / 6 * 25) {
        return "the stone in hand is not the deal's";
    }

    // Multisets, because both copies of a stone may be laid and a plain set would lose the second.
    // The entries before the pouch position are the ones that must lie on the board; the stone in
    // hand is not among them.
    std::multiset<StoneId> onBoard, dealt(deal, deal + pouch);
    for (StoneId s : g.Board) {
        if (s != 0) onBoard.insert(s);
    }
    if (onBoard != dealt) return "the board does not hold the stones dealt";
    // Column and row of the opening stones, in deal order: entry 4 belongs at (5, 3), which is
    // cell 5 * 8 + 3 = 43.
    const int openings[6][2] = {{0, 0}, {11, 0}, {0, 7}, {11, 7}, {5, 3}, {6, 4}};
    bool reached[12][8] = {};
    // Serves as the queue of a flood fill that starts from all six opening stones at once. Entries
    // are never removed, so its final size is the number of stones reached.
    std::vector<std::pair<int, int>> waiting;
    for (int i = 0; i < 6; ++i) {
        const auto [c, r] = openings[i];
        if (g.Board[c * 8 + r] != deal[i]) return "an opening stone off its cell";
        reached[c][r] = true;
        waiting.emplace_back(c, r);
    }
    // Walks by index and reads the size anew on each pass, since the body appends to the vector
    // while the loop runs.
    for (size_t i = 0; i < waiting.size(); ++i) {
        // The pair is copied, not referenced: emplace_back below may move the vector's storage,
        // and a reference would then dangle.
        const auto [c, r] = waiting[i];
        for (const auto& [nc, nr] : {std::pair{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}}) {
            // The bounds come before the lookup in reached, because the four candidate neighbours
            // may lie off the board.
            if (nc < 0 || nc > 11 || nr < 0 || nr > 7 || reached[nc][nr]) continue;
            if (g.Board[nc * 8 + nr] == 0) continue;
            reached[nc][nr] = true;
            waiting.emplace_back(nc, nr);
        }
    }
    // The multiset check has already shown that the board holds exactly `pouch` stones, so a
    // smaller count here means that some stone has no path to an opening stone.
    if (static_cast<int>(waiting.size()) != pouch) return "a stone apart from the rest";
    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 8; ++r) {
            const StoneId s = g.Board[c * 8 + r];
            // Comparing with the right and the lower neighbour is enough, since each adjacent pair
            // is met once from its left or upper cell.
            if (s != 0 && ((c < 11 && g.Board[(c + 1) * 8 + r] == s) ||
                           (r < 7 && g.Board[c * 8 + r + 1] == s))) {
                return "twins side by side";
            }
        }
    }
    // A game in which the stone in hand has no legal cell would already have ended, so it cannot
    // be one that was saved in play.
    if (maskIsEmpty(legalCellMask(layoutOf(g.Board), stone))) return "the stone fits nowhere";

    // The figures of the attempt: pouch - 6 placements.
    const int placements = pouch - 6;
    // Counts the stone in hand as still left: at pouch position 36 there are 36 laid and 36 left.
    if (g.StonesLeft[1] != 72 - pouch) return "stones left do not match the board";
    const int multiplier = g.Multiplier[1];
    // The multiplier starts at 1 and can rise by no more than one per placement, so 30 placements
    // allow at most 31.
    if (multiplier < 1 || multiplier > placements + 1) return "a multiplier out of reach";
    uint64_t least = 0;
    // Each rise from m to m + 1 brings at least 6 * m points. Multiplier 5 therefore needs 6 + 12
    // + 18 + 24 = 60, and multiplier 31 needs 2790.
    for (int m = 1; m < multiplier; ++m) least += 6 * m;
    uint64_t most = 0;
    for (int k = 1; k <= placements && most <= UINT32_MAX; ++k) {
        // The bound grows from the previous total. For three placements: 1 * 850 = 850, then 2 *
        // 1700 makes 4250, then 3 * 8500 makes 29750. The sum is 64 bits wide and the loop stops
        // once it exceeds a 32-bit score, beyond which the bound no longer excludes anything.
        most += k * std::max<uint64_t>(850, std::min<uint64_t>(2 * most, 100000000));
    }
    if (g.PlayerScore[1] < least || g.PlayerScore[1] > most) return "a score out of reach";
    // At best a result leaves 0 stones, at worst the 66 that follow the openings. 72 is the value
    // before there is any result, so 67 to 71 cannot occur.
    if (g.FewestStonesLeft[1] > 66 && g.FewestStonesLeft[1] != 72) return "fewest stones left";

    for (int p = 1; p <= 2; ++p) {
        // Zero is an empty cell and 36 the highest id. The parked boards need not form a playable
        // position, as a one-player game does not play on them.
        for (StoneId s : g.PlayerBoards[p]) {
            if (s > 36) return "a parked board with a stone above 36";
        }
    }
    for (uint8_t parked : g.PlayerPouchPosition) {
        if (parked > 72) return "a parked pouch position above 72";
    }
    return "";
}

// A game state in which every saved field holds a value of its own.
void fillDistinctiveState() {
    // Meant for checking the layout, not for loading: the board and the figures do not form a
    // reachable game. Neighbouring elements differ, so that an offset wrong by one element shows
    // up as a wrong value.
    Game.CurrentLevel = 12;
    for (int i = 0; i < 96; ++i) {
        Game.Board[i] = static_cast<StoneId>(i % 36 + 1);
        Game.PlayerBoards[1][i] = static_cast<StoneId>((i + 5) % 37);
        Game.PlayerBoards[2][i] = static_cast<StoneId>((i + 9) % 37);
    }
    // Counts down, unlike the board, so the two areas cannot be mistaken for each other: entry 0
    // is 36 and entry 71 is 1.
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
        // The four bytes differ, which exposes a wrong byte order. For p = 2 the value is
        // 0x0306090C, and no byte carries into the next.
        Game.PlayerScore[p] = 0x01020304u * (p + 1);
        Game.FewestStonesLeft[p] = static_cast<uint8_t>(20 + p);
        Game.BestScore[p] = 0x10203040u + p;
        Game.Multiplier[p] = static_cast<int16_t>(300 + p);
        Game.PlayerDone[p] = static_cast<uint8_t>(p % 2);
        Game.PlayerPouchPosition[p] = static_cast<uint8_t>(30 + p);
    }
    Game.LastEnteredScore = 0xCAFEBABEu;
    Game.PouchPosition = 32;
    // Stone 17 agrees with the colour 5, pattern 3 and sheet position (100, 50) set below.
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
    // The number is written without leading zeros, so the length of the name varies with the
    // level.
    EXPECT_STREQ(levelSaveFileName(12).text, "STG12.DAT");
    EXPECT_STREQ(levelSaveFileName(200).text, "STG200.DAT");
}

// Pins the format with literal offsets, because saves already on disk depend on them. A failure
// here means that a field moved or changed its width, even if writing and reading still agree with
// each other.
TEST_F(SaveFileTest, WrittenBytesLieAtTheirOffsets) {
    fillDistinctiveState();
    ASSERT_TRUE(writeSaveFile("STG12.DAT"));
    Bytes b = fileBytes("STG12.DAT");
    ASSERT_EQ(b.size(), 672u);

    // The level takes one byte and three boards of 96 cells follow, which gives the starts 1, 97,
    // 193 and, for the level record, 289.
    EXPECT_EQ(b[0], 12);
    EXPECT_EQ(b[1 + 0], 1);
    EXPECT_EQ(b[1 + 95], Game.Board[95]);
    EXPECT_EQ(b[97 + 0], 5);
    EXPECT_EQ(b[97 + 95], Game.PlayerBoards[1][95]);
    EXPECT_EQ(b[193 + 0], 9);
    EXPECT_EQ(b[193 + 95], Game.PlayerBoards[2][95]);
    // The level record, laid out as in its own file.
    EXPECT_EQ(b[289 + 1], 2);
    // The deal starts 38 bytes into the record and fills 72 bytes, one per entry.
    EXPECT_EQ(b[289 + 38], 36);
    EXPECT_EQ(b[289 + 38 + 71], 1);
    // Scores are four bytes each from record offset 128, so entry 6 is 24 bytes further on. Names
    // are 15 bytes each from 156, which puts name 6 at 156 + 90.
    EXPECT_EQ(littleEndian32(b, 289 + 128 + 24), 0xA1B2C3D4u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[289 + 156 + 90])), "Best");
    // The record ends after seven names, at 289 + 156 + 105 = 550, and the three player names
    // follow 15 bytes apart.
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
    // A 32-bit field at an odd offset: the file is packed without padding, so it cannot be a plain
    // memory image of an aligned struct.
    EXPECT_EQ(littleEndian32(b, 617), 0x10203040u);
    EXPECT_EQ(littleEndian32(b, 625), 0x10203042u);
    // The start level again, as at 597.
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
    // Equal bytes from a second write show that no uninitialised or changing data gets into the
    // file.
    EXPECT_EQ(fileBytes("STGLAST.DAT"), b);
}

TEST_F(SaveFileTest, ReadingRestoresTheSnapshotAndKeepsTheRest) {
    playStones(30);
    giveFreeFieldsValues();
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    // Plain copies serve as the reference, since the load below overwrites both globals.
    const GameState saved = Game;
    const LevelRecord savedRecord = CurrentRecord;

    // Another game is running; its unsaved settings survive the load.
    resetGameState();
    CurrentRecord = LevelRecord{};
    // These five fields have no place in the snapshot, so a reader that replaced the whole state
    // instead of the saved fields would lose them.
    Game.HintsOn = 1;
    Game.MissCount = 2;
    Game.StoneSet = 3;
    Game.BoardBackground = 2;
    Game.LegalCellExists = 1;

    // The level's table changed after the save: its file's table is the one
    // the loaded game goes on with, never the save's older copy.
    LevelRecord levelNow = savedRecord;
    levelNow.score[6] = 777;
    std::strcpy(levelNow.name[6], "Later");
    writeLevelFile(userDirectory(), 12, levelNow);

    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(Game.GameLoadedFlag, 1);
    // Compares the whole record with the level file's version, which includes the deal; the deal
    // is the same in both, so the changed table entry is what tells the two sources apart.
    EXPECT_EQ(std::memcmp(&CurrentRecord, &levelNow, sizeof levelNow), 0);
    EXPECT_EQ(CurrentRecordLevel, 12);
    EXPECT_EQ(Game.Board, saved.Board);
    EXPECT_EQ(Game.PlayerBoards[1], saved.PlayerBoards[1]);
    EXPECT_EQ(Game.PlayerBoards[2], saved.PlayerBoards[2]);
    EXPECT_EQ(Game.CurrentLevel, 12);
    EXPECT_EQ(Game.StartLevel, 12);
    EXPECT_EQ(Game.PlayerScore[1], saved.PlayerScore[1]);
    EXPECT_EQ(Game.PlayerScore[2], saved.PlayerScore[2]);
    EXPECT_EQ(Game.BestScore[1], saved.BestScore[1]);
    EXPECT_EQ(Game.Multiplier[1], saved.Multiplier[1]);
    // Six opening stones and the 30 laid.
    EXPECT_EQ(Game.PouchPosition, 36);
    EXPECT_EQ(Game.CursorCellY, -25);
    EXPECT_EQ(Game.ScratchColourColumn, saved.ScratchColourColumn);
    EXPECT_STREQ(Game.PlayerName[1], "Anna");
    EXPECT_EQ(Game.HintsOn, 1);
    EXPECT_EQ(Game.MissCount, 2);
    EXPECT_EQ(Game.StoneSet, 3);
    EXPECT_EQ(Game.BoardBackground, 2);
    EXPECT_EQ(Game.LegalCellExists, 1);

    // Writing the loaded state gives the same bytes again, with the level's
    // table of now.
    Bytes expected = fileBytes("STGLAST.DAT");
    // Replaces just the record's part of the expected bytes. Any other difference between the two
    // files would be a field that the load dropped or altered.
    encodeLevelRecord(levelNow, expected.data() + 289);
    ASSERT_TRUE(writeSaveFile("STG12.DAT"));
    EXPECT_EQ(fileBytes("STG12.DAT"), expected);
}

// Changes the bytes rather than the state before writing, so a reader and a writer that share the
// same wrong offset cannot cover for each other.
TEST_F(SaveFileTest, ReadingTakesEachFieldFromItsOffset) {
    playStones(30);
    const Board board = Game.Board;
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    Bytes b = fileBytes("STGLAST.DAT");
    const uint32_t score = Game.PlayerScore[1];
    const int16_t multiplier = Game.Multiplier[1];
    // Must come before the load: a save is compared with the file of the level it names, and after
    // the patches below that is 150.
    writeLevelFile(userDirectory(), 150, CurrentRecord);  // level 150 with the same deal
    b[0] = 150;
    b[597] = 150;
    // The start level is stored twice, and both copies have to be changed together.
    b[629] = 150;
    // Index 1 is the player with the turn. The step is one byte here and four bytes in the scores
    // that follow.
    b[614 + 1] = 0;          // FewestStonesLeft[1]
    put32(b, 617 + 4, 77u);  // BestScore[1]
    put16(b, 666, -25);      // CursorCellY
    b[193 + 95] = 36;        // PlayerBoards[2], cell (11, 7)
    writeBytes(user.file("STGLAST.DAT"), b);
    resetGameState();
    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(Game.CurrentLevel, 150);
    EXPECT_EQ(Game.StartLevel, 150);
    EXPECT_EQ(Game.Board, board);
    EXPECT_EQ(Game.PlayerScore[1], score);
    EXPECT_EQ(Game.Multiplier[1], multiplier);
    EXPECT_EQ(Game.FewestStonesLeft[1], 0);
    EXPECT_EQ(Game.BestScore[1], 77u);
    EXPECT_EQ(Game.CursorCellY, -25);
    EXPECT_EQ(Game.PlayerBoards[2][95], 36);
    EXPECT_EQ(Game.PouchPosition, 36);
    EXPECT_EQ(Game.StonesLeft[1], 36);
    // Entry 36 of the deal that the load itself put into CurrentRecord, so hand and record are
    // shown to agree.
    EXPECT_EQ(Game.CurrentStone, CurrentRecord.deal[36]);
}

// The stone laid last moves to an empty cell next to the board where the
// rules refuse it (a neighbour that agrees in neither colour nor pattern),
// keeping every stone joined.
void layWhereRefused() {
    // The stone laid last is chosen because nothing was laid after it, so no other stone depends
    // on it for its connection.
    const int last = cellOfEntry(Game.PouchPosition - 1);
    const StoneId stone = Game.Board[last];
    // Lifted before the scan, so that it does not count as its own neighbour when other cells are
    // looked at.
    Game.Board[last] = 0;
    for (int cell = 0; cell < BoardCellCount; ++cell) {
        if (Game.Board[cell] != 0 || cell == last) continue;
        const auto around = neighbours(Game.Board, cell / BoardRows, cell % BoardRows);
        const bool joined = std::any_of(around.begin(), around.end(), [](StoneId s) { return s; });
        // The set of stones, the counts and the connections stay as they were. What betrays the
        // save is that replaying the deal would have to lay this stone where judgeCell says no.
        if (joined &&
            !judgeCell(Game.Board, stone, cell / BoardRows, cell % BoardRows, 0).accepted) {
            Game.Board[cell] = stone;
            return;
        }
    }
    ADD_FAILURE() << "no refused cell";
}

// Two stones dealt one after the other trade places in the deal (and in
// the level's file, so that the deal is the level's), where the later one
// was laid next to the earlier alone: the board adds up, but its stone is
// now dealt first, joined only to one dealt after it.
void joinedOnlyToALaterStone() {
    // Holds 1 for an occupied cell rather than a stone id, so the sum over the neighbours below is
    // the number of stones touched.
    Board laid{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        laid[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = 1;
    }
    // Both entries of the pair must be laid already, hence entry + 1 < PouchPosition. Swapping
    // with the stone in hand would change which stones belong on the board.
    for (int entry = OpeningStoneCount; entry + 1 < Game.PouchPosition; ++entry) {
        laid[cellOfEntry(entry)] = 1;
        const int next = cellOfEntry(entry + 1);
        const auto around = neighbours(laid, next / BoardRows, next % BoardRows);
        int joins = 0;
        for (StoneId s : around) joins += s;
        const int dc = next / BoardRows - cellOfEntry(entry) / BoardRows;
        const int dr = next % BoardRows - cellOfEntry(entry) % BoardRows;
        // One joined neighbour in total, and the earlier stone at squared distance 1, together
        // mean that the earlier stone is that sole neighbour. Diagonal cells have distance 2 and
        // do not count.
        if (joins != 1 || dc * dc + dr * dr != 1) continue;
        std::swap(CurrentRecord.deal[entry], CurrentRecord.deal[entry + 1]);
        // Without this the load would already stop at the comparison of the deals and never reach
        // the replay.
        writeLevelFile(userDirectory(), 12, CurrentRecord);
        return;
    }
    ADD_FAILURE() << "no stone laid next to the one before alone";
}

// Which crafted saves load. Each starts from a game played through the
// game's own operations with `placements` stones laid, changed in its
// state (before encoding) or its bytes.
struct Craft {
    // Shown through SCOPED_TRACE, so that a failure names the craft it came from.
    const char* name;
    int placements;
    // Works on the globals Game and CurrentRecord before they are encoded. Null leaves the game as
    // played.
    void (*state)() = nullptr;
    // Works on the encoded bytes and may also change their number, which no change of the state
    // could do.
    void (*bytes)(Bytes&) = nullptr;
    // The snapshot adds up: only the replay against the level's file refuses it.
    bool addsUp = false;
};

// Boundary cases that a check must not refuse by being too strict: the first and last possible
// stone in hand, the highest level, and fields that play does not depend on. Each is expected to
// load and to encode again to the same bytes, apart from the level record.
const Craft AddingUp[] = {
    {"mid-game", 30},
    {"at the start of the level", 0},
    {"the last stone in hand", 65},
    {"just restarted: the players stay done", 0,
     [] { Game.PlayerDone[1] = Game.PlayerDone[2] = 1; }},
    {"level 200", 10,
     [] {
         // The level's own file has to exist with this deal too, since playStones writes one for
         // level 12 alone.
         Game.CurrentLevel = Game.StartLevel = 200;
         writeLevelFile(userDirectory(), 200, CurrentRecord);
     }},
    {"no result yet in this run", 30, [] { Game.FewestStonesLeft[1] = 72; }},
    {"a level cleared before", 30, [] { Game.FewestStonesLeft[1] = 0; }},
    {"the figures of no player, and the parked boards, as they may be", 30,
     [] {
         // Player 1 is the one player of the game, so figures at index 0 and 2 may hold anything,
         // extremes included. The parked boards and pouch positions still have limits, and 36 is
         // the highest stone allowed there.
         Game.Multiplier[0] = -32768;
         Game.Multiplier[2] = 999;
         Game.PlayerScore[2] = 4000000000u;
         Game.StonesLeft[0] = 0;
         Game.FewestStonesLeft[2] = 200;
         Game.PlayerDone[0] = 9;
         Game.PlayerBoards[1].fill(36);
         Game.PlayerBoards[2].fill(0);
     }},
    {"a high-score table of its own, which the level file's replaces", 30,
     [] {
         CurrentRecord.score[6] = 0;
         CurrentRecord.stonesLaid[3] = -1;
         CurrentRecord.stoneCount[5] = 9;
     }},
};

// Each entry breaks one rule and repairs the fields that depend on it where needed, so that the
// intended check is the one put to the test. Those marked addsUp pass the decoding and must be
// stopped later, against the level's file.
const Craft NotAddingUp[] = {
    {"one byte short", 30, nullptr, [](Bytes& b) { b.resize(671); }},
    {"empty", 30, nullptr, [](Bytes& b) { b.clear(); }},
    {"level 0", 30, nullptr, [](Bytes& b) { b[0] = 0; }},
    {"level 201", 30, [] { Game.CurrentLevel = 201; }},
    {"start level 0 in its first copy", 30, nullptr, [](Bytes& b) { b[597] = 0; }},
    {"start level 201", 30, [] { Game.StartLevel = 201; }},
    {"two players", 30, [] { Game.PlayerCount = 2; }},
    {"player count 0", 30, [] { Game.PlayerCount = 0; }},
    {"player 2 has the turn", 30, [] { Game.CurrentPlayer = 2; }},
    {"player 0 has the turn", 30, [] { Game.CurrentPlayer = 0; }},
    {"a stone three times in the deal", 30,
     [] {
         // Copies entry 70 over entry 71. If the two are already twins that would change nothing,
         // so entry 69 is copied instead; either way one stone now occurs three times. Both
         // entries lie behind the stone in hand at 36, so board and hand still agree with the
         // deal.
         CurrentRecord.deal[71] = CurrentRecord.deal[71] == CurrentRecord.deal[70]
                                      ? CurrentRecord.deal[69]
                                      : CurrentRecord.deal[70];
     }},
    {"an empty entry in the deal", 30, [] { CurrentRecord.deal[71] = 0; }},
    {"stone 37 in the deal", 30, [] { CurrentRecord.deal[71] = 37; }},
    {"two opening stones of one colour", 30, sameColourOpening},
    {"pouch position 5", 30, [] { Game.PouchPosition = 5; }},
    {"the pouch used up", 65,
     [] {
         // After 65 placements the last entry, 71, is in hand. Laying it moves the position to 72,
         // where the deal has no further entry.
         layStoneAt(emptyCellNextToAStone());
         ASSERT_EQ(Game.PouchPosition, 72);
     }},
    {"pouch position 255", 30, [] { Game.PouchPosition = 255; }},
    {"the pouch moved on, no stone laid", 30,
     [] {
         // Position, stones left and hand agree with each other here, so what gives the save away
         // is that the board is one stone short.
         Game.PouchPosition += 1;
         Game.StonesLeft[1] -= 1;
         holdStoneAtPouchPosition();
     }},
    {"a stone in hand that is not the deal's", 30,
     [] { Game.CurrentStone = CurrentRecord.deal[Game.PouchPosition + 1]; }},
    {"the colour of another stone", 30,
     [] { Game.CurrentColour = static_cast<uint8_t>(Game.CurrentColour % 6 + 1); }},
    {"the pattern of another stone", 30,
     [] { Game.CurrentPattern = static_cast<uint8_t>(Game.CurrentPattern % 6 + 1); }},
    {"the picture of another stone", 30,
     [] { Game.StoneSheetY = static_cast<int16_t>((Game.StoneSheetY + 25) % 150); }},
    {"the stone in hand already on the board", 30,
     [] { Game.Board[emptyCellNextToAStone()] = Game.CurrentStone; }},
    {"a laid stone taken off", 30, [] { Game.Board[cellOfEntry(Game.PouchPosition - 1)] = 0; }},
    {"a stone laid apart from the others", 30, [] { layStoneAt(cellApart()); }},
    {"a stone laid beside its twin", 40, layBesideItsTwin},
    {"an opening stone and a laid stone trading cells", 30,
     [] { std::swap(Game.Board[cellIndex(0, 0)], Game.Board[cellOfEntry(20)]); }},
    {"stone 37 on the board", 30, [] { Game.Board[emptyCellNextToAStone()] = 37; }},
    {"a stone in hand that fits nowhere", 0, blockedAtOnce},
    {"stones left 0, that would wrap to 255", 30, [] { Game.StonesLeft[1] = 0; }},
    {"one stone left more than the board says", 30, [] { Game.StonesLeft[1] += 1; }},
    {"multiplier 0", 30, [] { Game.Multiplier[1] = 0; }},
    {"multiplier -32768", 30, [] { Game.Multiplier[1] = -32768; }},
    {"a multiplier above what the placements reach", 30,
     [] {
         // One above the 31 that 30 placements allow. The score is raised past the 2976 points
         // that multiplier 32 needs, so the lower bound on the score is not what refuses it.
         Game.Multiplier[1] = 32;
         Game.PlayerScore[1] = 100000;
     }},
    {"a score below what the multiplier needs", 30,
     [] {
         // Multiplier 5 needs at least 60 points, so 59 lies just below the limit.
         Game.Multiplier[1] = 5;
         Game.PlayerScore[1] = 59;
     }},
    {"more than three placements can score", 3, [] { Game.PlayerScore[1] = 29751; }},
    {"a score without a placement", 0, [] { Game.PlayerScore[1] = 2; }},
    {"fewest stones left 67", 30, [] { Game.FewestStonesLeft[1] = 67; }},
    {"stone 37 on a parked board", 30, [] { Game.PlayerBoards[2][95] = 37; }},
    // Figures that add up but were not earned on this board, and boards
    // that play cannot lay in the deal's order.
    {"a multiplier and score within reach but not earned", 30,
     [] {
         // Exactly on both limits: the highest multiplier for 30 placements and the smallest score
         // that goes with it. The bounds accept it, and replaying the placements yields other
         // figures.
         Game.Multiplier[1] = 31;
         Game.PlayerScore[1] = 2790;  // bonuses at 1, 2, ... 30, 6 points each
     },
     nullptr, true},
    {"the most that three placements can score", 3, [] { Game.PlayerScore[1] = 29750; }, nullptr,
     true},
    {"multiplier 1 with the highest score", 40,
     [] {
         // The largest score that 32 bits hold. The upper bound for 40 placements does not exclude
         // it, so the replay has to.
         Game.Multiplier[1] = 1;
         Game.PlayerScore[1] = 4294967295u;
     },
     nullptr, true},
    {"one point more than the placements earned", 30, [] { Game.PlayerScore[1] += 1; }, nullptr,
     true},
    {"a stone laid where the rules refuse it", 30, layWhereRefused, nullptr, true},
    {"a stone joined only to a stone dealt after it", 30, joinedOnlyToALaterStone, nullptr, true},
    {"a deal in another order than the level's", 30,
     [] { std::swap(CurrentRecord.deal[50], CurrentRecord.deal[60]); }, nullptr, true},
    {"a parked pouch position of 73", 30, [] { Game.PlayerPouchPosition[2] = 73; }},
};

// Plays, changes the state, encodes, then changes the bytes, in that order. It leaves the crafted
// state in the globals and writes no save, so callers write the bytes themselves and reset the
// game before loading.
Bytes craftedSave(const Craft& craft) {
    playStones(craft.placements);
    if (craft.state) craft.state();
    Bytes bytes(SaveFileBytes);
    encodeSaveFile(bytes.data());
    if (craft.bytes) craft.bytes(bytes);
    return bytes;
}

TEST_F(SaveFileTest, SavesThatAddUpLoad) {
    for (const Craft& craft : AddingUp) {
        SCOPED_TRACE(craft.name);
        const Bytes bytes = craftedSave(craft);
        // Catches a fatal assertion inside playStones or a craft, which would otherwise return
        // quietly and leave a half-built game to be tested.
        ASSERT_FALSE(HasFatalFailure());
        writeBytes(user.file("STGLAST.DAT"), bytes);
        // Clears the crafted game, so that values left in memory cannot pass for loaded ones.
        resetGameState();
        ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
        // Saved again, it is the same game with the level file's record.
        Bytes expected = bytes;
        // A load takes the level file's record, so a craft that changed the table in the save must
        // not see its changes come back.
        encodeLevelRecord(clearedDeal().record, expected.data() + 289);
        Bytes again(SaveFileBytes);
        encodeSaveFile(again.data());
        EXPECT_EQ(again, expected);
    }
}

TEST_F(SaveFileTest, SavesThatDoNotAddUpAreRefusedWholeAndSetAside) {
    for (const Craft& craft : NotAddingUp) {
        SCOPED_TRACE(craft.name);
        const Bytes bytes = craftedSave(craft);
        ASSERT_FALSE(HasFatalFailure());
        writeBytes(user.file("STG3.DAT"), bytes);
        // Decoding into local objects shows that these saves pass the first stage. The refusal
        // below must then come from the comparison with the level, not from an arithmetic check.
        if (craft.addsUp) {
            GameState state{};
            LevelRecord record{};
            EXPECT_TRUE(decodeSaveFile(bytes.data(), state, record));
        }

        // The running game differs from the saved one in every field.
        resetGameState();
        CurrentRecord = LevelRecord{};
        Game.CurrentLevel = 3;
        Game.Board[5] = 4;
        CurrentRecord.deal[0] = 9;
        std::strcpy(Game.PlayerName[1], "Running");
        const GameState before = Game;
        const LevelRecord recordBefore = CurrentRecord;

        EXPECT_FALSE(readSaveFile("STG3.DAT"));
        // Compares the whole struct byte by byte, so a load that wrote part of the state before
        // refusing is caught whichever field it touched.
        EXPECT_EQ(std::memcmp(&Game, &before, sizeof before), 0);
        EXPECT_EQ(std::memcmp(&CurrentRecord, &recordBefore, sizeof recordBefore), 0);
        EXPECT_EQ(Game.GameLoadedFlag, 0);
        EXPECT_FALSE(fileExists(user.file("STG3.DAT")));
        // The save is moved aside under a new name with its bytes unchanged, not deleted.
        EXPECT_EQ(fileBytes("STG3.DAT.damaged"), bytes);
        // Removed so that the next craft cannot be satisfied by the copy of this one.
        std::filesystem::remove(user.file("STG3.DAT.damaged"));
    }
    EXPECT_FALSE(readSaveFile("STG99.DAT"));  // missing
}

TEST_F(SaveFileTest, EveryOneByteChangeIsRefusedOrLoadsTheGameAsPlayed) {
    // A change that loads may touch only what play never reads back from
    // the board (names, bests, the parked boards, the drawing scratch):
    // the level, the board, the stone in hand and the figures of the
    // attempt are those of the game as it was played.
    const unsigned char flips[] = {0x01, 0x10, 0xFF};
    // One counter per kind of flip, printed at the end and not asserted. The number of changes
    // that load is information; what they may alter is what the test checks.
    long loads[3] = {};
    for (int placements : {8, 30}) {
        playStones(placements);
        giveFreeFieldsValues();
        const GameState played = Game;
        Bytes good(SaveFileBytes);
        encodeSaveFile(good.data());
        // Confirms the starting point: if the unchanged game failed this check, the results for
        // the changed copies would say nothing.
        ASSERT_EQ(reachableBreak(Game, CurrentRecord), "");

        resetGameState();
        const GameState running = Game;
        const LevelRecord runningRecord{};
        for (size_t offset = 0; offset < SaveFileBytes; ++offset) {
            for (int kind = 0; kind < 3; ++kind) {
                SCOPED_TRACE(testing::Message() << placements << " placements, offset " << offset
                                                << " ^ " << int{flips[kind]});
                Bytes b = good;
                // For the level byte 12 the three flips give 13, 28 and 243: two levels within the
                // range and one beyond 200.
                b[offset] ^= flips[kind];
                // Fresh copies for every change, so that the comparison after a refusal sees what
                // this one decode wrote and nothing older.
                GameState state = running;
                LevelRecord record = runningRecord;
                LevelRecord levelRecord{};
                if (!decodeSaveFile(b.data(), state, record)) {
                    EXPECT_EQ(std::memcmp(&state, &running, sizeof state), 0);
                    EXPECT_EQ(std::memcmp(&record, &runningRecord, sizeof record), 0);
                    continue;
                }
                // Applies to whatever decodes, also to saves that the level check then refuses:
                // the first stage alone has to guarantee a position that adds up.
                EXPECT_EQ(reachableBreak(state, record), "");
                // A refusal here is as good as one from the decoding, so the change counts as
                // caught and not as loaded.
                if (checkSaveAgainstLevel(state, record, levelRecord) != SaveRefusal::None) {
                    continue;
                }
                ++loads[kind];
                EXPECT_EQ(state.CurrentLevel, played.CurrentLevel);
                EXPECT_EQ(state.Board, played.Board);
                EXPECT_EQ(state.PouchPosition, played.PouchPosition);
                EXPECT_EQ(state.CurrentStone, played.CurrentStone);
                EXPECT_EQ(state.PlayerScore[1], played.PlayerScore[1]);
                EXPECT_EQ(state.Multiplier[1], played.Multiplier[1]);
                // The deal comes from the level's file, and it must be the one that was played.
                EXPECT_TRUE(std::equal(levelRecord.deal, levelRecord.deal + PouchSize,
                                       clearedDeal().record.deal));
            }
        }
    }
    std::printf(
        "one-byte changes (^0x01, ^0x10, ^0xFF) of two real saves, %zu offsets each: "
        "%ld, %ld and %ld load\n",
        2 * SaveFileBytes, loads[0], loads[1], loads[2]);
}

TEST_F(SaveFileTest, LoadingAnOldSaveNeverRollsBackTheTable) {
    // Saved early in an attempt; then the level is cleared twice with the
    // same score; then the old save is loaded and another result entered.
    playStones(14);
    // The record was filled in by hand and not loaded, so its level has to be stated before
    // results are entered into it.
    CurrentRecordLevel = 12;
    for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(CurrentRecord, k);
    ASSERT_TRUE(saveLevelRecord(12));
    // The save now holds the table with its default entries, older than anything entered below.
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    const GameState saved = Game;
    // Acts as a cleared level for player 1: no stones left and the given score. The attempt itself
    // is not played to its end.
    auto enterResult = [](uint32_t score) {
        Game.PlayerScore[1] = score;
        Game.StonesLeft[1] = 0;
        ASSERT_TRUE(enterHighScore());
    };
    enterResult(5322);
    enterResult(5322);

    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(Game.PlayerScore[1], saved.PlayerScore[1]);
    // Index 6 is the top of the table. Both results are there although the save was made before
    // either, so the table came from the level's file.
    EXPECT_EQ(CurrentRecord.score[6], 5322u);
    EXPECT_EQ(CurrentRecord.score[5], 5322u);
    enterResult(4000);

    LevelRecord onFile{};
    // Reads the file itself and not the record in memory, because the loss to guard against is one
    // written to disk by the third result.
    decodeLevelRecord(fileBytes("STO12.LEV").data(), onFile);
    EXPECT_EQ(onFile.score[6], 5322u);
    EXPECT_EQ(onFile.score[5], 5322u);
    EXPECT_EQ(onFile.score[4], 4000u);
}

TEST_F(SaveFileTest, ARefusedLoadSaysWhyAndSetsAsideOnlyTheSaveAtFault) {
    struct Case {
        const char* name;
        // Receives the encoded save and the user directory, so a case can change either the bytes
        // or the files around them.
        void (*change)(Bytes&, const std::string& userDir);
        SaveRefusal why;
        // True where the save itself is at fault. A missing save or level file says nothing
        // against the save's contents, so nothing is renamed then.
        bool setAside;
    };
    // The last case adds one point at offset 606, the second of the four-byte scores from 602 and
    // so player 1's. The bounds allow such a score; the replay does not.
    const Case cases[] = {
        {"cannot be opened",
         [](Bytes&, const std::string& dir) { std::filesystem::remove(dir + "/STGLAST.DAT"); },
         SaveRefusal::Missing, false},
        {"short", [](Bytes& b, const std::string&) { b.resize(600); }, SaveRefusal::Damaged, true},
        // One flip of the level byte: level 5 deals other stones; its file
        // must never receive level 12's.
        {"names another level", [](Bytes& b, const std::string&) { b[0] = 5; },
         SaveRefusal::OtherDeal, true},
        {"names a level without a readable file", [](Bytes& b, const std::string&) { b[0] = 7; },
         SaveRefusal::LevelFileMissing, false},
        {"a score the board did not earn",
         [](Bytes& b, const std::string&) { put32(b, 606, littleEndian32(b, 606) + 1); },
         SaveRefusal::NotReplayable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playStones(20);
        // Level 5 gets its real record, so the case that names it meets a readable file with
        // another deal, while level 7 has none.
        LevelRecord five = testLevelRecord(5);
        writeLevelFile(userDirectory(), 5, five);
        const Bytes fiveBefore = fileBytes("STO5.LEV");
        Bytes b(SaveFileBytes);
        encodeSaveFile(b.data());
        c.change(b, userDirectory());
        if (c.why != SaveRefusal::Missing) writeBytes(user.file("STGLAST.DAT"), b);
        resetGameState();
        const GameState before = Game;

        // Starts as None, so a load that refuses without setting a reason fails the next
        // comparison.
        SaveRefusal why = SaveRefusal::None;
        EXPECT_FALSE(readSaveFile("STGLAST.DAT", &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(std::memcmp(&Game, &before, sizeof before), 0);
        EXPECT_EQ(fileExists(user.file("STGLAST.DAT.damaged")), c.setAside);
        // A save that is not at fault has to stay under its own name, so that it can be loaded
        // once the level file is back.
        EXPECT_EQ(fileExists(user.file("STGLAST.DAT")),
                  !c.setAside && c.why != SaveRefusal::Missing);
        // A refused load must not write to the file of the level that the save wrongly names.
        EXPECT_EQ(fileBytes("STO5.LEV"), fiveBefore);
        // Clears both names for the next case. Removing a file that does not exist is no error
        // here.
        std::filesystem::remove(user.file("STGLAST.DAT.damaged"));
        std::filesystem::remove(user.file("STGLAST.DAT"));
    }
}

TEST_F(SaveFileTest, UnterminatedNamesAreCutToFourteenBytes) {
    playStones(10);
    std::strcpy(Game.PlayerName[2], "Bert");
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    Bytes b = fileBytes("STGLAST.DAT");
    // Fills all 15 bytes of the field with 'a' to 'o', leaving no terminator. The last byte
    // becomes the terminator on loading, so 14 letters remain and 'o' is lost.
    for (int i = 0; i < 15; ++i) {
        b[565 + i] = static_cast<unsigned char>('a' + i);  // PlayerName[1]
    }
    writeBytes(user.file("STGLAST.DAT"), b);
    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(std::string(Game.PlayerName[1]), "abcdefghijklmn");
    // The next name starts right behind the overfull one, at 580, and must be neither swallowed
    // nor changed.
    EXPECT_EQ(std::string(Game.PlayerName[2]), "Bert");
}

// A practice game is marked in the name that belongs to no player: the
// rest of the file is the same as the plain game's, and each reads back as
// the kind it was saved as, whatever game runs when it is loaded.
TEST_F(SaveFileTest, APracticeGameIsMarkedInTheNameOfNoPlayer) {
    playStones(10);
    std::strcpy(Game.PlayerName[0], "Otto");
    ASSERT_TRUE(writeSaveFile("STGLAST.DAT"));
    const Bytes plain = fileBytes("STGLAST.DAT");
    Game.PracticeGame = 1;
    ASSERT_TRUE(writeSaveFile("STG12.DAT"));
    const Bytes practice = fileBytes("STG12.DAT");
    ASSERT_EQ(practice.size(), SaveFileBytes);
    // The first letter of "Otto" at this offset shows that the mark lies at the start of
    // PlayerName[0] and replaces the name there.
    EXPECT_EQ(plain[PracticeMarkOffset], 'O');
    for (size_t i = 0; i < SaveFileBytes; ++i) {
        // The mark's own bytes are compared separately below. Everything outside them has to be
        // identical, the remainder of the name field included.
        if (i >= PracticeMarkOffset && i < PracticeMarkOffset + sizeof PracticeMark) continue;
        EXPECT_EQ(practice[i], plain[i]) << i;
    }
    EXPECT_EQ(std::memcmp(&practice[PracticeMarkOffset], PracticeMark, sizeof PracticeMark), 0);

    // Set to the opposite of what the file says, so the 1 expected next can come from nowhere but
    // the load. The plain save is then loaded while the flag is 1, for the same reason.
    Game.PracticeGame = 0;
    ASSERT_TRUE(readSaveFile("STG12.DAT"));
    EXPECT_EQ(Game.PracticeGame, 1);
    // The mark is taken as a mark and not shown as a name, so the name comes back empty and "Otto"
    // is not kept in a practice save.
    EXPECT_EQ(Game.PlayerName[0][0], 0);
    ASSERT_TRUE(readSaveFile("STGLAST.DAT"));
    EXPECT_EQ(Game.PracticeGame, 0);
    EXPECT_STREQ(Game.PlayerName[0], "Otto");
}

TEST_F(SaveFileTest, TheLevelOfASaveFileIsItsFirstByte) {
    // Three bytes are far from a whole save, yet the level is returned: this function reads the
    // first byte without checking the rest, so its answer does not mean that the save will load.
    writeBytes(user.file("STGLAST.DAT"), {17, 1, 2});
    EXPECT_EQ(readSaveFileLevel("STGLAST.DAT"), 17);
    writeBytes(user.file("STG4.DAT"), {});
    // An empty file and, below, a missing one both give -1, which no byte value from 0 to 255 can
    // be mistaken for.
    EXPECT_EQ(readSaveFileLevel("STG4.DAT"), -1);
    EXPECT_EQ(readSaveFileLevel("STG5.DAT"), -1);
}

}  // namespace
