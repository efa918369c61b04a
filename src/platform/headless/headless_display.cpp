// The headless display: a screen buffer, a palette and a pointer that tests
// inspect, and the wait for a frame.
#include <cstring>

#include "platform/codepage/cp437.h"
#include "platform/display/standard_palette.h"
#include "platform/headless/headless_state.h"

void platformSetVideoMode(int mode) {
    Machine.VideoMode = mode;
    if (mode != VideoModeGraphics) return;
    std::memset(Machine.Screen, 0, sizeof Machine.Screen);
    standardVgaPalette(Machine.Palette);
}

uint8_t* platformScreen() {
    return Machine.Screen;
}

void platformSetPalette(const uint8_t* rgb, int count) {
    if (count > 255) count = 255;  // entry 255 always shows black
    if (count > 0) std::memcpy(Machine.Palette, rgb, static_cast<size_t>(count) * 3);
}

bool platformShowPending() {
    if (!Machine.Config.showsFrames) return false;
    return std::memcmp(Machine.Screen, Machine.ShownScreen, ScreenBytes) != 0 ||
           std::memcmp(Machine.Palette, Machine.ShownPalette, sizeof Machine.Palette) != 0;
}

void platformShow() {
    std::memcpy(Machine.ShownScreen, Machine.Screen, ScreenBytes);
    std::memcpy(Machine.ShownPalette, Machine.Palette, sizeof Machine.Palette);
    Machine.Shows.push_back(Machine.VirtualMs);
}

void platformWaitUntil(uint64_t deadlineMs) {
    ++Machine.RetraceWaits;
    // What the script does meanwhile waits for the next look, with its own
    // time.
    if (deadlineMs > Machine.VirtualMs) advanceVirtualTime(deadlineMs - Machine.VirtualMs);
    carryOutTimedActions();
}

void platformShowPointer(bool visible) {
    Machine.PointerShown = visible;
}

void platformPrintText(const char* text) {
    Machine.TextOutput += cp437ToUtf8(text) + "\n";
}
