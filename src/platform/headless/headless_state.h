// The headless backend's machine: what the display, pointer, keyboard and
// clock hold during a run. Private to the backend.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

struct HeadlessMachine {
    HeadlessConfig Config;
    size_t NextAction = 0;
    uint8_t Screen[ScreenBytes] = {};
    uint8_t Palette[768] = {};
    int VideoMode = VideoModeText;
    bool PointerShown = false;
    int PointerX = 0;  // screen pixels
    int PointerY = 0;
    int Buttons = 0;
    // Events made by the script, in time order, not yet taken.
    std::deque<InputEvent> Events;
    uint64_t VirtualMs = 0;
    // Looks for events since the last event. Pauses do not count: a program
    // that just came out of a pause has not looked at the screen.
    uint64_t IdleLooks = 0;
    // A look advanced the clock and found events: the look for more that
    // follows them is part of it and costs nothing.
    bool LookPaid = false;
    int RetraceWaits = 0;
    // The display of `showsFrames`: what the last show showed, and when.
    uint8_t ShownScreen[ScreenBytes] = {};
    uint8_t ShownPalette[768] = {};
    std::vector<uint64_t> Shows;
    std::string TextOutput;
    std::function<void(uint32_t)> DelayHook;
    // The window's options of the run, and every change handed over.
    PlayerOptions WindowOptions;
    std::vector<PlayerOptions> OptionWrites;
    std::vector<PlayedSound> SoundsPlayed;
    bool NoAudioNoted = false;
    // The game was taken over from the other tab (Config.playsElsewhere).
    bool TookOver = false;
};

extern HeadlessMachine Machine;

// Advances the virtual clock and checks the run's time bound.
void advanceVirtualTime(uint64_t milliseconds);
// Carries out the timed actions whose time has come (at a wait for a frame).
void carryOutTimedActions();
