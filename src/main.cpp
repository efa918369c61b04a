// The game's entry point: the desktop program's options and settings
// around the game itself.
#include "game/data_check.h"
#include "game/program.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_program.h"

int main(int argc, char** argv) {
    const int status =
        startDesktopProgram(argc, argv, ProgramFacts{STEINE_VERSION, STEINE_INSTALLED_DATA_DIR});
    if (status >= 0) return status;
    // Data that is not whole would show invisible stones, no text or the
    // other language's pictures: it is named, and the game does not start.
    const std::vector<std::string> damaged = damagedGameData();
    if (!damaged.empty()) {
        reportDamagedData(damaged);
        return 1;
    }
    try {
        runProgram();
    } catch (const ProgramExit&) {
        // The orderly end of the program unwinds to here.
    }
    finishDesktopProgram();
    return 0;
}
