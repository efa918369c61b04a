/*
 * Turns a language into its table of picture words by using the enum value as an index, so the
 * array's order matters.
 */
#include "datagen/picture_words.h"

#include <iterator>

namespace {

// In the order of Languages.
const PictureWords* const TableOfLanguage[] = {&GermanPictureWords, &EnglishPictureWords};
static_assert(std::size(TableOfLanguage) == std::size(Languages),
              "every language of the list has its table of picture words");

}  // namespace

const PictureWords& pictureWordsOf(Language language) {
    return *TableOfLanguage[static_cast<size_t>(language)];
}
