// The end of the program for the SDL backend.
#include "platform/platform.h"

void platformExit() {
    throw ProgramExit{};
}
