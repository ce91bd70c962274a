// Window, WebGL 2 context, frame loop and clock in a web page (the browser counterpart of core.cpp;
// frame timing: frame_timing.cpp).
// The window is the page's <canvas id="canvas">; the game's own loop keeps running: EndDrawing
// hands control back to the browser (ASYNCIFY) until the next animation frame is due.
#include "internal.h"
#include "web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <ctime>

namespace {

struct CoreState {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    bool ready = false;
    unsigned int flags = 0;
    int screenWidth = 0, screenHeight = 0;

    double startMs = 0;  // emscripten_get_now() at InitWindow
    bool timerRunning = false;
};

CoreState state;

// Waits for the browser's next animation frame at least `minIntervalMs` after the one the last
// frame was shown on (0: the very next one). Animation frames follow the display and stop while
// the tab is hidden, so a hidden game is paused rather than spinning. Comparing the frames' own
// timestamps, not the time of the request, keeps a 60 Hz display at every frame whatever the jitter.
// clang-format off
EM_ASYNC_JS(void, WaitForAnimationFrame, (double minIntervalMs), {
    let now;
    do {
        now = await new Promise(function(resolve) { requestAnimationFrame(resolve); });
    } while (Module.kizeShownAt !== undefined && now - Module.kizeShownAt < minIntervalMs);
    Module.kizeShownAt = now;
    if (Module.kizeTest) Module.kizeTest.resumedAt = performance.now();  // the yield's cost starts here
});

// Tells the page (Module.onFirstFrame, if it has one) that the first frame is on screen.
EM_JS(void, AnnounceFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, SetPageTitle, (const char *title), { document.title = UTF8ToString(title); });
// clang-format on

void LogModules() {
    TraceLog(LOG_INFO, "Initializing raylib %s", RAYLIB_VERSION);
    TraceLog(LOG_INFO, "Platform backend: WEB (HTML5)");
    TraceLog(LOG_INFO, "Supported raylib modules:");
    TraceLog(LOG_INFO, "    > rcore:..... loaded (mandatory)");
    TraceLog(LOG_INFO, "    > rlgl:...... loaded (mandatory)");
    TraceLog(LOG_INFO, "    > rshapes:... loaded (optional)");
    TraceLog(LOG_INFO, "    > rtextures:. loaded (optional)");
    TraceLog(LOG_INFO, "    > rtext:..... loaded (optional)");
    TraceLog(LOG_INFO, "    > rmodels:... loaded (optional)");
    TraceLog(LOG_INFO, "    > raudio:.... loaded (optional)");
}

bool OpenCanvas(int width, int height, const char *title) {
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
    attrs.antialias = (state.flags & FLAG_MSAA_4X_HINT) != 0;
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
    state.screenWidth = width;
    state.screenHeight = height;
    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Screen size:  %i x %i", width, height);
    TraceLog(LOG_INFO, "    > Render size:  %i x %i", width, height);
    return true;
}

void ReleaseCanvas() {
    if (state.context) emscripten_webgl_destroy_context(state.context);
    state.context = 0;
}

double NowMs() { return emscripten_get_now(); }

}  // namespace

namespace core {
bool Ready() { return state.ready; }
int ScreenWidth() { return state.screenWidth; }
int ScreenHeight() { return state.screenHeight; }
void *Window() { return nullptr; }
}  // namespace core

extern "C" {

void SetConfigFlags(unsigned int flags) { state.flags |= flags; }

void InitWindow(int width, int height, const char *title) {
    if (state.ready) {
        TraceLog(LOG_WARNING, "SYSTEM: Window already initialized");
        return;
    }
    LogModules();
    if (title == nullptr || title[0] == '\0') title = " ";
    input::Reset();
    SetExitKey(KEY_ESCAPE);

    if (!OpenCanvas(width, height, title)) {
        ReleaseCanvas();
        state.screenWidth = state.screenHeight = 0;
        return;
    }
    state.startMs = NowMs();
    state.timerRunning = true;
    timing::Start();
    if (!rl::Init(state.screenWidth, state.screenHeight)) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to open a window: the WebGL renderer could not start");
        ReleaseCanvas();
        state.timerRunning = false;
        state.screenWidth = state.screenHeight = 0;
        return;
    }
    web::InstallInput();
    state.ready = true;
    text::LoadDefaultFont();
    SetRandomSeed(static_cast<unsigned int>(time(nullptr)));
}

void CloseWindow(void) {
    if (!state.ready) return;
    capture::Close();
    web::RemoveInput();
    text::UnloadDefaultFont();
    rl::Close();
    ReleaseCanvas();
    state.ready = false;
    state.timerRunning = false;
    timing::Stop();
    TraceLog(LOG_INFO, "Window closed successfully");
}

// A page is closed with its tab; Escape belongs to the browser (it frees the pointer).
bool WindowShouldClose(void) { return !state.ready; }

bool IsWindowReady(void) { return state.ready; }

int GetScreenWidth(void) { return state.screenWidth; }
int GetScreenHeight(void) { return state.screenHeight; }
int GetRenderWidth(void) { return state.screenWidth; }
int GetRenderHeight(void) { return state.screenHeight; }

void EndDrawing(void) {
    if (!state.ready) return;
    rl::Flush();
    capture::BeforeSwap();

    web::FrameDrawn(timing::FrameCount(), timing::EndDraw());

    // The browser shows the canvas once we give it the thread. A quarter frame of slack lets a
    // display running at the target rate show every frame; a faster one skips animation frames.
    const double target = timing::Target();
    WaitForAnimationFrame(target > 0 ? target * 0.75 * 1000.0 : 0.0);
    timing::AddWait();

    if (timing::FrameCount() == 0) AnnounceFirstFrame();
    web::PollInput();
    capture::AfterPoll();
    timing::NextFrame();
    web::FrameStarted(timing::FrameCount(), timing::Frame());
}

double GetTime(void) {
    if (!state.timerRunning) return 0.0;
    return (NowMs() - state.startMs) / 1000.0;
}

// A page must not block: the wait hands the thread to the browser (ASYNCIFY).
void WaitTime(double seconds) {
    if (!(seconds > 0)) return;
    emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000.0)));
}

}  // extern "C"
