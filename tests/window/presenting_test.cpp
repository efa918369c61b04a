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
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "input/events.h"
#include "input/mouse.h"
#include "input/waits.h"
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
// the same rule by which the pointer is read, and what nearest and integer
// scaling show there.
bool screenPixelAt(const Size& size, Scaling scaling, int x, int y, int* sx, int* sy) {
    const TargetRect area = pictureArea(size.width, size.height, scaling);
    const SDL_Rect picture{area.x, area.y, area.width, area.height};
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
                       Scaling scaling, const std::vector<uint8_t>& screen,
                       const std::vector<uint32_t>& colours) {
    int wrong = 0;
    for (int y = 0; y < size.height && wrong < 5; ++y) {
        for (int x = 0; x < size.width && wrong < 5; ++x) {
            int sx = 0;
            int sy = 0;
            uint32_t expected = screenPixelAt(size, scaling, x, y, &sx, &sy)
                                    ? colours[screen[sy * ScreenWidth + sx]]
                                    : Bar;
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
    for (Scaling scaling : {Scaling::Nearest, Scaling::Integer}) {
        for (const Size& size : Sizes) {
            SCOPED_TRACE(std::string(scalingName(scaling)) + " " + std::to_string(size.width) +
                         " x " + std::to_string(size.height));
            const int pitch = size.width + 7;  // rows of the target may be longer
            std::vector<uint32_t> target(static_cast<size_t>(pitch) * size.height, 0);
            ScaleMap map;
            setUpScaleMap(map, size.width, size.height, scaling);
            fillBars(map, Bar, target.data(), pitch);
            TargetRect drawn =
                scaleRect(screen.data(), colours.data(), map, WholeScreen, target.data(), pitch);
            const TargetRect picture = pictureArea(size.width, size.height, scaling);
            EXPECT_EQ(drawn.x, picture.x);
            EXPECT_EQ(drawn.y, picture.y);
            EXPECT_EQ(drawn.width, picture.width);
            EXPECT_EQ(drawn.height, picture.height);
            expectTargetShows(target, pitch, size, scaling, screen, colours);
        }
    }
}

// Integer scaling: the largest whole factors that fit, their ratio as close
// to 4:3 as they allow, centred.
TEST(Scaling, IntegerScalingTakesTheLargestWholeFactorsThatFit) {
    const struct {
        Size size;
        TargetRect picture;
    } cases[] = {
        {{1920, 1080}, {320, 40, 1280, 1000}},  // 4 x 5
        {{1280, 1024}, {0, 12, 1280, 1000}},    // 4 x 5
        {{960, 720}, {0, 60, 960, 600}},        // 3 x 4 would need 800 rows: 3 x 3
        {{1920, 400}, {640, 0, 640, 400}},      // 2 rows: 2 x 2, not 6 x 2
        {{1000, 1500}, {20, 350, 960, 800}},    // 3 x 4
        {{960, 800}, {0, 0, 960, 800}},         // 3 x 4
        {{1600, 1200}, {0, 0, 1600, 1200}},     // 5 x 6: exactly 4:3
        {{320, 240}, {0, 20, 320, 200}},        // 1 x 1
    };
    for (const auto& c : cases) {
        const TargetRect got = pictureArea(c.size.width, c.size.height, Scaling::Integer);
        EXPECT_EQ(got.x, c.picture.x) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(got.y, c.picture.y) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(got.width, c.picture.width) << c.size.width << " x " << c.size.height;
        EXPECT_EQ(got.height, c.picture.height) << c.size.width << " x " << c.size.height;
    }
}

// A page of one-pixel squares: pixel (x, y) white (colour 1) when x + y is
// odd, black (colour 0) otherwise.
std::vector<uint8_t> checkerboard() {
    std::vector<uint8_t> screen(ScreenBytes);
    for (int i = 0; i < ScreenBytes; ++i) screen[i] = static_cast<uint8_t>((i % 320 + i / 320) % 2);
    return screen;
}

// What each screen line (row or column) weighs in a line of target pixels
// across a one-pixel checkerboard, in target pixels, from how white each
// target pixel is (0..1). A target pixel is white as far as it covers a
// white screen line (the odd ones, along the checkerboard's first column or
// row), so what it shows of screen line r is its whiteness when r is odd
// and the rest when r is even; summed over the target pixels that reach r.
std::vector<double> lineWeights(const std::vector<double>& whiteness, int screenLines) {
    const int64_t along = static_cast<int64_t>(whiteness.size());
    std::vector<double> weights(static_cast<size_t>(screenLines), 0);
    for (int line = 0; line < screenLines; ++line) {
        const int64_t first = line * along / screenLines;
        const int64_t end = ((line + 1) * along + screenLines - 1) / screenLines;
        for (int64_t d = first; d < end; ++d) {
            const double white = whiteness[static_cast<size_t>(d)];
            weights[static_cast<size_t>(line)] += line % 2 == 1 ? white : 1 - white;
        }
    }
    return weights;
}

// Every screen row weighs picture height / 200 target rows, every column
// picture width / 320 target columns; returns the lines that do not.
std::string unevenLines(const std::vector<double>& weights, double expected) {
    std::string uneven;
    for (size_t line = 0; line < weights.size(); ++line) {
        if (std::abs(weights[line] - expected) > 0.01) {
            uneven += std::to_string(line) + ": " + std::to_string(weights[line]) + "; ";
        }
    }
    return uneven;
}

constexpr uint32_t Black = 0xFF000000u;
constexpr uint32_t White = 0xFFFFFFFFu;

TEST(Scaling, SharpScalingGivesEveryRowAndColumnTheSameWeight) {
    const std::vector<uint8_t> screen = checkerboard();
    std::vector<uint32_t> colours(256, Black);
    colours[1] = White;
    // 960 x 720: rows 3.6 target rows high; 1920 x 1080 full-screen: 5.4
    // high, 4.5 wide; 1280 x 1024: 4 wide, 4.8 high; and a small odd size.
    for (const Size& size : {Size{960, 720}, Size{1920, 1080}, Size{1280, 1024}, Size{333, 250}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        std::vector<uint32_t> target(static_cast<size_t>(size.width) * size.height, 0);
        ScaleMap map;
        setUpScaleMap(map, size.width, size.height, Scaling::Sharp);
        scaleRect(screen.data(), colours.data(), map, WholeScreen, target.data(), size.width);
        const TargetRect picture = pictureArea(size.width, size.height, Scaling::Sharp);
        auto whiteness = [&](int x, int y) {
            return (target[static_cast<size_t>(y) * size.width + x] & 0xFF) / 255.0;
        };
        // Down the picture's first target column (all of screen column 0)
        // and across its first row (all of screen row 0).
        std::vector<double> down;
        for (int y = 0; y < picture.height; ++y)
            down.push_back(whiteness(picture.x, picture.y + y));
        std::vector<double> across;
        for (int x = 0; x < picture.width; ++x)
            across.push_back(whiteness(picture.x + x, picture.y));
        EXPECT_EQ(unevenLines(lineWeights(down, ScreenHeight), picture.height / 200.0), "")
            << "rows";
        EXPECT_EQ(unevenLines(lineWeights(across, ScreenWidth), picture.width / 320.0), "")
            << "columns";
        // Only a target row or column that straddles two screen lines is
        // blended: everywhere else the pixels are black or white.
        int blended = 0;
        for (double white : down) blended += white != 0 && white != 1 ? 1 : 0;
        EXPECT_LE(blended, ScreenHeight);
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
    for (Scaling scaling : {Scaling::Nearest, Scaling::Sharp, Scaling::Integer}) {
        for (const Size& size : {Sizes[1], Sizes[4], Sizes[5], Size{1920, 1080}}) {
            SCOPED_TRACE(std::string(scalingName(scaling)) + " " + std::to_string(size.width) +
                         " x " + std::to_string(size.height));
            ScaleMap map;
            setUpScaleMap(map, size.width, size.height, scaling);
            const size_t pixels = static_cast<size_t>(size.width) * size.height;
            std::vector<uint32_t> target(pixels, 0);
            std::vector<uint32_t> whole(pixels, 0);
            std::vector<uint8_t> picture = patternScreen(4);
            std::vector<uint8_t> presented = picture;
            fillBars(map, Bar, target.data(), size.width);
            fillBars(map, Bar, whole.data(), size.width);
            scaleRect(presented.data(), colours.data(), map, WholeScreen, target.data(),
                      size.width);
            for (int frame = 0; frame < 20; ++frame) {
                std::vector<uint8_t> screen = picture;
                int x = static_cast<int>(random() % 296);
                int y = static_cast<int>(random() % 176);
                for (int row = 0; row < 25; ++row) {
                    std::memset(&screen[(y + row) * 320 + x], 9, 25);
                }
                if (frame % 5 == 0) screen[frame % 2 == 0 ? 0 : ScreenBytes - 1] ^= 1;
                ScreenRect changed = changedRect(screen.data(), presented.data());
                scaleRect(screen.data(), colours.data(), map, changed, target.data(), size.width);
                presented = screen;
                scaleRect(screen.data(), colours.data(), map, WholeScreen, whole.data(),
                          size.width);
                const size_t differ = static_cast<size_t>(
                    std::mismatch(target.begin(), target.end(), whole.begin()).first -
                    target.begin());
                ASSERT_EQ(differ, pixels) << "first wrong pixel " << differ % size.width << ","
                                          << differ / size.width << " in frame " << frame;
            }
        }
    }
}

// Sharp scaling's pixels, pinned: the hash of the target pixels for window
// sizes at factors below and above 4 and 5, not whole, wider, taller and
// narrower than the screen, each for the whole screen and for parts of it
// (the edges, a stone, a band), from a screen and palette of random bytes.
TEST(Scaling, SharpScalingKeepsItsPixels) {
    const Size sizes[] = {{320, 240},   {640, 480},   {960, 720},   {1280, 960},
                          {1280, 1024}, {1920, 1080}, {1279, 1023}, {333, 250},
                          {2560, 1440}, {256, 192},   {400, 500}};
    const ScreenRect parts[] = {
        WholeScreen, {100, 73, 132, 100}, {0, 0, 1, 1}, {319, 199, 320, 200}, {17, 5, 303, 31}};
    const std::vector<uint8_t> screen = patternScreen(5);
    std::vector<uint32_t> colours(256);
    std::mt19937 random(8);
    for (uint32_t& colour : colours) colour = static_cast<uint32_t>(random());
    const uint64_t expected[std::size(sizes)][std::size(parts)] = {
        {0x8293638b75bc041fu, 0xa18eda549d5e64e7u, 0x348b160daaca2395u, 0x8462d79cb2cc47e6u,
         0x899945b60acffd03u},
        {0x079d07cc0ab6d821u, 0xec989ec5cdacec6du, 0x0b206bc4aa6535f1u, 0xcc3acd612a1dd955u,
         0xdbf0d5cc796cb6a5u},
        {0x7a0283b70986f74fu, 0x8b57e7d104d89309u, 0xc2c7745a123174bdu, 0x57ba8c07e9e7e712u,
         0x18ed87141dedbd46u},
        {0x56aa7d9aec4a23c5u, 0xf859fc1614fad505u, 0xdfe9b7420f4647f5u, 0x6516f6192660c815u,
         0x2c275338c57dd13du},
        {0xfab9c3b8a4a123c5u, 0x0d4d0fadbed1d505u, 0xecca077112fd47f5u, 0x1b12a252d0d7c815u,
         0x31bfb3ff7864d13du},
        {0x92360a88498e2e5eu, 0xa8343d8bc98cd305u, 0x39113f58662bfcf8u, 0x70a64b3760d24351u,
         0x3a5158231e52a19fu},
        {0xdbe2791558775f84u, 0x1d287664ccc47d56u, 0xe83050cb8ecc7c51u, 0x6ff873a8b33f0503u,
         0xb04e7450556357deu},
        {0xe210518fab612c00u, 0xbb8c7a705126d7eeu, 0x93b9e8f55ffe9406u, 0x211e9e7ce8dfb95bu,
         0x740e30fa7275d621u},
        {0x99f4ba6535482aadu, 0x1ed711bcba6e25c1u, 0x5af9f23931d30205u, 0x840705d7585982d1u,
         0x51a68ba3a99177e1u},
        {0x1b22a05b90e57f10u, 0x9d20872daadbd05cu, 0x960ac0494ed73a0du, 0x0b5634a9e7a3048du,
         0x8f1dd0ae88c51f51u},
        {0xb5e4439fca0df12cu, 0xac82e4e44250c92eu, 0x8171129b007e9b97u, 0xa7dc9dbf20955cbeu,
         0x11db03e4308e69a5u},
    };
    for (size_t s = 0; s < std::size(sizes); ++s) {
        const Size size = sizes[s];
        ScaleMap map;
        setUpScaleMap(map, size.width, size.height, Scaling::Sharp);
        for (size_t p = 0; p < std::size(parts); ++p) {
            std::vector<uint32_t> target(static_cast<size_t>(size.width) * size.height, Bar);
            scaleRect(screen.data(), colours.data(), map, parts[p], target.data(), size.width);
            uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a over the pixels' bytes
            for (uint32_t pixel : target) {
                for (int byte = 0; byte < 4; ++byte) {
                    hash = (hash ^ ((pixel >> (8 * byte)) & 0xFF)) * 0x100000001b3u;
                }
            }
            EXPECT_EQ(hash, expected[s][p]) << size.width << " x " << size.height << ", part " << p;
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
        setQuitHandler(nullptr);
        // Nearest scaling, so that each window pixel is one screen pixel's colour.
        WindowSettings settings;
        settings.scaling = Scaling::Nearest;
        sdlUseWindowSettings(settings);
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
        internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(Library, "XInternAtom"));
        getProperty =
            reinterpret_cast<GetProperty>(SDL_LoadFunction(Library, "XGetWindowProperty"));
        xFree = reinterpret_cast<XFreeFunction>(SDL_LoadFunction(Library, "XFree"));
        ASSERT_NE(getImage, nullptr);
        ASSERT_NE(getGeometry, nullptr);
        ASSERT_NE(internAtom, nullptr);
        ASSERT_NE(getProperty, nullptr);
        ASSERT_NE(xFree, nullptr);
        pauseFor(100);
    }

    void TearDown() override { platformSetVideoMode(VideoModeText); }

    // Presents what is pending (the next frame is always free after a delay).
    static void present() {
        pauseFor(20);
        waitForRetrace();
    }

    void resize(int width, int height) {
        SDL_SetWindowSize(sdlWindow(), width, height);
        for (int i = 0; i < 100; ++i) {
            int w = 0;
            int h = 0;
            pauseFor(10);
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
                if (screenPixelAt(size, Scaling::Nearest, x, y, &sx, &sy)) {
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
            pauseFor(10);
        }
        ADD_FAILURE() << "the X window never took the window's size";
    }

    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long,
                                 int);
    using GetGeometry = int (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*,
                                unsigned*, unsigned*);
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                unsigned long*, unsigned long*, unsigned char**);
    using XFreeFunction = int (*)(void*);
    SDL_SysWMinfo info{};
    GetImage getImage = nullptr;
    GetGeometry getGeometry = nullptr;
    InternAtom internAtom = nullptr;
    GetProperty getProperty = nullptr;
    XFreeFunction xFree = nullptr;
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

// What the X server shows of a one-pixel checkerboard under sharp scaling
// at 960 x 720: every screen row 3.6 window rows high, every column 3.
TEST_F(ShownWindow, SharpScalingShowsEveryRowWithTheSameWeight) {
    WindowSettings settings;
    sdlUseWindowSettings(settings);
    resize(960, 720);
    uint8_t palette[768] = {};
    palette[3] = palette[4] = palette[5] = 63;  // colour 1 white
    platformSetPalette(palette, 255);
    const std::vector<uint8_t> board = checkerboard();
    std::memcpy(platformScreen(), board.data(), ScreenBytes);
    present();
    XImage* image =
        getImage(info.info.x11.display, info.info.x11.window, 0, 0, 960, 720, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    auto whiteness = [&](int x, int y) {
        const unsigned long pixel = XGetPixel(image, x, y) & image->blue_mask;
        return static_cast<double>(pixel) / static_cast<double>(image->blue_mask);
    };
    std::vector<double> down;
    for (int y = 0; y < 720; ++y) down.push_back(whiteness(0, y));
    std::vector<double> across;
    for (int x = 0; x < 960; ++x) across.push_back(whiteness(x, 0));
    XDestroyImage(image);
    EXPECT_EQ(unevenLines(lineWeights(down, ScreenHeight), 3.6), "") << "rows";
    EXPECT_EQ(unevenLines(lineWeights(across, ScreenWidth), 3.0), "") << "columns";
}

// The window carries the desktop icon's 128 x 128 picture.
TEST_F(ShownWindow, TheWindowCarriesTheDesktopIcon) {
    Display* display = info.info.x11.display;
    const Atom icon = internAtom(display, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(getProperty(display, info.info.x11.window, icon, 0, 1 << 20, False, AnyPropertyType,
                          &type, &format, &items, &after, &data),
              Success);
    ASSERT_NE(data, nullptr) << "no icon";
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    ASSERT_EQ(items, 2u + 128 * 128);
    EXPECT_EQ(values[0], 128u);
    EXPECT_EQ(values[1], 128u);
    // Not one flat colour: the picture itself.
    bool varied = false;
    for (unsigned long i = 3; i < items; ++i) varied = varied || values[i] != values[2];
    EXPECT_TRUE(varied);
    xFree(data);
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
    auto readPosition = [&] {
        const MouseReading reading = readMouse();
        x640 = static_cast<int16_t>(reading.x * 2);
        y = reading.y;
        buttons = reading.buttons;
    };
    auto readButtons = readPosition;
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
        // How soon the move is on the screen is a figure of bench/, not of a
        // test on a loaded machine; here: the very next frame shown is the
        // one drawn from the new position.
        ASSERT_TRUE(presented()) << "no frame was shown within a second of the move";
        EXPECT_EQ(sdlPresentedFrames(), presents + 1) << "the move waited for another frame";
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
