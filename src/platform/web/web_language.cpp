// The language of the browser, with the desktop's rule for its locale: a
// language the game speaks is taken by its code ("de-AT" is German), no
// language at all gives German, the original's, and any other English.
#include <cctype>
#include <cstring>

#include "platform/web/web_backend.h"

namespace {

// True when the tag's first part (before '-' or '_') is `code`, in any case.
bool tagNames(const char* tag, const char* code) {
    const size_t length = std::strlen(code);
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(tag[i])) != code[i]) return false;
    }
    return tag[length] == '\0' || tag[length] == '-' || tag[length] == '_';
}

}  // namespace

Language languageOfTag(const char* tag) {
    if (tag == nullptr || tag[0] == '\0') return Language::German;
    for (const LanguageFacts& facts : Languages) {
        if (tagNames(tag, facts.code)) return facts.language;
    }
    return Language::English;
}
