/*
 * Plays a long series of random level attempts by calling the game's own rule, drawing and file
 * code directly, and checks the global game state against its invariants as it goes. runSoak
 * starts Soak::run, which writes random level files and then calls playAttempt once per attempt;
 * that rolls dice for restarts, leaving, turn changes, saves, loads and misses, and otherwise lays
 * a stone. The flag `fits`, whether the stone in hand has a legal cell, is handed from step to
 * step. Steps that may wait for the player need clicksAhead first, and steps that may lower a
 * score need rememberFigures before the next check.
 */
#include "support/soak_player.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "game/level_end.h"
#include "game/level_setup.h"
#include "game/results.h"
#include "game/turn_change.h"
#include "gfx/pages.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/move_scan.h"
#include "rules/placement.h"
#include "rules/random.h"
#include "rules/stone_in_hand.h"
#include "screens/board_drawing.h"
#include "screens/bonus_panel.h"
#include "screens/play_boxes.h"
#include "screens/turn_change_screen.h"
#include "storage/level_file.h"
#include "storage/save_file.h"

// While this is null, allocationsDuringMoves stays 0; a caller that counts allocations points it
// at its counter.
long* SoakAllocationCounter = nullptr;

namespace {

using Snapshot = std::array<uint8_t, SaveFileBytes>;

struct Soak {
    explicit Soak(const SoakSettings& s) : settings(s), random(s.seed) {}

    // Held by reference, so the caller's settings must outlive the Soak.
    const SoakSettings& settings;
    SoakFigures figures;
    std::mt19937 random;
    // Score and multiplier of each player at the last check, for the rule
    // that within an attempt neither ever goes down.
    uint32_t lastScore[PlayerSlots] = {};
    int16_t lastMultiplier[PlayerSlots] = {};
    // Set by save() and cleared at each new player set-up. It survives from one attempt to the
    // next, so a load can bring back a game of an earlier level.
    bool haveSave = false;
    Snapshot saved{};

    // Draws 0..999, so 0 never happens, 1000 always does, and 5 means the draws 0 to 4, or half a
    // percent. Each call uses up random numbers even at 0, so adding or moving a call changes the
    // rest of the run for the same seed.
    bool chance(int perMille) {
        return std::uniform_int_distribution<int>(0, 999)(random) < perMille;
    }

    void broken(const char* what) {
        // Keeps the first twenty, since one broken rule tends to be reported again at each later
        // check.
        if (figures.violations.size() >= 20) return;
        char line[200];
        std::snprintf(line, sizeof line, "%s (attempt %ld, level %u, player %u, pouch %u)", what,
                      figures.levelAttempts, Game.CurrentLevel, Game.CurrentPlayer,
                      Game.PouchPosition);
        figures.violations.emplace_back(line);
    }

    // The screens that end play wait for a click; a few right clicks (which
    // end every one of them) are ready before each such step.
    void clicksAhead() const {
        // A screen that wants more than these six right clicks stops the run with HeadlessStop,
        // which runSoak turns into a violation.
        HeadlessConfig config;
        config.userDir = settings.userDir;
        for (int i = 0; i < 6; ++i) {
            config.script.push_back(moveTo(305, 15));
            config.script.push_back(clickAt(305, 15, 2));
        }
        startHeadless(config);
    }

    // Takes the present figures as the new floor for check(). Needed wherever they may rightly
    // drop, as at a new attempt or a load; otherwise check() would report that a score went down.
    void rememberFigures() {
        for (int p = 0; p < PlayerSlots; ++p) {
            lastScore[p] = Game.PlayerScore[p];
            lastMultiplier[p] = Game.Multiplier[p];
        }
    }

    void checkBoard(const Board& board, int pouchPosition, const char* whose) {
        // Tested first because the position bounds the loop over the deal below. `whose` is the
        // message, which tells the board in play from the parked one.
        if (pouchPosition < OpeningStoneCount || pouchPosition > PouchSize) {
            broken(whose);
            return;
        }
        // The stones on the board are exactly the deal up to the pouch position.
        int onBoard[StoneKinds + 1] = {};
        int dealt[StoneKinds + 1] = {};
        for (StoneId stone : board) {
            // A larger id would index past the end of onBoard.
            if (stone > StoneKinds) {
                broken("a stone id above 36 on a board");
                return;
            }
            if (stone != 0) ++onBoard[stone];
        }
        for (int i = 0; i < pouchPosition; ++i) ++dealt[CurrentRecord.deal[i]];
        // Compares the counts kind by kind: at position 10 the six opening stones and the four
        // laid since must be there, wherever they lie. Empty cells are not counted, so a 0 among
        // the dealt stones shows up as a difference too.
        if (std::memcmp(onBoard, dealt, sizeof onBoard) != 0) {
            broken("a board does not hold exactly the stones dealt so far");
        }
        // No stone lies beside its twin.
        for (int column = 0; column < BoardColumns; ++column) {
            for (int row = 0; row < BoardRows; ++row) {
                const StoneId stone = board[cellIndex(column, row)];
                if (stone == 0) continue;
                // Looks from each stone at its neighbours, so one pair of twins is reported from
                // both sides.
                for (StoneId next : neighbours(board, column, row)) {
                    if (next == stone) broken("a stone lies beside its twin");
                }
            }
        }
    }

