// The placement rule, its points and the consequences of a placement.
#include "rules/placement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "rules/game_state.h"

namespace {

// A stone written colour/pattern, as on the rule screen.
constexpr StoneId S(int colour, int pattern) {
    // Colours and patterns both run from 1 to 6, so the ids run from 1 to 36 and 0 stays free for
    // an empty cell. S(3, 1) is 0 * 6 + 3 = 3, and S(3, 2) is 1 * 6 + 3 = 9.
    return static_cast<StoneId>((pattern - 1) * 6 + colour);
}

// No row of the case table expects 777 as real points, so finding it after a judgement means the
// field was not written. CasePoints starts from it as well.
constexpr uint32_t Untouched = 777;  // PlacementPoints before a judgement

// The stone in hand and a cross of neighbours around the target cell.
struct Cross {
    // The tables fill these members by position, so their order must stay: stone, left, up, right,
    // down, onCell, column, row. Members left out mean an empty cell, or the target 5, 3, whose
    // four neighbours are all on the board.
    StoneId stone;
    StoneId left = 0, up = 0, right = 0, down = 0;
    StoneId onCell = 0;  // a stone already on the target cell
    int column = 5, row = 3;
};

// Resets the whole game state first, so a test must set multipliers, player count, pouch and the
// like after this call or lose them. The score goes to the player whose turn it is after the
// reset, which is player 1.
void layCross(const Cross& cross, uint32_t score) {
    resetGameState();
    Game.CurrentStone = cross.stone;
    // Colour and pattern of the stone in hand are held beside its id, so all three have to be set
    // together.
    Game.CurrentColour = colourOf(cross.stone);
    Game.CurrentPattern = patternOf(cross.stone);
    Game.PlayerScore[Game.CurrentPlayer] = score;
    Game.PlacementPoints = Untouched;
    Game.CasePoints = Untouched;
    auto put = [](int column, int row, StoneId stone) {
        // Neighbours that fall off the board are dropped. For the target 11, 7 the right neighbour
        // would lie in column 12 and the lower one in row 8, neither of which exists.
        if (isOnBoard(column, row)) Game.Board[cellIndex(column, row)] = stone;
    };
    put(cross.column - 1, cross.row, cross.left);
    put(cross.column, cross.row - 1, cross.up);
    put(cross.column + 1, cross.row, cross.right);
    put(cross.column, cross.row + 1, cross.down);
    put(cross.column, cross.row, cross.onCell);
}

struct PlacementCase {
    const char* name;
    Cross cross;
    uint32_t score;
    // Whether the stone may be laid; both judgePlacement and isLegalPlacement have to answer this.
    bool accepted;
    // An occupied target or a cell without neighbours leaves 777 in place, while a twin or a
    // mismatch among the neighbours leaves 2. Nonzero points therefore do not mean that the stone
    // was accepted.
    uint32_t placementPoints;  // for a rejection: what the field is left at
    // Differs from placementPoints in two kinds of row: a 3er in a corner is worth 52 but has 8
    // here, and a superscore has 52 here whatever the score makes it worth.
    uint32_t casePoints;
};

// The stone in hand is mostly S(3, 1): colour matches are S(3, x), pattern
// matches S(x, 1).
const PlacementCase Cases[] = {
    {"occupied target", {S(3, 1), S(3, 2), 0, 0, 0, S(1, 1)}, 0, false, Untouched, Untouched},
    {"no neighbour", {S(3, 1)}, 0, false, Untouched, Untouched},
    {"twin alone", {S(3, 1), S(3, 1)}, 0, false, 2, 2},
    {"twin among matches", {S(3, 1), S(3, 2), S(3, 1), S(1, 1)}, 0, false, 2, 2},
    {"twin among four patterns", {S(5, 1), S(5, 1), S(2, 1), S(3, 1), S(4, 1)}, 0, false, 2, 2},
    {"one colour left", {S(3, 1), S(3, 2)}, 0, true, 2, 2},
    {"one colour down", {S(3, 1), 0, 0, 0, S(3, 6)}, 0, true, 2, 2},
    {"one pattern up", {S(3, 1), 0, S(5, 1)}, 0, true, 5, 5},
    {"one pattern right", {S(3, 1), 0, 0, S(6, 1)}, 0, true, 5, 5},
    {"lone stranger", {S(3, 1), 0, 0, S(1, 2)}, 0, false, 2, 2},
    {"two colour matches", {S(3, 1), S(3, 2), 0, S(3, 3)}, 0, false, 2, 2},
    {"two pattern matches", {S(3, 1), 0, S(1, 1), 0, S(2, 1)}, 0, false, 2, 2},
    {"three patterns, fourth empty", {S(3, 1), S(1, 1), S(2, 1), S(4, 1)}, 0, false, 2, 2},
    {"two strangers", {S(3, 1), S(1, 2), S(2, 3)}, 0, false, 2, 2},
    {"colour and pattern opposite", {S(3, 1), S(3, 2), 0, S(1, 1)}, 0, true, 8, 8},
    {"colour and pattern side by side", {S(3, 1), S(3, 2), 0, 0, S(1, 1)}, 0, true, 8, 8},
    {"colour, pattern and stranger", {S(3, 1), S(3, 2), S(1, 1), S(4, 5)}, 0, true, 8, 8},
    {"3er in line up-down", {S(3, 1), S(3, 2), S(1, 1), 0, S(2, 1)}, 0, true, 52, 52},
    {"3er in line left-right", {S(3, 1), S(1, 1), S(3, 5), S(2, 1)}, 0, true, 52, 52},
    {"3er in a corner left-up", {S(3, 1), S(1, 1), S(2, 1), S(3, 2)}, 0, true, 52, 8},
    {"3er in a corner right-down", {S(3, 1), S(3, 4), 0, S(1, 1), S(2, 1)}, 0, true, 52, 8},
    {"five patterns, five colours",
     {S(5, 1), S(1, 1), S(2, 1), S(3, 1), S(4, 1)},
     0,
     true,
     150,
     150},
    {"five patterns, a colour twice",
     {S(5, 1), S(1, 1), S(1, 1), S(2, 1), S(3, 1)},
     0,
     true,
     90,
     90},
    {"4er kombi", {S(5, 1), S(5, 3), S(2, 1), S(2, 1), S(3, 1)}, 0, true, 850, 850},
    {"4er kombi, colour match down",
     {S(5, 1), S(2, 1), S(3, 1), S(3, 1), S(5, 6)},
     0,
     true,
     850,
     850},
    {"superscore at 0", {S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)}, 0, true, 0, 52},
    {"superscore at 30,000,000",
     {S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)},
     30000000,
     true,
     60000000,
     52},
    {"superscore at 60,000,000",
     {S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)},
     60000000,
     true,
     120000000,
     52},
    {"superscore below 2,000,000,000",
     {S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)},
     1999999999u,
     true,
     3999999998u,
     52},
    {"superscore at 2,000,000,000",
     {S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)},
     2000000000u,
     true,
     1000000000u,
     52},
    {"superscore at 2,500,000,000",
     {S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)},
     2500000000u,
     true,
     1000000000u,
     52},
    {"superscore, colour match up",
     {S(5, 1), S(2, 1), S(5, 2), S(3, 1), S(4, 1)},
     1000,
     true,
     2000,
     52},
    {"corner cell, right neighbour", {S(3, 1), 0, 0, S(3, 2), 0, 0, 0, 0}, 0, true, 2, 2},
    {"bottom-right cell", {S(3, 1), S(1, 1), S(3, 2), 0, 0, 0, 11, 7}, 0, true, 8, 8},
};

