// What the desktop's metadata says of the game against what the program
// offers: the AppStream file's languages are the game's, its controls are
// the devices the game is played with (what the backend and the input
// layer make of them), and the English descriptions there
// and in the Debian package name every language.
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

TEST(Metainfo, EnglishDescriptionsNameEveryLanguage) {
    // The English paragraphs of the metainfo (those without xml:lang) and
    // the package's long description.
    const std::string xml = metainfo();
    std::string english;
    const std::regex paragraph(R"(<p>([\s\S]*?)</p>)");
    for (std::sregex_iterator p(xml.begin(), xml.end(), paragraph), end; p != end; ++p) {
        english += (*p)[1];
    }
    const std::string packaging = readText(SourceDir + "/cmake/packaging.cmake");
    const std::regex description(R"re(CPACK_DEBIAN_PACKAGE_DESCRIPTION "([^"]*)")re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(packaging, found, description));
    for (const LanguageFacts& known : Languages) {
        EXPECT_NE(english.find(known.name), std::string::npos) << "metainfo: " << known.name;
        EXPECT_NE(found[1].str().find(known.name), std::string::npos) << "package: " << known.name;
    }
}

}  // namespace
