// The null back end: no window system, no display, no files. The "window" opens at the size asked
// for and shows nothing; its clock is stepped by the waits (WaitForFrame, WaitTime), never by the
// machine, so every frame lasts exactly its target and a program's time is the same on any machine.
// Tests of what needs no pixels run on it without an X server.
#include "backend.h"
#include "shared.h"

namespace {

struct NullWindowState {
    double now = 0;                       // seconds: the stepped clock
    int askedWidth = 0, askedHeight = 0;  // SetWindowSize, for the next poll
};
NullWindowState state;

}  // namespace

namespace backend {

const char *const kName = "NULL (no window, no sound)";
const char *const kRenderer = "null";
const bool kExitKeyQuits = true;
const bool kContextCanBeLost = false;

bool Open(int width, int height, const char *, unsigned int, WindowSize &size) {
    if (width <= 0) width = 800;  // no display to take a size from
    if (height <= 0) height = 450;
    size = WindowSize{width, height, width, height};
    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully (null: nothing is shown)");
    return true;
}
void Close() { state.askedWidth = state.askedHeight = 0; }

double Clock() { return state.now; }

void Present() {}

bool WaitForFrame(double target, double elapsed) {
    if (elapsed >= target) return false;
    state.now += target - elapsed;
    return true;
}

bool Poll(bool) {
    if (state.askedWidth > 0) core::Resized(state.askedWidth, state.askedHeight, state.askedWidth, state.askedHeight);
    state.askedWidth = state.askedHeight = 0;
    return false;
}

bool SetBorderless(bool) {
    TraceLog(LOG_WARNING, "DISPLAY: Borderless fullscreen not possible: the null back end has no display");
    return false;
}
void SetMinSize(int, int) {}
void SetSize(int width, int height) {
    state.askedWidth = width;
    state.askedHeight = height;
}

// One monitor of a common size, at scale 1: a program sizes its window as on a plain display.
int MonitorCount() { return 1; }
int CurrentMonitor() { return 0; }
bool Monitor(int monitor, MonitorArea &area) {
    if (monitor != 0) {
        TraceLog(LOG_WARNING, "DISPLAY: Failed to find selected monitor");
        return false;
    }
    area = MonitorArea{0, 0, 1920, 1080};
    return true;
}
Vector2 WindowPosition() { return Vector2{0, 0}; }
void SetPosition(int, int) {}
float Scale() { return 1.0f; }

void StartInput() {}
void StopInput() {}

void CaptureBeforePresent() {}
void CaptureAfterPoll() {}
void CaptureClose() {}
bool KeepScreenshot(const char *fileName, const unsigned char *, int) {
    TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved: the null back end writes no file", fileName);
    return false;
}

bool DecodePng(const unsigned char *, int, Image &) { return false; }  // stb_image decodes them
Wave DecodeMp3(const unsigned char *, int) {
    TraceLog(LOG_WARNING, "WAVE: MP3 not decoded: the null back end has no MP3 decoder");
    return Wave{};
}

}  // namespace backend

extern "C" {

void WaitTime(double seconds) {
    if (seconds > 0) state.now += seconds;
}

}  // extern "C"
