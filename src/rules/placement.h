// The placement rule and its scoring.
//
// A stone may be laid on an empty cell next to at least one stone, never
// beside its twin, and only when its neighbours agree with it in one of the
// allowed ways; the kind of agreement decides the points. The operations
// work on the game state: Board, CurrentStone, CurrentPlayer, PlayerScore,
// Multiplier, PlacementPoints, CasePoints and the rest.
#pragma once

#include <cstdint>

#include "rules/stones.h"

constexpr uint32_t PointsCap = 100000000u;         // points above this are cut before the credit
constexpr uint32_t ScoreTop = 4000000000u;         // score after an addition that passed 2^32 - 1
constexpr uint32_t SuperscoreLimit = 2000000000u;  // from this score on a superscore is worth:
constexpr uint32_t SuperscoreHighValue = 1000000000u;

// score + amount, or ScoreTop when the sum would pass 2^32 - 1 (which can
// leave less than the score before).
constexpr uint32_t addToScore(uint32_t score, uint32_t amount) {
    const uint32_t sum = score + amount;
    return sum < score ? ScoreTop : sum;
}

// What the credits of an attempt can add up to, for telling a state that
// play can reach from one it cannot. The multiplier starts at 1 and grows by
// one per bonus placement, so after `placements` stones it is at most
// placements + 1.
//
// The most a player can score with `placements` stones laid in the attempt:
// no placement is worth more than 850 points or a superscore (twice the
// score, at most 100,000,000), times a multiplier of at most its own number
// in the attempt. UINT32_MAX once the sum or a product could pass 2^32 - 1,
// after which any score can follow.
uint32_t highestScoreAfter(int placements);

// The least score that comes with `multiplier` (1 or more): each bonus
// placement was worth at least 6 points times the multiplier then in force,
// 1, 2, ... multiplier - 1. (A credit that wraps past 2^32 - 1 needs a
// superscore of tens of millions, so the score is far above this by then.)
uint32_t lowestScoreWith(int multiplier);

// The verdict on one stone at one cell, without any effect on the game state.
struct PlacementJudgement {
    bool accepted;
    // The cell was empty and had an occupied neighbour, so the points below
    // were set (a placement rejected before that leaves the points as they were).
    bool pointsSet;
    uint32_t placementPoints;
    uint32_t casePoints;
    bool superscore;  // accepted for three patterns of three colours: twice the score
};

// Judges `stone` on (column, row) of `board`; `score` is the laying player's
// score, which a superscore doubles. A cell off the board is rejected.
PlacementJudgement judgeCell(const Board& board, StoneId stone, int column, int row,
                             uint32_t score);

// Judges CurrentStone on that cell of Board: true when accepted. Sets
// PlacementPoints and CasePoints (left at 2 by a rejection for a twin or for
// a mix that is not allowed, unchanged by a rejection for an occupied or
// isolated cell); changes nothing else.
bool judgePlacement(int16_t column, int16_t row);

// True exactly when judgePlacement would accept the cell; changes nothing.
bool isLegalPlacement(int16_t column, int16_t row);

// Counts a rejected click; the third in a row switches the hint marks on.
void recordMiss();

// What an accepted placement earned, for the bonus panel.
struct PlacementResult {
    bool bonus;          // the placement raised the multiplier
    uint32_t points;     // PlacementPoints after the cut to 100,000,000
    int16_t multiplier;  // the multiplier used for the credit
    uint32_t credited;   // multiplier * points, modulo 2^32
};

// A player's running figures in an attempt.
struct PlayerFigures {
    uint32_t score;
    int16_t multiplier;
};

// Credits an accepted placement worth `points` to the figures as play does:
// the points cut to 100,000,000, times the multiplier (modulo 2^32), added
// by the top rule; more than 5 points raise the multiplier by one.
PlacementResult creditPlacement(PlayerFigures& figures, uint32_t points);

// Lays CurrentStone on the cell that judgePlacement has just accepted and
// carries out the consequences: one-player PlayerDone, the credit with the
// multiplier (cut, modulo arithmetic, top rule), the multiplier rise above
// 5 points, hints and misses cleared, Board, PouchPosition and StonesLeft.
PlacementResult commitPlacement(int16_t column, int16_t row);
