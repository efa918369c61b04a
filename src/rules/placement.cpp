/*
 * Judges a stone against its four neighbours and turns an accepted placement into score,
 * multiplier and board changes. judgeCell holds the whole rule and touches no game state;
 * judgePlacement stores its points in Game, where commitPlacement picks them up. A commit must
 * therefore follow an accepted judgePlacement for the same cell and stone, with no other
 * judgePlacement between them. The two score bounds are worked out from their arguments alone.
 */
#include "rules/placement.h"

#include <algorithm>
#include <cstdint>

#include "rules/game_state.h"

namespace {

enum class NeighbourClass { Empty, Twin, ColourMatch, PatternMatch, Stranger };

// The empty test comes first because id 0 is no stone. Twin is tested before the single matches,
// so ColourMatch implies another pattern and PatternMatch another colour.
NeighbourClass classify(StoneId neighbour, uint8_t colour, uint8_t pattern) {
    if (neighbour == 0) return NeighbourClass::Empty;
    bool sameColour = colourOf(neighbour) == colour;
    bool samePattern = patternOf(neighbour) == pattern;
    if (sameColour && samePattern) return NeighbourClass::Twin;
    if (sameColour) return NeighbourClass::ColourMatch;
    if (samePattern) return NeighbourClass::PatternMatch;
    return NeighbourClass::Stranger;
}

bool allDifferent(uint8_t a, uint8_t b, uint8_t c) {
    return a != b && a != c && b != c;
}

}  // namespace

PlacementJudgement judgeCell(const Board& board, StoneId stone, int column, int row,
                             uint32_t score) {
    PlacementJudgement verdict{false, false, 0, 0, false};
    if (!isOnBoard(column, row) || board[cellIndex(column, row)] != 0) return verdict;

    const uint8_t colour = colourOf(stone);
    const uint8_t pattern = patternOf(stone);
    const std::array<StoneId, 4> around = neighbours(board, column, row);
    std::array<NeighbourClass, 4> kind{};
    std::array<bool, 4> hasPattern{};  // the neighbour shows the stone's pattern
    int occupied = 0;
    for (int side = 0; side < 4; ++side) {
        kind[side] = classify(around[side], colour, pattern);
        // A twin sets this too, so hasPattern means a pure pattern match only once twins have been
        // rejected below.
        hasPattern[side] = around[side] != 0 && patternOf(around[side]) == pattern;
        if (around[side] != 0) ++occupied;
    }
    if (occupied == 0) return verdict;

    verdict.pointsSet = true;
    verdict.placementPoints = 2;
    verdict.casePoints = 2;
    auto accept = [&verdict](uint32_t points) {
        verdict.accepted = true;
        verdict.placementPoints = points;
        verdict.casePoints = points;
        return verdict;
    };

    for (NeighbourClass k : kind) {
        if (k == NeighbourClass::Twin) return verdict;
    }

    // Four patterns: every neighbour shows the stone's pattern.
    if (hasPattern[LeftSide] && hasPattern[UpSide] && hasPattern[RightSide] &&
        hasPattern[DownSide]) {
        uint8_t c[4];
        for (int side = 0; side < 4; ++side) c[side] = colourOf(around[side]);
        bool pairwiseDifferent =
            allDifferent(c[0], c[1], c[2]) && c[3] != c[0] && c[3] != c[1] && c[3] != c[2];
        // This case has to accept before the colour-and-pattern test further down, which four
        // pattern matches would fail for want of a colour match.
        return accept(pairwiseDifferent ? 150 : 90);
    }

    // A single occupied neighbour decides alone.
    if (occupied == 1) {
        for (NeighbourClass k : kind) {
            if (k == NeighbourClass::ColourMatch) return accept(2);
            if (k == NeighbourClass::PatternMatch) return accept(5);
        }
        return verdict;  // a lone stranger
    }

    // Colour and pattern: at least one of each among the neighbours. The two
    // classes exclude each other, so they are always different neighbours.
    bool anyColourMatch = false;
    bool anyPatternMatch = false;
    for (NeighbourClass k : kind) {
        anyColourMatch = anyColourMatch || k == NeighbourClass::ColourMatch;
        anyPatternMatch = anyPatternMatch || k == NeighbourClass::PatternMatch;
    }
    // Strangers do no harm once both kinds are present: one colour match, one pattern match and a
    // stranger pass with 8 points. Two colour matches alone are rejected.
    if (!anyColourMatch || !anyPatternMatch) return verdict;
    verdict.accepted = true;
    verdict.placementPoints = 8;
    verdict.casePoints = 8;

    // Two pattern matches on opposite sides.
    if ((hasPattern[UpSide] && hasPattern[DownSide]) ||
        (hasPattern[LeftSide] && hasPattern[RightSide])) {
        verdict.placementPoints = 52;
        verdict.casePoints = 52;
    }

    // Three patterns: the first triple of consecutive sides that all show
    // the stone's pattern; the fourth side is then the colour match.
    for (int first = 0; first < 4; ++first) {
        // The modulo lets a triple wrap round the cell: first = 3 tests sides 3, 0 and 1.
        int a = first, b = (first + 1) % 4, c = (first + 2) % 4;
        if (!(hasPattern[a] && hasPattern[b] && hasPattern[c])) continue;
        uint8_t ca = colourOf(around[a]), cb = colourOf(around[b]), cc = colourOf(around[c]);
        if (!allDifferent(ca, cb, cc)) {
            verdict.placementPoints = 850;
            verdict.casePoints = 850;
        } else {
            // A score of 300 gives 600 points, a score of 0 gives none. Below the limit the
            // doubled score still fits 32 bits. CasePoints stays at 52, since a triple always
            // contains an opposite pair.
            verdict.placementPoints = score >= SuperscoreLimit ? SuperscoreHighValue : score * 2;
            verdict.superscore = true;
        }
        return verdict;
    }

    // Two pattern matches side by side around the cell: the corner bonus.
    for (int first = 0; first < 4; ++first) {
        if (hasPattern[first] && hasPattern[(first + 1) % 4]) {
            // Makes 8 + 44 = 52. An opposite pair cannot also be present, because that would take
            // three pattern matches, which have returned above.
            verdict.placementPoints += 44;
            break;
        }
    }
    return verdict;
}

