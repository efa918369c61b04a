// The headless display: a screen buffer, a palette and a pointer that tests
// inspect.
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

void platformPresent() {
    ++Machine.RetraceWaits;
    // One frame at 70 Hz is about 14.3 ms; count whole milliseconds so that
    // 70 presents make one virtual second. What the script does meanwhile
    // waits for the next look, with its own time.
    uint64_t frame = Machine.RetraceWaits % 10 < 3 ? 15 : 14;
    advanceVirtualTime(frame);
    carryOutTimedActions();
}

void platformShowPointer(bool visible) {
    Machine.PointerShown = visible;
}

void platformPrintText(const char* text) {
    Machine.TextOutput += cp437ToUtf8(text) + "\n";
}
