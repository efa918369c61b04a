// Presenting the screen: the scaling of the 320 x 200 screen into a target's
// 32-bit pixels (picture, bars, the pixel under each target pixel's middle),
// updates of only the changed part, and what the X server really shows in
// the window afterwards.
#include <SDL.h>
#include <gtest/gtest.h>

// After the test framework: the X11 headers define macros that clash with it.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_scaling.h"

namespace {

struct Size {
    int width;
    int height;
};

// Exactly 4:3 at three scales, wider (bars left and right), taller (bars
// above and below), and sizes that are no whole multiple of the screen.
const Size Sizes[] = {{320, 240}, {960, 720}, {1280, 960}, {640, 400},
                      {400, 500}, {333, 250}, {1279, 1023}};

// The screen pixel under the middle of target pixel (x, y), or false in a bar:
// the same rule by which the pointer is read.
bool screenPixelAt(const Size& size, int x, int y, int* sx, int* sy) {
    SDL_Rect picture = pictureRect(size.width, size.height);
    if (x < picture.x || x >= picture.x + picture.w || y < picture.y || y >= picture.y + picture.h)
        return false;
    *sx = (2 * (x - picture.x) + 1) * ScreenWidth / (2 * picture.w);
    *sy = (2 * (y - picture.y) + 1) * ScreenHeight / (2 * picture.h);
    return true;
}

std::vector<uint8_t> patternScreen(unsigned seed) {
    std::vector<uint8_t> screen(ScreenBytes);
    std::mt19937 random(seed);
    for (uint8_t& pixel : screen) pixel = static_cast<uint8_t>(random());
    return screen;
}

std::vector<uint32_t> testColours() {
    std::vector<uint32_t> colours(256);
    for (int i = 0; i < 256; ++i) colours[i] = 0x01000000u * static_cast<uint32_t>(i) + 0x00ABCDu;
    return colours;
}

constexpr uint32_t Bar = 0xDEADBEEF;

// Every target pixel: the colour of the screen pixel under it, or the bar.
void expectTargetShows(const std::vector<uint32_t>& target, int pitch, const Size& size,
                       const std::vector<uint8_t>& screen, const std::vector<uint32_t>& colours) {
    int wrong = 0;
    for (int y = 0; y < size.height && wrong < 5; ++y) {
        for (int x = 0; x < size.width && wrong < 5; ++x) {
            int sx = 0;
            int sy = 0;
            uint32_t expected =
                screenPixelAt(size, x, y, &sx, &sy) ? colours[screen[sy * ScreenWidth + sx]] : Bar;
            uint32_t got = target[static_cast<size_t>(y) * pitch + x];
            if (got != expected) {
                ++wrong;
                ADD_FAILURE() << "target " << x << "," << y << ": " << std::hex << got
                              << " instead of " << expected;
            }
        }
    }
}

TEST(Scaling, EveryTargetPixelShowsTheScreenPixelUnderItsMiddleOrTheBar) {
    const std::vector<uint8_t> screen = patternScreen(1);
    const std::vector<uint32_t> colours = testColours();
    for (const Size& size : Sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const int pitch = size.width + 7;  // rows of the target may be longer
        std::vector<uint32_t> target(static_cast<size_t>(pitch) * size.height, 0);
        ScaleMap map;
        setUpScaleMap(map, size.width, size.height);
        fillBars(map, Bar, target.data(), pitch);
        TargetRect drawn =
            scaleRect(screen.data(), colours.data(), map, WholeScreen, target.data(), pitch);
        SDL_Rect picture = pictureRect(size.width, size.height);
        EXPECT_EQ(drawn.x, picture.x);
        EXPECT_EQ(drawn.y, picture.y);
        EXPECT_EQ(drawn.width, picture.w);
        EXPECT_EQ(drawn.height, picture.h);
        expectTargetShows(target, pitch, size, screen, colours);
    }
}

TEST(Scaling, ChangedRectIsTheBoundingBoxOfTheDifferences) {
    const std::vector<uint8_t> before = patternScreen(2);
    struct Case {
        std::vector<std::pair<int, int>> pixels;
        ScreenRect expected;
    };
    const Case cases[] = {
        {{}, {0, 0, 0, 0}},
        {{{0, 0}}, {0, 0, 1, 1}},
        {{{319, 199}}, {319, 199, 320, 200}},
        {{{7, 3}, {8, 3}}, {7, 3, 9, 4}},  // across an eight-byte boundary
        {{{300, 10}, {20, 150}}, {20, 10, 301, 151}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> after = before;
        for (auto [x, y] : c.pixels) after[y * ScreenWidth + x] ^= 0x55;
        ScreenRect got = changedRect(after.data(), before.data());
        bool empty = c.expected.left >= c.expected.right;
        if (empty) {
            EXPECT_GE(got.left, got.right);
            continue;
        }
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.top, c.expected.top);
        EXPECT_EQ(got.right, c.expected.right);
        EXPECT_EQ(got.bottom, c.expected.bottom);
    }
}

// Frames as play draws them (a stone moving over a still picture, now and
// then a single pixel at an edge): updating only the changed part of the
// last target always gives the same target as drawing it whole.
TEST(Scaling, UpdatingTheChangedPartEqualsDrawingTheWholeScreen) {
    const std::vector<uint32_t> colours = testColours();
    std::mt19937 random(3);
    for (const Size& size : {Sizes[1], Sizes[4], Sizes[5]}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ScaleMap map;
        setUpScaleMap(map, size.width, size.height);
        std::vector<uint32_t> target(static_cast<size_t>(size.width) * size.height, 0);
        std::vector<uint8_t> picture = patternScreen(4);
        std::vector<uint8_t> presented = picture;
        fillBars(map, Bar, target.data(), size.width);
        scaleRect(presented.data(), colours.data(), map, WholeScreen, target.data(), size.width);
        for (int frame = 0; frame < 40; ++frame) {
            std::vector<uint8_t> screen = picture;
            int x = static_cast<int>(random() % 296);
            int y = static_cast<int>(random() % 176);
            for (int row = 0; row < 25; ++row) std::memset(&screen[(y + row) * 320 + x], 9, 25);
            if (frame % 5 == 0) screen[frame % 2 == 0 ? 0 : ScreenBytes - 1] ^= 1;
            ScreenRect changed = changedRect(screen.data(), presented.data());
            scaleRect(screen.data(), colours.data(), map, changed, target.data(), size.width);
            presented = screen;
            expectTargetShows(target, size.width, size, screen, colours);
            if (HasFailure()) return;
        }
    }
}

// ---- the real window -----------------------------------------------------------

// What the X server shows in the window, read back with XGetImage (loaded at
// run time, so that the test needs no X library of its own at link time).
class ShownWindow : public testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no X display";
        platformSetQuitHandler(nullptr);
        platformSetVideoMode(VideoModeGraphics);
        ASSERT_NE(sdlWindow(), nullptr);
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(sdlWindow(), &info));
        if (info.subsystem != SDL_SYSWM_X11) GTEST_SKIP() << "not X11";
        // Loaded once and kept: SDL loads and unloads the same library with
        // the video subsystem, and it must never be unloaded under it.
        static void* Library = SDL_LoadObject("libX11.so.6");
        ASSERT_NE(Library, nullptr);
        getImage = reinterpret_cast<GetImage>(SDL_LoadFunction(Library, "XGetImage"));
        getGeometry = reinterpret_cast<GetGeometry>(SDL_LoadFunction(Library, "XGetGeometry"));
        ASSERT_NE(getImage, nullptr);
        ASSERT_NE(getGeometry, nullptr);
        platformDelay(100);
    }

    void TearDown() override { platformSetVideoMode(VideoModeText); }

    // Presents what is pending (the next frame is always free after a delay).
    static void present() {
        platformDelay(20);
        platformWaitRetrace();
    }

    void resize(int width, int height) {
        SDL_SetWindowSize(sdlWindow(), width, height);
        for (int i = 0; i < 100; ++i) {
            int w = 0;
            int h = 0;
            platformDelay(10);
            SDL_GetWindowSize(sdlWindow(), &w, &h);
            if (w == width && h == height) break;
        }
        waitForServerSize();
        present();
    }

    // Whether the window shows white (true) or black (false) at the middle
    // of screen pixel (x, y); fails on anything else.
    bool whiteAt(int x, int y) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow(), &width, &height);
        SDL_Rect picture = pictureRect(width, height);
        int wx = picture.x + (2 * x + 1) * picture.w / (2 * ScreenWidth);
        int wy = picture.y + (2 * y + 1) * picture.h / (2 * ScreenHeight);
        XImage* image =
            getImage(info.info.x11.display, info.info.x11.window, wx, wy, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            ADD_FAILURE() << "no image";
            return false;
        }
        const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
        const unsigned long value = XGetPixel(image, 0, 0) & mask;
        XDestroyImage(image);
        EXPECT_TRUE(value == mask || value == 0) << std::hex << value;
        return value == mask;
    }

    // An 8-bit component in the bits of `mask` (the display's visual; a
    // display of fewer bits keeps the component's high bits).
    static unsigned long inVisual(unsigned long mask, unsigned component) {
        int shift = 0;
        while (((mask >> shift) & 1) == 0) ++shift;
        int bits = 0;
        while (((mask >> (shift + bits)) & 1) != 0) ++bits;
        return static_cast<unsigned long>(component >> (8 - bits)) << shift;
    }

    // Every window pixel against the screen through the palette, 8-bit
    // components as 6-bit ones times 255 / 63; black in the bars.
    void expectWindowShows(const uint8_t* palette) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow(), &width, &height);
        XImage* image = getImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height,
                                 AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        const Size size{width, height};
        const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
        int wrong = 0;
        for (int y = 0; y < height && wrong < 5; ++y) {
            for (int x = 0; x < width && wrong < 5; ++x) {
                unsigned long expected = 0;
                int sx = 0;
                int sy = 0;
                if (screenPixelAt(size, x, y, &sx, &sy)) {
                    const uint8_t* rgb = palette + 3 * platformScreen()[sy * ScreenWidth + sx];
                    expected = inVisual(image->red_mask, rgb[0] * 255u / 63) |
                               inVisual(image->green_mask, rgb[1] * 255u / 63) |
                               inVisual(image->blue_mask, rgb[2] * 255u / 63);
                }
                unsigned long got = XGetPixel(image, x, y) & mask;
                if (got != expected) {
                    ++wrong;
                    ADD_FAILURE() << "window pixel " << x << "," << y << " of " << width << " x "
                                  << height << ": " << std::hex << got << " instead of "
                                  << expected;
                }
            }
        }
        XDestroyImage(image);
    }

    // Waits until the X window has the size the window reports (the server
    // may take a moment after a resize or a switch to fullscreen).
    void waitForServerSize() {
        for (int i = 0; i < 100; ++i) {
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(sdlWindow(), &width, &height);
            ::Window root = 0;
            int x = 0;
            int y = 0;
            unsigned w = 0;
            unsigned h = 0;
            unsigned border = 0;
            unsigned depth = 0;
            getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border,
                        &depth);
            if (static_cast<int>(w) == width && static_cast<int>(h) == height) return;
            platformDelay(10);
        }
        ADD_FAILURE() << "the X window never took the window's size";
    }

    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long,
                                 int);
    using GetGeometry = int (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*,
                                unsigned*, unsigned*);
    SDL_SysWMinfo info{};
    GetImage getImage = nullptr;
    GetGeometry getGeometry = nullptr;
};

