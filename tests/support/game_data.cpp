/*
 * Writes a small set of game data whose pixels carry known codes, and reads back from surfaces
 * what the program drew with it. writeTestData puts the font, palette file, pictures and level
 * files into a folder, and testDataDir does so once per program. The writing and reading halves
 * share their rules: readGlyph undoes the bit pattern of fontBytes, and pictureGround gives both
 * the fill of the PCX and raw pictures and the colour a test looks for. A change to one half
 * therefore needs the same change in the other. The last functions work out boards and legal cells
 * from the game's own rules.
 */
#include "support/game_data.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "gfx/packing.h"
#include "rules/game_state.h"
#include "rules/level_start.h"
#include "rules/placement.h"
#include "rules/random.h"
#include "rules/stones.h"
#include "support/temp_dir.h"
#include "text/font.h"

namespace {

// A picture smaller than a surface, filled with `ground` over width x height pixels.
struct CutOut {
    const char* name;
    int width;
    int height;
    uint8_t ground;
};

// The cut-outs: level dialog, blocked box, confirmation box. The confirmation
// box is large enough to hold both answer fields.
constexpr CutOut CutOuts[] = {
    {"BO1.PCC", 182, 102, 140}, {"BO3.PCC", 190, 140, 141}, {"BO2.PCC", 200, 60, 142}};

// A picture that fills a whole surface and is written as bare pixels, without header or palette.
struct RawPicture {
    const char* name;
    uint8_t ground;
};

constexpr RawPicture RawPictures[] = {{"KLVKIT1.PIC", 130},
                                      {"BOX.PIC", 145},
                                      {"BOX1.PIC", 146},
                                      {"BOX2.PIC", 147},
                                      {"BOX3.PIC", 148}};

// The intro kit: its band and its twelve animation frames.
constexpr uint8_t KitBandColour = 131;
// Frame k is drawn in this colour plus k, so the twelve frames use 132 to 143.
constexpr uint8_t KitFirstFrameColour = 132;

// TAV0 .. TAV24 and the options screens TAV30 and TAV31.
constexpr int LastPcxNumber = 31;
// The numbers 4, 23 and 25 to 29 have no picture: they are neither written nor recognised by name.
bool isPcxNumber(int n) {
    return (n >= 0 && n <= 24 && n != 4 && n != 23) || n == 30 || n == 31;
}
// These pictures carry the 36 stone squares on top of their ground colour.
bool isStoneSheet(int n) {
    return n == 1 || n == 2 || n == 3 || n == 24;
}

// The number of "TAVn.PCX", or -1.
int pcxNumber(const std::string& name) {
    // The shortest name that fits is "TAV0.PCX" with 8 characters; this check also keeps the
    // subtractions from the size below from wrapping round.
    if (name.size() < 8 || name.rfind("TAV", 0) != 0) return -1;
    if (name.substr(name.size() - 4) != ".PCX") return -1;
    // The 7 characters taken off are "TAV" and ".PCX": "TAV30.PCX" has 9, which leaves the two
    // digits "30".
    const std::string digits = name.substr(3, name.size() - 7);
    if (digits.empty() || digits.size() > 2) return -1;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
    }
    const int n = std::stoi(digits);
    return isPcxNumber(n) ? n : -1;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    writeBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// Each glyph takes 8 bytes. Row 0 holds the low five bits of the character code, and row 1 the
// high three bits plus a marker in bit 4, with bit 3 left clear. 'A' (0x41) gives 0x01 and 0x12.
// The marker keeps row 1 from being empty even for code 0, and the solid rows below can't pass for
// a row 1, since they have bit 3 set.
std::vector<uint8_t> fontBytes() {
    std::vector<uint8_t> font(FontBytes);
    for (int c = 0; c < 256; ++c) {
        uint8_t* glyph = font.data() + c * 8;
        glyph[0] = static_cast<uint8_t>(c & 0x1F);
        glyph[1] = static_cast<uint8_t>(((c >> 5) & 0x07) | 0x10);
        for (int row = 2; row < 8; ++row) glyph[row] = 0x1F;
    }
    return font;
}

std::vector<uint8_t> pcxPicture(int n) {
    std::vector<uint8_t> pixels(SurfaceBytes, pictureGround("TAV" + std::to_string(n) + ".PCX"));
    if (isStoneSheet(n)) {
        for (int pattern = 1; pattern <= 6; ++pattern) {
            for (int colour = 1; colour <= 6; ++colour) {
                // Colour runs along the columns and pattern down the rows, both from 1, so the
                // square for colour 2 and pattern 3 is the second from the left in the third row.
                const auto stone = static_cast<uint8_t>(StoneColourBase + stoneOf(colour, pattern));
                for (int y = 0; y < CellSize; ++y) {
                    for (int x = 0; x < CellSize; ++x) {
                        pixels[((pattern - 1) * CellSize + y) * SurfaceWidth +
                               (colour - 1) * CellSize + x] = stone;
                    }
                }
            }
        }
    }
    const Palette palette = picturePalette("TAV" + std::to_string(n) + ".PCX");
    return makePcxFileFrom6Bit(pixels.data(), palette.rgb);
}

std::vector<uint8_t> rawPicture(const RawPicture& picture) {
    std::vector<uint8_t> pixels(SurfaceBytes, picture.ground);
    if (std::string(picture.name) == "KLVKIT1.PIC") {
        // The band covers rows 87 to 166; the end row 167 is excluded.
        std::fill(pixels.begin() + 87 * SurfaceWidth, pixels.begin() + 167 * SurfaceWidth,
                  KitBandColour);
        for (int k = 0; k < 12; ++k) {
            for (int y = 190; y < 200; ++y) {
                for (int x = 0; x < 8; ++x) {
                    // The frames are 8 pixels wide and start every 10, from x = 5: frame 0 covers
                    // x 5 to 12, frame 11 covers x 115 to 122.
                    pixels[y * SurfaceWidth + 5 + 10 * k + x] =
                        static_cast<uint8_t>(KitFirstFrameColour + k);
                }
            }
        }
    }
    return pixels;
}

// The character whose test glyph was drawn in `colour` with its cell at
// (x, y); '#' where no glyph of that colour is drawn.
char readGlyph(PageId page, int x, int y, uint8_t colour) {
    // A glyph that would reach past the surface counts as unreadable, which keeps pixelAt within
    // the page.
    if (x < 0 || y < 0 || x + 4 >= SurfaceWidth || y + 1 >= SurfaceHeight) return '#';
    int row0 = 0;
    int row1 = 0;
    for (int k = 0; k < 5; ++k) {
        if (pixelAt(page, x + k, y) == colour) row0 |= 1 << k;
        if (pixelAt(page, x + k, y + 1) == colour) row1 |= 1 << k;
    }
    // Bit 4 set and bit 3 clear is the mark fontBytes puts in row 1. An empty area fails the first
    // test, a solid area of the colour the second.
    if ((row1 & 0x10) == 0 || (row1 & 0x08) != 0) return '#';
    return static_cast<char>(row0 | ((row1 & 0x07) << 5));
}

// Counts a space as wide as a glyph, although readText then moves on by SpaceAdvance for it. Text
// wider than the surface starts at 0.
int centredStart(const std::string& text) {
    return std::max(0, (SurfaceWidth - GlyphAdvance * static_cast<int>(text.size())) / 2);
}

}  // namespace

