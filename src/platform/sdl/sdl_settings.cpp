/*
 * Keeps the window, language and option settings in a text file and translates them to and from
 * the options the game works with. One table drives both directions: loading looks each key up in
 * it and reads the value into the settings, saving asks every row for its text. A line that cannot
 * be used changes nothing, so the defaults of WindowSettings stand wherever the file gives no
 * usable value. optionsOfSettings() and takeOptions() are the bridge to PlayerOptions and must be
 * kept in step with each other when an option is added.
 */
#include "platform/sdl/sdl_settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/files/files.h"
#include "platform/sdl/sdl_language.h"
#include "platform/sdl/sdl_screenshots.h"
#include "platform/settings/option_values.h"
#include "platform/settings/settings_file.h"

namespace {

constexpr const char* SettingsHeader =
    "# The window, the language and the options of Steine as they were left; updated as they\n"
    "# change and at every exit.\n";

// One row per setting: its key, how its value is read (false when the
// value is not one it can take) and how it is written (empty when it is not
// set, so that the file keeps what it holds for the key, if anything).
struct SettingKey {
    const char* key;
    // May leave `settings` half changed when it returns false; takeSetting() hands it a copy for
    // that reason. The table's lambdas capture nothing, which is what lets them convert to these
    // plain function pointers.
    bool (*read)(const std::string& value, WindowSettings& settings);
    std::string (*write)(const WindowSettings& settings);
};

// Takes exactly "yes" or "no" in lower case; for anything else the flag keeps its value.
bool readYesNo(const std::string& value, bool* flag) {
    if (value == "yes") {
        *flag = true;
        return true;
    }
    if (value == "no") {
        *flag = false;
        return true;
    }
    return false;
}

bool readSide(const std::string& value, int smallest, int* side) {
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &end, 10);
    // The empty value needs its own test, because strtol stops at the terminator there just as it
    // does after a complete number. "800px" fails on the rest after the digits, and a number
    // beyond the range of long fails on errno.
    if (value.empty() || *end != '\0' || errno != 0 || number < smallest ||
        number > LargestWindowSide) {
        return false;
    }
    *side = static_cast<int>(number);
    return true;
}

// The key strings are what stands in players' files, so renaming one turns the existing lines for
// it into unknown settings. Rows are looked up by key and written out in this order. A new setting
// needs a row here to be loaded and saved at all.
constexpr SettingKey Keys[] = {
    {"fullscreen",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.fullscreen); },
     [](const WindowSettings& s) { return std::string(s.fullscreen ? "yes" : "no"); }},
    {"width",
     [](const std::string& value, WindowSettings& s) {
         return readSide(value, SmallestWindowWidth, &s.width);
     },
     [](const WindowSettings& s) { return std::to_string(s.width); }},
    {"height",
     [](const std::string& value, WindowSettings& s) {
         return readSide(value, SmallestWindowHeight, &s.height);
     },
     [](const WindowSettings& s) { return std::to_string(s.height); }},
    {"scaling",
     [](const std::string& value, WindowSettings& s) {
         return scalingNamed(value.c_str(), &s.scaling);
     },
     [](const WindowSettings& s) { return std::string(scalingName(s.scaling)); }},
    {"language",
     [](const std::string& value, WindowSettings& s) {
         // A local takes the result because s.language is optional and must stay unset when the
         // name is not known. The initial German does not reach the settings in that case.
         Language language = Language::German;
         if (!languageNamed(value.c_str(), &language)) return false;
         s.language = language;
         return true;
     },
     [](const WindowSettings& s) {
         // Unset gives the empty string, which keeps a language that was never chosen from being
         // written as if it had been.
         return s.language ? std::string(languageCode(*s.language)) : std::string();
     }},
    {"screenshot-scale",
     [](const std::string& value, WindowSettings& s) {
         return screenshotScaleNamed(value.c_str(), &s.screenshotScale);
     },
     [](const WindowSettings& s) { return screenshotScaleName(s.screenshotScale); }},
    {"target-frame",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.targetFrame); },
     [](const WindowSettings& s) { return std::string(s.targetFrame ? "yes" : "no"); }},
    {"quick",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.quick); },
     [](const WindowSettings& s) { return std::string(s.quick ? "yes" : "no"); }},
    {"transitions",
     [](const std::string& value, WindowSettings& s) {
         return transitionsNamed(value.c_str(), &s.plainCuts);
     },
     [](const WindowSettings& s) { return std::string(transitionsName(s.plainCuts)); }},
    {"intro-skip",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.introSkip); },
     [](const WindowSettings& s) { return std::string(s.introSkip ? "yes" : "no"); }},
    {"sound",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.sound); },
     [](const WindowSettings& s) { return std::string(s.sound ? "yes" : "no"); }},
    {"volume",
     [](const std::string& value, WindowSettings& s) {
         return volumeNamed(value.c_str(), &s.volume);
     },
     [](const WindowSettings& s) { return std::to_string(s.volume); }},
    {"colour-marks",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.colourMarks); },
     [](const WindowSettings& s) { return std::string(s.colourMarks ? "yes" : "no"); }},
    {"take-back",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.takeBack); },
     [](const WindowSettings& s) { return std::string(s.takeBack ? "yes" : "no"); }},
    {"solver-help",
     [](const std::string& value, WindowSettings& s) { return readYesNo(value, &s.solverHelp); },
     [](const WindowSettings& s) { return std::string(s.solverHelp ? "yes" : "no"); }},
    {"stone-set",
     [](const std::string& value, WindowSettings& s) {
         // The limit is handed over here rather than kept as a named constant, so a change in the
         // number of choices has to be made in this row.
         return choiceNamed(value.c_str(), 4, &s.stoneSet);
     },
     [](const WindowSettings& s) { return std::to_string(s.stoneSet); }},
    {"board",
     [](const std::string& value, WindowSettings& s) {
         return choiceNamed(value.c_str(), 3, &s.board);
     },
     [](const WindowSettings& s) { return std::to_string(s.board); }},
};

