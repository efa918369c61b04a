// The codes that name the game's languages on the command line and in the
// settings file ("de" for German, "en" for English), and the language the
// system's locale asks for when the player has chosen none.
#pragma once

#include "platform/platform.h"

// Every language the game speaks is one entry of Languages (platform.h).

// False, leaving `language` as it was, for a code that names no language.
bool languageNamed(const char* code, Language* language);
const char* languageCode(Language language);

// The language of a locale as the environment names it (the first set of
// LC_ALL, LC_MESSAGES and LANG; nullptr or "" for unset): German for a
// German locale ("de", "de_AT.UTF-8", ...) and for none at all ("C",
// "POSIX", unset), English for every other.
Language localeLanguage(const char* locale);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, or
// nullptr.
const char* environmentLocale();
