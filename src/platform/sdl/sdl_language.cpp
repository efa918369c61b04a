#include "platform/sdl/sdl_language.h"

#include <cstring>

namespace {

struct LanguageCode {
    Language language;
    const char* code;
};

constexpr LanguageCode Codes[] = {{Language::German, "de"}, {Language::English, "en"}};

}  // namespace

bool languageNamed(const char* code, Language* language) {
    for (const LanguageCode& known : Codes) {
        if (std::strcmp(code, known.code) == 0) {
            *language = known.language;
            return true;
        }
    }
    return false;
}

const char* languageCode(Language language) {
    for (const LanguageCode& known : Codes) {
        if (known.language == language) return known.code;
    }
    return Codes[0].code;
}
