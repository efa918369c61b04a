// The data generator: draws the game's palette, font and pictures, deals the
// level files, and writes them all into a directory, the same bytes on every
// run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/canvas.h"
#include "datagen/palette_design.h"
#include "datagen/picture_words.h"
#include "platform/platform.h"

// How a picture is stored.
enum class PictureFormat {
    Raw,  // ".PIC": the rows as they stand, no header
    Pcx,  // ".PCX": packed 320 x 200 with the shared palette
    Pcc,  // ".PCC": packed cut-out of any size
};

struct PictureDesign {
    const char* name;
    PictureFormat format;
    Canvas (*draw)(const PictureWords& words);
    // For raw pictures: how many rows the file holds (shorter files cover
    // only the top of the screen).
    int rawRows;
    // Carries words: drawn in every language. A picture without words
    // exists once, and the game reads it in every language.
    bool lettered;
};

// Every picture of the game, in the order the contact sheet shows them.
const std::vector<PictureDesign>& pictureDesigns();

struct DataFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// For the first language of the list: the palette file, the font file, the
// sound files and every picture file, encoded. For each other language: every lettered
// picture.
std::vector<DataFile> buildPictureFiles(Language language);

// One picture drawn with the words and encoded in its file format.
std::vector<uint8_t> encodePicture(const PictureDesign& design, const PictureWords& words,
                                   const PaletteBytes6& palette);

// The fixed seed of the level deals.
constexpr uint32_t LevelSeed = 19950417u;

struct LevelSet;

// Writes everything into `outdir` (created if missing): the German picture
// files and the 200 level files, and the English pictures into its folder
// "en"; the chosen level set goes to `chosen` when given. False when any
// file could not be written.
bool generateAllData(const std::string& outdir, LevelSet* chosen = nullptr);

// Reads every picture in `dataDir` back through the game's own loaders, in
// German and then the English ones, and writes one PNG showing all of them
// at twice their size, labelled.
bool writeContactSheet(const std::string& dataDir, const std::string& pngPath);
// The same pictures, each on a PNG of its own (NAME.png) in `pngDir`.
bool writePicturePngs(const std::string& dataDir, const std::string& pngDir);
