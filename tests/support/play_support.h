// Helpers for the play tests: a synthetic stone sheet and pictures whose
// colours tell the screens apart, level files with hand-made deals, the
// scripted moves of a player, and a small top-level cycle without the main
// menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/level_end.h"
#include "game/play_loop.h"
#include "platform/headless/headless.h"
#include "rules/stones.h"
#include "support/game_script.h"
#include "support/temp_dir.h"

// Colours of the synthetic stone sheet in page 2.
constexpr uint8_t BackgroundColour = 20;  // the board background picture
constexpr uint8_t ScorePanelColour = 60;
constexpr uint8_t MenuBoxColour = 70;
constexpr uint8_t BonusPanelColour = 80;
constexpr uint8_t BonusFieldColour = 81;
constexpr uint8_t HintMarkColour = 250;
// A stone's picture is this colour, with a transparent (colour 0) square at
// offsets 8..16 in its middle.
inline uint8_t stoneColour(StoneId stone) {
    return static_cast<uint8_t>(100 + stone);
}

// Colours of the full-screen pictures written into the user directory.
constexpr uint8_t ClearedPictureColour = 210;  // TAV10.PCX
constexpr uint8_t ResultPictureColour = 215;   // TAV15.PCX
constexpr uint8_t PictureScreenColour = 216;   // TAV16.PCX
constexpr uint8_t TurnChangeColour = 217;      // TAV17.PCX
constexpr uint8_t SummaryColour = 218;         // TAV18.PCX
constexpr uint8_t StarterBoxColour = 230;      // BOX.PIC
constexpr uint8_t NoticeOneColour = 231;       // BOX1.PIC
constexpr uint8_t NoticeTwoColour = 232;       // BOX2.PIC
constexpr uint8_t BothScoresColour = 233;      // BOX3.PIC

// The stone of a grid of `colours` row colours and `patterns` column
// patterns: along a row neighbours agree in colour, along a column in pattern,
// and no two neighbours are twins.
StoneId gridStone(Cell cell, int colours, int patterns);

// A deal whose opening stones are the grid stones of the opening cells and
// whose entries 6.. are the grid stones of `cells`, then `filler` up to 72.
std::vector<StoneId> gridDeal(const std::vector<Cell>& cells, int colours, int patterns,
                              StoneId filler);

// The 66 cells of a six-by-six grid deal, in the order that clears the level.
std::vector<Cell> clearingCells();

// Thirteen cells of a three-by-three grid, worth 215 points in this order.
std::vector<Cell> shortCells();
constexpr uint32_t ShortCellsScore = 215;
// A stone that agrees with nothing of a three-by-three grid.
constexpr StoneId StrangerStone = 36;

struct PlayFiles {
    TempDir user;
    bool targetFrame = true;  // the runs frame the target cell
    bool quick = false;       // a click cuts the bonus panel short
    bool takeBack = false;    // a stone can be taken back
    HeadlessConfig config(std::vector<ScriptAction> script) const;
    // A level file with the deal and seven entries of `tableScore` points.
    void writeLevel(uint8_t level, const std::vector<StoneId>& deal, uint32_t tableScore = 200);
    // The full-screen pictures listed above and the board background.
    void writePictures();
    // Entry k of the level's file as it is on disk.
    struct Entry {
        std::string name;
        uint32_t score;
        int16_t stonesLaid;
    };
    Entry readEntry(uint8_t level, int k) const;
};

// Inside a run: fresh game state, pages, font and stone sheet, then the
// players and the level set-up of `level`.
void prepareGame(uint8_t level, const char* firstName, const char* secondName = nullptr);

// Play from entry through the level ends, as the top-level cycle runs it,
// until the main menu would follow or the program would end. The outcomes
// of play are appended to `outcomes`.
LevelEndNext playThroughLevelEnd(std::vector<PlayOutcome>* outcomes = nullptr);

// A whole run of `script`: prepareGame, then playThroughLevelEnd.
struct LevelPlay {
    RunEnd end;
    LevelEndNext next = LevelEndNext::EndProgram;
    std::vector<PlayOutcome> outcomes;
};
LevelPlay playLevel(const PlayFiles& files, const Script& script, uint8_t level,
                    const char* firstName, const char* secondName = nullptr);

// Screen pixel, and the glyphs of the test font drawn on the screen.
uint8_t screenPixel(int x, int y);
std::string screenText(int x, int y, uint8_t colour, int count);
// How many screen pixels have this colour.
int screenCount(uint8_t colour);
// FNV-1a over the screen and the display palette: what the player sees.
uint64_t screenHash();
