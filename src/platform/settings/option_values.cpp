/*
 * Turns option words into values and back. The readers share one contract: they return true and
 * write through the pointer only when the whole text fits, case included, and otherwise leave the
 * caller's value as it was.
 */
#include "platform/settings/option_values.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

const char* transitionsName(bool plainCuts) {
    return plainCuts ? "cut" : "dissolve";
}

bool transitionsNamed(const char* name, bool* plainCuts) {
    if (std::strcmp(name, "cut") == 0) {
        *plainCuts = true;
        return true;
    }
    if (std::strcmp(name, "dissolve") == 0) {
        *plainCuts = false;
        return true;
    }
    return false;
}

bool volumeNamed(const char* text, int* volume) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // strtol skips leading blanks and accepts a sign, so "+7" gives 7; "50%" fails on the
    // character left over, and a number too big for long fails through errno.
    if (end == text || *end != '\0' || errno != 0 || value < 0 || value > LargestSoundVolume) {
        return false;
    }
    *volume = static_cast<int>(value);
    return true;
}

bool yesNoNamed(const char* text, bool* flag) {
    if (std::strcmp(text, "yes") == 0) {
        *flag = true;
        return true;
    }
    if (std::strcmp(text, "no") == 0) {
        *flag = false;
        return true;
    }
    return false;
}

bool choiceNamed(const char* text, int last, int* choice) {
    // With `last` 3, "3" gives 3, while "0", "4" and "12" fail; an empty text fails before text[1]
    // is read.
    if (text[0] < '1' || text[0] > '0' + last || text[1] != '\0') return false;
    *choice = text[0] - '0';
    return true;
}