    // The game state's invariants, after every move and every step of play.
    void check() {
        ++figures.invariantChecks;
        const uint8_t p = Game.CurrentPlayer;
        if (Game.PlayerCount < 1 || Game.PlayerCount > 2) broken("PlayerCount outside 1..2");
        // The player number indexes the arrays below, so nothing more can be checked when it is
        // wrong.
        if (p < 1 || p > 2) {
            broken("CurrentPlayer outside 1..2");
            return;
        }
        if (Game.PlayerCount == 1 && p != 1) broken("one player, but CurrentPlayer is not 1");
        if (Game.StonesLeft[p] != PouchSize - Game.PouchPosition) {
            broken("StonesLeft is not 72 - PouchPosition");
        }
        checkBoard(Game.Board, Game.PouchPosition, "PouchPosition outside 6..72");
        // The current player's board and pouch position are in Game itself; the other player's are
        // in the PlayerBoards and PlayerPouchPosition slots.
        if (Game.PlayerCount == 2) {
            const uint8_t q = p == 1 ? 2 : 1;
            if (Game.StonesLeft[q] != PouchSize - Game.PlayerPouchPosition[q]) {
                broken("the parked player's StonesLeft is not 72 - its pouch position");
            }
            checkBoard(Game.PlayerBoards[q], Game.PlayerPouchPosition[q],
                       "a parked pouch position outside 6..72");
        }
        // With the pouch empty there is no next stone for the stone fields to match.
        if (Game.PouchPosition < PouchSize) {
            const StoneId stone = CurrentRecord.deal[Game.PouchPosition];
            if (Game.CurrentStone != stone) broken("CurrentStone is not the deal's next stone");
            if (Game.CurrentColour != colourOf(stone) || Game.CurrentPattern != patternOf(stone)) {
                broken("CurrentColour or CurrentPattern do not belong to CurrentStone");
            }
            if (Game.StoneSheetX != (colourOf(stone) - 1) * CellSize ||
                Game.StoneSheetY != (patternOf(stone) - 1) * CellSize) {
                broken("the stone's sheet position does not belong to CurrentStone");
            }
        }
        for (int q = 1; q <= Game.PlayerCount; ++q) {
            if (Game.Multiplier[q] < 1) broken("a multiplier below 1");
            if (Game.Multiplier[q] < lastMultiplier[q]) broken("a multiplier went down");
            if (Game.PlayerScore[q] < lastScore[q]) broken("a score went down");
            if (Game.FewestStonesLeft[q] > PouchSize) broken("FewestStonesLeft above 72");
            // What the placements of the attempt so far can have earned.
            const int placements = PouchSize - OpeningStoneCount - Game.StonesLeft[q];
            // The multiplier starts at 1 and may rise by one per placement: with 60 stones left,
            // 72 - 6 - 60 = 6 placements allow 7 at most.
            if (Game.Multiplier[q] > placements + 1) broken("a multiplier above its placements");
            // The ceiling comes from the number of placements, the floor from the multiplier, as
            // reaching it must have earned points.
            if (Game.PlayerScore[q] > highestScoreAfter(placements) ||
                Game.PlayerScore[q] < lowestScoreWith(Game.Multiplier[q])) {
                broken("a score its placements cannot earn");
            }
        }
        // The third miss sets the count back to 0, so 3 must not be seen here.
        if (Game.MissCount > 2) broken("MissCount above 2");
        rememberFigures();
    }

