// The page's window, WebGL 2 context, frame wait and clock: the back-end verbs the frame sequence
// (core.cpp) calls. The window is the page's <canvas id="canvas">; the game's own loop keeps
// running: EndDrawing hands control back to the browser (ASYNCIFY) until the next animation frame.
#include "backend.h"
#include "internal.h"
#include "web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <ctime>

namespace {

struct WindowState {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    int width = 0, height = 0;  // the canvas's drawing buffer outside fullscreen
};

WindowState state;

// Waits for the browser's next animation frame at least `minIntervalMs` after the one the last
// frame was shown on (0: the very next one). Animation frames follow the display and stop while
// the tab is hidden, so a hidden game is paused rather than spinning; a game paused for its lost
// pointer (input_web.cpp) waits here too. Comparing the frames' own timestamps, not the time of the
// request, keeps a 60 Hz display at every frame whatever the jitter.
// clang-format off
EM_ASYNC_JS(void, WaitForAnimationFrame, (double minIntervalMs), {
    let now;
    do {
        now = await new Promise(function(resolve) { requestAnimationFrame(resolve); });
    } while ((Module.kizePause && Module.kizePause.paused) ||
             (Module.kizeShownAt !== undefined && now - Module.kizeShownAt < minIntervalMs));
    Module.kizeShownAt = now;
    if (Module.kize.test) Module.kize.test.resumedAt = performance.now();  // the yield's cost starts here
});

// Tells the page (Module.onFirstFrame, if it has one) that the first frame is on screen.
EM_JS(void, AnnounceFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, SetPageTitle, (const char *title), { document.title = UTF8ToString(title); });

// Notes a hidden page (its animation frames stop, so the game pauses there) for the next poll.
EM_JS(void, WatchVisibility, (), {
    if (Module.kizeVisibility) return;
    Module.kizeVisibility = function() { if (document.hidden) Module.kizeWasHidden = true; };
    document.addEventListener('visibilitychange', Module.kizeVisibility);
});

EM_JS(int, TakeWasHidden, (), {
    const hidden = !!Module.kizeWasHidden;
    Module.kizeWasHidden = false;
    return hidden ? 1 : 0;
});

// In fullscreen (the canvas, or an element holding it, as the page's touch controls do) the drawing
// buffer takes the screen's device pixels, so the game scales its picture sharply itself; outside
// it the page scales the logical size. Returns the size wanted, w << 16 | h.
EM_JS(int, WantedCanvasSize, (int width, int height), {
    const canvas = Module.canvas, full = document.fullscreenElement;
    if (!canvas || !full || !(full === canvas || full.contains(canvas))) return (width << 16) | height;
    const r = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.min(0x7fff, Math.round(r.width * dpr)));
    const h = Math.max(1, Math.min(0xffff, Math.round(r.height * dpr)));
    return (w << 16) | h;
});

// The Fullscreen API, on the canvas. A browser grants it only shortly after a key or a click,
// which the poll of the frame after that key is; Escape leaves it as the browser does.
EM_JS(void, ToggleCanvasFullscreen, (), {
    const canvas = Module.canvas;
    if (!canvas) return;
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(function() {});
    } else if (canvas.requestFullscreen) {
        canvas.requestFullscreen().catch(function(e) { console.log('Fullscreen refused: ' + e.message); });
    }
});
// clang-format on

}  // namespace

namespace backend {

const char *const kName = "WEB (HTML5)";
const char *const kRenderer = "WebGL";
const bool kExitKeyQuits = false;  // a page is closed with its tab; Escape is the browser's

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
    SetPageTitle(title);
    WatchVisibility();
    state.width = width;
    state.height = height;
    size = WindowSize{width, height, width, height};
    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Screen size:  %i x %i", width, height);
    TraceLog(LOG_INFO, "    > Render size:  %i x %i", width, height);
    return true;
}

void Close() {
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
    WaitForAnimationFrame(target > 0 ? target * 0.75 * 1000.0 : 0.0);
    if (timing::FrameCount() == 0) AnnounceFirstFrame();
    return true;
}

// The canvas follows fullscreen here, between frames; a page that was hidden or paused waited in
// the animation-frame wait, and that time is not counted.
bool Poll(bool) {
    web::PollInput();
    web::PollGamepads();
    const int wanted = WantedCanvasSize(state.width, state.height);
    const int w = wanted >> 16, h = wanted & 0xffff;
    int cw = 0, ch = 0;
    emscripten_get_canvas_element_size(web::kCanvas, &cw, &ch);
    if (w != cw || h != ch) emscripten_set_canvas_element_size(web::kCanvas, w, h);
    core::Resized(w, h, w, h);
    web::PlaceTouchControls();
    const bool hidden = TakeWasHidden() != 0;
    const bool paused = web::TakeWasPaused();
    if (hidden || paused) timing::Resume();
    web::FrameStarted(timing::FrameCount(), timing::Frame());
    return false;
}

bool SetBorderless(bool) {
    ToggleCanvasFullscreen();  // the browser's own Escape may have left it: ask the page, not a flag
    return true;
}

// The page sizes the canvas: a browser window has no minimum of ours.
void SetMinSize(int, int) {}

}  // namespace backend

extern "C" {

// A page must not block: the wait hands the thread to the browser (ASYNCIFY).
void WaitTime(double seconds) {
    if (!(seconds > 0)) return;
    emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000.0)));
}

}  // extern "C"
