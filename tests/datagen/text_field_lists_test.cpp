// The texts of a language's table (as forEachFieldText walks them) and the
// places the generator keeps clean for the program's texts (text_places) name
// the same fields: every field a table's text is drawn in lies on a picture,
// and every field on a picture that holds a table's text is walked. The
// fields of names and numbers, which are the same in every language, only
// the places know.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "datagen/text_places.h"
#include "generated_data.h"
#include "pseudo_language.h"

namespace {

auto fieldKey(const TextField& field) {
    return std::make_tuple(field.x, field.y, field.align, field.width, field.shadow.dx,
                           field.shadow.dy, field.ground);
}

bool sameField(const TextField& a, const TextField& b) {
    return fieldKey(a) == fieldKey(b);
}

std::string describe(const TextField& field) {
    return "field at x " + std::to_string(field.x) + ", y " + std::to_string(field.y) + ", width " +
           std::to_string(field.width);
}

std::vector<TextField> walkedFields(const GameTexts& texts) {
    std::vector<TextField> fields;
    forEachFieldText(texts, [&fields](const FieldText& text) { fields.push_back(text.field); });
    return fields;
}

bool placedIn(const std::vector<PlacedText>& places, const TextField& field) {
    for (const PlacedText& place : places) {
        if (sameField(place.field, field)) return true;
    }
    return false;
}

bool walkedIn(const std::vector<TextField>& fields, const TextField& field) {
    for (const TextField& walked : fields) {
        if (sameField(walked, field)) return true;
    }
    return false;
}

}  // namespace

TEST(TextFieldLists, EveryFieldOfATableTextLiesOnAPicture) {
    for (const Language language : AllLanguages) {
        for (const TextField& field : walkedFields(textsOf(language))) {
            EXPECT_TRUE(placedIn(placedTexts(language), field))
                << languageName(language) << " " << describe(field) << " is on no picture";
        }
    }
}

// A place whose sample changes with the language holds a table's text: the
// walk must know its field. One whose sample stays the same holds a name or
// a number.
TEST(TextFieldLists, EveryPlaceOfATableTextIsWalked) {
    const std::vector<PlacedText>& german = placedTexts(Languages[0].language);
    const std::vector<PlacedText> pseudo = placeTexts(pseudoLanguage().texts);
    ASSERT_EQ(pseudo.size(), german.size());
    const std::vector<TextField> walked = walkedFields(GermanTexts);
    int names = 0;
    for (size_t k = 0; k < german.size(); ++k) {
        ASSERT_TRUE(sameField(pseudo[k].field, german[k].field)) << german[k].screen;
        if (pseudo[k].sample == german[k].sample) {
            ++names;
            continue;
        }
        EXPECT_TRUE(walkedIn(walked, german[k].field))
            << german[k].picture << " (" << german[k].screen << ") " << describe(german[k].field)
            << " holds \"" << german[k].sample << "\" but no text of the table is walked there";
    }
    EXPECT_GT(names, 0);
}