uint8_t pictureGround(const std::string& name) {
    const int n = pcxNumber(name);
    // The options screens follow TAV24, clear of the intro kit's colours.
    if (n >= 0) return static_cast<uint8_t>(n <= 24 ? 100 + n : 95 + n);
    for (const CutOut& cut : CutOuts) {
        if (name == cut.name) return cut.ground;
    }
    for (const RawPicture& raw : RawPictures) {
        if (name == raw.name) return raw.ground;
    }
    return 0;
}

// A name that pcxNumber rejects gets the palette of the palette file, whatever the name is.
Palette picturePalette(const std::string& name) {
    Palette palette{};
    const int n = pcxNumber(name);
    for (int k = 0; k < 256; ++k) {
        uint8_t* entry = palette.rgb + 3 * k;
        if (n >= 0) {
            entry[0] = static_cast<uint8_t>((k + n) & 63);
            // Green is the same in all 256 entries and differs for each picture number: 2n + 1
            // runs from 1 for TAV0 to 63 for TAV31, so one entry is enough to tell which picture's
            // palette is set.
            entry[1] = static_cast<uint8_t>((2 * n + 1) & 63);
            entry[2] = static_cast<uint8_t>((k ^ n) & 63);
        } else {
            entry[0] = static_cast<uint8_t>(k & 63);
            entry[1] = static_cast<uint8_t>(63 - (k & 63));
            entry[2] = 32;
        }
    }
    return palette;
}

// The seed depends on the level alone, so a test can call this again to get the deal that
// writeTestData stored. It reseeds the random generator, so a test that needs its own seed must
// set it after this call.
LevelRecord testLevelRecord(uint8_t level) {
    LevelRecord record{};
    seedRandom(7919u * level + 1u);
    dealStones(record.deal, record.stoneCount);
    for (int k = 0; k < HighScoreEntryCount; ++k) setDefaultEntry(record, k);
    return record;
}

void writeLevelFile(const std::string& dir, uint8_t level, const LevelRecord& record) {
    std::vector<uint8_t> bytes(LevelRecordBytes);
    encodeLevelRecord(record, bytes.data());
    writeFile(dir + "/" + levelFileName(level).text, bytes);
}

