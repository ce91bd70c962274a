// The desktop's capture keys as raylib 5.0 offers them: F12 screenshots into numbered files,
// left Ctrl+F12 animated GIFs (encoded by gif_giflib.cpp); and where TakeScreenshot's file goes.
// A screenshot is read and encoded by capture.cpp.
#include "backend.h"
#include "shared.h"
#include "os.h"
#include "sdl.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void LogSaved(const std::string &path) {
    TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", path.c_str());
    TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", path.c_str());
    TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully", path.c_str());
}

constexpr int kGifFrameStep = 10;         // every 10th frame goes into the GIF
constexpr int kIndicatorHalfPeriod = 15;  // frames the recording indicator stays on or off
constexpr int kMaxNameTries = 100000;     // names tried past existing files before giving up

struct CaptureState {
    bool haveSaveDirectory = false;
    std::string saveDirectory;  // the working directory of the session; files go there
    int counter = 0;            // shared by screenshots and GIFs, from 0 in each run of the program

    bool recording = false;
    int gifNumber = 0;     // the number announced at the start, tried first at the stop
    int frameCounter = 0;  // frames drawn since recording started
    int gifWidth = 0, gifHeight = 0;
};
CaptureState state;

// The directory is taken when the window's first frame ends, that is just after InitWindow.
void FixSaveDirectory() {
    if (state.haveSaveDirectory) return;
    state.saveDirectory = os::WorkingDirectory();
    state.haveSaveDirectory = true;
}

// Where a file named `fileName` is saved. Windows takes '/' as a separator too.
std::string SavePath(const char *fileName) {
    FixSaveDirectory();
    if (os::IsAbsolutePath(fileName)) return fileName;
    return state.saveDirectory + "/" + fileName;
}

// Creates the next free numbered file from `number` on, never following a link or replacing
// anything that is there (another copy of the game may be saving into the same directory at
// the same moment): a name that is taken moves the number on. Returns the open file, or
// kNoFile with `error` saying why, and the path tried last.
os::File CreateNumbered(const char *pattern, int &number, std::string &path, std::string &error) {
    char name[64];
    for (int tries = 0; tries < kMaxNameTries; tries++) {
        snprintf(name, sizeof name, pattern, number);
        path = SavePath(name);
        bool taken = false;
        const os::File file = os::CreateNewFile(path, taken, error);
        if (file != os::kNoFile || !taken) return file;
        number++;
    }
    error = "every numbered name is taken";
    return os::kNoFile;
}

// Writes and closes a file made by CreateNumbered; on failure the partial file is removed and
// `error` tells why.
bool FinishFile(os::File file, const std::string &path, const void *data, size_t size, std::string &error) {
    const bool ok = os::WriteAndClose(file, data, size, error);
    if (!ok) os::RemoveFile(path);
    return ok;
}

// F12: the picture is encoded first, then saved under the next free number.
void NumberedScreenshot() {
    int size = 0;
    unsigned char *png = capture::EncodeScreen(size);
    std::string path;
    if (!png) {
        char name[64];
        snprintf(name, sizeof name, capture::kScreenshotName, state.counter);
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved: the frame could not be read or encoded",
                 SavePath(name).c_str());
        return;
    }
    std::string error;
    const os::File file = CreateNumbered(capture::kScreenshotName, state.counter, path, error);
    const bool ok = file != os::kNoFile && FinishFile(file, path, png, static_cast<size_t>(size), error);
    png::Free(png);
    if (!ok) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved: %s", path.c_str(), error.c_str());
        return;
    }
    LogSaved(path);
}

// --- GIF recording -------------------------------------------------------------------------

// Ends a recording without saving it.
void DropGif() {
    sdl::gif::Drop();
    state.recording = false;
}

