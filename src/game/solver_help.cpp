/*
 * Keeps the solver's answer for one position, so that asking again there reveals a move without a
 * second search, and gives the turn frames that answer to draw.
 */
#include "game/solver_help.h"

#include <algorithm>
#include <iterator>

#include "rules/game_state.h"
#include "rules/level_record.h"

namespace {

// The answer for one position: it holds while the same player's board and
// pouch position are those it was asked for.
struct Answer {
    bool asked = false;
    uint8_t player = 0;
    uint8_t pouchPosition = 0;
    Board board{};
    ClearingMarks marks{};
    bool moveShown = false;
};

Answer Last;

// Nothing clears an answer: it lapses once player, pouch position or board differs, and holds
// again if that same position returns.
bool answerHoldsNow() {
    return Last.asked && Last.player == Game.CurrentPlayer &&
           Last.pouchPosition == Game.PouchPosition && Last.board == Game.Board;
}

}  // namespace

void askSolver() {
    if (Game.PouchPosition >= PouchSize) return;
    // Set before the early return, because a change of turn clears HintsOn while the stored answer
    // may still hold.
    Game.HintsOn = 1;
    Game.PracticeGame = 1;
    if (answerHoldsNow()) {
        Last.moveShown = true;
        return;
    }
    Last.asked = true;
    Last.player = Game.CurrentPlayer;
    Last.pouchPosition = Game.PouchPosition;
    Last.board = Game.Board;
    StonePouch deal{};
    std::copy(std::begin(CurrentRecord.deal), std::end(CurrentRecord.deal), deal.begin());
    Last.marks = markClearings(deal, Game.Board, Game.PouchPosition);
    Last.moveShown = false;
}

// The result points into Last, so the next new search overwrites it.
const ClearingMarks* solverMarksNow(int* shownCell) {
    *shownCell = -1;
    if (!answerHoldsNow()) return nullptr;
    if (Last.moveShown) *shownCell = Last.marks.keepingCell;
    return &Last.marks;
}
