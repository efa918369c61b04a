// The choice of the table: by the language the platform reports.
#include "screens/texts.h"

#include <iterator>

#include "platform/platform.h"

// One table for each language, in the order of Languages.
constexpr const GameTexts* TextTables[] = {&GermanTexts, &EnglishTexts};
static_assert(std::size(TextTables) == std::size(Languages), "a language without its texts");

const GameTexts& textsOf(Language language) {
    return *TextTables[static_cast<size_t>(language)];
}

const GameTexts& gameTexts() {
    return textsOf(platformLanguage());
}
