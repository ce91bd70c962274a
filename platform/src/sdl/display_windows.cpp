// The window system on Windows: SDL's own driver. A Windows window has no connection to a
// display server that could be lost under the game; the session ending reaches it as a close
// request (SDL_QUIT), which ends it like the close button.
#include "os.h"

namespace os {

const char *VideoDrivers() { return "windows"; }

std::string WhatWasTried() { return "the Windows desktop refused a window"; }

void WatchDisplay(const char *) {}

bool OffersGles() { return false; }

}  // namespace os