TEST(Placement, CaseTable) {
    for (const PlacementCase& c : Cases) {
        SCOPED_TRACE(c.name);
        layCross(c.cross, c.score);
        // A copy taken before judging, to show afterwards that the stone was not laid.
        const Board before = Game.Board;
        EXPECT_EQ(
            judgePlacement(static_cast<int16_t>(c.cross.column), static_cast<int16_t>(c.cross.row)),
            c.accepted);
        EXPECT_EQ(Game.PlacementPoints, c.placementPoints);
        EXPECT_EQ(Game.CasePoints, c.casePoints);
        // The verdict tells a superscore from the other cases (its points
        // and case points can equal theirs).
        const bool superscore = std::string(c.name).rfind("superscore", 0) == 0;
        // The expected flag comes from the row's name: a superscore row must have a name that
        // begins with "superscore", and no other row may. judgeCell is given board, stone, cell
        // and score as arguments, and its score must be the one layCross stored.
        EXPECT_EQ(judgeCell(Game.Board, Game.CurrentStone, c.cross.column, c.cross.row, c.score)
                      .superscore,
                  superscore);
        EXPECT_EQ(isLegalPlacement(static_cast<int16_t>(c.cross.column),
                                   static_cast<int16_t>(c.cross.row)),
                  c.accepted);
        // Judging changes nothing but the two point fields.
        EXPECT_EQ(Game.Board, before);
        EXPECT_EQ(Game.PlayerScore[1], c.score);
        // Multiplier and miss count still hold the 0 they got from the reset in layCross; raising
        // the one and clearing the other is left to commitPlacement.
        EXPECT_EQ(Game.Multiplier[1], 0);
        EXPECT_EQ(Game.MissCount, 0);
    }
}

