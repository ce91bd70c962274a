// The display's scale on Windows: the monitor's effective DPI over 96 (1.5 at 150 %). The exe is
// per-monitor DPI aware (its manifest), so Windows reports the real figure and never stretches
// the window; SDL asks GetDpiForMonitor where Windows has it (8.1 on), else the system's DPI.
#include "os.h"

#include <SDL.h>

namespace os {

float DisplayScale(const char *, int display) {
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) != 0 || !(dpi > 0)) return 1.0f;
    return dpi / 96.0f;
}

}  // namespace os
