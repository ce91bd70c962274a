// Monitors, the window's place and the display's scale on SDL2. SDL counts a Wayland window in its
// output's logical units, while the drawable has the output's real pixels; every figure here is
// in pixels, so that the game sizes its window in the pixels it draws, on every system alike.
#include "backend.h"
#include "os.h"
#include "sdl.h"

#include <SDL.h>

#include <cmath>

namespace {

struct MonitorState {
    float scale = 0;  // the desktop's scale the program last asked for (0: it never asked)
};
MonitorState state;

}  // namespace

int sdl::PixelsPerUnit() {
    SDL_Window *window = sdl::Window();
    if (!window) return 1;
    int units = 0, pixels = 0, height = 0;
    SDL_GetWindowSize(window, &units, &height);
    SDL_GL_GetDrawableSize(window, &pixels, &height);
    // SDL 2.26 knows only whole output scales (wl_output's): the drawable is a whole multiple.
    return units > 0 && pixels > units ? (pixels + units / 2) / units : 1;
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
    const int unit = wayland ? mode.w / bounds.w : 1;
    area = MonitorArea{bounds.x * unit, bounds.y * unit, mode.w, mode.h};
    return true;
}

Vector2 WindowPosition() {
    int x = 0, y = 0;
    if (sdl::Window()) SDL_GetWindowPosition(sdl::Window(), &x, &y);
    const float unit = static_cast<float>(sdl::PixelsPerUnit());
    return Vector2{unit * static_cast<float>(x), unit * static_cast<float>(y)};
}

// A Wayland compositor places its windows itself: SDL leaves the request unanswered there.
void SetPosition(int x, int y) {
    if (!sdl::Window()) return;
    const int unit = sdl::PixelsPerUnit();
    SDL_SetWindowPosition(sdl::Window(), x / unit, y / unit);
}

// Where the compositor scales by output (Wayland), its scale is in the drawable already; elsewhere
// it is the setting the desktop gives programs (Xft.dpi on X11, the monitor's DPI on Windows).
float Scale() {
    const int unit = sdl::PixelsPerUnit();
    if (unit > 1) return static_cast<float>(unit);
    state.scale = os::DisplayScale(SDL_GetCurrentVideoDriver(), CurrentMonitor());
    return state.scale;
}

}  // namespace backend

// A window moved to a monitor of another scale (Windows' per-monitor DPI) is resized by the ratio
// of the two, as Windows asks of a per-monitor aware program, so that the picture keeps its apparent
// size; only for a program that sized its window by the scale (it asked for it), and not while
// the window is fullscreen or maximized. A Wayland window keeps its size in units on its own.
void sdl::DisplayChanged() {
    SDL_Window *window = sdl::Window();
    if (!window || state.scale <= 0 || sdl::PixelsPerUnit() > 1) return;
    const float before = state.scale;
    const float scale = os::DisplayScale(SDL_GetCurrentVideoDriver(), backend::CurrentMonitor());
    state.scale = scale;
    if (scale == before || (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    backend::SetSize(static_cast<int>(std::lround(width * scale / before)),
                     static_cast<int>(std::lround(height * scale / before)));
}
