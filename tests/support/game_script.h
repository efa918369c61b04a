// Scripts of what a person does in a whole-program run, and the run itself.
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

// A board cell, column 0..11 and row 0..7.
struct Cell {
    int column;
    int row;
};

// What a person does, as the actions of a headless script: the one
// vocabulary of every test script.
struct Script {
    std::vector<ScriptAction> actions;

    Script& add(ScriptAction action) {
        actions.push_back(std::move(action));
        return *this;
    }

    // A move to the spot, then the click there.
    Script& click(Spot spot, int buttons = 1) {
        add(moveTo(spot.x, spot.y));
        return add(clickAt(spot.x, spot.y, buttons));
    }
    Script& rightClick(Spot spot = Nowhere) { return click(spot, 2); }

    // The same, then a pause: the next action comes only after the program
    // has waited for input a while, as a person looks at what the click
    // brought up (a click during a pause of the program would fall into the
    // wait for the buttons to be up, and be lost). Play tests click this way.
    Script& clickAndLook(Spot spot, int buttons = 1) {
        click(spot, buttons);
        return pause();
    }
    Script& rightClickAndLook(Spot spot = {150, 50}) { return clickAndLook(spot, 2); }
    Script& pause() {
        return add(callback([] {}));
    }

    // Typed keys, one per byte; '\r' is Enter, '\x1b' Escape.
    Script& keys(const std::string& typed) { return add(typeText(typed)); }

    // A check run while the program waits for the next action.
    Script& check(std::function<void()> call) { return add(callback(std::move(call))); }

    // The click that ends the intro.
    Script& introClick() { return click({160, 100}); }

    // The names at player set-up; an empty second name declines the second player.
    Script& names(const std::string& first, const std::string& second = "") {
        keys(first + "\r");
        return keys(second + "\r");
    }

    // From the start of the program to the main menu: intro, then the names.
    Script& toMainMenu(const std::string& first = "EVA", const std::string& second = "") {
        introClick();
        return names(first, second);
    }

    // Quitting from the main menu, confirmed.
    Script& quit() {
        click(MenuQuit);
        return click(DialogYes);
    }

    // Lays the stone in hand on board cell (column, row) during play: the
    // stone's target is the cell under the point 6 right of and 8 below the
    // pointer.
    Script& layStone(int column, int row) { return click({25 * column + 6, 25 * row + 4}); }

    // Points the stone at the cell (its top-left corner on the cell's), then
    // clicks and looks.
    Script& lay(Cell cell, int buttons = 1) {
        return clickAndLook({cell.column * 25, cell.row * 25}, buttons);
    }
    Script& layAll(const std::vector<Cell>& cells) {
        for (const Cell& cell : cells) lay(cell);
        return *this;
    }

    // From play to the level information screen, through the in-game menu.
    Script& openLevelInfo() {
        rightClick(InGameMenuOpen);
        return click(MenuLevelInfo);
    }
};

struct GameRun {
    std::string dataDir;
    std::string userDir;
    bool quick = false;  // a click cuts the bonus panel and a rule page short
};

// Runs the whole program under the script.
inline RunEnd runGame(const GameRun& run, const Script& script) {
    HeadlessConfig config;
    config.dataDir = run.dataDir;
    config.userDir = run.userDir;
    config.quick = run.quick;
    config.script = script.actions;
    return runHeadless(config, runProgram);
}

// The closing line as the text screen shows it (UTF-8), with the line end
// the headless text output adds.
inline constexpr const char* ClosingLineUtf8 =
    "DANKE F\xC3\x9CR IHR INTERESSE AN DIESEM KELVARION-GAME\n";
