// The game's entry point: no arguments, no settings.
#include "game/program.h"
#include "platform/platform.h"

int main() {
    try {
        runProgram();
    } catch (const ProgramExit&) {
        // The orderly end of the program unwinds to here.
    }
    return 0;
}
