/*
 * Talks to the X server directly, over a connection that each call opens to the display named by
 * DISPLAY and closes before it returns. Area and Grab swap in their own error handler around their
 * requests and read the outcome from one shared flag. The handler belongs to the whole process,
 * not to a connection, so both put the previous one back.
 */
#include "x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ktest::xlib {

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
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    const bool sent = XSendEvent(d, window, False, NoEventMask, &ev) != 0;
    // Waits until the server has handled the request before the connection closes.
    XSync(d, False);
    XCloseDisplay(d);
    return sent;
}

namespace {
// Counts the zero bits below a colour mask: 0xFF0000 gives 16. A zero mask gives 0 instead of
// looping for ever.
int Shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        s++;
    }
    return s;
}

// A window that changes size between asking its size and asking its pixels answers BadMatch,
// which Xlib's own handler would turn into the end of the test program: that grab fails instead,
// and the caller grabs again. A window gone meanwhile (BadWindow) fails the asking the same way.
bool requestFailed = false;
// The flag is the only result, so callers clear it before installing this handler.
int NoteRequestError(Display *, XErrorEvent *) {
    requestFailed = true;
    return 0;
}
}  // namespace

bool Area(unsigned long window, int &width, int &height, int &x, int &y) {
    Display *d = XOpenDisplay(nullptr);
    if (!d) return false;
    requestFailed = false;
    const auto previous = XSetErrorHandler(NoteRequestError);
    XWindowAttributes attributes;
    Window child;
    bool ok = XGetWindowAttributes(d, window, &attributes) &&
              XTranslateCoordinates(d, window, attributes.root, 0, 0, &x, &y, &child);
    // Any error still on its way arrives here, while NoteRequestError is in place.
    XSync(d, False);
    XSetErrorHandler(previous);
    ok = ok && !requestFailed;
    if (ok) {
        width = attributes.width;
        height = attributes.height;
    }
    XCloseDisplay(d);
    return ok;
}

bool Grab(unsigned long window, int &width, int &height, std::vector<unsigned char> &rgba) {
    Display *d = XOpenDisplay(nullptr);
    if (!d) return false;
    XWindowAttributes attributes;
    XImage *image = nullptr;
    requestFailed = false;
    const auto previous = XSetErrorHandler(NoteRequestError);
    if (XGetWindowAttributes(d, window, &attributes))
        image = XGetImage(d, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes, ZPixmap);
    XSync(d, False);
    XSetErrorHandler(previous);
    // An image that came with an error is dropped, so the grab fails as a whole.
    if (image && requestFailed) {
        XDestroyImage(image);
        image = nullptr;
    }
    if (!image) {
        XCloseDisplay(d);
        return false;
    }
    width = image->width;
    height = image->height;
    rgba.resize(std::size_t(width) * height * 4);
    const int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
    unsigned char *p = rgba.data();
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++, p += 4) {
            const unsigned long v = XGetPixel(image, x, y);
            // With a red mask of 0xFF0000, the pixel 0x336699 gives 0x330000 >> 16 = 0x33.
            p[0] = static_cast<unsigned char>((v & image->red_mask) >> rs);
            p[1] = static_cast<unsigned char>((v & image->green_mask) >> gs);
            p[2] = static_cast<unsigned char>((v & image->blue_mask) >> bs);
            p[3] = 255;
        }
    XDestroyImage(image);
    XCloseDisplay(d);
    return true;
}

}  // namespace ktest::xlib
