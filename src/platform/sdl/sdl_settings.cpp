#include "platform/sdl/sdl_settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/common/files.h"
#include "platform/sdl/sdl_language.h"
#include "platform/sdl/sdl_screenshots.h"

namespace {

// One row per setting: its key, how its value is read (false when the
// value is not one it can take) and how it is written (empty: no line).
struct SettingKey {
    const char* key;
    bool (*read)(const std::string& value, WindowSettings& settings);
    std::string (*write)(const WindowSettings& settings);
};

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
    if (value.empty() || *end != '\0' || errno != 0 || number < smallest ||
        number > LargestWindowSide) {
        return false;
    }
    *side = static_cast<int>(number);
    return true;
}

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
         Language language = Language::German;
         if (!languageNamed(value.c_str(), &language)) return false;
         s.language = language;
         return true;
     },
     [](const WindowSettings& s) {
         return s.language ? std::string(languageCode(*s.language)) : std::string();
     }},
    {"screenshot-scale",
     [](const std::string& value, WindowSettings& s) {
         return screenshotScaleNamed(value.c_str(), &s.screenshotScale);
     },
     [](const WindowSettings& s) { return screenshotScaleName(s.screenshotScale); }},
};

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Why the line cannot be used, or empty when it was taken.
std::string takeLine(const std::string& line, WindowSettings& settings) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return "no 'key = value'";
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    for (const SettingKey& known : Keys) {
        if (key != known.key) continue;
        WindowSettings changed = settings;
        if (!known.read(value, changed)) {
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

}  // namespace

void parseSettings(const std::string& text, const std::string& source, WindowSettings& settings) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        const std::string problem = takeLine(content, settings);
        if (!problem.empty()) {
            std::fprintf(stderr, "steine: %s, line %d: %s; line ignored\n", source.c_str(), number,
                         problem.c_str());
        }
    }
}

std::string settingsText(const WindowSettings& settings) {
    std::string text =
        "# The window and the language of Steine as they were left; rewritten at every exit.\n";
    for (const SettingKey& known : Keys) {
        const std::string value = known.write(settings);
        if (!value.empty()) text += std::string(known.key) + " = " + value + "\n";
    }
    return text;
}

std::string settingsDirectory() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/steine";
    const std::string home = homeDirectory();
    return home.empty() ? std::string() : home + "/.config/steine";
}

WindowSettings loadSettings() {
    WindowSettings settings;
    const std::string dir = settingsDirectory();
    if (dir.empty()) return settings;
    const std::string path = dir + "/" + SettingsFileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) return settings;
    std::ostringstream text;
    text << file.rdbuf();
    parseSettings(text.str(), path, settings);
    return settings;
}

bool saveSettings(const WindowSettings& settings) {
    const std::string dir = settingsDirectory();
    if (dir.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::string text = settingsText(settings);
    return writeFileAtomically(dir, SettingsFileName, text.data(), text.size());
}