bool judgePlacement(int16_t column, int16_t row) {
    PlacementJudgement verdict =
        judgeCell(Game.Board, Game.CurrentStone, column, row, Game.PlayerScore[Game.CurrentPlayer]);
    if (verdict.pointsSet) {
        Game.PlacementPoints = verdict.placementPoints;
        Game.CasePoints = verdict.casePoints;
    }
    return verdict.accepted;
}

bool isLegalPlacement(int16_t column, int16_t row) {
    // Score 0 will do, because the score affects only what a superscore is worth, never whether
    // the cell is accepted.
    return judgeCell(Game.Board, Game.CurrentStone, column, row, 0).accepted;
}

void recordMiss() {
    Game.MissCount += 1;
    if (Game.MissCount >= 3) {
        Game.HintsOn = 1;
        // Starting over keeps the count within 0..2; the hints stay on until a placement is
        // committed.
        Game.MissCount = 0;
    }
}

// Each step adds the best placement at the highest multiplier possible by then: 850 after one
// stone, then 2 * 1700 makes 4250, then 3 * 8500 makes 29750. The sums are 64-bit so that passing
// the 32-bit top is noticed instead of wrapping.
uint32_t highestScoreAfter(int placements) {
    constexpr uint64_t Top = UINT32_MAX;
    constexpr uint64_t BestCase = 850;  // the best placement that is not a superscore
    uint64_t most = 0;
    for (uint64_t multiplier = 1; multiplier <= static_cast<uint64_t>(placements); ++multiplier) {
        const uint64_t points = std::max(BestCase, std::min(2 * most, uint64_t{PointsCap}));
        most += multiplier * points;
        if (multiplier * points > Top || most > Top) return UINT32_MAX;
    }
    return static_cast<uint32_t>(most);
}

uint32_t lowestScoreWith(int multiplier) {
    if (multiplier <= 1) return 0;
    // Closed form of 6 * (1 + 2 + ... + (multiplier - 1)): multiplier 4 needs 6 + 12 + 18 = 36.
    const uint64_t least = 3 * static_cast<uint64_t>(multiplier) * (multiplier - 1);
    return least > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(least);
}

PlacementResult creditPlacement(PlayerFigures& figures, uint32_t points) {
    const uint32_t cut = points > PointsCap ? PointsCap : points;
    const int16_t multiplier = figures.multiplier;
    // The credit uses the multiplier before its rise: 8 points at multiplier 3 earn 24, and the
    // next placement counts fourfold. With points at the cap the product wraps from multiplier 43
    // on, before addToScore sees it.
    const uint32_t credited = static_cast<uint32_t>(multiplier) * cut;
    figures.score = addToScore(figures.score, credited);
    PlacementResult result{false, cut, multiplier, credited};
    if (cut > 5) {
        result.bonus = true;
        figures.multiplier = static_cast<int16_t>(multiplier + 1);
    }
    return result;
}

PlacementResult commitPlacement(int16_t column, int16_t row) {
    const uint8_t p = Game.CurrentPlayer;
    if (Game.PlayerCount == 1) {
        Game.PlayerDone[1] = 1;
        Game.PlayerDone[2] = 1;
    }
    PlayerFigures figures{Game.PlayerScore[p], Game.Multiplier[p]};
    const PlacementResult result = creditPlacement(figures, Game.PlacementPoints);
    Game.PlacementPoints = result.points;
    Game.PlayerScore[p] = figures.score;
    Game.Multiplier[p] = figures.multiplier;

    Game.HintsOn = 0;
    Game.MissCount = 0;
    if (isOnBoard(column, row)) Game.Board[cellIndex(column, row)] = Game.CurrentStone;
    // CurrentStone is left as it was, so after the commit it still names the stone just laid while
    // PouchPosition points at the next entry.
    Game.PouchPosition += 1;
    Game.StonesLeft[p] -= 1;
    return result;
}
