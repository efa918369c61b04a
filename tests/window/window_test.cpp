// The SDL backend in a real window (under Xvfb in the test run): the pointer
// and buttons as the game reads them, driven by xdotool at several window
// sizes; key codes; the window keys; presenting and pacing; closing.
#include <SDL.h>
#include <gtest/gtest.h>
#include <time.h>

// After the test framework: the X11 headers define macros that clash with it.
#include <SDL_syswm.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "support/temp_dir.h"
#include "window/real_window.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<int> takeKeys() {
    std::vector<int> keys;
    // A few polls so that every pushed event is handled.
    for (int i = 0; i < 3; ++i) {
        while (keyWaiting()) keys.push_back(readKey());
    }
    return keys;
}

// ---- pointer and buttons through xdotool ---------------------------------

class PointerInWindow : public RealWindow {
protected:
    void SetUp() override {
        RealWindow::SetUp();
        if (IsSkipped()) return;
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(sdlWindow(), &info));
        ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
        windowId = std::to_string(static_cast<unsigned long>(info.info.x11.window));
    }

    void xdotool(const std::string& arguments) {
        ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    }

    void resizeWindow(int width, int height) {
        SDL_SetWindowSize(sdlWindow(), width, height);
        SDL_RaiseWindow(sdlWindow());
        auto start = std::chrono::steady_clock::now();
        int w = 0;
        int h = 0;
        do {
            pauseFor(10);
            SDL_GetWindowSize(sdlWindow(), &w, &h);
        } while ((w != width || h != height) && secondsSince(start) < 2.0);
        ASSERT_EQ(w, width);
        ASSERT_EQ(h, height);
        pauseFor(50);
    }

    void movePointer(int windowX, int windowY) {
        xdotool("mousemove --window " + windowId + " " + std::to_string(windowX) + " " +
                std::to_string(windowY));
    }

    // The window point in the middle of screen pixel (x, y).
    static void windowPointOf(int x, int y, int width, int height, int* wx, int* wy) {
        SDL_Rect picture = pictureRect(width, height);
        *wx = picture.x + (2 * x + 1) * picture.w / (2 * ScreenWidth);
        *wy = picture.y + (2 * y + 1) * picture.h / (2 * ScreenHeight);
    }

    std::string windowId;
};

// Under each scaling (integer scaling leaves bars at every size here) the
// pointer over the middle of a screen pixel reads that pixel.
TEST_F(PointerInWindow, PositionsAndButtonsAtSeveralWindowSizesAndScalings) {
    struct Size {
        int width;
        int height;
    };
    // Exactly 4:3; wider than 4:3 (bars left and right); taller (bars above
    // and below).
    const Size sizes[] = {{960, 720}, {640, 400}, {400, 500}};
    const Reading pixels[] = {{0, 0, 0}, {319, 199, 0}, {160, 100, 0}, {1, 198, 0}, {250, 37, 0}};
    for (Scaling scaling : {Scaling::Sharp, Scaling::Nearest, Scaling::Integer})
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::string(scalingName(scaling)) + " " + std::to_string(size.width) +
                         " x " + std::to_string(size.height));
            WindowSettings settings;
            settings.scaling = scaling;
            sdlUseWindowSettings(settings);
            resizeWindow(size.width, size.height);
            for (const Reading& pixel : pixels) {
                int wx = 0;
                int wy = 0;
                windowPointOf(pixel.x, pixel.y, size.width, size.height, &wx, &wy);
                movePointer(wx, wy);
                Reading got;
                EXPECT_TRUE(readUntil(
                    [&](const Reading& r) { return r.x == pixel.x && r.y == pixel.y; }, &got))
                    << "pixel " << pixel.x << "," << pixel.y << " at window " << wx << "," << wy
                    << " read as " << got.x << "," << got.y;
            }
            // In the bars the position stays at the picture's edge.
            SDL_Rect picture = pictureRect(size.width, size.height);
            if (picture.x > 0) {
                movePointer(picture.x / 2, size.height / 2);
                EXPECT_TRUE(readUntil([](const Reading& r) { return r.x == 0 && r.y == 100; }));
                movePointer(size.width - 1 - picture.x / 2, size.height / 2);
                EXPECT_TRUE(readUntil([](const Reading& r) { return r.x == 319 && r.y == 100; }));
            }
            if (picture.y > 0) {
                movePointer(size.width / 2, picture.y / 2);
                EXPECT_TRUE(readUntil([](const Reading& r) { return r.x == 160 && r.y == 0; }));
                movePointer(size.width / 2, size.height - 1 - picture.y / 2);
                EXPECT_TRUE(readUntil([](const Reading& r) { return r.x == 160 && r.y == 199; }));
            }
            // Buttons as the bit set 1 left, 2 right, 4 middle (X buttons 1, 3, 2).
            int wx = 0;
            int wy = 0;
            windowPointOf(100, 50, size.width, size.height, &wx, &wy);
            movePointer(wx, wy);
            const struct {
                int xButton;
                int bit;
            } buttons[] = {{1, 1}, {3, 2}, {2, 4}};
            for (const auto& button : buttons) {
                xdotool("mousedown " + std::to_string(button.xButton));
                EXPECT_TRUE(readUntil([&](const Reading& r) {
                    return r.buttons == button.bit && r.x == 100 && r.y == 50;
                })) << "button "
                    << button.bit;
                xdotool("mouseup " + std::to_string(button.xButton));
                EXPECT_TRUE(readUntil([](const Reading& r) { return r.buttons == 0; }));
            }
            xdotool("mousedown 1");
            xdotool("mousedown 3");
            EXPECT_TRUE(readUntil([](const Reading& r) { return r.buttons == 3; }));
            xdotool("mouseup 1");
            xdotool("mouseup 3");
            EXPECT_TRUE(readUntil([](const Reading& r) { return r.buttons == 0; }));
        }
}

