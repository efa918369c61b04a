// The language of the browser, with the desktop's rule for its locale.
#include <cctype>

#include "platform/web/web_backend.h"

Language languageOfTag(const char* tag) {
    if (tag == nullptr || tag[0] == '\0') return Language::German;
    const bool german = std::tolower(static_cast<unsigned char>(tag[0])) == 'd' &&
                        std::tolower(static_cast<unsigned char>(tag[1])) == 'e' &&
                        (tag[2] == '\0' || tag[2] == '-' || tag[2] == '_');
    return german ? Language::German : Language::English;
}
