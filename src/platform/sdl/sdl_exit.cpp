// The end of the program for the SDL backend: the quit handler that the
// window's close button and Ctrl+C run, and the exit itself.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

void (*QuitHandler)() = nullptr;
bool Quitting = false;

}  // namespace

void platformSetQuitHandler(void (*handler)()) {
    QuitHandler = handler;
    Quitting = false;
}

void sdlQuitRequested() {
    // The handler itself waits and polls while it ends the program; a second
    // request meanwhile changes nothing.
    if (Quitting) return;
    Quitting = true;
    if (QuitHandler != nullptr) QuitHandler();
    platformExit();
}

void platformExit() {
    throw ProgramExit{};
}