LevelRecord readLevelFile(const std::string& path) {
    const std::vector<unsigned char> bytes = readBytes(path);
    LevelRecord record{};
    // A file shorter than a record gives the empty record; bytes after the first LevelRecordBytes
    // are ignored.
    if (bytes.size() >= static_cast<size_t>(LevelRecordBytes))
        decodeLevelRecord(bytes.data(), record);
    return record;
}

void writeTestData(const std::string& dir) {
    writeFile(dir + "/Z88.FNT", fontBytes());
    const Palette start = picturePalette("KLVPAL1.PAL");
    writeFile(dir + "/KLVPAL1.PAL", std::vector<uint8_t>(start.rgb, start.rgb + PaletteBytes));
    for (int n = 0; n <= LastPcxNumber; ++n) {
        if (isPcxNumber(n)) writeFile(dir + "/TAV" + std::to_string(n) + ".PCX", pcxPicture(n));
    }
    for (const RawPicture& raw : RawPictures) writeFile(dir + "/" + raw.name, rawPicture(raw));
    for (const CutOut& cut : CutOuts) {
        const std::vector<uint8_t> pixels(static_cast<size_t>(cut.width * cut.height), cut.ground);
        writeFile(dir + "/" + cut.name, makePccFile(pixels.data(), cut.width, cut.height));
    }
    for (int level = 1; level <= LastLevel; ++level) {
        writeLevelFile(dir, static_cast<uint8_t>(level),
                       testLevelRecord(static_cast<uint8_t>(level)));
    }
}

const std::string& testDataDir() {
    // Made at the first call and kept until the program ends, so the returned reference stays
    // valid throughout. All tests of one program share the folder, and a file changed in it stays
    // changed for those that follow.
    static const std::unique_ptr<TempDir> dir = [] {
        auto made = std::make_unique<TempDir>();
        writeTestData(made->path);
        return made;
    }();
    return dir->path;
}

std::string generatedDataDir() {
    const std::string dir = STEINE_DATA_DIR;
    // Five files stand for the whole set: if one of them is absent, the data counts as not built.
    for (const char* name : {"Z88.FNT", "KLVPAL1.PAL", "TAV7.PCX", "STO1.LEV", "STO200.LEV"}) {
        if (!std::filesystem::exists(dir + "/" + name)) return "";
    }
    return dir;
}

std::string readText(PageId page, const std::string& expected, int x, int y, uint8_t colour) {
    // The pen follows `expected`, not what was read, so one wrong glyph gives one '#' or wrong
    // character and the rest are still read at their own places.
    int pen = x < 0 ? centredStart(expected) : x;
    std::string shown;
    for (char c : expected) {
        if (c == ' ') {
            shown += ' ';
            pen += SpaceAdvance;
        } else {
            shown += readGlyph(page, pen, y, colour);
            pen += GlyphAdvance;
        }
    }
    return shown;
}

std::string readTypedCentredText(PageId page, const std::string& expected, int y, uint8_t colour) {
    // centredStart never goes below 0, so the x passed on is at least 8 and readText does not
    // centre the text again.
    return readText(page, expected, centredStart(expected) + 8, y, colour);
}

std::string readNumberRight(PageId page, uint32_t expected, int rightX, int y, uint8_t colour) {
    const std::string digits = std::to_string(expected);
    // A three-digit number starts three glyph advances left of rightX. The limit of 0 also matters
    // because readText takes a negative x as a request to centre.
    const int x = std::max(0, rightX - GlyphAdvance * static_cast<int>(digits.size()));
    return readText(page, digits, x, y, colour);
}

// Does no range check: x and y must lie on the surface.
uint8_t pixelAt(PageId page, int x, int y) {
    return surfaceOf(page)[y * SurfaceWidth + x];
}

// An empty rectangle counts as matching. The rectangle must lie wholly on the surface.
bool rectIs(PageId page, int x, int y, int w, int h, uint8_t colour) {
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            if (pixelAt(page, column, row) != colour) return false;
        }
    }
    return true;
}

Board openingBoard(const LevelRecord& record) {
    Board board{};
    for (int entry = 0; entry < OpeningStoneCount; ++entry) {
        // The first stones of the deal go to OpeningCells in order; the other cells stay 0.
        board[cellIndex(OpeningCells[entry].column, OpeningCells[entry].row)] = record.deal[entry];
    }
    return board;
}

// Asks judgeCell, the game's own rule, about each cell. Going column by column returns the indices
// in ascending order.
std::vector<int> legalCellsFor(const Board& board, StoneId stone) {
    std::vector<int> cells;
    for (int column = 0; column < BoardColumns; ++column) {
        for (int row = 0; row < BoardRows; ++row) {
            if (judgeCell(board, stone, column, row, 0).accepted) {
                cells.push_back(cellIndex(column, row));
            }
        }
    }
    return cells;
}
