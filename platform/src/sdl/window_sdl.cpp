// The desktop's window, GL context, event poll, frame wait and clock, on SDL2: the back-end
// verbs the frame sequence (core.cpp) calls.
#include "backend.h"
#include "shared.h"
#include "os.h"
#include "sdl.h"

#include <SDL.h>

#include <cmath>
#include <string>

namespace {

struct WindowState {
    SDL_Window *window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoInit = false;  // we own one reference to SDL's video subsystem
    bool resizable = false;
    bool borderless = false;  // fullscreen on the desktop's own mode
    bool minimized = false;
    int minWidth = 0, minHeight = 0;        // SetWindowMinSize, pixels
    int screenWidth = 0, screenHeight = 0;  // pixels (sdl::PixelsPerUnit: SDL's units may be larger)
    float unit = 1;                         // the pixels per unit the minimum was given to SDL at
    double counterPeriod = 0;               // seconds per tick of SDL's performance counter
};

WindowState state;

// Pixels to SDL's window units: the nearest (SDL rounds the drawable back to the nearest pixel).
int Units(int pixels, float unit) { return static_cast<int>(std::lround(static_cast<float>(pixels) / unit)); }

void ResizeTo(int width, int height) {
    const float unit = sdl::PixelsPerUnit();
    SDL_SetWindowSize(state.window, Units(width, unit), Units(height, unit));
}

// The minimum in SDL's units, rounded up so that it is never under the pixels asked for; again
// whenever an output of another scale takes the window.
void ApplyMinSize() {
    state.unit = sdl::PixelsPerUnit();
    const auto up = [](int pixels, float unit) {
        return static_cast<int>(std::ceil(static_cast<float>(pixels) / unit));
    };
    SDL_SetWindowMinimumSize(state.window, up(state.minWidth, state.unit), up(state.minHeight, state.unit));
}

// Without a window manager any program can resize our window. A window that is not resizable
// is put back to its size, so the frame fills it again and a screenshot reads only drawn pixels.
void KeepWindowSize(int width, int height) {
    if (width == state.screenWidth && height == state.screenHeight) return;
    TraceLog(LOG_INFO, "DISPLAY: Window resized from outside to %i x %i, restored to %i x %i", width, height,
             state.screenWidth, state.screenHeight);
    ResizeTo(state.screenWidth, state.screenHeight);
}

// A resizable or fullscreen window takes its new size; any other is put back, and so is one made
// smaller than its minimum (which only a window manager enforces). Sizes in pixels: a Wayland
// window moved to an output of another scale keeps its units and gets the pixels of its new scale.
void SizeChanged() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    if (state.minWidth > 0 && std::fabs(sdl::PixelsPerUnit() - state.unit) > 0.01f) ApplyMinSize();
    if (!state.resizable && !state.borderless) {
        KeepWindowSize(width, height);
        return;
    }
    if (!state.borderless && (width < state.minWidth || height < state.minHeight)) {
        const int w = width < state.minWidth ? state.minWidth : width;
        const int h = height < state.minHeight ? state.minHeight : height;
        TraceLog(LOG_INFO, "DISPLAY: Window resized from outside to %i x %i, restored to %i x %i", width, height, w, h);
        ResizeTo(w, h);
        return;
    }
    state.screenWidth = width;
    state.screenHeight = height;
    core::Resized(width, height, width, height);
}

void HandleEvent(const SDL_Event &event, bool &closeRequest) {
    if (event.type == SDL_QUIT) {
        closeRequest = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: closeRequest = true; break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: SizeChanged(); break;
            case SDL_WINDOWEVENT_MINIMIZED: state.minimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: state.minimized = false; break;
            default: sdl::HandleInputEvent(event); break;
        }
        core::Minimized(state.minimized);
    } else {
        sdl::HandleInputEvent(event);
    }
}

}  // namespace

