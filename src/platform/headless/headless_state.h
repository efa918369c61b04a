// The headless backend's machine: what the display, pointer, keyboard and
// clock hold during a run. Private to the backend.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/headless/headless.h"
#include "platform/platform.h"

struct HeadlessMachine {
    HeadlessConfig Config;
    size_t NextAction = 0;
    uint8_t Screen[ScreenBytes] = {};
    uint8_t Palette[768] = {};
    int VideoMode = VideoModeText;
    int PointerCounter = -1;  // the driver's show/hide counter: visible at 0
    int PointerX = 0;         // screen pixels
    int PointerY = 0;
    int Buttons = 0;
    int PressPending = 0;  // buttons a click presses at the next poll
    bool ReleasePending = false;
    uint64_t ReleaseAtMs = 0;
    std::deque<int> Keys;
    uint64_t VirtualMs = 0;
    // Virtual time spent polling since the last action. Delays do not count:
    // a program that just came out of a pause has not looked at the screen.
    uint64_t IdlePollMs = 0;
    int RetraceWaits = 0;
    std::string TextOutput;
    void (*QuitHandler)() = nullptr;
    std::function<void(uint32_t)> DelayHook;
    bool Quitting = false;
};

extern HeadlessMachine Machine;

// Advances the virtual clock and checks the run's time bound.
void advanceVirtualTime(uint64_t milliseconds);
// One input poll: 1 ms of virtual time, then the next script action when
// the program has been waiting long enough.
void pollInput();
