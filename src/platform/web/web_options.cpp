// The player's options in the browser: the same settings file as on the
// desktop, kept in the browser's store beside the player's other files, and
// changed by the options screen, which is the page's settings. Until the
// player chooses, the browser's wish for reduced motion chooses plain cuts.
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/settings/option_values.h"
#include "platform/settings/play_aids.h"
#include "platform/settings/settings_file.h"
#include "platform/web/web_backend.h"

namespace {

constexpr const char* SettingsHeader =
    "# The language and the options of Steine as they were left; updated as they change.\n";

// A language the player chose on the options screen; without one the
// browser's language holds and is not written.
std::optional<Language> ChosenLanguage;

std::string settingsPath() {
    return std::string(WebUserDir) + "/steine.cfg";
}

const char* yesNo(bool flag) {
    return flag ? "yes" : "no";
}

// One row per setting, as the desktop's settings file names them.
struct OptionKey {
    const char* key;
    bool (*read)(const char* value, PlayerOptions& options);
    std::string (*write)(const PlayerOptions& options);
};

constexpr OptionKey Keys[] = {
    {"language",
     [](const char* value, PlayerOptions& /*o*/) {
         for (const LanguageFacts& known : Languages) {
             if (std::string(value) == known.code) {
                 ChosenLanguage = known.language;
                 return true;
             }
         }
         return false;
     },
     [](const PlayerOptions& /*o*/) {
         return ChosenLanguage ? std::string(languageFacts(*ChosenLanguage).code) : std::string();
     }},
    {"target-frame", [](const char* v, PlayerOptions& o) { return yesNoNamed(v, &o.targetFrame); },
     [](const PlayerOptions& o) { return std::string(yesNo(o.targetFrame)); }},
    {"quick", [](const char* v, PlayerOptions& o) { return yesNoNamed(v, &o.quick); },
     [](const PlayerOptions& o) { return std::string(yesNo(o.quick)); }},
    {"transitions",
     [](const char* v, PlayerOptions& o) { return transitionsNamed(v, &o.plainCuts); },
     [](const PlayerOptions& o) { return std::string(transitionsName(o.plainCuts)); }},
    {"intro-skip", [](const char* v, PlayerOptions& o) { return yesNoNamed(v, &o.introSkippable); },
     [](const PlayerOptions& o) { return std::string(yesNo(o.introSkippable)); }},
    {"sound", [](const char* v, PlayerOptions& o) { return yesNoNamed(v, &o.soundOn); },
     [](const PlayerOptions& o) { return std::string(yesNo(o.soundOn)); }},
    {"volume", [](const char* v, PlayerOptions& o) { return volumeNamed(v, &o.soundVolume); },
     [](const PlayerOptions& o) { return std::to_string(o.soundVolume); }},
    {"colour-marks", [](const char* v, PlayerOptions& o) { return yesNoNamed(v, &o.colourMarks); },
     [](const PlayerOptions& o) { return std::string(yesNo(o.colourMarks)); }},
    {"take-back", [](const char* v, PlayerOptions& o) { return yesNoNamed(v, &o.takeBack); },
     [](const PlayerOptions& o) { return std::string(yesNo(o.takeBack)); }},
    {"solver-help", [](const char* v, PlayerOptions& o) { return yesNoNamed(v, &o.solverHelp); },
     [](const PlayerOptions& o) { return std::string(yesNo(o.solverHelp)); }},
};

}  // namespace

void loadWebOptions(Language browserLanguage, bool reducedMotion) {
    ChosenLanguage.reset();
    PlayerOptions options;
    options.plainCuts = reducedMotion;
    loadSettingsFile(settingsPath(), [&options](const std::string& key, const std::string& value) {
        for (const OptionKey& known : Keys) {
            if (key != known.key) continue;
            PlayerOptions changed = options;
            if (!known.read(value.c_str(), changed))
                return "'" + value + "' is no value for " + key;
            options = changed;
            return std::string();
        }
        return "unknown setting '" + key + "'";
    });
    setFileLanguage(ChosenLanguage ? *ChosenLanguage : browserLanguage);
    usePlayAidOptions(options);
}

PlayerOptions platformOptions() {
    return playAidOptions();
}

bool platformChangeOptions(const PlayerOptions& options) {
    if (options.language != platformLanguage()) ChosenLanguage = options.language;
    setFileLanguage(options.language);
    usePlayAidOptions(options);
    std::vector<OwnedSetting> owned;
    const PlayerOptions now = playAidOptions();
    for (const OptionKey& known : Keys) owned.push_back({known.key, known.write(now)});
    // The settings file is written beside the store like every player's
    // file, and then stored on its own.
    if (saveSettingsFile(settingsPath(), SettingsHeader, owned) &&
        storeUserFile("steine.cfg", false)) {
        return true;
    }
    noteWriteProblem(errno);
    return false;
}
