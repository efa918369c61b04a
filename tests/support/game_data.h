// Game data for whole-program runs: a small stand-in for the generated data
// (font, palettes, every picture, level files) whose pixels tests can read
// back, and readers for what the program drew with it.
//
// Every picture is one flat "ground" colour (its own, see pictureGround), so
// a test can tell which picture a page or the screen shows. The stone sheets
// draw stone `id` as a solid square of colour StoneColourBase + id. The font
// encodes each character in its first two glyph rows, so drawn text can be
// read back (readText). Each PCX picture brings a palette of its own
// (picturePalette), the palette file another one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/pages.h"
#include "gfx/palette.h"
#include "storage/level_file.h"

constexpr uint8_t StoneColourBase = 150;

// The ground colour of each picture the program loads ("TAV7.PCX", "BO3.PCC",
// "BOX1.PIC", ...); 0 for a name the test data does not hold.
uint8_t pictureGround(const std::string& name);

// The 6-bit palette of a PCX picture ("TAV7.PCX") or of the palette file
// ("KLVPAL1.PAL").
Palette picturePalette(const std::string& name);

// The deal and default table that the test data holds for a level.
LevelRecord testLevelRecord(uint8_t level);

// Writes the whole test data (font, palette file, pictures, level files
// 1..200) into `dir`.
void writeTestData(const std::string& dir);

// A directory with the test data, written once per test program.
const std::string& testDataDir();

// The generated game data, or "" when it has not been built.
std::string generatedDataDir();

// Writes a level file (as the game would) into `dir`.
void writeLevelFile(const std::string& dir, uint8_t level, const LevelRecord& record);
LevelRecord readLevelFile(const std::string& path);

// Reads text that the test font drew in `colour` on a surface, laid out as
// drawText lays out `expected` at (x, y) (a negative x centres it). Returns
// what is drawn there, spaces taken from `expected`; it equals `expected`
// exactly when that text is shown.
std::string readText(PageId page, const std::string& expected, int x, int y, uint8_t colour);

// The same for text typed with typeText at a negative x (centred, 8 right).
std::string readTypedCentredText(PageId page, const std::string& expected, int y, uint8_t colour);

// Reads a number drawn right-aligned ending at rightX: returns its decimal
// text when `expected` is shown there.
std::string readNumberRight(PageId page, uint32_t expected, int rightX, int y, uint8_t colour);

// The colour of a pixel of a surface.
uint8_t pixelAt(PageId page, int x, int y);

// True when every pixel of the w x h rectangle at (x, y) has `colour`.
bool rectIs(PageId page, int x, int y, int w, int h, uint8_t colour);

// The board a level starts from: its six opening stones on their cells.
Board openingBoard(const LevelRecord& record);

// The cells (index column * 8 + row) on which `stone` may be laid.
std::vector<int> legalCellsFor(const Board& board, StoneId stone);
