// The codes that name the game's languages on the command line and in the
// settings file: "de" for German, "en" for English.
#pragma once

#include "platform/platform.h"

// False, leaving `language` as it was, for a code that names no language.
bool languageNamed(const char* code, Language* language);
const char* languageCode(Language language);