TEST_F(ShownWindow, ShowsTheScreenThroughThePaletteAfterWholeAndPartialPresents) {
    uint8_t palette[768];
    for (int i = 0; i < 255; ++i) {
        palette[3 * i] = static_cast<uint8_t>(i % 64);
        palette[3 * i + 1] = static_cast<uint8_t>((i * 7) % 64);
        palette[3 * i + 2] = static_cast<uint8_t>((i * 13) % 64);
    }
    palette[765] = palette[766] = palette[767] = 0;  // entry 255 stays black
    platformSetPalette(palette, 255);
    std::vector<uint8_t> picture = patternScreen(5);
    std::memcpy(platformScreen(), picture.data(), ScreenBytes);
    present();
    expectWindowShows(palette);

    // A stone moves: only its part is sent.
    for (int step = 0; step < 3; ++step) {
        std::memcpy(platformScreen(), picture.data(), ScreenBytes);
        for (int row = 0; row < 25; ++row) {
            std::memset(platformScreen() + (40 + 30 * step + row) * ScreenWidth + 60 + 70 * step,
                        200, 25);
        }
        platformScreen()[ScreenBytes - 1] = static_cast<uint8_t>(step);
        present();
        expectWindowShows(palette);
    }

    // Bars on the sides, then above and below; a new palette.
    resize(800, 450);
    expectWindowShows(palette);
    resize(500, 620);
    for (int i = 0; i < 255 * 3; ++i) palette[i] = static_cast<uint8_t>(63 - palette[i]);
    platformSetPalette(palette, 255);
    present();
    expectWindowShows(palette);
}

