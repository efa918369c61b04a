// The game's entry point: the desktop program's options and settings
// around the game itself.
#include "game/program.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_program.h"

int main(int argc, char** argv) {
    const int status =
        startDesktopProgram(argc, argv, ProgramFacts{STEINE_VERSION, STEINE_INSTALLED_DATA_DIR});
    if (status >= 0) return status;
    try {
        runProgram();
    } catch (const ProgramExit&) {
        // The orderly end of the program unwinds to here.
    }
    finishDesktopProgram();
    return 0;
}
