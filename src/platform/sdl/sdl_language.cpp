#include "platform/sdl/sdl_language.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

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

Language localeLanguage(const char* locale) {
    // The game was German before it spoke anything else: a system that
    // names no language keeps it so.
    if (locale == nullptr || locale[0] == '\0' || std::strcmp(locale, "C") == 0 ||
        std::strcmp(locale, "POSIX") == 0 || std::strncmp(locale, "C.", 2) == 0) {
        return Language::German;
    }
    // language[_territory][.codeset][@modifier]: only the language counts.
    const size_t length = std::strcspn(locale, "_.@");
    return length == 2 && std::strncmp(locale, "de", 2) == 0 ? Language::German : Language::English;
}

const char* environmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return nullptr;
}
