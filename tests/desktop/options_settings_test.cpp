// The player's options on the desktop: each is a line of the settings file
// and an option of the command line, a change through the options screen's
// seam holds at once and is written at once, with the player's own lines
// kept, and the next start reads it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/environment.h"
#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_command_line.h"
#include "platform/sdl/sdl_program.h"
#include "platform/sdl/sdl_settings.h"
#include "platform/settings/play_aids.h"
#include "support/temp_dir.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// One option changed from its default, and the line that says so.
struct OptionCase {
    const char* name;
    std::function<void(PlayerOptions&)> change;
    const char* line;
};

const std::vector<OptionCase>& optionCases() {
    static const std::vector<OptionCase> cases = {
        {"language", [](PlayerOptions& o) { o.language = Language::English; }, "language = en"},
        {"pace", [](PlayerOptions& o) { o.quick = true; }, "quick = yes"},
        {"transitions", [](PlayerOptions& o) { o.plainCuts = true; }, "transitions = cut"},
        {"target frame", [](PlayerOptions& o) { o.targetFrame = false; }, "target-frame = no"},
        {"intro skip", [](PlayerOptions& o) { o.introSkippable = false; }, "intro-skip = no"},
        {"sound", [](PlayerOptions& o) { o.soundOn = false; }, "sound = no"},
        {"volume", [](PlayerOptions& o) { o.soundVolume = 30; }, "volume = 30"},
        {"colour marks", [](PlayerOptions& o) { o.colourMarks = true; }, "colour-marks = yes"},
        {"take back", [](PlayerOptions& o) { o.takeBack = true; }, "take-back = yes"},
        {"solver help", [](PlayerOptions& o) { o.solverHelp = true; }, "solver-help = yes"},
        {"scaling", [](PlayerOptions& o) { o.scaling = PictureScaling::Integer; },
         "scaling = integer"},
        {"full screen", [](PlayerOptions& o) { o.fullScreen = true; }, "fullscreen = yes"},
        {"screenshot scale", [](PlayerOptions& o) { o.screenshotScale = ScreenshotAtWindowSize; },
         "screenshot-scale = window"},
    };
    return cases;
}

// The desktop program started as from the shell, without a window: what
// it reads before the game runs.
void startProgram() {
    std::string arguments[] = {"steine", "--data-dir", STEINE_DATA_DIR};
    char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
    ASSERT_EQ(startDesktopProgram(3, argv, ProgramFacts{"test", ""}), -1);
}

// A session changes each option in turn through the seam: it holds at once,
// its line is in the file at once, every line written before stays, and so
// do the player's own; a new start then has every change.
TEST(DesktopOptions, EachChangeIsWrittenAtOnceAndTheNextStartKeepsIt) {
    TempDir dir;
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.path.c_str());
    environment.set("LC_ALL", "de_DE.UTF-8");
    const std::string path = dir.file("steine/steine.cfg");
    ASSERT_TRUE(saveSettings(WindowSettings{}));
    const std::string own = "# my own note\nmy-own-key = kept\n";
    std::ofstream(path, std::ios::app) << own;

    startProgram();
    PlayerOptions expected = platformOptions();
    EXPECT_TRUE(expected.windowOptions);
    EXPECT_EQ(expected.language, Language::German);
    EXPECT_EQ(fileText(path).find("\nlanguage"), std::string::npos);
    std::vector<std::string> lines;
    for (const OptionCase& option : optionCases()) {
        SCOPED_TRACE(option.name);
        option.change(expected);
        ASSERT_TRUE(platformChangeOptions(expected));
        EXPECT_TRUE(platformOptions() == expected);
        lines.push_back(std::string("\n") + option.line + "\n");
        const std::string text = fileText(path);
        for (const std::string& line : lines) EXPECT_NE(text.find(line), std::string::npos) << text;
        EXPECT_NE(text.find(own), std::string::npos) << text;
    }
    EXPECT_EQ(platformLanguage(), Language::English);
    EXPECT_FALSE(platformTargetFrameShown());
    EXPECT_TRUE(platformQuickWaits());
    EXPECT_TRUE(platformPlainCuts());
    EXPECT_EQ(platformSoundVolume(), 30);

    // A new start, the run's memory forgotten first: the file alone holds
    // the changes.
    sdlUseWindowSettings(WindowSettings{});
    usePlayAidOptions(PlayerOptions{});
    setFileLanguage(Language::German);
    startProgram();
    EXPECT_TRUE(platformOptions() == expected);
    EXPECT_EQ(platformLanguage(), Language::English);
}

