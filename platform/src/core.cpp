// The frame sequence, the same on every back end: InitWindow, EndDrawing and CloseWindow, and the
// window's state as raylib reports it. Each step is a back-end verb (contract/backend.h); frame
// timing is timing.cpp's.
#include "contract/backend.h"
#include "internal.h"

#include <ctime>

namespace {

struct CoreState {
    bool ready = false;
    unsigned int configFlags = 0;  // what the program asked for with SetConfigFlags
    unsigned int flags = 0;        // the window's state now: those, and what changed since
    backend::WindowSize size{};

    bool shouldClose = false;  // what WindowShouldClose reports until the next poll
    bool resized = false;      // the window's size changed during the last poll
    bool minimized = false;

    double clockStart = 0;  // backend::Clock() at InitWindow
    bool clockRunning = false;
};

CoreState state;

// What borderless fullscreen adds to the window's state.
constexpr unsigned int kBorderless = FLAG_BORDERLESS_WINDOWED_MODE | FLAG_WINDOW_UNDECORATED | FLAG_WINDOW_TOPMOST;

void LogModules() {
    TraceLog(LOG_INFO, "Initializing raylib %s", RAYLIB_VERSION);
    TraceLog(LOG_INFO, "Platform backend: %s", backend::kName);
    TraceLog(LOG_INFO, "Supported raylib modules:");
    TraceLog(LOG_INFO, "    > rcore:..... loaded (mandatory)");
    TraceLog(LOG_INFO, "    > rlgl:...... loaded (mandatory)");
    TraceLog(LOG_INFO, "    > rshapes:... loaded (optional)");
    TraceLog(LOG_INFO, "    > rtextures:. loaded (optional)");
    TraceLog(LOG_INFO, "    > rtext:..... loaded (optional)");
    TraceLog(LOG_INFO, "    > rmodels:... loaded (optional)");
    TraceLog(LOG_INFO, "    > raudio:.... loaded (optional)");
}

// Undoes whatever part of the start-up succeeded.
void CloseFailed() {
    backend::Close();
    state.clockRunning = false;
    state.size = backend::WindowSize{};
}

}  // namespace

namespace core {
bool Ready() { return state.ready; }
int ScreenWidth() { return state.size.screenWidth; }
int ScreenHeight() { return state.size.screenHeight; }

// raylib 5.0 leaves the render size at its start value after a resize, so that F12 saves only part
// of a bigger window; here it follows the drawable, and F12 saves what the window shows.
void Resized(int screenWidth, int screenHeight, int renderWidth, int renderHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    if (renderWidth <= 0 || renderHeight <= 0) {
        renderWidth = screenWidth;
        renderHeight = screenHeight;
    }
    const backend::WindowSize size{screenWidth, screenHeight, renderWidth, renderHeight};
    if (size.screenWidth == state.size.screenWidth && size.screenHeight == state.size.screenHeight &&
        size.renderWidth == state.size.renderWidth && size.renderHeight == state.size.renderHeight)
        return;
    state.size = size;
    state.resized = true;
    batch::SetScreenSize(renderWidth, renderHeight);
}

void Minimized(bool minimized) { state.minimized = minimized; }
void Borderless(bool on) { state.flags = on ? state.flags | kBorderless : state.flags & ~kBorderless; }
}  // namespace core

extern "C" {

void SetConfigFlags(unsigned int flags) {
    state.configFlags |= flags;
    state.flags |= flags;
}

void InitWindow(int width, int height, const char *title) {
    if (state.ready) {
        TraceLog(LOG_WARNING, "SYSTEM: Window already initialized");
        return;
    }
    LogModules();
    TraceLog(LOG_DEBUG, "SYSTEM: Back end: %s, %i symbols", backend::kName, contract::Count());
    if (title == nullptr || title[0] == '\0') title = " ";
    state.flags &= ~static_cast<unsigned int>(FLAG_WINDOW_MINIMIZED | FLAG_WINDOW_MAXIMIZED);

    input::Reset();
    touch::Reset();
    SetExitKey(KEY_ESCAPE);

    if (!backend::Open(width, height, title, state.flags, state.size)) {
        CloseFailed();
        return;
    }
    state.clockStart = backend::Clock();
    state.clockRunning = true;
    timing::Start();

    if (!batch::Init(state.size.renderWidth, state.size.renderHeight)) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to open a window: the %s renderer could not start", backend::kRenderer);
        CloseFailed();
        return;
    }
    state.ready = true;
    text::LoadDefaultFont();
    backend::StartInput();

    state.shouldClose = false;
    state.resized = state.minimized = false;
    SetRandomSeed(static_cast<unsigned int>(time(nullptr)));
}

void CloseWindow(void) {
    if (!state.ready) return;
    backend::CaptureClose();
    backend::StopInput();
    text::UnloadDefaultFont();
    batch::Close();
    backend::Close();
    state.ready = false;
    // What the closed window became (borderless, undecorated, on top) is not the next window's.
    state.flags = state.configFlags;
    state.clockRunning = false;
    timing::Stop();
    TraceLog(LOG_INFO, "Window closed successfully");
}

bool WindowShouldClose(void) { return state.ready ? state.shouldClose : true; }

bool IsWindowReady(void) { return state.ready; }

int GetScreenWidth(void) { return state.size.screenWidth; }
int GetScreenHeight(void) { return state.size.screenHeight; }
int GetRenderWidth(void) { return state.size.renderWidth; }
int GetRenderHeight(void) { return state.size.renderHeight; }

void BeginDrawing(void) {
    if (!state.ready) return;
    timing::BeginFrame();
    batch::BeginFrame();
}

// Input is polled here, at the end of a frame, for the next one.
void EndDrawing(void) {
    if (!state.ready) return;
    batch::Flush();
    backend::CaptureBeforePresent();
    backend::Present();
    timing::EndFrame();
    batch::UploadOnePendingTexture();  // the frame is shown: a picture not yet in GL goes up now
    state.resized = false;
    // Every device's poll begins here, once, whatever the back end's Poll then does (wait while
    // the window is minimized, apply a page's queued events): what it feeds is this poll's.
    input::BeginPoll();
    gamepad::BeginPoll();
    touch::BeginPoll();
    const bool closeAsked = backend::Poll((state.flags & FLAG_WINDOW_ALWAYS_RUN) == 0);
    state.shouldClose = closeAsked || (backend::kExitKeyQuits && input::ExitRequested());
    backend::CaptureAfterPoll();
}

bool IsWindowState(unsigned int flag) { return (state.flags & flag) != 0; }
bool IsWindowMinimized(void) { return state.ready && state.minimized; }
bool IsWindowResized(void) { return state.ready && state.resized; }

void ToggleBorderlessWindowed(void) {
    if (!state.ready) return;
    const bool on = (state.flags & FLAG_BORDERLESS_WINDOWED_MODE) == 0;
    if (backend::SetBorderless(on)) core::Borderless(on);
}

void SetWindowMinSize(int width, int height) {
    if (state.ready) backend::SetMinSize(width, height);
}

double GetTime(void) { return state.clockRunning ? backend::Clock() - state.clockStart : 0.0; }

}  // extern "C"
