// Whether a window manager looks after the window. Full-screen is a request
// to the window manager; on a bare X server nobody answers it, SDL draws at
// the display's size all the same, and only the window's top-left part
// shows. On X11 a running window manager announces itself in the root
// window's _NET_SUPPORTING_WM_CHECK property. The X library is the one SDL
// has loaded already, looked up at run time: the game links no X library of
// its own.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/sdl/sdl_backend.h"

namespace {

using InternAtom = Atom (*)(Display*, const char*, Bool);
using RootWindow = ::Window (*)(Display*);
using GetWindowProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                  unsigned long*, unsigned long*, unsigned char**);
using Free = int (*)(void*);

struct XFunctions {
    InternAtom internAtom = nullptr;
    RootWindow rootWindow = nullptr;
    GetWindowProperty getWindowProperty = nullptr;
    Free free = nullptr;
};

// Loaded once and kept: unloading it under SDL would pull it from SDL too.
const XFunctions* xFunctions() {
    static XFunctions Functions;
    static bool Looked = false;
    if (!Looked) {
        Looked = true;
        void* library = SDL_LoadObject("libX11.so.6");
        if (library != nullptr) {
            Functions.internAtom =
                reinterpret_cast<InternAtom>(SDL_LoadFunction(library, "XInternAtom"));
            Functions.rootWindow =
                reinterpret_cast<RootWindow>(SDL_LoadFunction(library, "XDefaultRootWindow"));
            Functions.getWindowProperty = reinterpret_cast<GetWindowProperty>(
                SDL_LoadFunction(library, "XGetWindowProperty"));
            Functions.free = reinterpret_cast<Free>(SDL_LoadFunction(library, "XFree"));
        }
    }
    const bool complete = Functions.internAtom != nullptr && Functions.rootWindow != nullptr &&
                          Functions.getWindowProperty != nullptr && Functions.free != nullptr;
    return complete ? &Functions : nullptr;
}

}  // namespace

bool sdlWindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    const XFunctions* x = xFunctions();
    if (x == nullptr) return true;  // cannot tell: leave it to full-screen as asked
    Display* display = info.info.x11.display;
    const Atom check = x->internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;  // no client ever named the property
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = x->getWindowProperty(display, x->rootWindow(display), check, 0, 1, False,
                                            AnyPropertyType, &type, &format, &items, &after, &data);
    if (data != nullptr) x->free(data);
    return status == Success && items > 0;
}