TEST(Placement, UsesTheCurrentPlayersScoreForTheSuperscore) {
    layCross({S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)}, 0);
    Game.PlayerCount = 2;
    Game.CurrentPlayer = 2;
    // The two scores differ so that the result tells whose was doubled: 80 is twice player 2's 40,
    // while player 1's 5 would give 10.
    Game.PlayerScore[1] = 5;
    Game.PlayerScore[2] = 40;
    ASSERT_TRUE(judgePlacement(5, 3));
    EXPECT_EQ(Game.PlacementPoints, 80u);
}

// The ten examples of the rule screen, with the text line that names what
// each is worth. The value is read from the text itself.
struct RulePage {
    // Used just to name the example when a check fails.
    int page;
    Cross cross;
    // Picks the check as well as the value: "NICHT ERLAUBT" means a rejection, "SCORE+SCORE" twice
    // the score, and otherwise the number after "BONUS " counts.
    const char* valueLine;
};

const RulePage RulePages[] = {
    {1, {S(2, 1), S(2, 1)}, "ABLEGEN  -->  NICHT ERLAUBT!"},
    {2, {S(2, 2), S(2, 1)}, "ABLEGEN  --> ERLAUBT!    BONUS 2 PUNKTE"},
    {3, {S(3, 1), S(2, 1)}, "ABLEGEN  --> ERLAUBT!    BONUS 5 PUNKTE MAL MULTI"},
    {4, {S(1, 2), S(1, 1), 0, S(3, 2)}, "BONUS 8 PUNKTE MAL MULTI"},
    {5, {S(1, 2), S(1, 1), 0, 0, S(3, 2)}, "BONUS 8 PUNKTE MAL MULTI"},
    {6, {S(3, 1), S(1, 1), S(2, 1), S(3, 2)}, "3er KOMBI BONUS 52 PUNKTE MAL MULTI"},
    {7, {S(5, 1), S(4, 1), S(2, 1), S(4, 1), S(3, 1)}, "EINFACHERE KOMBI BONUS 90 MAL MULTI"},
    {8, {S(5, 1), S(1, 1), S(2, 1), S(3, 1), S(4, 1)}, "EINFACHERE KOMBI BONUS 150 MAL MULTI"},
    {9, {S(3, 1), S(2, 1), S(2, 1), S(3, 2), S(5, 1)}, "4er KOMBI BONUS 850 MAL MULTI"},
    {10, {S(3, 1), S(1, 1), S(2, 1), S(3, 2), S(5, 1)}, "4er KOMBI SCORE+SCORE MAL MULTI"},
};

TEST(Placement, RuleScreenExamplesAreWorthWhatTheirTextsSay) {
    // Twice this is 24690, far from the fixed values of the other pages, so a superscore cannot
    // pass for one of them.
    const uint32_t score = 12345;
    for (const RulePage& page : RulePages) {
        SCOPED_TRACE("page " + std::to_string(page.page));
        layCross(page.cross, score);
        const bool accepted = judgePlacement(5, 3);
        const std::string line = page.valueLine;
        // The two texts without a number are handled first, since neither page 1 nor page 10
        // contains "BONUS ". Searching for "ERLAUBT" alone would not do, because the allowed pages
        // 2 and 3 contain it too.
        if (line.find("NICHT ERLAUBT") != std::string::npos) {
            EXPECT_FALSE(accepted);
        } else if (line.find("SCORE+SCORE") != std::string::npos) {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(Game.PlacementPoints, 2 * score);
        } else {
            const size_t at = line.find("BONUS ");
            // Has to stop the test here: npos + 6 wraps round to 5, and the number would be read
            // from the middle of some other text.
            ASSERT_NE(at, std::string::npos);
            EXPECT_TRUE(accepted);
            // Skips the six characters of "BONUS " and reads digits up to the first other
            // character, so "3er KOMBI BONUS 52 PUNKTE" gives 52 and not 3. "MAL MULTI" plays no
            // part, as the multiplier is applied only at the commit.
            EXPECT_EQ(Game.PlacementPoints, std::stoul(line.substr(at + 6)));
        }
    }
}