    // After a result was booked: the table is in order, and on disk as in
    // memory when it changed.
    void checkTable() {
        ++figures.invariantChecks;
        // The table rises from entry 0, the lowest score, to the last entry; equal scores are in
        // order.
        for (int k = 0; k + 1 < HighScoreEntryCount; ++k) {
            if (CurrentRecord.score[k] > CurrentRecord.score[k + 1]) {
                broken("the high-score table is out of order");
            }
        }
        if (Game.HighScoreChanged == 1) {
            uint8_t bytes[LevelRecordBytes];
            uint8_t expected[LevelRecordBytes];
            encodeLevelRecord(CurrentRecord, expected);
            const long length =
                platformReadFile(levelFileName(Game.CurrentLevel).text, 0, bytes, sizeof bytes);
            // The length is tested first, because after a short read part of `bytes` would be
            // uninitialised.
            if (length != LevelRecordBytes || std::memcmp(bytes, expected, sizeof bytes) != 0) {
                broken("the changed table is not what the level file holds");
            }
        }
    }

    // Entering play from the main menu, or again after a restart.
    bool beginPlay() {
        // With two players the starter box comes before the board and waits for a click.
        if (Game.PlayerCount == 2) {
            clicksAhead();
            showStarterBox();
        }
        drawBoard();
        showPage(1);
        Game.StartLevel = Game.CurrentLevel;
        startPlay();
        // startPlay begins new scores, so the old ones must not serve as the floor for the check
        // below.
        rememberFigures();
        const bool fits = takeNextStone();
        // The stored answer must equal a fresh scan, because playGoesOn later relies on
        // LegalCellExists without scanning.
        if (Game.LegalCellExists != findLegalCell()) broken("LegalCellExists is not the scan");
        check();
        return fits;
    }

    // What the level end answered: true when play goes on for the other player.
    bool playGoesOn(LevelEndNext next, bool& fits) {
        if (next == LevelEndNext::EndProgram) {
            Game.CurrentLevel = 1;  // the last level was cleared; a new run begins there
            return false;
        }
        if (next == LevelEndNext::MainMenu) return false;
        // The state now belongs to the other player, so `fits` is read anew. When play does not go
        // on, `fits` is left as it was.
        fits = Game.LegalCellExists != 0;
        rememberFigures();
        check();
        return true;
    }

    void missClick() {
        const auto legal = legalCells();
        const int start = std::uniform_int_distribution<int>(0, BoardCellCount - 1)(random);
        for (int i = 0; i < BoardCellCount; ++i) {
            // Walks round the board from a random cell to the first illegal one. Cells are
            // numbered column by column, column * BoardRows + row, which is why dividing by
            // BoardRows gives the column.
            const int cell = (start + i) % BoardCellCount;
            if (legal[cell]) continue;
            const uint8_t before = Game.MissCount;
            if (judgePlacement(static_cast<int16_t>(cell / BoardRows),
                               static_cast<int16_t>(cell % BoardRows))) {
                broken("a cell the scan rejects took the stone");
                return;
            }
            recordMiss();
            ++figures.misses;
            // The count runs 0, 1, 2 and then back to 0, and that third miss must also switch the
            // hints on.
            const bool third = before == 2;
            if ((third && (Game.HintsOn != 1 || Game.MissCount != 0)) ||
                (!third && Game.MissCount != before + 1)) {
                broken("the miss count does not follow the clicks");
            }
            return;
        }
    }

    // Lays the stone in hand on a random legal cell. Returns the level end's
    // answer when the placement ended the player's play, through `ended`.
    bool layStone(bool& fits, bool& ended) {
        const auto legal = legalCells();
        std::vector<int> cells;
        for (int cell = 0; cell < BoardCellCount; ++cell) {
            if (legal[cell]) cells.push_back(cell);
        }
        // Besides being a fault in play, an empty list would make cells.size() - 1 wrap round in
        // the draw below.
        if (cells.empty()) {
            broken("the stone in hand fits nowhere, yet play went on");
            ended = true;
            return false;
        }
        const int cell = cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(random)];
        // Puts the cursor on the chosen cell, as column and row and as pixel offsets, before the
        // stone is judged and drawn.
        Game.CursorColumn = static_cast<int16_t>(cell / BoardRows);
        Game.CursorRow = static_cast<int16_t>(cell % BoardRows);
        Game.CursorCellX = static_cast<int16_t>(CellSize * Game.CursorColumn);
        Game.CursorCellY = static_cast<int16_t>(CellSize * Game.CursorRow);

