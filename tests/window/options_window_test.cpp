// The window's options changed while the game runs: full screen and the
// scaling hold at once, on the window itself, and the settings file holds
// them at once too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "desktop/environment.h"
#include "platform/sdl/sdl_settings.h"
#include "window/real_window.h"

namespace {

// Reads the file anew on each call, so a check sees what is on disk at that moment. A file that
// can't be opened gives an empty string, in which no setting is found.
std::string settingsText(const TempDir& dir) {
    std::ifstream file(dir.file("steine/steine.cfg"), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string windowSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    return std::to_string(width) + "x" + std::to_string(height);
}

TEST_F(RealWindow, TheWindowsOptionsHoldAtOnceAndAreWrittenAtOnce) {
    // Declared before the environment that points into it, so it is destroyed after it.
    TempDir config;
    ScopedEnvironment environment;
    environment.set("XDG_CONFIG_HOME", config.path.c_str());
    const std::string windowed = windowSize();
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);

    // One copy carries through the test: each change sets one field and keeps those set before.
    PlayerOptions options = platformOptions();
    ASSERT_TRUE(options.windowOptions);
    options.fullScreen = true;
    ASSERT_TRUE(platformChangeOptions(options));
    // The display may resize the window only after the call has returned.
    pauseFor(100);
    EXPECT_EQ(windowSize(), std::to_string(display.w) + "x" + std::to_string(display.h));
    EXPECT_TRUE(platformOptions().fullScreen);
    // The newlines on both sides make this match a whole line, not part of a longer one.
    EXPECT_NE(settingsText(config).find("\nfullscreen = yes\n"), std::string::npos);

    // Whole factors only: the picture is a whole multiple of 320 x 200 wide.
    options.scaling = PictureScaling::Integer;
    // Still full screen here: a display of 1920 x 1080 gives a picture 1280 wide, 4 x 320,
    // remainder 0.
    ASSERT_TRUE(platformChangeOptions(options));
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    EXPECT_EQ(pictureRect(width, height).w % ScreenWidth, 0);
    EXPECT_EQ(platformOptions().scaling, PictureScaling::Integer);
    EXPECT_NE(settingsText(config).find("\nscaling = integer\n"), std::string::npos);

    options.fullScreen = false;
    ASSERT_TRUE(platformChangeOptions(options));
    pauseFor(100);
    EXPECT_EQ(windowSize(), windowed);
    EXPECT_FALSE(platformOptions().fullScreen);
    const std::string text = settingsText(config);
    EXPECT_NE(text.find("\nfullscreen = no\n"), std::string::npos) << text;
    // The width written is the windowed one, not the display's: "960x720" is cut at the x to
    // "960".
    EXPECT_NE(text.find("\nwidth = " + windowed.substr(0, windowed.find('x')) + "\n"),
              std::string::npos)
        << text;
}

}  // namespace
