/*
 * Holds the player's settings in memory, each behind a function that owns its static: the setters
 * write it and the platform getters read it back. A static is initialized on first use, so a
 * setter may run even from another file's static initializer.
 */
#include "platform/common/play_aids.h"

#include "platform/platform.h"

namespace {

bool& targetFrameStorage() {
    static bool shown = true;
    return shown;
}

bool& quickWaitsStorage() {
    static bool quick = false;
    return quick;
}

bool& introSkippableStorage() {
    static bool skippable = true;
    return skippable;
}

struct Choices {
    int stoneSet = 1;
    int board = 1;
};

Choices& choicesStorage() {
    static Choices choices;
    return choices;
}

}  // namespace

void setTargetFrameShown(bool shown) {
    targetFrameStorage() = shown;
}

bool platformTargetFrameShown() {
    return targetFrameStorage();
}

void setQuickWaits(bool quick) {
    quickWaitsStorage() = quick;
}

bool platformQuickWaits() {
    return quickWaitsStorage();
}

void setIntroSkippable(bool skippable) {
    introSkippableStorage() = skippable;
}

bool platformIntroSkippable() {
    return introSkippableStorage();
}

void setChosenStoneSetAndBoard(int stoneSet, int board) {
    // Each value is checked by itself, and one out of range becomes 1 instead of the nearest
    // bound: stone set 5 with board 3 gives 1 and 3.
    choicesStorage() = Choices{stoneSet >= 1 && stoneSet <= 4 ? stoneSet : 1,
                               board >= 1 && board <= 3 ? board : 1};
}

int platformChosenStoneSet() {
    return choicesStorage().stoneSet;
}

int platformChosenBoard() {
    return choicesStorage().board;
}

void platformKeepChoices(int stoneSet, int board) {
    setChosenStoneSetAndBoard(stoneSet, board);
}