        // Counting starts after the two cell lists are built, so the soak's own allocations stay
        // out. It covers judging, drawing, committing, the bonus panel and taking the next stone.
        const long allocationsBefore = SoakAllocationCounter ? *SoakAllocationCounter : 0;
        if (!judgePlacement(Game.CursorColumn, Game.CursorRow)) {
            broken("a cell the scan accepts refused the stone");
            ended = true;
            return false;
        }
        drawPlacedStone();
        const PlacementResult result = commitPlacement(Game.CursorColumn, Game.CursorRow);
        if (result.bonus) showBonusPanel(result);
        // After the last stone there is nothing to take; `fits` is then settled by playGoesOn, if
        // play goes on at all.
        if (Game.PouchPosition < PouchSize) fits = takeNextStone();
        if (SoakAllocationCounter) {
            figures.allocationsDuringMoves += *SoakAllocationCounter - allocationsBefore;
        }
        ++figures.moves;

        if (Game.PlayerCount == 1 && (Game.PlayerDone[1] != 1 || Game.PlayerDone[2] != 1)) {
            broken("a one-player placement left a player not done");
        }
        if (Game.HintsOn != 0 || Game.MissCount != 0) broken("a placement left hints or misses");
        // commitPlacement has moved the pouch position on, so the laid stone is one entry back:
        // the first placement takes it from 6 to 7 and lays deal[6].
        if (Game.Board[cell] != CurrentRecord.deal[Game.PouchPosition - 1]) {
            broken("the laid stone is not on its cell");
        }
        check();

        if (Game.PouchPosition >= PouchSize) {
            clicksAhead();
            const uint8_t level = Game.CurrentLevel;
            const LevelEndNext next = pouchEmptied();
            // Compared before playGoesOn, which sets the level to 1 at the end of a run and would
            // otherwise look like a cleared level.
            if (Game.CurrentLevel != level) ++figures.levelsCleared;
            ended = true;
            return playGoesOn(next, fits);
        }
        return true;
    }

    void save() {
        if (!writeSaveFile(WorkingSaveFileName)) broken("the working file could not be written");
        encodeSaveFile(saved.data());
        // Decodes into copies, so the test of the saved bytes leaves the running game alone.
        GameState state = Game;
        LevelRecord record = CurrentRecord;
        if (!decodeSaveFile(saved.data(), state, record)) broken("a saved game does not add up");
        haveSave = true;
        ++figures.saves;
    }

    // Loads the game saved last; false when the loaded stone fits nowhere.
    bool load() {
        // Read before the load, to show that the load itself turned the flag from 0 to 1.
        const uint8_t flag = Game.GameLoadedFlag;
        if (!readSaveFile(WorkingSaveFileName)) {
            broken("the working file could not be read back");
            // The current game goes on here; false would tell playAttempt that the stone in hand
            // fits nowhere.
            return true;
        }
        Snapshot now{};
        encodeSaveFile(now.data());
        // The saved game, with its level's record as the level file holds it
        // now (results entered since the save stay in the table).
        Snapshot expected = saved;
        // Results booked after the save changed the level file but not `saved`, so the record in
        // the expected bytes is replaced before comparing.
        LevelRecord onFile{};
        if (!readLevelRecordOf(Game.CurrentLevel, onFile)) broken("the level file cannot be read");
        encodeLevelRecord(onFile, expected.data() + 289);  // the record's place in a save
        if (now != expected) broken("the loaded game is not the saved one");
        if (Game.GameLoadedFlag != 1 || flag != 0) broken("GameLoadedFlag does not mark the load");
        // As the in-game menu does: the board picture rebuilt, the flag cleared.
        drawBoard();
        // If it stayed set, the next load would be reported for finding the flag at 1.
        Game.GameLoadedFlag = 0;
        ++figures.loads;
        // The saved scores may be lower than those of the game just left.
        rememberFigures();
        check();
        return findLegalCell() != 0;
    }