TEST_F(PointerInWindow, QuickClicksBetweenTwoPollsAreSeenByTheButtonReading) {
    resizeWindow(640, 400);
    int wx = 0;
    int wy = 0;
    windowPointOf(200, 120, 640, 400, &wx, &wy);
    movePointer(wx, wy);
    ASSERT_TRUE(readUntil([](const Reading& r) { return r.x == 200 && r.y == 120; }));

    // The game reads the position first (dropping the buttons of that
    // reading), then the buttons. Press and release both arrive before the
    // next poll, since nothing polls while xdotool runs.
    auto countPresses = [&](const std::string& clickArguments, int wanted) {
        xdotool(clickArguments);
        std::vector<int> seen;
        auto start = std::chrono::steady_clock::now();
        int presses = 0;
        int previous = 0;
        while (secondsSince(start) < 1.0) {
            Reading position = readMouse();
            EXPECT_EQ(position.x, 200);
            EXPECT_EQ(position.y, 120);
            int buttons = readMouse().buttons;
            seen.push_back(buttons);
            if (buttons == 1 && previous == 0) ++presses;
            previous = buttons;
            if (presses == wanted && buttons == 0) break;
        }
        std::string trace;
        for (int b : seen) trace += std::to_string(b) + " ";
        EXPECT_EQ(presses, wanted) << "button readings: " << trace;
        EXPECT_EQ(previous, 0) << "the release is seen too; readings: " << trace;
    };
    countPresses("click 1", 1);
    countPresses("click --repeat 2 --delay 1 1", 2);
}

TEST_F(PointerInWindow, KeysTypedOnTheKeyboard) {
    int wx = 0;
    int wy = 0;
    windowPointOf(160, 100, 960, 720, &wx, &wy);
    movePointer(wx, wy);
    xdotool("windowfocus --sync " + windowId);
    takeKeys();
    // Umlauts are left to the text test above: xdotool types characters
    // outside the X keymap through a borrowed key code that SDL ignores.
    xdotool(
        "key --delay 20 a shift+b Caps_Lock c Caps_Lock 7 Return KP_Enter BackSpace Escape Delete");
    std::vector<int> expected = {'a', 'B', 'C', '7', 13, 13, 8, 27, 0, 83};
    std::vector<int> keys;
    auto start = std::chrono::steady_clock::now();
    while (keys.size() < expected.size() && secondsSince(start) < 1.0) {
        if (keyWaiting()) keys.push_back(readKey());
    }
    EXPECT_EQ(keys, expected);
}

