/*
 * Checks the game's data by file length alone; what is inside the files is not looked at. Two
 * fixed lists name the files and give each a kind, and the kind decides the fewest bytes that will
 * do. The length the platform reports is turned into a reason, or an empty string when it is
 * enough, and each reason becomes one line of the returned list. The level files are in neither
 * list: their names are made from the level numbers.
 */
#include "game/data_check.h"

#include <string>

#include "gfx/packing.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "storage/level_file.h"
#include "text/font.h"

namespace {

// Readable names for the last member of the table rows below: a lettered file is also looked for
// in the language's folder, a plain one is not.
constexpr bool Lettered = true;
constexpr bool Plain = false;

// The header of a sound file before its samples; whether the rest is sound
// the backend finds out when it reads the file (a damaged one stays silent).
constexpr long WaveHeaderBytes = 44;

// The fewest bytes each loader makes something of: a row of a raw picture,
// a packed picture's header (and a PCX picture's palette) with at least one
// byte of pixels, a whole palette, a whole font.
long smallestLength(DataKind kind) {
    // Every result is above zero, so an empty file fails for every kind. A longer file passes,
    // since this is a lower bound and not an exact size.
    switch (kind) {
        case DataKind::Raw:
            return 320;
        case DataKind::Pcx:
            return PcxFixedBytes + 1;
        case DataKind::Pcc:
            return PackedHeaderBytes + 1;
        case DataKind::Palette:
            return 768;
        case DataKind::Font:
            return FontBytes;
        case DataKind::Sound:
            // A header with no samples after it is too short as well: the least is 44 + 2 = 46
            // bytes, so a file of 45 is reported.
            return WaveHeaderBytes + 2;
    }
    return 1;
}

// "" when `length` will do for a file of this kind, else why not.
std::string lengthProblem(long length, long smallest) {
    // A negative length stands for a file that could not be measured. It is tested first, because
    // it would also pass for "too short" and give the player a senseless byte count. For a raw
    // picture 319 gives "too short (319 bytes)" and 320 gives no problem.
    if (length < 0) return "missing or unreadable";
    if (length == 0) return "empty";
    if (length < smallest) return "too short (" + std::to_string(length) + " bytes)";
    return {};
}

}  // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<DataFileEntry>& gameDataFiles() {
    static const std::vector<DataFileEntry> files = {
        {"KLVPAL1.PAL", DataKind::Palette, Plain}, {"Z88.FNT", DataKind::Font, Plain},
        {"KLVKIT1.PIC", DataKind::Raw, Lettered},  {"TAV11.PCX", DataKind::Pcx, Lettered},
        {"TAV12.PCX", DataKind::Pcx, Plain},       {"TAV13.PCX", DataKind::Pcx, Lettered},
        {"TAV14.PCX", DataKind::Pcx, Lettered},    {"TAV9.PCX", DataKind::Pcx, Lettered},
        {"TAV7.PCX", DataKind::Pcx, Lettered},     {"TAV8.PCX", DataKind::Pcx, Lettered},
        {"TAV10.PCX", DataKind::Pcx, Lettered},    {"TAV15.PCX", DataKind::Pcx, Lettered},
        {"TAV16.PCX", DataKind::Pcx, Lettered},    {"TAV17.PCX", DataKind::Pcx, Lettered},
        {"TAV18.PCX", DataKind::Pcx, Lettered},    {"TAV6.PCX", DataKind::Pcx, Lettered},
        {"TAV19.PCX", DataKind::Pcx, Lettered},    {"TAV20.PCX", DataKind::Pcx, Lettered},
        {"TAV21.PCX", DataKind::Pcx, Lettered},    {"BOX.PIC", DataKind::Raw, Lettered},
        {"BOX1.PIC", DataKind::Raw, Lettered},     {"BOX2.PIC", DataKind::Raw, Lettered},
        {"BOX3.PIC", DataKind::Raw, Lettered},     {"BO1.PCC", DataKind::Pcc, Lettered},
        {"BO2.PCC", DataKind::Pcc, Lettered},      {"BO3.PCC", DataKind::Pcc, Lettered},
        {"BO4.PCC", DataKind::Pcc, Plain},         {"TAV1.PCX", DataKind::Pcx, Lettered},
        {"TAV2.PCX", DataKind::Pcx, Lettered},     {"TAV3.PCX", DataKind::Pcx, Lettered},
        {"TAV24.PCX", DataKind::Pcx, Lettered},    {"TAV0.PCX", DataKind::Pcx, Plain},
        {"TAV5.PCX", DataKind::Pcx, Plain},        {"TAV22.PCX", DataKind::Pcx, Plain},
        {"TAV30.PCX", DataKind::Pcx, Lettered},    {"TAV31.PCX", DataKind::Pcx, Lettered},
    };
    return files;
}

// Made once from the platform's table of sounds, so a sound added there is checked without a
// change here. The entries keep the name as a pointer into that table, not as a copy.
const std::vector<DataFileEntry>& soundDataFiles() {
    static const std::vector<DataFileEntry> files = [] {
        std::vector<DataFileEntry> all;
        for (const SoundFacts& sound : Sounds) all.push_back({sound.file, DataKind::Sound, Plain});
        return all;
    }();
    return files;
}

// The lines come in a fixed order: sounds, then pictures, palette and font, then levels by number.
// Nothing stops at the first problem, so one call names all the files that fail.
std::vector<std::string> damagedGameData(bool withSounds) {
    std::vector<std::string> damaged;
    for (const DataFileEntry& file : soundDataFiles()) {
        if (!withSounds) break;
        const std::string why =
            lengthProblem(platformDataFileLength(file.name, false), smallestLength(file.kind));
        if (!why.empty()) damaged.push_back(std::string(file.name) + ": " + why);
    }
    // German has no folder of its own to check: its lettered pictures are the ones in the data
    // directory itself.
    const bool ownFolder = platformLanguage() != Language::German;
    for (const DataFileEntry& file : gameDataFiles()) {
        const long smallest = smallestLength(file.kind);
        // The copy in the data directory is checked in every language, also when the language has
        // its own. A lettered picture can therefore give two lines, one for each copy.
        std::string why = lengthProblem(platformDataFileLength(file.name, false), smallest);
        if (!why.empty()) damaged.push_back(std::string(file.name) + ": " + why);
        if (!ownFolder || !file.lettered) continue;
        // The same name again, now in the language's folder (second argument true) and held to the
        // same least length.
        why = lengthProblem(platformDataFileLength(file.name, true), smallest);
        if (why.empty()) continue;
        std::string line = languageFacts(platformLanguage()).folder;
        line += '/';
        line += file.name;
        line += ": ";
        line += why;
        damaged.push_back(line);
    }
    for (int level = 1; level <= LastLevel; ++level) {
        const FileName name = levelFileName(static_cast<uint8_t>(level));
        // A level file must hold at least one whole record. The text is copied into the line,
        // because `name` is gone after this pass.
        const std::string why =
            lengthProblem(platformDataFileLength(name.text, false), LevelRecordBytes);
        if (!why.empty()) damaged.push_back(std::string(name.text) + ": " + why);
    }
    return damaged;
}
