// Monitors, the window's place and the display's scale on SDL2. SDL counts a Wayland window in its
// output's logical units, while the drawable has the output's real pixels; every figure here is
// in pixels, so that the game sizes its window in the pixels it draws, on every system alike.
#include "backend.h"
#include "os.h"
#include "sdl.h"

#include <SDL.h>

#include <cmath>

// SDL 2.26 takes a Wayland output's scale from xdg-output (its real width over its logical one),
// so 1.5 at 150 %, and draws at it where the compositor has the viewporter; else a whole one.
float sdl::PixelsPerUnit() {
    SDL_Window *window = sdl::Window();
    if (!window) return 1.0f;
    int units = 0, pixels = 0, height = 0;
    SDL_GetWindowSize(window, &units, &height);
    SDL_GL_GetDrawableSize(window, &pixels, &height);
    return units > 0 && pixels > units ? static_cast<float>(pixels) / static_cast<float>(units) : 1.0f;
}

namespace backend {

int MonitorCount() {
    const int count = SDL_GetNumVideoDisplays();
    return count > 0 ? count : 0;
}

// SDL's choice is raylib's: the display fullscreen is on, else the one that holds the window's
// centre, else the nearest.
int CurrentMonitor() {
    const int display = sdl::Window() ? SDL_GetWindowDisplayIndex(sdl::Window()) : -1;
    return display > 0 ? display : 0;
}

// SDL 2.26 gives a Wayland output's place and current mode in its logical units, and its real
// pixels as its first mode (the native one); elsewhere the current mode is in pixels.
bool Monitor(int monitor, MonitorArea &area) {
    SDL_Rect bounds;
    SDL_DisplayMode mode;
    const bool wayland = SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0;
    if (monitor < 0 || monitor >= MonitorCount() || SDL_GetDisplayBounds(monitor, &bounds) != 0 ||
        (wayland ? SDL_GetDisplayMode(monitor, 0, &mode) : SDL_GetCurrentDisplayMode(monitor, &mode)) != 0 ||
        bounds.w <= 0) {
        TraceLog(LOG_WARNING, "DISPLAY: Failed to find selected monitor %i", monitor);
        return false;
    }
    const float unit = wayland ? static_cast<float>(mode.w) / static_cast<float>(bounds.w) : 1.0f;
    area = MonitorArea{static_cast<int>(std::lround(bounds.x * unit)), static_cast<int>(std::lround(bounds.y * unit)),
                       mode.w, mode.h};
    return true;
}

Vector2 WindowPosition() {
    int x = 0, y = 0;
    if (sdl::Window()) SDL_GetWindowPosition(sdl::Window(), &x, &y);
    const float unit = sdl::PixelsPerUnit();
    return Vector2{unit * static_cast<float>(x), unit * static_cast<float>(y)};
}

// A Wayland compositor places its windows itself: SDL leaves the request unanswered there.
void SetPosition(int x, int y) {
    if (!sdl::Window()) return;
    const float unit = sdl::PixelsPerUnit();
    SDL_SetWindowPosition(sdl::Window(), static_cast<int>(std::lround(x / unit)),
                          static_cast<int>(std::lround(y / unit)));
}

// Where the compositor scales by output (Wayland), its scale is in the drawable already; elsewhere
// it is the setting the desktop gives programs (Xft.dpi on X11, the monitor's DPI on Windows).
float Scale() {
    const float unit = sdl::PixelsPerUnit();
    if (unit > 1.0f) return unit;
    return os::DisplayScale(SDL_GetCurrentVideoDriver(), CurrentMonitor());
}

}  // namespace backend
