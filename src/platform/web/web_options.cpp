// The player's options in the browser: the same settings file as on the
// desktop, kept in the browser's store beside the player's other files, and
// changed by the options screen, which is the page's settings. Until the
// player chooses, the browser's wish for reduced motion chooses plain cuts.
// The stone set and board chosen in the main menu are kept in the same file,
// written alone as they are chosen.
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

constexpr const char* SettingsName = "steine.cfg";

// A choice of stone set or board whose write failed: tried again at the
// program's end, which tells the player when it fails once more.
bool ChoicesUnkept = false;

std::string settingsPath() {
    return std::string(WebUserDir) + "/" + SettingsName;
}

// Sets the owned keys in the settings file and keeps it in the browser's
// store; false (the cause noted) when it is not kept.
bool writeSettings(const std::vector<OwnedSetting>& owned) {
    if (saveSettingsFile(settingsPath(), SettingsHeader, owned) &&
        storeUserFile(SettingsName, false)) {
        return true;
    }
    noteWriteProblem(errno);
    return false;
}

// Only the stone set's and the board's keys: every other option stays as
// the file has it, or unwritten.
bool writeChoices() {
    return writeSettings({{"stone-set", std::to_string(platformChosenStoneSet())},
                          {"board", std::to_string(platformChosenBoard())}});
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
    ChoicesUnkept = false;
    PlayerOptions options;
    options.plainCuts = reducedMotion;
    int stoneSet = 1;
    int board = 1;
    loadSettingsFile(settingsPath(), [&](const std::string& key, const std::string& value) {
        const std::string refused = "'" + value + "' is no value for " + key;
        if (key == "stone-set") return choiceNamed(value.c_str(), 4, &stoneSet) ? "" : refused;
        if (key == "board") return choiceNamed(value.c_str(), 3, &board) ? "" : refused;
        for (const OptionKey& known : Keys) {
            if (key != known.key) continue;
            PlayerOptions changed = options;
            if (!known.read(value.c_str(), changed)) return refused;
            options = changed;
            return std::string();
        }
        return "unknown setting '" + key + "'";
    });
    setFileLanguage(ChosenLanguage ? *ChosenLanguage : browserLanguage);
    usePlayAidOptions(options);
    setChosenStoneSetAndBoard(stoneSet, board);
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
    return writeSettings(owned);
}

void platformKeepChoices(int stoneSet, int board) {
    setChosenStoneSetAndBoard(stoneSet, board);
    ChoicesUnkept = !writeChoices();
}

bool platformKeepSettings() {
    // The options are kept as they change; only a choice whose write
    // failed is left to write.
    if (ChoicesUnkept) ChoicesUnkept = !writeChoices();
    return !ChoicesUnkept;
}
