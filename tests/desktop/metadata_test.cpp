// What the desktop's metadata says of the game against what the program
// offers: the AppStream file's languages are the game's, its controls are
// the devices the game is played with (what the backend and the input
// layer make of them), and every description of the game (there, in the
// Debian package and in the man page) names every language and exactly
// those devices.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "input/navigation.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_language.h"

namespace {

const std::string SourceDir = STEINE_SOURCE_DIR;
const std::string BinaryDir = STEINE_BINARY_DIR;

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string metainfo() {
    return readText(SourceDir + "/dist/io.github.steine.Steine.metainfo.xml");
}

// The element texts of <tag> inside each <within> element.
std::set<std::string> valuesIn(const std::string& xml, const std::string& within,
                               const std::string& tag) {
    std::set<std::string> values;
    const std::regex block("<" + within + ">([\\s\\S]*?)</" + within + ">");
    const std::regex item("<" + tag + "(?:\\s[^>]*)?>\\s*([^<]*?)\\s*</" + tag + ">");
    for (std::sregex_iterator b(xml.begin(), xml.end(), block), end; b != end; ++b) {
        const std::string inner = (*b)[1];
        for (std::sregex_iterator i(inner.begin(), inner.end(), item); i != end; ++i) {
            values.insert((*i)[1]);
        }
    }
    return values;
}

TEST(Metainfo, ListsExactlyTheLanguagesTheGameSpeaks) {
    const std::string xml = metainfo();
    ASSERT_FALSE(xml.empty());
    std::set<std::string> spoken;
    for (const LanguageFacts& known : Languages) spoken.insert(known.code);
    EXPECT_EQ(valuesIn(xml, "languages", "lang"), spoken);
}

// Every SDL event the backend's event handling acts on, as "case SDL_...".
std::string handledEvents() {
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir + "/src/platform/sdl")) {
        if (entry.path().extension() == ".cpp") text += readText(entry.path().string());
    }
    return text;
}

// True when the keys the backend gives for the arrows, Return and Escape
// move, choose and cancel where the game waits for a click: the keyboard
// then plays, instead of only typing names.
bool keysPlay() {
    const struct {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        Step step;
    } keys[] = {
        {SDLK_UP, SDL_SCANCODE_UP, Step::Up},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, Step::Right},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, Step::Choose},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Step::Cancel},
    };
    for (const auto& key : keys) {
        SDL_KeyboardEvent press{};
        press.type = SDL_KEYDOWN;
        press.keysym.sym = key.sym;
        press.keysym.scancode = key.scancode;
        InputEvent event;
        Step step;
        if (!sdlKeyEvent(press, &event) || !stepOfKey(event.character, event.scanCode, &step) ||
            step != key.step) {
            return false;
        }
    }
    return true;
}

TEST(Metainfo, ControlsAreTheDevicesThatPlay) {
    // The mouse plays; the keyboard when its keys make the game's steps; a
    // game controller or touch when the backend handles their events.
    std::set<std::string> playing = {"pointing"};
    if (keysPlay()) playing.insert("keyboard");
    const std::string events = handledEvents();
    const std::regex gamepad(R"(case SDL_(CONTROLLER|JOY)[A-Z]*BUTTON)");
    const std::regex touch(R"(case SDL_FINGER(DOWN|UP))");
    if (std::regex_search(events, gamepad)) playing.insert("gamepad");
    if (std::regex_search(events, touch)) playing.insert("touch");

    const std::string xml = metainfo();
    std::set<std::string> listed;
    for (const char* relation : {"requires", "recommends", "supports"}) {
        for (const std::string& control : valuesIn(xml, relation, "control")) {
            listed.insert(control);
        }
    }
    EXPECT_EQ(listed, playing);
    // A player needs either of the mouse and the keyboard to play the
    // whole game comfortably; a pad or a touch screen also does.
    EXPECT_EQ(valuesIn(xml, "recommends", "control"),
              (std::set<std::string>{"pointing", "keyboard"}));
    EXPECT_TRUE(valuesIn(xml, "requires", "control").empty())
        << "no single device is needed to play";
}

// The long description of the package steine in debian/control, its lines
// without the leading space (a line "." stays the paragraph break).
std::string controlDescription() {
    const std::string control = readText(SourceDir + "/debian/control");
    const std::regex field(
        R"(\nPackage: steine\n(?:[^\n]+\n)*?Description: [^\n]*\n((?: [^\n]*(?:\n|$))*))");
    std::smatch found;
    if (!std::regex_search(control, found, field)) return "";
    return std::regex_replace(found[1].str(), std::regex("(^|\n) "), "$1");
}

// The devices a text names, by the words for them: the AppStream control
// "pointing" is the mouse, "touch" a touch screen (a stone touches others).
std::set<std::string> devicesNamedIn(const std::string& text) {
    const struct {
        const char* control;
        const char* word;
    } devices[] = {{"pointing", "mouse"},
                   {"keyboard", "keyboard"},
                   {"gamepad", "gamepad"},
                   {"touch", "touch ?screen"}};
    std::set<std::string> named;
    for (const auto& device : devices) {
        if (std::regex_search(text, std::regex(device.word, std::regex::icase))) {
            named.insert(device.control);
        }
    }
    return named;
}

TEST(Metainfo, EveryDescriptionNamesTheLanguagesAndTheDevicesThatPlay) {
    const std::string xml = metainfo();
    std::string english;  // the paragraphs without xml:lang
    const std::regex paragraph(R"(<p>([\s\S]*?)</p>)");
    for (std::sregex_iterator p(xml.begin(), xml.end(), paragraph), end; p != end; ++p) {
        english += (*p)[1];
    }
    const std::string manPage = readText(SourceDir + "/dist/steine.6");
    std::smatch manDescription;
    ASSERT_TRUE(std::regex_search(manPage, manDescription,
                                  std::regex(R"(\n\.SH DESCRIPTION\n([\s\S]*?)\n\.S[HS] )")));
    std::set<std::string> controls;
    for (const char* relation : {"requires", "recommends", "supports"}) {
        for (const std::string& control : valuesIn(xml, relation, "control")) {
            controls.insert(control);
        }
    }
    ASSERT_FALSE(controls.empty());

    const std::pair<std::string, std::string> descriptions[] = {
        {"metainfo", english},
        {"debian/control", controlDescription()},
        {"man page", manDescription[1].str()},
    };
    for (const auto& [where, text] : descriptions) {
        ASSERT_FALSE(text.empty()) << where;
        for (const LanguageFacts& known : Languages) {
            EXPECT_NE(text.find(known.name), std::string::npos) << where << ": " << known.name;
        }
        EXPECT_EQ(devicesNamedIn(text), controls) << where;
    }
}

TEST(Metainfo, BothPackagesCarryTheDescriptionOfDebianControl) {
    // The package CPack makes takes its description from debian/control.
    const std::string config = readText(BinaryDir + "/CPackConfig.cmake");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        config, found, std::regex(R"re(set\(CPACK_DEBIAN_PACKAGE_DESCRIPTION "([^"]*)"\))re")));
    std::string control = controlDescription();
    while (!control.empty() && control.back() == '\n') control.pop_back();
    EXPECT_EQ(found[1].str(), control);
}

}  // namespace
