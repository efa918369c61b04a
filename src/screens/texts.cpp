// The choice of the table: by the language the platform reports.
#include "screens/texts.h"

#include "platform/platform.h"

const GameTexts& gameTexts() {
    return platformLanguage() == Language::English ? EnglishTexts : GermanTexts;
}
