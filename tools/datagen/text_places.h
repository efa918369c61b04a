// Where the program's texts land on the generated pictures: every text field
// of the layout header, on the picture that carries it, with the longest
// content the program may draw there in a language (its texts from the
// language's table). The previews fill the pictures with these samples, and
// the tests check that every field is clean.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "screens/layout.h"

struct GameTexts;

struct PlacedText {
    const char* screen;   // the composed preview it belongs to
    const char* picture;  // the file the field lies on
    TextField field;      // as the layout header gives it
    // Subtracted from the field's coordinates to give the picture's.
    int16_t offsetX;
    int16_t offsetY;
    std::string sample;  // the longest content, as the program draws it
    uint8_t colour;
};

// Every placed text with the texts of the table, grouped by screen in the
// order the previews show them; and the same for a language of the list.
std::vector<PlacedText> placeTexts(const GameTexts& texts);
const std::vector<PlacedText>& placedTexts(Language language);

// Where the sample's first glyph goes, in picture coordinates.
int sampleLeft(const PlacedText& text);

// The field's zone (longest content and shadow) in picture coordinates.
Zone pictureZone(const PlacedText& text);
