#include "platform/sdl/sdl_language.h"

#include <cstring>

bool languageNamed(const char* code, Language* language) {
    for (const LanguageFacts& known : Languages) {
        if (std::strcmp(code, known.code) == 0) {
            *language = known.language;
            return true;
        }
    }
    return false;
}

const char* languageCode(Language language) {
    return languageFacts(language).code;
}
