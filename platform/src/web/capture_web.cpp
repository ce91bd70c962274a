// Screen capture in a page. A page cannot write files where the player can find them, so a
// screenshot becomes a browser download, at web::kScreenshotKey (web.h).
// No GIF recording: there is no giflib for WebAssembly, and every system offers a screen recorder.
// The picture is read while the frame is still being drawn: once the browser has shown it, the
// canvas is cleared, so a key polled after one frame saves the next frame drawn.
#include "backend.h"
#include "shared.h"
#include "web.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" void platform_capture_download(const char *name, const unsigned char *bytes, int size);  // js/capture.js

namespace {

struct CaptureState {
    int counter = 0;        // screenshot000.png, screenshot001.png, … in each run
    char pending[64] = {};  // name of the screenshot to take at the next frame's end
    bool gifNoticeGiven = false;
};
CaptureState state;

const char *BaseName(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace

namespace web {

void Download(const char *fileName, const unsigned char *bytes, int size) {
    platform_capture_download(fileName, bytes, size);
}

}  // namespace web

namespace backend {

bool KeepScreenshot(const char *fileName, const unsigned char *png, int size) {
    if (!png) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved", fileName);
        return false;
    }
    web::Download(BaseName(fileName), png, size);
    TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully (a browser download)", fileName);
    return true;
}

void CaptureBeforePresent() {
    if (state.pending[0]) {
        TakeScreenshot(state.pending);
        state.pending[0] = '\0';
    }
    if (web::GrabWanted()) {
        unsigned char *rgba = batch::ReadScreenPixels(GetRenderWidth(), GetRenderHeight());
        if (rgba) web::GrabFrame(rgba, GetRenderWidth(), GetRenderHeight());
        free(rgba);
    }
}

void CaptureAfterPoll() {
    if (!IsKeyPressed(web::kScreenshotKey)) return;
    if (IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL)) {
        if (!state.gifNoticeGiven) TraceLog(LOG_INFO, "SYSTEM: GIF recording is not available in the web build");
        state.gifNoticeGiven = true;
        return;
    }
    snprintf(state.pending, sizeof state.pending, capture::kScreenshotName, state.counter++);
}

void CaptureClose() {
    state.pending[0] = '\0';
    state.counter = 0;
}

}  // namespace backend
