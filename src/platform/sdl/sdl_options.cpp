// The player's options in the window: the aids to play, the language and
// the window's own, changed at once and kept in the settings file.
#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_settings.h"
#include "platform/settings/play_aids.h"

// The scalings in the order of PictureScaling.
static_assert(static_cast<int>(Scaling::Sharp) == static_cast<int>(PictureScaling::Sharp));
static_assert(static_cast<int>(Scaling::Nearest) == static_cast<int>(PictureScaling::Nearest));
static_assert(static_cast<int>(Scaling::Integer) == static_cast<int>(PictureScaling::Integer));

PlayerOptions platformOptions() {
    return optionsOfSettings(sdlWindowSettings(), platformLanguage());
}

void platformKeepChoices(int stoneSet, int board) {
    // Written with the settings at the end of the run (platformKeepSettings).
    setChosenStoneSetAndBoard(stoneSet, board);
}

bool platformChangeOptions(const PlayerOptions& options) {
    WindowSettings settings = sdlWindowSettings();
    // Full screen is the window's to switch; it remembers the window's size.
    if (options.fullScreen != settings.fullscreen) {
        sdlToggleFullscreen();
        settings = sdlWindowSettings();
    }
    takeOptions(options, platformLanguage(), settings);
    sdlUseWindowSettings(settings);
    setFileLanguage(options.language);
    usePlayAidOptions(options);
    return platformKeepSettings();
}