// ---- keyboard ----------------------------------------------------------------

TEST_F(RealWindow, TypedTextAndKeysBecomeCodePage437KeyCodes) {
    pushText("aZ 1");
    pushText("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F");  // äöüÄÖÜß
    pushText("\xC3\xA9\xE2\x82\xAC!");  // é, the euro sign (no code), !
    pushKeyDown(SDLK_BACKSPACE);
    pushKeyDown(SDLK_RETURN);
    pushKeyDown(SDLK_KP_ENTER);
    pushKeyDown(SDLK_ESCAPE);
    pushKeyDown(SDLK_DELETE);
    pushKeyDown(SDLK_LSHIFT);  // no code of its own
    std::vector<int> expected = {'a',  'Z',  ' ', '1', 0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A,
                                 0xE1, 0x82, '!', 8,   13,   13,   27,   0,    83};
    EXPECT_EQ(takeKeys(), expected);
}

// Each text arrives alone, between two letters that show where it ended.
TEST_F(RealWindow, TypedTextIsDecodedFromUtf8AndMalformedBytesAreDropped) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"a-umlaut", "\xC3\xA4", {0x84}},
        {"sharp s", "\xC3\x9F", {0xE1}},
        {"two bytes cut off at the end", "\xC3", {}},
        {"three bytes cut off at the end", "\xE2\x82", {}},
        {"a cut sequence before a letter",
         "\xC3"
         "b",
         {'b'}},
        {"a stray continuation byte",
         "\x80"
         "b",
         {'b'}},
        {"a four-byte character", "\xF0\x9F\x98\x80", {}},
        {"a four-byte character cut off", "\xF0\x9F\x98", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushText("<");
        pushText(c.text);
        pushText(">");
        std::vector<int> expected = {'<'};
        expected.insert(expected.end(), c.keys.begin(), c.keys.end());
        expected.push_back('>');
        EXPECT_EQ(takeKeys(), expected);
    }
}

TEST_F(RealWindow, WindowKeysActButStayOutOfTheKeyStream) {
    // Full-screen covers the display, with or without a window manager
    // (under Xvfb there is none); back in the window, its size returns.
    auto fullscreen = [] { return sdlWindowSettings().fullscreen; };
    auto windowSize = [] {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(sdlWindow(), &width, &height);
        return std::to_string(width) + "x" + std::to_string(height);
    };
    const std::string windowed = windowSize();
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    pushKeyDown(SDLK_F11);
    EXPECT_TRUE(takeKeys().empty());
    EXPECT_TRUE(fullscreen());
    EXPECT_EQ(windowSize(), std::to_string(display.w) + "x" + std::to_string(display.h));
    pushKeyDown(SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(takeKeys().empty());
    EXPECT_FALSE(fullscreen());
    EXPECT_EQ(windowSize(), windowed);

    // F12: an indexed PNG of the screen with the display palette, in the
    // user directory, named on stderr.
    uint8_t palette[768] = {};
    palette[3 * 7 + 0] = 63;  // colour 7 pure red
    platformSetPalette(palette, 255);
    std::memset(platformScreen(), 7, ScreenBytes);
    testing::internal::CaptureStderr();
    pushKeyDown(SDLK_F12);
    EXPECT_TRUE(takeKeys().empty());
    const std::string said = testing::internal::GetCapturedStderr();
    std::vector<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        shots.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].rfind("steine-", 0), 0u) << shots[0];
    EXPECT_NE(said.find(dir.file(shots[0])), std::string::npos) << said;
    std::vector<unsigned char> png = readBytes(dir.file(shots[0]));
    ASSERT_GT(png.size(), 66u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    auto number = [&](size_t at) {
        return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    EXPECT_EQ(number(16), 320);
    EXPECT_EQ(number(20), 200);
    EXPECT_EQ(png[24], 8);  // bits a pixel
    EXPECT_EQ(png[25], 3);  // colour type: indexed
    // The palette chunk follows the header: colour 7 exactly red.
    ASSERT_EQ(std::memcmp(png.data() + 37, "PLTE", 4), 0);
    EXPECT_EQ(png[41 + 21], 255);
    EXPECT_EQ(png[41 + 22], 0);
    EXPECT_EQ(png[41 + 23], 0);

    // For a moment a white and black mark shows in the picture's top-right
    // corner, drawn into the window only: the screen stays red.
    SDL_Delay(30);
    ASSERT_TRUE(sdlPresent());
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    const SDL_Rect picture = pictureRect(surface->w, surface->h);
    const int corner = picture.h * 20 / ScreenHeight;
    const uint32_t white = SDL_MapRGB(surface->format, 255, 255, 255);
    const uint32_t red = SDL_MapRGB(surface->format, 255, 0, 0);
    auto whiteInCorner = [&] {
        int count = 0;
        SDL_LockSurface(surface);
        for (int y = picture.y; y < picture.y + corner; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = picture.x + picture.w - corner; x < picture.x + picture.w; ++x) {
                count += row[x] == white;
            }
        }
        const auto* middle =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                              (picture.y + picture.h / 2) * surface->pitch);
        EXPECT_EQ(middle[picture.x + picture.w / 2], red);
        SDL_UnlockSurface(surface);
        return count;
    };
    EXPECT_GT(whiteInCorner(), 0);
    for (int i = 0; i < ScreenBytes; ++i) ASSERT_EQ(platformScreen()[i], 7) << i;
    // A second later it has gone.
    SDL_Delay(1100);
    ASSERT_TRUE(sdlPresent());
    EXPECT_EQ(whiteInCorner(), 0);
}

