// Sends the close request a window manager sends when the user clicks a window's close button.
// Kept apart from the tests: Xlib's macros (None, Font, Bool...) clash with raylib.h and gtest.
#include "wm_close.h"

#include <X11/Xlib.h>

bool SendWmDelete(unsigned long window) {
    Display *d = XOpenDisplay(nullptr);
    if (!d) return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(d, window, False, NoEventMask, &ev) != 0;
    XSync(d, False);
    XCloseDisplay(d);
    return sent;
}
