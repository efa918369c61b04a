// Scripts of what a person does in a whole-program run, and the run itself.
//
// Header-only: every test program links the support files, and only the
// headless ones have the backend these builders use.
//
// A click is always preceded by a move to the same spot: the move is taken
// while the program still waits for the buttons of an earlier click to be
// released, and the click comes once it waits for a new press.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/program.h"
#include "platform/headless/headless.h"
#include "support/screen_spots.h"

using Script = std::vector<ScriptAction>;

inline void addClick(Script& script, Spot spot, int buttons = 1) {
    script.push_back(moveTo(spot.x, spot.y));
    script.push_back(clickAt(spot.x, spot.y, buttons));
}

inline void addRightClick(Script& script, Spot spot = Nowhere) {
    addClick(script, spot, 2);
}

// Typed keys, one per byte; '\r' is Enter, '\x1b' Escape.
inline void addKeys(Script& script, const std::string& keys) {
    script.push_back(typeText(keys));
}

// A check run while the program waits for the next action.
inline void addCheck(Script& script, std::function<void()> check) {
    script.push_back(callback(std::move(check)));
}

// The click that ends the intro.
inline void addIntroClick(Script& script) {
    addClick(script, {160, 100});
}

// The names at player set-up; an empty second name declines the second player.
inline void addNames(Script& script, const std::string& first, const std::string& second = "") {
    addKeys(script, first + "\r");
    addKeys(script, second + "\r");
}

// From the start of the program to the main menu: intro, then the names.
inline void addToMainMenu(Script& script, const std::string& first = "EVA",
                          const std::string& second = "") {
    addIntroClick(script);
    addNames(script, first, second);
}

// Quitting from the main menu, confirmed.
inline void addQuit(Script& script) {
    addClick(script, MenuQuit);
    addClick(script, DialogYes);
}

// Lays the stone in hand on board cell (column, row) during play: the
// stone's target is the cell under the point 6 right of and 8 below the
// pointer.
inline void addLayStone(Script& script, int column, int row) {
    addClick(script, {25 * column + 6, 25 * row + 4});
}

// From play to the level information screen, through the in-game menu.
inline void addOpenLevelInfo(Script& script) {
    addRightClick(script, {150, 60});
    addClick(script, MenuLevelInfo);
}

struct GameRun {
    std::string dataDir;
    std::string userDir;
};

// Runs the whole program under the script.
inline RunEnd runGame(const GameRun& run, const Script& script) {
    HeadlessConfig config;
    config.dataDir = run.dataDir;
    config.userDir = run.userDir;
    config.script = script;
    return runHeadless(config, runProgram);
}

// The closing line as the text screen shows it (UTF-8), with the line end
// the headless text output adds.
inline constexpr const char* ClosingLineUtf8 =
    "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM KELVARION-GAME\n";