// ---- display -----------------------------------------------------------------

TEST_F(RealWindow, GraphicsModeStartsBlackWithTheStandardPalette) {
    std::memset(platformScreen(), 9, ScreenBytes);
    platformSetVideoMode(VideoModeGraphics);
    for (int i = 0; i < ScreenBytes; ++i) ASSERT_EQ(platformScreen()[i], 0) << i;

    uint8_t standard[768];
    standardVgaPalette(standard);
    const struct {
        int entry;
        uint8_t r, g, b;
    } known[] = {
        {0, 0, 0, 0},     {1, 0, 0, 42},     {6, 42, 21, 0},  {15, 63, 63, 63}, {16, 0, 0, 0},
        {31, 63, 63, 63}, {32, 0, 0, 63},    {36, 63, 0, 63}, {40, 63, 0, 0},   {44, 63, 63, 0},
        {48, 0, 63, 0},   {52, 0, 63, 63},   {55, 0, 16, 63}, {56, 31, 31, 63}, {104, 0, 0, 28},
        {176, 0, 0, 16},  {247, 11, 12, 16}, {248, 0, 0, 0},  {255, 0, 0, 0},
    };
    for (const auto& k : known) {
        EXPECT_EQ(standard[3 * k.entry], k.r) << k.entry;
        EXPECT_EQ(standard[3 * k.entry + 1], k.g) << k.entry;
        EXPECT_EQ(standard[3 * k.entry + 2], k.b) << k.entry;
    }
}

TEST_F(RealWindow, PointerVisibilityFollowsTheGame) {
    auto visible = [] { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; };
    EXPECT_FALSE(visible());  // hidden after the reset
    showPointer();
    EXPECT_TRUE(visible());
    hidePointer();
    EXPECT_FALSE(visible());
    showPointer();
    resetMouse();
    EXPECT_FALSE(visible());
}

TEST_F(RealWindow, RetraceWaitsPaceSeventyFramesASecond) {
    pauseFor(50);
    auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < 63; ++step) waitForRetrace();
    double seconds = secondsSince(start);
    EXPECT_GT(seconds, 0.88);
    EXPECT_LT(seconds, 0.98);

    // A fade: a palette step and a retrace wait, 63 times. Each step is shown
    // in a frame of its own, however long presenting takes here.
    uint8_t palette[768];
    std::memset(palette, 63, sizeof palette);
    uint64_t presentsBefore = sdlPresentedFrames();
    start = std::chrono::steady_clock::now();
    for (int step = 0; step < 63; ++step) {
        for (uint8_t& c : palette) --c;
        platformSetPalette(palette, 255);
        waitForRetrace();
    }
    EXPECT_GT(secondsSince(start), 0.88);
    EXPECT_EQ(sdlPresentedFrames() - presentsBefore, 63u);
}

