// The window on a scaled desktop, where a window has more pixels than
// coordinates: run by tests/e2e/scaled_desktop.sh inside a compositor at
// scale factor 2 (STEINE_SCALED_DESKTOP names the factor), skipped
// elsewhere. The window keeps its size in the desktop's coordinates, the
// picture is drawn into every one of its pixels, the pointer reads the
// screen pixel under it, and a screenshot at the window's scale has the
// picture's pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_screenshots.h"
#include "support/temp_dir.h"
#include "window/real_window.h"

namespace {

class ScaledDesktop : public testing::Test {
protected:
    void SetUp() override {
        const char* factor = std::getenv("STEINE_SCALED_DESKTOP");
        if (factor == nullptr || std::atoi(factor) < 2) {
            GTEST_SKIP() << "not on a scaled desktop (tests/e2e/scaled_desktop.sh makes one)";
        }
        Factor = std::atoi(factor);
        setenv("XDG_CONFIG_HOME", dir.path.c_str(), 1);  // no user-dirs.dirs: shots go to dir
        setFileDirectories(dir.path, dir.path);
        setQuitHandler(nullptr);
    }

    void open(Scaling scaling) {
        WindowSettings settings;
        settings.width = 640;
        settings.height = 480;
        settings.scaling = scaling;
        settings.screenshotScale = ScreenshotAtWindowScale;
        sdlUseWindowSettings(settings);
        platformSetVideoMode(VideoModeGraphics);
        ASSERT_NE(sdlWindow(), nullptr);
        resetMouse();
        // A picture to show, and time for the window to learn its scale.
        std::memset(platformScreen(), 7, ScreenBytes);
        for (int i = 0; i < 20; ++i) waitForRetrace();
    }

    void TearDown() override { platformSetVideoMode(VideoModeText); }

    int Factor = 1;
    TempDir dir;
};

// The width and height of a PNG file, from its header.
void pngSize(const std::string& path, int* width, int* height) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    auto at = [&](int offset) {
        return header[offset] << 24 | header[offset + 1] << 16 | header[offset + 2] << 8 |
               header[offset + 3];
    };
    *width = at(16);
    *height = at(20);
}

TEST_F(ScaledDesktop, DrawsEveryPixelAndThePointerReadsThePixelUnderIt) {
    for (Scaling scaling : {Scaling::Sharp, Scaling::Integer}) {
        SCOPED_TRACE(scalingName(scaling));
        open(scaling);
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow(), &width, &height);
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        int drawnWidth = 0;
        int drawnHeight = 0;
        sdlDrawnSize(&drawnWidth, &drawnHeight);
        EXPECT_EQ(drawnWidth, 640 * Factor);
        EXPECT_EQ(drawnHeight, 480 * Factor);

        // The picture lies in the pixels; the pointer moves in coordinates.
        const TargetRect area = pictureArea(drawnWidth, drawnHeight, scaling);
        for (const std::pair<int, int>& pixel :
             {std::pair{0, 0}, {319, 199}, {160, 100}, {17, 183}}) {
            const int x = pixel.first;
            const int y = pixel.second;
            SDL_Event event{};
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = SDL_GetWindowID(sdlWindow());
            event.motion.x = (area.x + (2 * x + 1) * area.width / (2 * ScreenWidth)) / Factor;
            event.motion.y = (area.y + (2 * y + 1) * area.height / (2 * ScreenHeight)) / Factor;
            SDL_PushEvent(&event);
            Reading reading;
            EXPECT_TRUE(readUntil([&](const Reading& r) { return r.x == x && r.y == y; }, &reading))
                << "pixel (" << x << ", " << y << ") read as (" << reading.x << ", " << reading.y
                << ")";
        }

        // F12 at the window's scale: the picture as many pixels as it has.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
            if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
        }
        ASSERT_TRUE(sdlSaveScreenshot());
        int shotWidth = 0;
        int shotHeight = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
            if (entry.path().extension() == ".png") {
                pngSize(entry.path().string(), &shotWidth, &shotHeight);
            }
        }
        EXPECT_EQ(shotWidth, area.width);
        EXPECT_EQ(shotHeight, area.height);
        platformSetVideoMode(VideoModeText);
    }
}

}  // namespace
