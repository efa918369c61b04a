#include "platform/sdl/sdl_program.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_command_line.h"
#include "platform/sdl/sdl_language.h"
#include "platform/sdl/sdl_settings.h"
#include "platform/settings/play_aids.h"

namespace {

// A variable that is set but empty counts as unset.
bool displayNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') return true;
    }
    return false;
}

// `text` has to end with its own newline, as none is added here. It is printed through "%s", so a
// percent sign in a directory name stays as it is.
void reportStartFailure(const std::string& text) {
    std::fprintf(stderr, "steine: %s", text.c_str());
    if (displayNamed()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Steine", text.c_str(), nullptr);
    }
}

void reportMissingData(const std::vector<std::string>& searched, bool given) {
    std::string text =
        "Steine cannot find its game data (the palette KLVPAL1.PAL and the font Z88.FNT).\n"
        "It looked in:\n";
    for (const std::string& dir : searched) text += "  " + dir + "\n";
    text += given ? "That is the directory given with --data-dir; name one that holds them.\n"
                  : "Name the directory that holds them with --data-dir DIR.\n";
    reportStartFailure(text);
}

}  // namespace

int startDesktopProgram(int argc, char** argv, const ProgramFacts& facts) {
    CommandLine line;
    std::string error;
    if (!parseCommandLine(argc, argv, line, error)) {
        std::fprintf(stderr, "steine: %s\nTry 'steine --help'.\n", error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("steine %s\n", facts.version);
        return 0;
    }

    // A write past the file-size limit (ulimit -f) fails and is reported
    // like a full disk, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Logging out hangs up: the game ends as when its window is closed.
    sdlEndOnHangUp();

    // A directory named on the command line is meant: it holds the data, or
    // the player hears that it does not, never other data in its place.
    const std::vector<std::string> searched = dataSearchPath(line.dataDir, facts.installedDataDir);
    const std::string data =
        line.dataDir.empty() ? findGameData(searched) : findGameData({searched.front()});
    if (data.empty()) {
        const bool given = !line.dataDir.empty();
        reportMissingData(given ? std::vector{searched.front()} : searched, given);
        return 1;
    }
    chooseFileDirectories(data);

    // The command line holds for this run, and is remembered with the rest.
    WindowSettings settings = loadSettings();
    if (line.fullscreen) settings.fullscreen = *line.fullscreen;
    if (line.scale > 0) {
        settings.width = line.scale * ScreenWidth;
        settings.height = line.scale * ScreenWidth * 3 / 4;
    }
    if (line.scaling) settings.scaling = *line.scaling;
    if (line.language) settings.language = *line.language;
    if (line.screenshotScale) settings.screenshotScale = *line.screenshotScale;
    if (line.targetFrame) settings.targetFrame = *line.targetFrame;
    if (line.quick) settings.quick = *line.quick;
    if (line.plainCuts) settings.plainCuts = *line.plainCuts;
    if (line.introSkip) settings.introSkip = *line.introSkip;
    if (line.sound) settings.sound = *line.sound;
    if (line.volume) settings.volume = *line.volume;
    if (line.colourMarks) settings.colourMarks = *line.colourMarks;
    if (line.takeBack) settings.takeBack = *line.takeBack;
    if (line.solverHelp) settings.solverHelp = *line.solverHelp;
    setFileLanguage(settings.language ? *settings.language : localeLanguage(environmentLocale()));
    usePlayAidOptions(optionsOfSettings(settings, platformLanguage()));
    setChosenStoneSetAndBoard(settings.stoneSet, settings.board);
    sdlUseWindowSettings(settings);
    sdlStartSound();
    return -1;
}

void reportDamagedData(const std::vector<std::string>& files) {
    std::string text = "Steine's game data in " + dataDirectory() + " is not whole:\n";
    for (const std::string& file : files) text += "  " + file + "\n";
    text +=
        "Generate or install the game data again (or name another directory with "
        "--data-dir DIR).\n";
    reportStartFailure(text);
}

namespace {

// The settings to keep: the window's, with the sound as the key M left it
// and the stone set and board the game chose during the run.
WindowSettings settingsToKeep() {
    WindowSettings settings = sdlWindowSettings();
    settings.sound = platformSoundOn();
    settings.stoneSet = platformChosenStoneSet();
    settings.board = platformChosenBoard();
    return settings;
}

}  // namespace

bool platformKeepSettings() {
    // The settings file is read, changed and written while no other copy
    // of the game writes it.
    platformBeginFileUpdate();
    const bool kept = saveSettings(settingsToKeep());
    const int cause = errno;
    platformEndFileUpdate();
    if (kept) return true;
    noteWriteProblem(cause);
    return false;
}

bool storeUserFile(const char*, bool) {
    return true;  // the files are on a disk
}

bool platformPlayerFilesKept() {
    return true;  // a write that fails is told as it fails
}

bool platformPlaysElsewhere() {
    return false;  // two windows share the files under the user directory's lock
}

void platformTakeOverPlay() {}

void finishDesktopProgram() {
    sdlStopSound();
    platformBeginFileUpdate();
    (void)saveSettings(settingsToKeep());
    platformEndFileUpdate();
}