bool CaptureGifFrame() {
    unsigned char *rgba = batch::ReadScreenPixels(state.gifWidth, state.gifHeight);
    const bool ok = rgba && sdl::gif::AddFrame(rgba, GetTime());
    free(rgba);
    if (!ok) {
        TraceLog(LOG_WARNING, "SYSTEM: Animated GIF recording failed, recording stopped");
        DropGif();
    }
    return ok;
}

// A file is created and removed again at the start, so a directory that cannot be written is
// reported now rather than after the recording; the GIF itself appears only once complete.
void StartGif() {
    state.counter++;  // raylib counts up before it starts a recording
    std::string path, error;
    const os::File file = CreateNumbered("screenrec%03i.gif", state.counter, path, error);
    if (file == os::kNoFile) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Animated GIF recording could not be started: %s", path.c_str(),
                 error.c_str());
        return;
    }
    os::WriteAndClose(file, nullptr, 0, error);
    os::RemoveFile(path);
    state.gifWidth = GetRenderWidth();
    state.gifHeight = GetRenderHeight();
    if (!sdl::gif::Begin(state.gifWidth, state.gifHeight, GetTime())) {
        TraceLog(LOG_WARNING, "SYSTEM: Animated GIF recording could not be started");
        DropGif();
        return;
    }
    state.recording = true;
    state.frameCounter = 0;
    state.gifNumber = state.counter;
    TraceLog(LOG_INFO, "SYSTEM: Start animated GIF recording: %s", path.c_str() + path.rfind('/') + 1);
}

void StopGif() {
    // A recording stopped before its first 10th frame still gets the frame just shown.
    if (sdl::gif::Empty() && !CaptureGifFrame()) return;
    std::vector<unsigned char> bytes;
    const bool encoded = sdl::gif::End(GetTime(), bytes);
    state.recording = false;
    std::string path, error;
    if (!encoded) {
        TraceLog(LOG_WARNING, "SYSTEM: Animated GIF could not be saved: the encoder failed");
    } else if (const os::File file = CreateNumbered("screenrec%03i.gif", state.gifNumber, path, error);
               file == os::kNoFile || !FinishFile(file, path, bytes.data(), bytes.size(), error)) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Animated GIF could not be saved: %s", path.c_str(), error.c_str());
    } else {
        TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", path.c_str());
        TraceLog(LOG_INFO, "SYSTEM: Finish animated GIF recording");
    }
    DropGif();
}

}  // namespace

namespace backend {

void CaptureBeforePresent() {
    FixSaveDirectory();
    if (!state.recording) return;
    state.frameCounter++;
    if (state.frameCounter % kGifFrameStep == 0 && !CaptureGifFrame()) return;
    // Drawn after the capture, so the indicator is on screen but never in the GIF.
    if ((state.frameCounter / kIndicatorHalfPeriod) % 2 == 1) {
        const int h = GetScreenHeight();
        DrawCircle(30, h - 20, 10, MAROON);
        DrawText("GIF RECORDING", 50, h - 25, 10, RED);
        batch::Flush();
    }
}

void CaptureAfterPoll() {
    FixSaveDirectory();
    if (!IsKeyPressed(KEY_F12)) return;
    if (IsKeyDown(KEY_LEFT_CONTROL)) {
        if (state.recording)
            StopGif();
        else
            StartGif();
    } else {
        NumberedScreenshot();
        state.counter++;
    }
}

void CaptureClose() {
    // A recording still running when the game closes (Escape, the close button) is saved:
    // throwing it away without a word would lose what the player meant to keep.
    if (state.recording) StopGif();
    DropGif();
    state.haveSaveDirectory = false;  // the next window takes the directory afresh
}

// TakeScreenshot's file: a name without a folder goes where F12's do.
bool KeepScreenshot(const char *fileName, const unsigned char *png, int size) {
    const std::string path = SavePath(fileName);
    if (!png || !png::Save(path.c_str(), png, size)) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved", path.c_str());
        return false;
    }
    LogSaved(path);
    return true;
}

}  // namespace backend