TEST_F(RealWindow, WaitingPollsSleepAndPresentNothingNew) {
    pauseFor(50);
    uint64_t presentsBefore = sdlPresentedFrames();
    double cpuBefore = cpuSeconds();
    auto start = std::chrono::steady_clock::now();
    int polls = 0;
    while (secondsSince(start) < 0.5) {
        readMouse();
        ++polls;
    }
    while (secondsSince(start) < 1.0) {
        keyWaiting();
        ++polls;
    }
    double cpu = cpuSeconds() - cpuBefore;
    EXPECT_LT(cpu, 0.05) << polls << " polls";
    EXPECT_LE(polls, 2 * 72) << "polls wait for the next frame";
    EXPECT_EQ(sdlPresentedFrames(), presentsBefore);
}

TEST_F(RealWindow, ChangedScreenIsShownAtTheNextPollAtMostOncePerFrame) {
    pauseFor(50);
    // New input (the pointer entering the new window) holds presenting back
    // for the two polls that let the game read it and draw; let it pass.
    readMouse();
    readMouse();
    uint64_t before = sdlPresentedFrames();
    platformScreen()[12345] = 1;
    readMouse();
    readMouse();
    EXPECT_EQ(sdlPresentedFrames(), before + 1);

    // A loop that changes the screen before every poll, as fast as it can:
    // at most one present per frame, and the changes keep being shown (how
    // many frames depends on how fast this machine draws).
    before = sdlPresentedFrames();
    auto start = std::chrono::steady_clock::now();
    for (uint8_t colour = 0; secondsSince(start) < 0.5; ++colour) {
        platformScreen()[0] = colour;
        readMouse();
    }
    uint64_t presents = sdlPresentedFrames() - before;
    EXPECT_LE(presents, 37u);
    EXPECT_GE(presents, 5u);
}

TEST_F(RealWindow, DelaySleepsForRealAndShowsChangesMeanwhile) {
    pauseFor(50);
    double cpuBefore = cpuSeconds();
    auto start = std::chrono::steady_clock::now();
    pauseFor(200);
    double seconds = secondsSince(start);
    EXPECT_GE(seconds, 0.2);
    EXPECT_LT(seconds, 0.25);
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.02);

    uint64_t before = sdlPresentedFrames();
    platformScreen()[0] = 5;
    pauseFor(5);
    EXPECT_EQ(sdlPresentedFrames(), before + 1);
}

// ---- closing -----------------------------------------------------------------

int QuitCalls = 0;

void quitHandler() {
    ++QuitCalls;
    // The orderly exit waits and polls itself; another close request meanwhile
    // does not start it again.
    SDL_Event again{};
    again.type = SDL_QUIT;
    SDL_PushEvent(&again);
    readMouse();
    pauseFor(20);
    platformExit();
}

TEST_F(RealWindow, CloseRequestRunsTheQuitHandlerOnce) {
    QuitCalls = 0;
    setQuitHandler(quitHandler);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_THROW(readMouse(), ProgramExit);
    EXPECT_EQ(QuitCalls, 1);

    // Without a handler the program just ends.
    setQuitHandler(nullptr);
    SDL_PushEvent(&quit);
    EXPECT_THROW(pauseFor(50), ProgramExit);
}

TEST_F(RealWindow, TextModeClosesTheWindowAndPrintsUtf8) {
    platformSetVideoMode(VideoModeText);
    EXPECT_EQ(sdlWindow(), nullptr);
    testing::internal::CaptureStdout();
    platformPrintText("F\x9ANF \x84 \xE1");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "F\xC3\x9CNF \xC3\xA4 \xC3\x9F\n");
}

}  // namespace
