// Losing the X display ends the game cleanly. Xlib's own handlers call exit() on the main thread
// while the audio thread is still mixing, and the static state it reads is torn down under it
// (a crash about half the time). Ours stop the audio device first, say what happened in one
// line on stderr, and end with status 1 without running any destructor. Kept apart from
// window_sdl.cpp because Xlib's names (Font, Status, ...) clash with raylib.h's.
#include "sdl.h"

#include <X11/Xlib.h>

#include <errno.h>
#include <unistd.h>

#include <cstdio>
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

namespace sdl {

// Called once the video subsystem is up, so that SDL's own handler is replaced, not ours.
void InstallDisplayLostHandlers() {
    XSetIOErrorHandler(OnConnectionLost);
    XSetErrorHandler(OnProtocolError);
}

}  // namespace sdl