// A language the system chose is never written by a change of another
// option; once the player picks one, it is.
TEST(DesktopOptions, OnlyAChosenLanguageIsTaken) {
    WindowSettings settings;
    PlayerOptions options;
    options.language = Language::English;
    options.soundOn = false;
    takeOptions(options, Language::English, settings);
    EXPECT_FALSE(settings.language);
    EXPECT_FALSE(settings.sound);
    takeOptions(options, Language::German, settings);
    EXPECT_EQ(settings.language, Language::English);
}

bool parse(std::vector<std::string> arguments, CommandLine& line, std::string& error) {
    arguments.insert(arguments.begin(), "steine");
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return parseCommandLine(static_cast<int>(arguments.size()), argv.data(), line, error);
}

TEST(DesktopOptions, TheCommandLineTakesEveryNewOptionAndRefusesOtherValues) {
    const struct {
        std::vector<std::string> arguments;
        std::function<bool(const CommandLine&)> taken;
    } taken[] = {
        {{"--transitions", "cut"}, [](const CommandLine& l) { return l.plainCuts == true; }},
        {{"--transitions", "dissolve"}, [](const CommandLine& l) { return l.plainCuts == false; }},
        {{"--intro-skip", "no"}, [](const CommandLine& l) { return l.introSkip == false; }},
        {{"--sound", "no"}, [](const CommandLine& l) { return l.sound == false; }},
        {{"--volume", "0"}, [](const CommandLine& l) { return l.volume == 0; }},
        {{"--volume", "100"}, [](const CommandLine& l) { return l.volume == 100; }},
        {{"--colour-marks", "yes"}, [](const CommandLine& l) { return l.colourMarks == true; }},
        {{"--take-back", "yes"}, [](const CommandLine& l) { return l.takeBack == true; }},
        {{"--solver-help", "yes"}, [](const CommandLine& l) { return l.solverHelp == true; }},
        {{"--quick", "yes", "--target-frame", "no"},
         [](const CommandLine& l) { return l.quick == true && l.targetFrame == false; }},
    };
    for (const auto& c : taken) {
        CommandLine line;
        std::string error;
        EXPECT_TRUE(parse(c.arguments, line, error)) << c.arguments[0] << ": " << error;
        EXPECT_TRUE(c.taken(line)) << c.arguments[0] << " " << c.arguments[1];
    }
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } refused[] = {
        {{"--transitions", "fade"}, "--transitions wants dissolve or cut, not 'fade'"},
        {{"--volume", "101"}, "--volume wants a whole number from 0 to 100, not '101'"},
        {{"--volume", "-1"}, "--volume wants a whole number from 0 to 100, not '-1'"},
        {{"--volume", "5x"}, "--volume wants a whole number from 0 to 100, not '5x'"},
        {{"--sound", "on"}, "--sound wants yes or no, not 'on'"},
        {{"--colour-marks", ""}, "--colour-marks wants yes or no, not ''"},
    };
    for (const auto& c : refused) {
        CommandLine line;
        std::string error;
        EXPECT_FALSE(parse(c.arguments, line, error)) << c.arguments[0];
        EXPECT_EQ(error, c.error);
    }
}

// A damaged value in the file keeps the default; the good lines still count.
TEST(DesktopOptions, ALineThatCannotBeTakenKeepsTheDefault) {
    TempDir dir;
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", dir.path.c_str());
    std::filesystem::create_directories(dir.file("steine"));
    std::ofstream(dir.file("steine/steine.cfg"))
        << "volume = 250\ntransitions = wipe\nsound = no\ntake-back = yes\n";
    const WindowSettings settings = loadSettings();
    EXPECT_EQ(settings.volume, 60);
    EXPECT_FALSE(settings.plainCuts);
    EXPECT_FALSE(settings.sound);
    EXPECT_TRUE(settings.takeBack);
}

}  // namespace
