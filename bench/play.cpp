// The hot paths of play, on the generated game data: one frame of the play
// loop as the game composes it, the move scan on a mid-game board and the
// hint marks of a frame with many legal cells.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "game/level_setup.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "ratio_report.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/move_scan.h"
#include "rules/stone_in_hand.h"
#include "screens/board_drawing.h"
#include "screens/hint_marks.h"
#include "screens/play_panels.h"
#include "storage/level_file.h"
#include "text/font.h"

namespace {

constexpr int MidGameStones = 30;  // laid after the six opening stones

// The headless backend with the real data and a script that never runs
// out, so that polls during a benchmark only advance the virtual clock.
void startBackend() {
    HeadlessConfig config;
    config.dataDir = STEINE_DATA_DIR;
    config.idleMs = UINT64_MAX / 4;
    config.timeLimitMs = UINT64_MAX / 2;
    startHeadless(config);
}

// Level 1 set up and played on for MidGameStones stones: each stone goes on
// one of its legal cells (chosen by turns), a stone that fits nowhere is
// passed over. Page 1 then holds the board picture, page 2 the stone sheet.
void setUpMidGame() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    startBackend();
    resetGameState();
    loadPcxPicture(ComposePage, SheetPage, "TAV1.PCX", 1);
    loadFont("Z88.FNT");
    Game.CurrentLevel = 1;
    Game.PlayerCount = 1;
    Game.CurrentPlayer = 1;
    prepareLevel();
    startPlay();
    int laid = 0;
    for (int turn = 0; laid < MidGameStones && Game.PouchPosition < PouchSize; ++turn) {
        holdStoneAtPouchPosition();
        const auto legal = legalCells();
        int count = 0;
        for (bool cell : legal) count += cell ? 1 : 0;
        if (count > 0) {
            int pick = turn % count;
            for (int cell = 0; cell < BoardCellCount; ++cell) {
                if (!legal[cell] || pick-- != 0) continue;
                Game.Board[cell] = Game.CurrentStone;
                ++laid;
                break;
            }
        }
        ++Game.PouchPosition;
    }
    drawBoard();
    if (laid < MidGameStones) std::fprintf(stderr, "only %d stones laid\n", laid);
}

// The stone left in the pouch with the most legal cells goes in hand.
int holdStoneWithMostCells() {
    const uint8_t start = Game.PouchPosition;
    uint8_t best = start;
    int bestCount = -1;
    for (uint8_t position = start; position < PouchSize; ++position) {
        Game.PouchPosition = position;
        holdStoneAtPouchPosition();
        int count = 0;
        for (bool cell : legalCells()) count += cell ? 1 : 0;
        if (count > bestCount) {
            bestCount = count;
            best = position;
        }
    }
    Game.PouchPosition = best;
    holdStoneAtPouchPosition();
    Game.LegalCellExists = findLegalCell();
    return bestCount;
}

// A stone kind that fits nowhere on Board goes in hand; false if every kind fits.
bool holdStoneThatFitsNowhere() {
    for (StoneId stone = 1; stone <= StoneKinds; ++stone) {
        Game.CurrentStone = stone;
        Game.CurrentColour = colourOf(stone);
        Game.CurrentPattern = patternOf(stone);
        if (findLegalCell() == 0) return true;
    }
    return false;
}

// Plays on from the mid-game board until some stone fits nowhere, as at the
// end of a blocked play: the move scan then judges every cell. The caller
// puts the mid-game board back.
bool playOnUntilBlocked() {
    while (Game.PouchPosition < PouchSize) {
        if (holdStoneThatFitsNowhere()) return true;
        holdStoneAtPouchPosition();
        const auto legal = legalCells();
        for (int cell = 0; cell < BoardCellCount; ++cell) {
            if (legal[cell]) {
                Game.Board[cell] = Game.CurrentStone;
                break;
            }
        }
        ++Game.PouchPosition;
    }
    return holdStoneThatFitsNowhere();
}

// One pass of the play loop up to its button reading: board picture, side
// figures, pointer, hint marks, the floating stone, the frame shown.
void playFrame(benchmark::State& state) {
    setUpMidGame();
    const int cells = holdStoneWithMostCells();
    Game.HintsOn = 1;
    int16_t x = 0;
    for (auto _ : state) {
        copyPage(BoardPage, ComposePage);
        drawStatusNumbers();
        readPointerPosition();
        // The pointer sweeps the board, as a moving hand would.
        PointerX = x;
        PointerY = static_cast<int16_t>(x % 200);
        x = static_cast<int16_t>((x + 7) % 320);
        if (Game.LegalCellExists != 0 && Game.HintsOn == 1) drawHintMarks();
        if (PointerY > 175) PointerY = 175;
        if (PointerX > 282) PointerX = 282;
        blitRectTransparent(SheetPage, Game.StoneSheetX, Game.StoneSheetY, CellSize, CellSize,
                            ComposePage, PointerX, PointerY);
        showPage(ComposePage);
        benchmark::ClobberMemory();
    }
    state.counters["legal_cells"] = cells;
}

// Every stone still in the pouch in turn, as the turns of play ask.
void findLegalCellMidGame(benchmark::State& state) {
    setUpMidGame();
    const uint8_t start = Game.PouchPosition;
    StoneId stones[PouchSize];
    int count = 0;
    for (uint8_t position = start; position < PouchSize; ++position) {
        stones[count++] = CurrentRecord.deal[position];
    }
    int next = 0;
    for (auto _ : state) {
        Game.CurrentStone = stones[next];
        Game.CurrentColour = colourOf(stones[next]);
        Game.CurrentPattern = patternOf(stones[next]);
        next = next + 1 == count ? 0 : next + 1;
        benchmark::DoNotOptimize(findLegalCell());
    }
    state.counters["stones"] = count;
}

void findLegalCellBlocked(benchmark::State& state) {
    setUpMidGame();
    const Board midGame = Game.Board;
    const uint8_t position = Game.PouchPosition;
    if (!playOnUntilBlocked()) {
        state.SkipWithError("the pouch ran out before a stone fitted nowhere");
    } else {
        for (auto _ : state) benchmark::DoNotOptimize(findLegalCell());
    }
    Game.Board = midGame;
    Game.PouchPosition = position;
}

void hintMarks(benchmark::State& state) {
    setUpMidGame();
    const int cells = holdStoneWithMostCells();
    copyPage(BoardPage, ComposePage);
    for (auto _ : state) {
        drawHintMarks();
        benchmark::ClobberMemory();
    }
    state.counters["legal_cells"] = cells;
}

BENCHMARK(playFrame)->Name("play_frame");
BENCHMARK(findLegalCellMidGame)->Name("findLegalCell_mid_game");
BENCHMARK(findLegalCellBlocked)->Name("findLegalCell_blocked");
BENCHMARK(hintMarks)->Name("drawHintMarks_full_frame");

const std::vector<RatioLimit> Limits = {
    {"play_frame", 8.0, "4x two page copies"},
    {"findLegalCell_mid_game", 0, "once per turn, every stone of the pouch"},
    {"findLegalCell_blocked", 0, "fits nowhere: every cell judged"},
    {"drawHintMarks_full_frame", 0, "once per frame with hints on"},
};

}  // namespace

STEINE_BENCHMARK_MAIN(Limits)
