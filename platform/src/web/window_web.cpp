// The page's window, WebGL 2 context, frame wait and clock: the back-end verbs the frame sequence
// (core.cpp) calls. The window is the page's <canvas id="canvas">; the game's own loop keeps
// running: EndDrawing hands control back to the browser (ASYNCIFY) until the next animation frame.
// The page's side is js/window.js. A phone may take the WebGL context away (a tab in the
// background, memory running short): the frame wait holds until the browser gives it back, and
// the poll then has every GL object made again (batch::Restore) before play goes on.
#include "backend.h"
#include "shared.h"
#include "web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <ctime>

extern "C" {
// js/window.js
void platform_window_install(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, const char *lostText);
void platform_window_remove();
int platform_window_take_restored();
int platform_window_take_hidden();
void platform_window_announce_first_frame();
void platform_window_set_title(const char *title);
int platform_window_wanted_size(int width, int height);
int platform_window_set_fullscreen(int on);
int platform_window_take_fullscreen_change();
}

namespace {

struct WindowState {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    int width = 0, height = 0;  // the canvas's drawing buffer outside fullscreen
    bool held = false;          // the last frame wait held the game (a lost context or pointer)
};

WindowState state;

constexpr const char *kContextLostText = "Graphics reset \u2014 restoring\u2026";

// Waits for the browser's next animation frame at least `minIntervalMs` after the one the last
// frame was shown on, and while anything holds the game (js/window.js). Returns whether it held.
// clang-format off
EM_ASYNC_JS(int, WaitForAnimationFrame, (double minIntervalMs), {
    return await Module.platform.window.nextFrame(minIntervalMs);
});
// clang-format on

}  // namespace

namespace backend {

const char *const kName = "WEB (HTML5)";
const char *const kRenderer = "WebGL";
const bool kExitKeyQuits = false;  // a page is closed with its tab; Escape is the browser's
const bool kContextCanBeLost = true;

bool Open(int width, int height, const char *title, unsigned int flags, WindowSize &size) {
    if (width <= 0) width = 800;
    if (height <= 0) height = 450;
    // The drawing buffer keeps the logical size; the page scales the canvas with CSS.
    if (emscripten_set_canvas_element_size(web::kCanvas, width, height) != EMSCRIPTEN_RESULT_SUCCESS) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to open a window: the page has no %s element", web::kCanvas);
        return false;
    }
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = false;  // an opaque canvas, as a desktop window: no page showing through
    attrs.depth = true;
    attrs.stencil = false;
    attrs.antialias = (flags & FLAG_MSAA_4X_HINT) != 0;
    attrs.premultipliedAlpha = false;
    attrs.preserveDrawingBuffer = false;
    state.context = emscripten_webgl_create_context(web::kCanvas, &attrs);
    if (state.context <= 0) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to open a window: this browser offers no WebGL 2");
        state.context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(state.context);
    platform_window_set_title(title);
    platform_window_install(state.context, kContextLostText);
    state.width = width;
    state.height = height;
    size = WindowSize{width, height, width, height};
    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Screen size:  %i x %i", width, height);
    TraceLog(LOG_INFO, "    > Render size:  %i x %i", width, height);
    return true;
}

void Close() {
    platform_window_remove();
    if (state.context) emscripten_webgl_destroy_context(state.context);
    state.context = 0;
}

double Clock() { return emscripten_get_now() / 1000.0; }

void StartInput() {
    web::InstallInput();
    web::InstallTouch(state.width, state.height);
    web::StartGamepads();
}
void StopInput() {
    web::StopGamepads();
    web::RemoveTouch();
    web::RemoveInput();
}

// The browser shows the canvas once we give it the thread (WaitForFrame).
void Present() { web::FrameDrawn(timing::FrameCount()); }

// A quarter frame of slack lets a display running at the target rate show every frame; a faster
// one skips animation frames.
bool WaitForFrame(double target, double) {
    state.held = WaitForAnimationFrame(target > 0 ? target * 0.75 * 1000.0 : 0.0) != 0;
    if (timing::FrameCount() == 0) platform_window_announce_first_frame();
    return true;
}

// The canvas follows fullscreen here, between frames; a page that was hidden, paused or without its
// context waited in the animation-frame wait, and that time is not counted. A context given back
// meanwhile has its objects made again before the next frame draws.
bool Poll(bool) {
    if (platform_window_take_restored()) {
        emscripten_webgl_make_context_current(state.context);
        batch::Restore();
    }
    web::PollInput();
    web::PollGamepads();
    const int wanted = platform_window_wanted_size(state.width, state.height);
    const int w = wanted >> 16, h = wanted & 0xffff;
    int cw = 0, ch = 0;
    emscripten_get_canvas_element_size(web::kCanvas, &cw, &ch);
    if (w != cw || h != ch) emscripten_set_canvas_element_size(web::kCanvas, w, h);
    core::Resized(w, h, w, h);
    const int fullscreen = platform_window_take_fullscreen_change();
    if (fullscreen >= 0) core::Borderless(fullscreen != 0);
    const bool hidden = platform_window_take_hidden() != 0;
    const bool paused = web::TakeWasPaused();
    if (hidden || paused || state.held) timing::Resume();
    web::FrameStarted(timing::FrameCount(), timing::Frame());
    return false;
}

// Fullscreen is the browser's to grant or end (its Escape): the poll tells the frame sequence
// what it became.
bool SetBorderless(bool on) { return platform_window_set_fullscreen(on ? 1 : 0) != 0; }

// The page sizes the canvas: a browser window has no minimum of ours.
void SetMinSize(int, int) {}
// The drawing buffer's size outside fullscreen, from the next poll on; the page still scales it.
void SetSize(int width, int height) {
    state.width = width;
    state.height = height;
}

// A page knows no monitor and cannot place itself, as raylib's web platform; it scales the canvas
// itself, so the game's scale is 1, without a word (a page's console stays as it was).
int MonitorCount() { return 1; }
int CurrentMonitor() {
    TraceLog(LOG_WARNING, "GetCurrentMonitor() not implemented on target platform");
    return 0;
}
bool Monitor(int, MonitorArea &) {
    TraceLog(LOG_WARNING, "GetMonitorWidth(), GetMonitorHeight(), GetMonitorPosition() not implemented on target "
                          "platform");
    return false;
}
Vector2 WindowPosition() {
    TraceLog(LOG_WARNING, "GetWindowPosition() not implemented on target platform");
    return Vector2{0, 0};
}
void SetPosition(int, int) { TraceLog(LOG_WARNING, "SetWindowPosition() not available on target platform"); }
float Scale() { return 1.0f; }

}  // namespace backend

extern "C" {

// A page must not block: the wait hands the thread to the browser (ASYNCIFY).
void WaitTime(double seconds) {
    if (!(seconds > 0)) return;
    emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000.0)));
}

}  // extern "C"
