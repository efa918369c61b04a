// Ends of the session that the player did not ask for: the terminal or the
// login hanging up (SIGHUP, as logging out sends) and the display going
// away (the X server killed or lost). Both end the game as closing the
// window does, with the player's files kept and status 0; the game has
// written the level reached already, as soon as it changed.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_program.h"

namespace {

volatile std::sig_atomic_t HungUp = 0;
bool QuitQueued = false;

void noteHangUp(int) {
    HungUp = 1;
}

// Xlib calls this when the connection to the display is lost; it must not
// return (Xlib would then end the process with status 1). Nothing can be
// drawn any more, so the orderly end is what needs no display: the
// settings written, then the end of the program.
int displayLost(void*) {
    static const char Note[] = "steine: the display went away; the game ends and keeps its files\n";
    (void)!::write(STDERR_FILENO, Note, sizeof Note - 1);
    finishDesktopProgram();
    ::_exit(0);
}

}  // namespace

void sdlEndOnHangUp() {
    struct sigaction action {};
    action.sa_handler = noteHangUp;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGHUP, &action, nullptr);
}

bool sdlHangUpQuit(InputEvent* quit) {
    if (HungUp == 0 || QuitQueued) return false;
    QuitQueued = true;
    *quit = InputEvent{};
    quit->kind = InputKind::Quit;
    return true;
}

void sdlEndWhenTheDisplayGoes() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) return;
    // SDL loads the X library itself, so it is found where SDL has put it.
    void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    using IoHandler = int (*)(void*);
    using SetIoHandler = IoHandler (*)(IoHandler);
    auto setHandler = reinterpret_cast<SetIoHandler>(::dlsym(x11, "XSetIOErrorHandler"));
    if (setHandler != nullptr) setHandler(displayLost);
    ::dlclose(x11);
}
