/*
 * Sets up a level for a test to play, runs it under the headless platform and reads back what was
 * drawn and saved. Deals built from grid stones go into level files in a temporary user directory,
 * next to flat one-colour pictures. playLevel hands that directory and the script to runHeadless;
 * inside the run prepareGame fills the global game state, then playThroughLevelEnd drives play.
 * The files have to be written before the run starts.
 */
#include "support/play_support.h"

#include <cstring>

#include "game/level_setup.h"
#include "gfx/packing.h"
#include "gfx/pages.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "storage/level_file.h"
#include "text/test_font.h"

// Both counts wrap from 1: with six colours and six patterns, column 7, row 2 gives colour 2 % 6 +
// 1 = 3 and pattern 7 % 6 + 1 = 2. A count of 1 would make neighbours along one direction twins.
StoneId gridStone(Cell cell, int colours, int patterns) {
    return stoneOf(cell.row % colours + 1, cell.column % patterns + 1);
}

std::vector<StoneId> gridDeal(const std::vector<Cell>& cells, int colours, int patterns,
                              StoneId filler) {
    std::vector<StoneId> deal;
    for (const CellPosition& opening : OpeningCells) {
        deal.push_back(gridStone({opening.column, opening.row}, colours, patterns));
    }
    for (const Cell& cell : cells) deal.push_back(gridStone(cell, colours, patterns));
    while (deal.size() < PouchSize) deal.push_back(filler);
    // The loop above can only lengthen the deal; this cuts one made from more than 66 cells.
    deal.resize(PouchSize);
    return deal;
}

static bool isOpeningCell(Cell cell) {
    for (const CellPosition& opening : OpeningCells) {
        if (opening.column == cell.column && opening.row == cell.row) return true;
    }
    return false;
}

std::vector<Cell> clearingCells() {
    // Row by row, except that (10, 0) waits for the stone below it: between
    // two stones of its colour alone it would have no pattern match.
    std::vector<Cell> cells;
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            if (isOpeningCell({column, row}) || (column == 10 && row == 0)) continue;
            cells.push_back({column, row});
            if (column == 11 && row == 1) cells.push_back({10, 0});
        }
    }
    // Keeps the first 66 cells of the walk, one for each stone after the opening six.
    cells.resize(PouchSize - OpeningStoneCount);
    return cells;
}

// From (2, 0) on, the cells go in column pairs, top then below, so each lower stone has a
// neighbour above it and one to its left.
std::vector<Cell> shortCells() {
    return {{1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1},
            {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}, {6, 1}};
}

HeadlessConfig PlayFiles::config(std::vector<ScriptAction> script) const {
    HeadlessConfig config;
    config.userDir = user.path;
    config.targetFrame = targetFrame;
    config.quick = quick;
    config.takeBack = takeBack;
    config.script = std::move(script);
    return config;
}

void PlayFiles::writeLevel(uint8_t level, const std::vector<StoneId>& deal, uint32_t tableScore) {
    LevelRecord record{};
    for (int k = 0; k < PouchSize; ++k) {
        record.deal[k] = deal[k];
        record.stoneCount[deal[k]] += 1;
    }
    for (int k = 0; k < HighScoreEntryCount; ++k) {
        setDefaultEntry(record, k);
        // Set after the default entry, so that tableScore stands whatever score the default
        // brought.
        record.score[k] = tableScore;
    }
    std::vector<unsigned char> bytes(LevelRecordBytes);
    encodeLevelRecord(record, bytes.data());
    writeBytes(user.file(levelFileName(level).text), bytes);
}

static void writePcx(const TempDir& dir, const char* name, uint8_t colour) {
    std::vector<uint8_t> pixels(SurfaceBytes, colour);
    std::vector<uint8_t> palette(PcxPaletteBytes, 0);
    writeBytes(dir.file(name), makePcxFile(pixels.data(), palette.data()));
}

static void writeRaw(const TempDir& dir, const char* name, uint8_t colour) {
    writeBytes(dir.file(name), std::vector<unsigned char>(SurfaceBytes, colour));
}

void PlayFiles::writePictures() {
    writePcx(user, "TAV0.PCX", BackgroundColour);
    writePcx(user, "TAV10.PCX", ClearedPictureColour);
    writePcx(user, "TAV15.PCX", ResultPictureColour);
    writePcx(user, "TAV16.PCX", PictureScreenColour);
    writePcx(user, "TAV17.PCX", TurnChangeColour);
    writePcx(user, "TAV18.PCX", SummaryColour);
    writeRaw(user, "BOX.PIC", StarterBoxColour);
    writeRaw(user, "BOX1.PIC", NoticeOneColour);
    writeRaw(user, "BOX2.PIC", NoticeTwoColour);
    writeRaw(user, "BOX3.PIC", BothScoresColour);
}

