// The window system on Linux: SDL's X11 driver (Wayland's too where a compositor is announced),
// and losing the X display ends the game cleanly. Xlib's own handlers call exit() on the main
// thread while the audio thread is still mixing, and the static state it reads is torn down
// under it (a crash about half the time). Ours stop the audio device first, say what happened
// in one line on stderr, and end with status 1 without running any destructor. Kept apart from
// window_sdl.cpp because Xlib's names (Font, Status, ...) clash with raylib.h's.
#include "os.h"
#include "sdl.h"

#include <X11/Xlib.h>

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void EndGame(const char *what) {
    sdl::StopAudio();
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
    _exit(1);
}

int OnConnectionLost(Display *) { EndGame("the connection to the X display was lost; the game has ended"); }

// Xlib's default handler makes every X error fatal too (it prints and exits); keep that, safely.
// The usual one here is BadWindow or BadDrawable after another program destroyed our window.
int OnProtocolError(Display *display, XErrorEvent *event) {
    char text[160] = "";
    XGetErrorText(display, event->error_code, text, sizeof text);
    char line[256];
    std::snprintf(line, sizeof line, "the X display refused a request for the game window (%s); the game has ended",
                  text);
    EndGame(line);
}

}  // namespace

namespace os {

// Without a hint SDL falls back to its "offscreen" driver and a game would run with no visible
// window. Wayland is tried only when a compositor is announced, so libwayland prints nothing otherwise.
const char *VideoDrivers() { return getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11"; }

std::string WhatWasTried() {
    const char *x11 = getenv("DISPLAY");
    const char *wayland = getenv("WAYLAND_DISPLAY");
    const bool haveX11 = x11 && x11[0];
    const bool haveWayland = wayland && wayland[0];
    std::string tried = haveX11 ? std::string("cannot connect to display ") + x11 : "DISPLAY is not set";
    if (haveWayland)
        tried += std::string(", and cannot connect to Wayland display ") + wayland;
    else if (!haveX11)
        tried += " and neither is WAYLAND_DISPLAY";
    return tried;
}

// Called once the video subsystem is up, so that SDL's own handler is replaced, not ours.
void WatchDisplay(const char *driver) {
    if (std::strcmp(driver, "x11") != 0) return;
    XSetIOErrorHandler(OnConnectionLost);
    XSetErrorHandler(OnProtocolError);
}

bool OffersGles() { return true; }

}  // namespace os
