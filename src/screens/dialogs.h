// The yes/no confirmation dialogs.
#pragma once

#include <cstdint>

// Asks question number `question` and waits for an answer: 1 yes, 0 no.
uint8_t confirmDialog(uint8_t question);