namespace backend {

const char *const kName = "DESKTOP (SDL)";
const char *const kRenderer = "OpenGL";
const bool kExitKeyQuits = true;
const bool kContextCanBeLost = false;

// Creates the window and a current GL context (3.3 core, or ES 3.0); logs one warning and returns false on failure.
bool Open(int width, int height, const char *title, unsigned int flags, WindowSize &size) {
    os::PrepareStandardStreams();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, os::VideoDrivers());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to open a window: %s (%s)", os::WhatWasTried().c_str(), SDL_GetError());
        return false;
    }
    state.videoInit = true;
    os::WatchDisplay(SDL_GetCurrentVideoDriver());

    SDL_DisplayMode mode;
    const bool haveMode = SDL_GetDesktopDisplayMode(0, &mode) == 0;
    if (haveMode) {
        if (width <= 0) width = mode.w;
        if (height <= 0) height = mode.h;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (flags & FLAG_MSAA_4X_HINT) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
    }

    // The drawable at the real pixels of a Wayland output at scale 2 (X11 and Windows count in pixels anyway).
    Uint32 windowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    windowFlags |= (flags & FLAG_WINDOW_HIDDEN) ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (flags & FLAG_WINDOW_RESIZABLE) windowFlags |= SDL_WINDOW_RESIZABLE;
    if (flags & FLAG_WINDOW_UNDECORATED) windowFlags |= SDL_WINDOW_BORDERLESS;
    if (flags & FLAG_WINDOW_TOPMOST) windowFlags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (flags & FLAG_FULLSCREEN_MODE) windowFlags |= SDL_WINDOW_FULLSCREEN;

    state.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
    if (!state.window) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to open a window: %s", SDL_GetError());
        return false;
    }
    std::string failure;
    state.context = sdl::CreateGlContext(state.window, failure);
    if (!state.context) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to open a window: %s", failure.c_str());
        return false;
    }
    // Xvfb cannot sync to a display, so failing here is normal; the frame limiter paces on its own.
    SDL_GL_SetSwapInterval((flags & FLAG_VSYNC_HINT) ? 1 : 0);

    state.resizable = (flags & FLAG_WINDOW_RESIZABLE) != 0;
    // The size asked for is in pixels: where a unit holds more (Wayland at scale 2), fewer units.
    if (sdl::PixelsPerUnit() > 1.0f) ResizeTo(width, height);
    SDL_GL_GetDrawableSize(state.window, &size.renderWidth, &size.renderHeight);
    if (size.renderWidth <= 0 || size.renderHeight <= 0) {
        size.renderWidth = width;
        size.renderHeight = height;
    }
    state.screenWidth = size.screenWidth = size.renderWidth;
    state.screenHeight = size.screenHeight = size.renderHeight;

    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    if (haveMode) TraceLog(LOG_INFO, "    > Display size: %i x %i", mode.w, mode.h);
    TraceLog(LOG_INFO, "    > Screen size:  %i x %i", size.screenWidth, size.screenHeight);
    TraceLog(LOG_INFO, "    > Render size:  %i x %i", size.renderWidth, size.renderHeight);
    TraceLog(LOG_INFO, "    > Viewport offsets: %i, %i", 0, 0);
    // The SDL it runs on: the one built in, or the one SDL_DYNAMIC_API names (a system's, perhaps
    // sdl2-compat over SDL 3), and the video driver SDL chose.
    SDL_version linked;
    SDL_GetVersion(&linked);
    TraceLog(LOG_INFO, "    > SDL:          %i.%i.%i%s, %s video", linked.major, linked.minor, linked.patch,
             os::SdlUnderneath().c_str(), SDL_GetCurrentVideoDriver());
    return true;
}

void Close() {
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    if (state.videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state = WindowState{};
}

double Clock() {
    if (state.counterPeriod == 0) state.counterPeriod = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) * state.counterPeriod;
}

void StartInput() { sdl::StartGamepads(); }
void StopInput() { sdl::StopGamepads(); }

void Present() { SDL_GL_SwapWindow(state.window); }

bool WaitForFrame(double target, double elapsed) {
    if (elapsed >= target) return false;
    WaitTime(target - elapsed);
    return true;
}

bool Poll(bool pause) {
    sdl::OpenWantedGamepads();
    bool closeRequest = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, closeRequest);
    // raylib's pause: a minimized window waits for the events that bring it back.
    if (!pause || !state.minimized || closeRequest) return closeRequest;
    TraceLog(LOG_INFO, "DISPLAY: Window minimized: paused until it is restored");
    while (state.minimized && !closeRequest) {
        if (SDL_WaitEvent(&event)) HandleEvent(event, closeRequest);
    }
    while (SDL_PollEvent(&event)) HandleEvent(event, closeRequest);
    timing::Resume();
    TraceLog(LOG_INFO, "DISPLAY: Window restored");
    return closeRequest;
}

// SDL's desktop fullscreen is borderless at the display's own mode; the window manager (or SDL,
// without one) gives the window back its size and place on the way out.
bool SetBorderless(bool on) {
    if (!state.window) return false;
    if (SDL_SetWindowFullscreen(state.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        TraceLog(LOG_WARNING, "DISPLAY: Borderless fullscreen not possible: %s", SDL_GetError());
        return false;
    }
    state.borderless = on;
    TraceLog(LOG_INFO, "DISPLAY: Borderless fullscreen %s", on ? "on" : "off");
    return true;
}

void SetMinSize(int width, int height) {
    if (!state.window) return;
    state.minWidth = width;
    state.minHeight = height;
    ApplyMinSize();
}

// The new size is the window's own from now on (one that is not resizable is kept at it); the
// resize reaches the program from the next poll, as any other.
void SetSize(int width, int height) {
    if (!state.window) return;
    state.screenWidth = width;
    state.screenHeight = height;
    ResizeTo(width, height);
}

}  // namespace backend

SDL_Window *sdl::Window() { return state.window; }

extern "C" {

// Sleeps, then spins the last stretch: a sleep alone wakes a little late (nanosleep 0.1-0.4 ms
// measured under Xvfb). raylib spins the last 5 %, which at 60 FPS is 0.8 ms a frame, about
// 5 % of a core; spinning at most 0.25 ms keeps the limiter under 2 % with the same pacing.
// Uses its own clock so that it also works before InitWindow.
void WaitTime(double seconds) {
    if (!(seconds > 0)) return;
    constexpr double kMaxSpinSeconds = 0.00025;
    const double destination = os::MonotonicSeconds() + seconds;
    os::SleepSeconds(seconds - std::fmin(seconds * 0.05, kMaxSpinSeconds));
    while (os::MonotonicSeconds() < destination) {}
}

}  // extern "C"