PlayFiles::Entry PlayFiles::readEntry(uint8_t level, int k) const {
    std::vector<unsigned char> bytes = readBytes(user.file(levelFileName(level).text));
    LevelRecord record{};
    // A file too short for a record is not decoded, and the entry returned is then the zeroed one.
    if (bytes.size() >= LevelRecordBytes) decodeLevelRecord(bytes.data(), record);
    return Entry{record.name[k], record.score[k], record.stonesLaid[k]};
}

// Nothing is clipped: the rectangle has to lie within the page, and a negative width would turn
// into a huge size.
static void fillRect(uint8_t* page, int x, int y, int width, int height, uint8_t colour) {
    for (int row = y; row < y + height; ++row) {
        std::memset(page + row * SurfaceWidth + x, colour, static_cast<size_t>(width));
    }
}

static void installStoneSheet() {
    uint8_t* sheet = surfaceOf(2);
    std::memset(sheet, 0, SurfaceBytes);
    for (StoneId stone = 1; stone <= StoneKinds; ++stone) {
        // Colours run across the sheet and patterns down: a stone of colour 3 and pattern 2 starts
        // two cells in and one cell down.
        const int x = (colourOf(stone) - 1) * CellSize;
        const int y = (patternOf(stone) - 1) * CellSize;
        fillRect(sheet, x, y, CellSize, CellSize, stoneColour(stone));
        fillRect(sheet, x + 8, y + 8, 9, 9, 0);
    }
    fillRect(sheet, 1, 153, 176, 47, ScorePanelColour);
    fillRect(sheet, 203, 0, 116, 108, BonusPanelColour);
    fillRect(sheet, 203, 108, 116, 29, BonusFieldColour);
    // Lies inside the bonus field (203..318 by 108..136), so it has to be painted after it.
    fillRect(sheet, 235, 110, 5, 5, HintMarkColour);
    fillRect(sheet, 203, 138, 116, 58, MenuBoxColour);
}

void prepareGame(uint8_t level, const char* firstName, const char* secondName) {
    resetGameState();
    resetPages();
    resetPalettes();
    resetPccValues();
    resetMouseState();
    setVideoMode(0x13);
    resetMouse();
    installTestFont();
    installStoneSheet();
    CurrentRecord = LevelRecord{};

    // Copies at most PlayerNameBytes - 1 characters and leaves the last byte as resetGameState set
    // it; a name that fills the field relies on that byte being zero.
    std::strncpy(Game.PlayerName[1], firstName, PlayerNameBytes - 1);
    Game.PlayerCount = 1;
    if (secondName != nullptr) {
        std::strncpy(Game.PlayerName[2], secondName, PlayerNameBytes - 1);
        Game.PlayerCount = 2;
    }
    Game.CurrentLevel = level;
    prepareLevel();
}

LevelEndNext playThroughLevelEnd(std::vector<PlayOutcome>* outcomes) {
    PlayOutcome outcome = enterPlay();
    for (;;) {
        if (outcomes != nullptr) outcomes->push_back(outcome);
        if (outcome == PlayOutcome::BackToMainMenu) return LevelEndNext::MainMenu;
        // An outcome that is neither BackToMainMenu nor Blocked is taken as an emptied pouch.
        // ResumePlay from the level end keeps the loop going.
        const LevelEndNext next =
            outcome == PlayOutcome::Blocked ? playerBlocked() : pouchEmptied();
        if (next != LevelEndNext::ResumePlay) return next;
        outcome = resumePlay();
    }
}

LevelPlay playLevel(const PlayFiles& files, const Script& script, uint8_t level,
                    const char* firstName, const char* secondName) {
    LevelPlay play;
    // If the run stops before playThroughLevelEnd returns, play.next keeps its initial EndProgram
    // while play.outcomes holds what was reached, so play.end tells whether next means anything.
    play.end = runHeadless(files.config(script.actions), [&] {
        prepareGame(level, firstName, secondName);
        play.next = playThroughLevelEnd(&play.outcomes);
    });
    return play;
}

uint8_t screenPixel(int x, int y) {
    return surfaceOf(0)[y * SurfaceWidth + x];
}

std::string screenText(int x, int y, uint8_t colour, int count) {
    return readGlyphs(0, x, y, colour, count);
}

int screenCount(uint8_t colour) {
    const uint8_t* screen = surfaceOf(0);
    int count = 0;
    for (int k = 0; k < SurfaceBytes; ++k) count += screen[k] == colour ? 1 : 0;
    return count;
}

uint64_t screenHash() {
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const uint8_t* bytes, size_t size) {
        for (size_t k = 0; k < size; ++k) {
            hash ^= bytes[k];
            hash *= 1099511628211ull;
        }
    };
    // Hashes the platform's screen, not page 0 as the readers above do. With the palette mixed in,
    // a fade changes the hash even when no pixel does.
    mix(platformScreen(), ScreenBytes);
    mix(headlessDisplayPalette(), 768);
    return hash;
}
