// Replaying a board: whether a position can come out of play, judged by
// laying its stones again in the order they were dealt, each through the
// placement rule, and crediting each as play does.
#pragma once

#include <cstdint>

#include "rules/stones.h"

// What a replay of a position is judged on: the board, the deal it was laid
// from up to `pouchPosition` (6..72), and the laying player's figures.
struct ReplayedPosition {
    const Board* board;
    const StoneId* deal;
    int pouchPosition;
    uint32_t score;
    int16_t multiplier;
};

// True when the board can be laid from the deal in dealing order, starting
// from the opening stones on their cells with score 0 and multiplier 1:
// every stone dealt after the openings taken from its cell on the board
// when the rules accept it there, every stone of the board used, and the
// credits ending at the position's score and multiplier. Where a stone's
// twin lies on the board too, either cell may have been its own first; both
// ways are followed.
bool replaysInDealOrder(const ReplayedPosition& position);
