// The change of turn: the boards and pouch positions of the two players
// swapped, the incoming player announced and given the stone in hand.
#include "game/turn_change.h"

#include "rules/game_state.h"
#include "rules/move_scan.h"
#include "rules/stone_in_hand.h"
#include "screens/board_drawing.h"
#include "screens/turn_change_screen.h"

void changeTurn(uint8_t toPlayer, bool forced) {
    const uint8_t fromPlayer = Game.CurrentPlayer;
    Game.PlayerBoards[fromPlayer] = Game.Board;
    Game.Board = Game.PlayerBoards[toPlayer];

    Game.PlayerPouchPosition[fromPlayer] = Game.PouchPosition;
    Game.CurrentPlayer = toPlayer;
    Game.PouchPosition = Game.PlayerPouchPosition[toPlayer];

    showTurnChange();

    holdStoneAtPouchPosition();
    // The miss count carries over; only the marks go.
    Game.HintsOn = 0;
    drawBoard();

    // A change chosen in the menu keeps the scan result: the incoming
    // player's stone is known to fit.
    if (forced) Game.LegalCellExists = findLegalCell();
}