// Takes the value of one key into `settings`: empty when taken, else why
// the line cannot be used.
std::string takeSetting(const std::string& key, const std::string& value,
                        WindowSettings& settings) {
    for (const SettingKey& known : Keys) {
        if (key != known.key) continue;
        // Reading into a copy keeps `settings` whole when the value is refused, whatever the
        // reader has written by then.
        WindowSettings changed = settings;
        if (!known.read(value, changed)) {
            // For the key quick and the value maybe this gives: 'maybe' is no value for quick.
            std::string why = "'";
            why += value;
            why += "' is no value for ";
            why += key;
            return why;
        }
        settings = changed;
        return {};
    }
    return "unknown setting '" + key + "'";
}

// Gives one entry for every row of the table, also for a setting that is not set, whose value is
// then empty.
std::vector<OwnedSetting> ownedSettings(const WindowSettings& settings) {
    std::vector<OwnedSetting> owned;
    for (const SettingKey& known : Keys) owned.push_back({known.key, known.write(settings)});
    return owned;
}

// Empty when there is no settings directory; loadSettings() and saveSettings() both test for that
// before touching a file.
std::string settingsPath() {
    const std::string dir = settingsDirectory();
    return dir.empty() ? std::string() : dir + "/" + SettingsFileName;
}

}  // namespace

// An absolute XDG_CONFIG_HOME wins, a relative one is ignored, and otherwise .config in the home
// directory is used. Empty when there is no home directory either.
std::string settingsDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/steine";
    const std::string home = homeDirectory();
    return home.empty() ? std::string() : home + "/.config/steine";
}

WindowSettings loadSettings() {
    WindowSettings settings;
    const std::string path = settingsPath();
    if (path.empty()) return settings;
    // The callback returns the reason a line was refused, or an empty string when it was taken.
    // Each value taken replaces the one before it for that key.
    loadSettingsFile(path, [&settings](const std::string& key, const std::string& value) {
        return takeSetting(key, value, settings);
    });
    return settings;
}

bool saveSettings(const WindowSettings& settings) {
    const std::string path = settingsPath();
    if (path.empty()) {
        // The caller learns the reason from errno, so the failures found here set it as a failed
        // system call would.
        errno = ENOENT;
        return false;
    }
    std::error_code error;
    // A directory that exists already is no error, so this can run at every save.
    std::filesystem::create_directories(settingsDirectory(), error);
    if (error) {
        errno = error.value();
        return false;
    }
    return saveSettingsFile(path, SettingsHeader, ownedSettings(settings));
}

// `language` is the one in force and comes separately, because settings.language may be unset.
// Width, height, stone set and board are not carried over; they stay in WindowSettings alone.
PlayerOptions optionsOfSettings(const WindowSettings& settings, Language language) {
    PlayerOptions options;
    options.language = language;
    options.quick = settings.quick;
    options.plainCuts = settings.plainCuts;
    options.targetFrame = settings.targetFrame;
    options.introSkippable = settings.introSkip;
    options.soundOn = settings.sound;
    options.soundVolume = settings.volume;
    options.colourMarks = settings.colourMarks;
    options.takeBack = settings.takeBack;
    options.solverHelp = settings.solverHelp;
    options.windowOptions = true;
    // The cast goes by number, here and back in takeOptions(), so PictureScaling must list its
    // scalings in the order of Scaling: sharp 0, nearest 1, integer 2.
    options.scaling = static_cast<PictureScaling>(settings.scaling);
    options.fullScreen = settings.fullscreen;
    options.screenshotScale = settings.screenshotScale;
    return options;
}

void takeOptions(const PlayerOptions& options, Language current, WindowSettings& settings) {
    // Stored only when it differs from the language in force. Otherwise a language the player
    // never picked would be fixed in the file at the next save.
    if (options.language != current) settings.language = options.language;
    settings.quick = options.quick;
    settings.plainCuts = options.plainCuts;
    settings.targetFrame = options.targetFrame;
    settings.introSkip = options.introSkippable;
    settings.sound = options.soundOn;
    // A volume outside the range is pulled to its nearer end: -5 becomes 0.
    settings.volume = std::clamp(options.soundVolume, 0, LargestSoundVolume);
    settings.colourMarks = options.colourMarks;
    settings.takeBack = options.takeBack;
    settings.solverHelp = options.solverHelp;
    settings.scaling = static_cast<Scaling>(options.scaling);
    settings.fullscreen = options.fullScreen;
    // Unlike the volume, a scale outside the range is dropped and the earlier one stays. The lower
    // bound is 0, the window scale.
    if (options.screenshotScale >= ScreenshotAtWindowScale &&
        options.screenshotScale <= LargestScreenshotScale) {
        settings.screenshotScale = options.screenshotScale;
    }
}