    // One level attempt: from the main menu's start to the return to the
    // main menu (or the end of a run after the last level).
    void playAttempt() {
        bool fits = beginPlay();
        // A pass takes one course, tried in this order: blocked, restart, leave, change turns,
        // load, miss, lay a stone. Most courses start the next pass, so a new stone or player is
        // tested for being blocked first.
        for (;;) {
            if (!fits) {
                clicksAhead();
                if (!playGoesOn(playerBlocked(), fits)) break;
                continue;
            }
            if (Game.PlayerCount == 1 && chance(settings.restartPerMille)) {
                clicksAhead();
                // The abandoned attempt is booked and its table checked before prepareRestart sets
                // up the new one.
                recordResult(false);
                checkTable();
                prepareRestart();
                ++figures.restarts;
                fits = beginPlay();
                continue;
            }
            if (chance(settings.leavePerMille)) {
                clicksAhead();
                if (Game.PlayerCount == 2) {
                    showTwoPlayerSummary();
                } else {
                    recordResult(false);
                    checkTable();
                }
                break;
            }
            if (Game.PlayerCount == 2 && chance(settings.turnChangePerMille)) {
                const uint8_t other = Game.CurrentPlayer == 1 ? 2 : 1;
                // A player who is done cannot get the turn; the pass then ends without a move.
                // `fits` can stay true, as turns change here only while the stone in hand fits.
                if (Game.PlayerDone[other] != 1) {
                    clicksAhead();
                    changeTurn(other, false);
                    ++figures.turnChanges;
                    rememberFigures();
                    check();
                }
                continue;
            }
            // A save does not end the pass, so the game may be loaded again at once.
            if (Game.PlayerCount == 1 && chance(settings.savePerMille)) save();
            if (Game.PlayerCount == 1 && haveSave && chance(settings.loadPerMille)) {
                if (!load()) {
                    // The saved stone fits nowhere: the player can only leave.
                    clicksAhead();
                    recordResult(false);
                    break;
                }
                continue;
            }
            if (chance(settings.missPerMille)) {
                missClick();
                check();
                continue;
            }
            bool ended = false;
            const bool goesOn = layStone(fits, ended);
            // When the level end hands play to the other player, `ended` and goesOn are both true
            // and the loop goes on with the new `fits`.
            if (ended && !goesOn) break;
        }
    }

    // Every level a fresh random deal from the soak's seed, with a default
    // table, written through the game's own level file code.
    static void writeRandomLevelFiles() {
        for (int level = 1; level <= LastLevel; ++level) {
            // Cleared for each level, so no deal, count or table entry carries over from the one
            // before.
            CurrentRecord = LevelRecord{};
            dealStones(CurrentRecord.deal, CurrentRecord.stoneCount);
            for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(CurrentRecord, k);
            CurrentRecordLevel = static_cast<uint8_t>(level);
            // Stops the program outright: without its level files no attempt could be played.
            if (!saveLevelRecord(static_cast<uint8_t>(level))) std::abort();
        }
    }

    void run() {
        HeadlessConfig config;
        config.userDir = settings.userDir;
        // Comes before the level files are written, because it names the directory they go to.
        startHeadless(config);
        resetGameState();
        CurrentRecord = LevelRecord{};
        resetPages();
        // The same seed feeds the game's generator, which deals the levels, and the soak's own,
        // which makes the choices.
        seedRandom(settings.seed);
        writeRandomLevelFiles();

        uint8_t players = 0;
        for (long attempt = 0; attempt < settings.levelAttempts; ++attempt) {
            // Blocks of fifty attempts alternate between one and two
            // players; each block starts like a new run's player set-up.
            const uint8_t wanted = static_cast<uint8_t>((attempt / 50) % 2 + 1);
            // Attempts 0 to 49 give one player, 50 to 99 two, 100 one again. `players` starts at
            // 0, which matches neither, so the first attempt gets the set-up too.
            if (wanted != players) {
                players = wanted;
                Game.PlayerCount = players;
                Game.CurrentPlayer = 1;
                std::strcpy(Game.PlayerName[1], "EVA");
                std::strcpy(Game.PlayerName[2], players == 2 ? "OTTO" : "");
                for (int p = 0; p < PlayerSlots; ++p) {
                    Game.BestScore[p] = 0;
                    Game.FewestStonesLeft[p] = PouchSize;
                }
                haveSave = false;
            }
            // This script is empty, so a screen that waits for a click without clicksAhead before
            // it ends the run instead of passing unnoticed.
            startHeadless(config);
            prepareLevel();
            ++figures.levelAttempts;
            const uint8_t level = Game.CurrentLevel;
            playAttempt();
            // The main menu: the next level is chosen, unless play moved on.
            if (Game.CurrentLevel == level) {
                // Counts up and goes from LastLevel back to 1. If a cleared level or a load has
                // changed the level, the next attempt plays that one.
                Game.CurrentLevel = static_cast<uint8_t>(level % LastLevel + 1);
            }
        }
    }
};

}  // namespace

// A stop inside the game ends the soak early; the figures gathered so far are still returned, with
// the stop added as a violation if there is room for one.
SoakFigures runSoak(const SoakSettings& settings) {
    Soak soak(settings);
    try {
        soak.run();
    } catch (const HeadlessStop& stop) {
        soak.broken(stop.end == RunEnd::ScriptDone ? "a screen waited for more clicks than given"
                                                   : "the virtual clock ran out");
    } catch (const ProgramExit&) {
        soak.broken("the program ended");
    }
    return soak.figures;
}