// commitPlacement: the credit, the multiplier and the top rule.
struct CreditCase {
    const char* name;
    Cross cross;
    uint32_t score;
    int16_t multiplier;
    // The old score plus multiplier times creditedPoints, as in 100 + 3 * 8 = 124. The product is
    // taken modulo 2^32, and a sum past 4,294,967,295 becomes 4,000,000,000.
    uint32_t expectedScore;
    // One more than before when the placement was a bonus, otherwise unchanged.
    int16_t expectedMultiplier;
    // False for a single colour or pattern match, and also for a superscore at 0, which is worth
    // no points.
    bool bonus;
    // The cut limits a placement to 100,000,000 before the multiplier: a superscore at 60,000,000
    // is judged at 120,000,000 and credited as 100,000,000.
    uint32_t creditedPoints;  // PlacementPoints after the cut
};

// Worth 2, 5 and 8 points in this order; the fourth cross is worth twice the score at hand, within
// the limits of the case table.
const Cross OneColour{S(3, 1), S(3, 2)};
const Cross OnePattern{S(3, 1), S(2, 1)};
const Cross ColourAndPattern{S(3, 1), S(3, 2), 0, S(1, 1)};
const Cross Superscore{S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1)};

// The last two rows sit on either side of the top. 4,294,967,000 + 50 * 8 would be 4,294,967,400,
// which is past it, while 4,294,966,895 + 400 is exactly 4,294,967,295 and stays.
const CreditCase CreditCases[] = {
    {"one colour, multiplier 3", OneColour, 100, 3, 106, 3, false, 2},
    {"one pattern, multiplier 3", OnePattern, 100, 3, 115, 3, false, 5},
    {"colour and pattern, multiplier 3", ColourAndPattern, 100, 3, 124, 4, true, 8},
    {"superscore at 0 earns nothing", Superscore, 0, 4, 0, 4, false, 0},
    {"superscore at 30,000,000", Superscore, 30000000, 1, 90000000, 2, true, 60000000},
    {"superscore cut to 100,000,000", Superscore, 60000000, 1, 160000000, 2, true, 100000000},
    {"superscore from 2,500,000,000 cut", Superscore, 2500000000u, 1, 2600000000u, 2, true,
     100000000},
    // 43 * 100,000,000 = 4,300,000,000 is taken modulo 2^32: 5,032,704.
    {"product modulo 2^32", Superscore, 2500000000u, 43, 2505032704u, 44, true, 100000000},
    {"passing the top gives 4,000,000,000", ColourAndPattern, 4294967000u, 50, 4000000000u, 51,
     true, 8},
    {"reaching the top exactly", ColourAndPattern, 4294966895u, 50, 4294967295u, 51, true, 8},
};

TEST(Placement, CommitCreditsWithTheMultiplier) {
    for (const CreditCase& c : CreditCases) {
        SCOPED_TRACE(c.name);
        layCross(c.cross, c.score);
        Game.Multiplier[1] = c.multiplier;
        // Judging comes before the commit because it puts the placement's points into
        // PlacementPoints, the field that holds the cut value afterwards.
        ASSERT_TRUE(judgePlacement(5, 3));
        PlacementResult result = commitPlacement(5, 3);
        EXPECT_EQ(Game.PlayerScore[1], c.expectedScore);
        EXPECT_EQ(Game.Multiplier[1], c.expectedMultiplier);
        EXPECT_EQ(Game.PlacementPoints, c.creditedPoints);
        EXPECT_EQ(result.bonus, c.bonus);
        EXPECT_EQ(result.points, c.creditedPoints);
        // The result reports the multiplier the points were credited with, not the raised one: 3
        // for colour and pattern, while the game already stands at 4.
        EXPECT_EQ(result.multiplier, c.multiplier);
        // The wrapped product, 5,032,704 for multiplier 43. It is not always the gain in score:
        // when the top is passed it is still 400, though the score drops to 4,000,000,000.
        EXPECT_EQ(result.credited,
                  static_cast<uint32_t>(static_cast<uint32_t>(c.multiplier) * c.creditedPoints));
    }
}

TEST(Placement, CommitLaysTheStoneAndMovesThePouchOn) {
    layCross(ColourAndPattern, 0);
    Game.PouchPosition = 20;
    Game.StonesLeft[1] = 52;
    Game.Multiplier[1] = 1;
    // Hints on and two misses counted, so that the zeros checked below can only come from the
    // commit.
    Game.HintsOn = 1;
    Game.MissCount = 2;
    ASSERT_TRUE(judgePlacement(5, 3));
    commitPlacement(5, 3);
    EXPECT_EQ(Game.Board[cellIndex(5, 3)], S(3, 1));
    EXPECT_EQ(Game.PouchPosition, 21);
    EXPECT_EQ(Game.StonesLeft[1], 51);
    EXPECT_EQ(Game.HintsOn, 0);
    EXPECT_EQ(Game.MissCount, 0);
    // A one-player placement marks both players done.
    EXPECT_EQ(Game.PlayerDone[1], 1);
    EXPECT_EQ(Game.PlayerDone[2], 1);
}

