#include "game/take_back.h"

#include "platform/platform.h"
#include "screens/board_drawing.h"

namespace {

// One state for every stone a level's play can lay after the opening ones.
struct LaidStones {
    GameState before[PouchSize];
    int count = 0;
};

LaidStones History;

}  // namespace

void forgetLaidStones() {
    History.count = 0;
}

void rememberLaidStone(const GameState& before) {
    if (History.count == PouchSize) return;  // never: a play lays at most 66 stones
    History.before[History.count++] = before;
}

bool takeBackPossible() {
    return platformTakeBackOffered() && Game.PlayerCount == 1 && History.count > 0;
}

void takeBackStone() {
    if (!takeBackPossible()) return;
    const GameState& before = History.before[--History.count];
    Game = before;
    drawBoard();
    // Drawing the board works its stones' pictures out, which leaves the
    // drawing scratch of the last one: the state before has its own.
    Game = before;
    Game.PracticeGame = 1;
}
