#include "rules/game_state.h"

static constexpr GameState startValues() {
    GameState start{};
    start.CurrentLevel = 1;
    start.StartLevel = 1;
    start.PlayerCount = 1;
    start.CurrentPlayer = 1;
    start.CurrentStone = 1;
    for (uint8_t& fewest : start.FewestStonesLeft) fewest = PouchSize;
    start.StoneSet = 1;
    start.BoardBackground = 1;
    return start;
}

// Constant-initialized, so it holds its start values before any other code
// runs.
constinit GameState Game = startValues();

void resetGameState() {
    Game = startValues();
}
