/*
 * Keeps the options of play and the chosen stone set and board in two function-local statics that
 * last as long as the process. Setters write into them and the platform getters read them, so a
 * change holds from the next query on. playAidOptions and usePlayAidOptions move the options as
 * one set.
 */
#include "platform/settings/play_aids.h"

#include <algorithm>

namespace {

// The aids as one set of options; the defaults are PlayerOptions' own.
PlayerOptions& aids() {
    // Built on the first call, so it is ready however early a setter runs.
    static PlayerOptions options;
    return options;
}

// The stone set and the board chosen in the main menu, kept between runs.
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
    aids().targetFrame = shown;
}

bool platformTargetFrameShown() {
    return aids().targetFrame;
}

void setQuickWaits(bool quick) {
    aids().quick = quick;
}

bool platformQuickWaits() {
    return aids().quick;
}

void setPlainCuts(bool cuts) {
    aids().plainCuts = cuts;
}

bool platformPlainCuts() {
    return aids().plainCuts;
}

void setIntroSkippable(bool skippable) {
    aids().introSkippable = skippable;
}

bool platformIntroSkippable() {
    return aids().introSkippable;
}

void setSoundOn(bool on) {
    aids().soundOn = on;
}

bool platformSoundOn() {
    return aids().soundOn;
}

void setSoundVolume(int volume) {
    // 130 is kept as 100 and -5 as 0, so readers need no range check.
    aids().soundVolume = std::clamp(volume, 0, LargestSoundVolume);
}

int platformSoundVolume() {
    return aids().soundVolume;
}

void setColourMarks(bool marks) {
    aids().colourMarks = marks;
}

bool platformColourMarks() {
    return aids().colourMarks;
}

void setTakeBackOffered(bool offered) {
    aids().takeBack = offered;
}

bool platformTakeBackOffered() {
    return aids().takeBack;
}

void setSolverHelp(bool help) {
    aids().solverHelp = help;
}

bool platformSolverHelp() {
    return aids().solverHelp;
}

PlayerOptions playAidOptions() {
    PlayerOptions options = aids();
    // The kept set's own language is never written, so the current one is asked for at each call.
    options.language = platformLanguage();
    return options;
}

void usePlayAidOptions(const PlayerOptions& options) {
    // Copied field by field so that the language and the window's fields stay out of the kept set;
    // a new aid needs its own line here or its value is dropped.
    PlayerOptions& kept = aids();
    kept.quick = options.quick;
    kept.plainCuts = options.plainCuts;
    kept.targetFrame = options.targetFrame;
    kept.introSkippable = options.introSkippable;
    kept.soundOn = options.soundOn;
    // The setter clamps what the caller passes.
    setSoundVolume(options.soundVolume);
    kept.colourMarks = options.colourMarks;
    kept.takeBack = options.takeBack;
    kept.solverHelp = options.solverHelp;
}

void setChosenStoneSetAndBoard(int stoneSet, int board) {
    // Each number is checked alone, and one out of range becomes 1, not the nearest: (5, 2) is
    // kept as 1 and 2.
    choicesStorage() = Choices{stoneSet >= 1 && stoneSet <= 4 ? stoneSet : 1,
                               board >= 1 && board <= 3 ? board : 1};
}

int platformChosenStoneSet() {
    return choicesStorage().stoneSet;
}

int platformChosenBoard() {
    return choicesStorage().board;
}
