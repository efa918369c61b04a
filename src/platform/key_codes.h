// The key codes a backend reports for a key (InputEvent::character and
// scanCode), as the PC keyboard gave them: the control keys as their
// character codes, the keys without a character as 0 and their scan code.
// The browser page reads the same names: its build turns every line below
// of the form "constexpr int16_t Name = number;" into a JavaScript constant.
#pragma once

#include <cstdint>

// Characters of the control keys.
constexpr int16_t BackspaceCode = 8;
constexpr int16_t TabCode = 9;
constexpr int16_t ReturnCode = 13;
constexpr int16_t EscapeCode = 27;
constexpr int16_t ControlZCode = 26;  // Ctrl+Z

// Scan codes of the extended keys (character 0).
constexpr int16_t ShiftTabScan = 15;
constexpr int16_t F1Scan = 59;  // F1 .. F10 are 59 .. 68
constexpr int16_t F10Scan = 68;
constexpr int16_t HomeScan = 71;
constexpr int16_t UpScan = 72;
constexpr int16_t PageUpScan = 73;
constexpr int16_t LeftScan = 75;
constexpr int16_t RightScan = 77;
constexpr int16_t EndScan = 79;
constexpr int16_t DownScan = 80;
constexpr int16_t PageDownScan = 81;
constexpr int16_t InsertScan = 82;
constexpr int16_t DeleteScan = 83;
constexpr int16_t MenuScan = 93;