TEST(Placement, TwoPlayerCommitTouchesOnlyThePlayerWithTheTurn) {
    layCross(ColourAndPattern, 0);
    Game.PlayerCount = 2;
    // The turn passes to player 2 after layCross, whose score went to player 1; both scores are
    // therefore set again here.
    Game.CurrentPlayer = 2;
    Game.PlayerScore[1] = 500;
    Game.PlayerScore[2] = 10;
    Game.Multiplier[1] = 7;
    Game.Multiplier[2] = 2;
    Game.StonesLeft[1] = 40;
    Game.StonesLeft[2] = 30;
    ASSERT_TRUE(judgePlacement(5, 3));
    commitPlacement(5, 3);
    // 10 + 2 * 8 = 26, using player 2's own score and multiplier.
    EXPECT_EQ(Game.PlayerScore[2], 26u);
    EXPECT_EQ(Game.Multiplier[2], 3);
    EXPECT_EQ(Game.StonesLeft[2], 29);
    EXPECT_EQ(Game.PlayerScore[1], 500u);
    EXPECT_EQ(Game.Multiplier[1], 7);
    EXPECT_EQ(Game.StonesLeft[1], 40);
    // Unlike in a one-player game, the commit marks neither player done.
    EXPECT_EQ(Game.PlayerDone[1], 0);
    EXPECT_EQ(Game.PlayerDone[2], 0);
}

TEST(Placement, ThirdMissInARowSwitchesTheHintsOn) {
    resetGameState();
    recordMiss();
    recordMiss();
    EXPECT_EQ(Game.MissCount, 2);
    EXPECT_EQ(Game.HintsOn, 0);
    recordMiss();
    // The third miss sets the count back to 0 as it turns the hints on, so a fourth starts a new
    // row at 1 and the hints stay on.
    EXPECT_EQ(Game.MissCount, 0);
    EXPECT_EQ(Game.HintsOn, 1);
    recordMiss();
    EXPECT_EQ(Game.MissCount, 1);
    EXPECT_EQ(Game.HintsOn, 1);
}

TEST(ScoreBounds, TheMostAnAttemptCanScoreGrowsWithItsPlacements) {
    // 850 points a placement, or a superscore of twice the score (at most
    // 100,000,000), times the placement's number as the highest multiplier.
    const std::pair<int, uint32_t> most[] = {
        {0, 0},         {1, 850},        {2, 4250},         {3, 29750},       {4, 267750},
        {7, 574323750}, {8, 1374323750}, {10, 3274323750u}, {11, UINT32_MAX}, {66, UINT32_MAX},
    };
    for (const auto& [placements, score] : most) {
        SCOPED_TRACE(placements);
        // Worked through: 850 after one placement, then 850 + 2 * 1,700 = 4,250, then 4,250 + 3 *
        // 8,500 = 29,750. The eighth adds 8 * 100,000,000, and the eleventh would pass 32 bits, so
        // the bound stays at UINT32_MAX.
        EXPECT_EQ(highestScoreAfter(placements), score);
    }
    for (int placements = 1; placements <= 66; ++placements) {
        // Equal neighbours are allowed because the bound stands still once it reaches UINT32_MAX;
        // a sum that wrapped round would show up here as a fall.
        EXPECT_GE(highestScoreAfter(placements), highestScoreAfter(placements - 1));
    }
}

TEST(ScoreBounds, AMultiplierComesWithTheBonusesThatRaisedIt) {
    // Multiplier M: bonus placements worth at least 6 points at 1, 2, ... M - 1.
    const std::pair<int, uint32_t> least[] = {{1, 0}, {2, 6}, {3, 18}, {10, 270}, {67, 13266}};
    for (const auto& [multiplier, score] : least) {
        SCOPED_TRACE(multiplier);
        // The sum is 6 * (1 + 2 + ... + (M - 1)), or 3 * M * (M - 1): 18 for 3, 270 for 10. The
        // last row, 67, is where 66 bonus placements lead from multiplier 1, giving 3 * 67 * 66 =
        // 13,266.
        EXPECT_EQ(lowestScoreWith(multiplier), score);
    }
}

}  // namespace
