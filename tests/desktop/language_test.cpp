// The language the game plays in when the player has chosen none: the
// system's locale, German for German and for none at all; and that only a
// chosen language is written to the settings file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "desktop/environment.h"
#include "platform/sdl/sdl_language.h"
#include "platform/sdl/sdl_screenshots.h"
#include "platform/sdl/sdl_settings.h"
#include "support/temp_dir.h"

namespace {

// The choice is tested in stages: localeLanguage maps a locale name to a language,
// environmentLocale picks that name from the environment, and saveSettings and loadSettings carry
// an explicit choice through a file. The tests that touch the environment change it through
// ScopedEnvironment, so neither the machine's own locale nor the player's settings take part.
TEST(LocaleLanguage, GermanForGermanAndForNoLocaleEnglishForEveryOther) {
    struct Case {
        const char* locale;
        Language expected;
    };
    // The language code alone decides, without territory, encoding or modifier: de_AT is German,
    // while dsb_DE is English although its territory is DE.
    const Case cases[] = {
        {nullptr, Language::German},
        {"", Language::German},
        {"C", Language::German},
        {"POSIX", Language::German},
        {"C.UTF-8", Language::German},
        {"de", Language::German},
        {"de_DE.UTF-8", Language::German},
        {"de_AT", Language::German},
        {"de_CH.UTF-8", Language::German},
        {"de_DE@euro", Language::German},
        {"en_US.UTF-8", Language::English},
        {"en_GB", Language::English},
        {"fr_FR.UTF-8", Language::English},
        {"nl_NL", Language::English},
        {"dsb_DE.UTF-8", Language::English},  // Lower Sorbian, spoken in Germany
    };
    for (const Case& c : cases) {
        EXPECT_EQ(localeLanguage(c.locale), c.expected) << (c.locale ? c.locale : "(unset)");
    }
}

TEST(LocaleLanguage, TheFirstSetOfLcAllLcMessagesAndLang) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"},
        {"", "", "de_DE.UTF-8", "de_DE.UTF-8"},  // empty counts as unset
        {nullptr, nullptr, "C", "C"},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the variables are restored before the next one, even when an
        // ASSERT leaves the test early.
        ScopedEnvironment environment;
        // All three are set or unset in every case; one left alone would let the machine's own
        // value decide.
        environment.set("LC_ALL", c.lcAll);
        environment.set("LC_MESSAGES", c.lcMessages);
        environment.set("LANG", c.lang);
        const char* found = environmentLocale();
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            // Stops here on null, so that the comparison below always has a string to show.
            ASSERT_NE(found, nullptr) << c.expected;
            EXPECT_STREQ(found, c.expected);
        }
    }
}

// Reads the file's bytes unchanged; a file that cannot be opened gives an empty text.
std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LanguageSetting, WrittenOnlyOnceChosenAndReadBack) {
    TempDir dir;
    ScopedEnvironment environment;
    // Points the settings at the temporary directory; this has to come before the first save or
    // load.
    environment.set("XDG_CONFIG_HOME", dir.path.c_str());
    const std::string path = dir.file("steine/steine.cfg");

    WindowSettings settings;
    ASSERT_TRUE(saveSettings(settings));
    // The leading newline makes the search match only a key at the start of a line, not the word
    // elsewhere in the file.
    EXPECT_EQ(fileText(path).find("\nlanguage"), std::string::npos)
        << "an unchosen language must leave the locale to decide at the next start";
    EXPECT_FALSE(loadSettings().language);

    settings.language = Language::English;
    settings.screenshotScale = ScreenshotAtWindowScale;
    ASSERT_TRUE(saveSettings(settings));
    EXPECT_NE(fileText(path).find("\nlanguage = en\n"), std::string::npos) << fileText(path);
    // Loaded into a new object, so the values compared below can only come from the file.
    const WindowSettings again = loadSettings();
    EXPECT_EQ(again.language, settings.language);
    EXPECT_EQ(again.screenshotScale, ScreenshotAtWindowScale);

    // A language the game does not speak is no choice.
    std::ofstream(path) << "language = tlh\n";
    // The unknown code loads as no language at all, just like a missing line, and does not fall
    // back to a fixed one.
    EXPECT_FALSE(loadSettings().language);
}

}  // namespace
