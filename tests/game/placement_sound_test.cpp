// The sound of a stone laid, for each kind of placement as the rules judge
// it: the bell rises with the points, and a superscore has its own.
#include "game/placement_sound.h"

#include <gtest/gtest.h>

#include "rules/game_state.h"

namespace {

constexpr StoneId S(int colour, int pattern) {
    return static_cast<StoneId>((pattern - 1) * 6 + colour);
}

TEST(PlacementSound, RisesWithThePointsAndASuperscoreHasItsOwn) {
    struct Case {
        const char* name;
        StoneId stone, left, up, right, down;
        uint32_t score;
        Sound sound;
    };
    // The stone in hand on (5, 3) of an empty board but for its neighbours.
    const Case cases[] = {
        {"one colour: 2", S(3, 1), S(3, 2), 0, 0, 0, 0, Sound::LaidLow},
        {"one pattern: 5", S(3, 1), 0, S(5, 1), 0, 0, 0, Sound::LaidLow},
        {"colour and pattern: 8", S(3, 1), S(3, 2), 0, S(1, 1), 0, 0, Sound::LaidMiddle},
        {"3-way combination: 52", S(3, 1), S(3, 2), S(1, 1), 0, S(2, 1), 0, Sound::LaidMiddle},
        {"five patterns, a colour twice: 90", S(5, 1), S(1, 1), S(1, 1), S(2, 1), S(3, 1), 0,
         Sound::LaidHigh},
        {"five patterns: 150", S(5, 1), S(1, 1), S(2, 1), S(3, 1), S(4, 1), 0, Sound::LaidHigh},
        {"4-way combination: 850", S(5, 1), S(5, 3), S(2, 1), S(2, 1), S(3, 1), 0, Sound::LaidTop},
        // Twice a score of 13 is 26 points, of 400 is 800: the sound is the
        // superscore's, whatever it is worth.
        {"superscore worth 26", S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1), 13, Sound::Superscore},
        {"superscore worth 800", S(5, 1), S(5, 3), S(2, 1), S(3, 1), S(4, 1), 400,
         Sound::Superscore},
    };
    for (const Case& c : cases) {
        Board board{};
        board[cellIndex(4, 3)] = c.left;
        board[cellIndex(5, 2)] = c.up;
        board[cellIndex(6, 3)] = c.right;
        board[cellIndex(5, 4)] = c.down;
        const PlacementJudgement verdict = judgeCell(board, c.stone, 5, 3, c.score);
        ASSERT_TRUE(verdict.accepted) << c.name;
        EXPECT_EQ(placementSound(verdict), c.sound) << c.name;
    }
}

}  // namespace
