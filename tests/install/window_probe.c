/* Looks at and closes an X window for the install test, the way a desktop
 * would: without a window manager there is no one else to ask.
 *
 *   window_probe picture WINDOW  exit 0 if the window shows any pixel that
 *                                is not black, 1 if it is all black
 *   window_probe class WINDOW    print the window's WM_CLASS class name
 *   window_probe close WINDOW    ask the window to close (WM_DELETE_WINDOW),
 *                                as a close button does
 *
 * WINDOW is a window id as xdotool prints it. Exit status 2 on a bad call
 * or when the display or the window cannot be reached. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* A window that has gone, or any other refusal of the server. */
static int onError(Display* display, XErrorEvent* error) {
    char text[128];
    XGetErrorText(display, error->error_code, text, sizeof text);
    fprintf(stderr, "window_probe: %s\n", text);
    exit(2);
}

static int anyPixelLit(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 2;
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width,
                              (unsigned)attributes.height, AllPlanes, ZPixmap);
    if (image == NULL) return 2;
    int lit = 0;
    for (int y = 0; y < attributes.height && !lit; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            if (XGetPixel(image, x, y) != 0) {
                lit = 1;
                break;
            }
        }
    }
    XDestroyImage(image);
    return lit ? 0 : 1;
}

static int printClass(Display* display, Window window) {
    XClassHint hint;
    if (!XGetClassHint(display, window, &hint)) return 2;
    printf("%s\n", hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return 0;
}

static int askToClose(Display* display, Window window) {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display, window, False, NoEventMask, &event)) return 2;
    XSync(display, False);
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s picture|class|close WINDOW\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(onError);
    Window window = (Window)strtoul(argv[2], NULL, 0);
    int status = 2;
    if (strcmp(argv[1], "picture") == 0) {
        status = anyPixelLit(display, window);
    } else if (strcmp(argv[1], "class") == 0) {
        status = printClass(display, window);
    } else if (strcmp(argv[1], "close") == 0) {
        status = askToClose(display, window);
    } else {
        fprintf(stderr, "%s: unknown command %s\n", argv[0], argv[1]);
    }
    XCloseDisplay(display);
    return status;
}
