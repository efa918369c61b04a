// The words a picture is lettered with, in the language it is drawn for:
// every picture that carries text is drawn once in German (the data
// directory) and once in English (its folder "en").
#pragma once

#include "platform/platform.h"

inline const char* words(Language language, const char* german, const char* english) {
    return language == Language::English ? english : german;
}
