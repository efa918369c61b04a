// A third language made from the two kinds of table alone, to show that a
// language needs nothing else: its text table and its picture words are the
// German ones (the longest), each text bracketed and turned around within
// its own length, so that every text differs and still fits wherever the
// German one fits. It is not one of the game's languages.
#pragma once

#include <string>

#include "datagen/picture_words.h"
#include "screens/texts.h"

struct PseudoLanguage {
    GameTexts texts;
    PictureWords words;
};

const PseudoLanguage& pseudoLanguage();

// The pseudo form of a text: between its first and last glyph (spaces
// around them stay) the glyphs in reverse order, the first and the last
// replaced by '[' and ']'. As wide as the text; a text of fewer than two
// glyphs stays as it is.
std::string pseudoText(const std::string& text);
