// The check of the game's data before the game starts: every picture, the
// palette, the font, the sounds and the level files present in the data directory and of
// a size their loader takes, and in English every lettered picture present
// in the English folder, so that nothing shows up invisible, unlettered or in
// the other language without a word.
#pragma once

#include <string>
#include <vector>

enum class DataKind : unsigned char { Raw, Pcx, Pcc, Palette, Font, Sound };

// A file of the game's data, and whether it carries words (and so has a copy
// of its own in every language's folder).
struct DataFileEntry {
    const char* name;
    DataKind kind;
    bool lettered;
};

// The data files the game reads besides the level files and the sounds.
const std::vector<DataFileEntry>& gameDataFiles();

// Every sound file (platform.h: Sounds), which has no copy in the languages'
// folders.
const std::vector<DataFileEntry>& soundDataFiles();

// The files that are missing or too short, each as "NAME: why" (the English
// folder's as "FOLDER/NAME: why", en/ in English); empty when the data is whole.
// `withSounds` false leaves the sound files out (the browser page fetches
// them itself when they are first asked for).
std::vector<std::string> damagedGameData(bool withSounds = true);