// A loop that reads the pointer, draws a block there and reads the buttons,
// as play draws the floating stone. When the pointer moves while a frame
// is waiting to be shown and the display's frame is free, the frame shown
// next is not the waiting one but one drawn from the new position, and it
// is shown at once.
TEST_F(ShownWindow, APointerMovementIsOnTheScreenAtTheNextPresent) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    uint8_t palette[768] = {};
    palette[3] = palette[4] = palette[5] = 63;  // colour 1 white
    platformSetPalette(palette, 255);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdlWindow(), &width, &height);
    SDL_Rect picture = pictureRect(width, height);
    constexpr int Block = 12;
    int16_t x640 = 0;
    int16_t y = 0;
    int16_t buttons = 0;
    int drawnX = 0;
    int drawnY = 0;
    auto readPosition = [&] { platformMouseRead(&x640, &y, &buttons); };
    auto readButtons = [&] { platformMouseRead(&x640, &y, &buttons); };
    auto draw = [&](uint8_t ticker) {
        drawnX = std::min(x640 / 2, ScreenWidth - Block);
        drawnY = std::min<int>(y, ScreenHeight - Block);
        std::memset(platformScreen(), 0, ScreenBytes);
        for (int row = 0; row < Block; ++row) {
            std::memset(platformScreen() + (drawnY + row) * ScreenWidth + drawnX, 1, Block);
        }
        platformScreen()[ScreenBytes - 1] = ticker;  // a frame always waits to be shown
    };
    const std::string window = std::to_string(static_cast<unsigned long>(info.info.x11.window));
    const struct {
        int x, y;
    } targets[] = {{40, 30}, {250, 150}, {100, 170}, {101, 171}, {300, 10}};
    uint8_t ticker = 2;
    for (const auto& target : targets) {
        SCOPED_TRACE(std::to_string(target.x) + "," + std::to_string(target.y));
        for (int pass = 0; pass < 2; ++pass) {
            readPosition();
            draw(++ticker);
            readButtons();
        }
        const int oldX = drawnX;
        const int oldY = drawnY;
        // A frame drawn from the old position waits; the display's next frame
        // begins while nothing polls.
        readPosition();
        draw(++ticker);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        int wx = picture.x + (2 * target.x + 1) * picture.w / (2 * ScreenWidth);
        int wy = picture.y + (2 * target.y + 1) * picture.h / (2 * ScreenHeight);
        ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " " + std::to_string(wx) +
                               " " + std::to_string(wy))
                                  .c_str()),
                  0);
        // The motion is queued for this program now.
        const uint64_t presents = sdlPresentedFrames();
        const auto moved = std::chrono::steady_clock::now();
        auto presented = [&] { return sdlPresentedFrames() != presents; };
        auto late = [&] {
            return std::chrono::steady_clock::now() - moved > std::chrono::seconds(1);
        };
        for (;;) {
            readButtons();
            if (presented() || late()) break;
            readPosition();
            if (presented() || late()) break;
            draw(++ticker);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - moved).count();
        EXPECT_LT(seconds, 1.0 / 70) << "the move waited for more than one frame";
        EXPECT_EQ(drawnX, target.x);
        EXPECT_EQ(drawnY, target.y);
        EXPECT_TRUE(whiteAt(target.x + Block / 2, target.y + Block / 2))
            << "the frame shown is the one drawn from the new position";
        if (std::abs(oldX - target.x) > Block || std::abs(oldY - target.y) > Block) {
            EXPECT_FALSE(whiteAt(oldX + Block / 2, oldY + Block / 2)) << "the old place is clear";
        }
    }
}

}  // namespace
