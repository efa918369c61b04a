// The pointer on a scaled desktop (high DPI): the window's coordinates are
// fewer than its pixels, the picture lies in the pixels, and the pointer
// over the middle of a screen pixel still reads that pixel.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_scaling.h"

namespace {

TEST(PointerOnAScaledDesktop, EveryScreenPixelReadsItselfAtScaleFactorsOneAndTwo) {
    struct Case {
        int width, height;  // the window in the desktop's coordinates
        int factor;         // pixels per coordinate
        Scaling scaling;
    };
    // At 500 x 400 and factor 2, integer scaling fits three pixels a screen
    // pixel into the window's 1000 x 800 pixels, but only one into its
    // coordinates: a mapping that mixed the two would read far off.
    const Case cases[] = {
        {500, 400, 2, Scaling::Integer}, {480, 360, 2, Scaling::Sharp},
        {700, 380, 2, Scaling::Nearest}, {500, 400, 1, Scaling::Integer},
        {960, 720, 1, Scaling::Sharp},
    };
    for (const Case& c : cases) {
        WindowGeometry window;
        window.width = c.width;
        window.height = c.height;
        window.pixelWidth = c.width * c.factor;
        window.pixelHeight = c.height * c.factor;
        const TargetRect area = pictureArea(window.pixelWidth, window.pixelHeight, c.scaling);
        window.picture = SDL_Rect{area.x, area.y, area.width, area.height};
        int wrong = 0;
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                // The window point over the middle of the pixels that show (x, y).
                const int pixelX = area.x + (2 * x + 1) * area.width / (2 * ScreenWidth);
                const int pixelY = area.y + (2 * y + 1) * area.height / (2 * ScreenHeight);
                int readX = -1;
                int readY = -1;
                screenPixelAt(pixelX / c.factor, pixelY / c.factor, window, &readX, &readY);
                if (readX != x || readY != y) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << c.width << " x " << c.height << " at factor " << c.factor;

        // Beyond the picture: the nearest edge.
        int x = -1;
        int y = -1;
        screenPixelAt(-50, c.height + 50, window, &x, &y);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, ScreenHeight - 1);
    }
}

}  // namespace
