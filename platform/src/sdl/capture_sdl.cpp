// The desktop's capture keys as raylib 5.0 offers them: F12 screenshots into numbered files,
// left Ctrl+F12 animated GIFs (giflib); and where TakeScreenshot's file goes. The frame is read
// and encoded by capture.cpp.
#include "backend.h"
#include "shared.h"
#include "os.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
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
constexpr int kMaxGifDelayCs = 65535;     // the GIF delay field is 16 bits of centiseconds
constexpr int kMaxNameTries = 100000;     // names tried past existing files before giving up

struct CaptureState {
    bool haveBase = false;
    std::string base;  // the working directory of the session; files go there
    int counter = 0;   // shared by screenshots and GIFs, from 0 in each run of the program

    bool recording = false;
    GifFileType *gif = nullptr;
    std::vector<unsigned char> gifBytes;  // the GIF being encoded, written out at stop
    int gifNumber = 0;                    // the number announced at the start, tried first at the stop
    int gifFrames = 0;                    // frames written to the GIF
    int frameCounter = 0;                 // frames drawn since recording started
    int gifWidth = 0, gifHeight = 0;
    std::vector<GifByteType> red, green, blue, indices;  // reused between GIF frames

    // Each frame is shown until the next one was taken, so a frame is written only once the
    // next capture (or the stop) tells how long that is. The delays are rounded from the
    // recording's own clock as a running total, so they add up to the time recorded.
    double startTime = 0;  // GetTime() when the recording started
    int writtenCs = 0;     // delays written so far, centiseconds
    bool havePending = false;
    std::vector<GifByteType> pendingIndices;
    GifColorType pendingPalette[256] = {};
};
CaptureState state;

// The directory is taken when the window's first frame ends, that is just after InitWindow.
void TakeBase() {
    if (state.haveBase) return;
    state.base = os::WorkingDirectory();
    state.haveBase = true;
}

// Windows takes '/' as a separator too.
std::string InBase(const char *fileName) {
    TakeBase();
    if (os::IsAbsolutePath(fileName)) return fileName;
    return state.base + "/" + fileName;
}

// Creates the next free numbered file from `number` on, never following a link or replacing
// anything that is there (another copy of the game may be saving into the same directory at
// the same moment): a name that is taken moves the number on. Returns the open file, or
// kNoFile with `error` saying why, and the path tried last.
os::File CreateNumbered(const char *pattern, int &number, std::string &path, std::string &error) {
    char name[64];
    for (int tries = 0; tries < kMaxNameTries; tries++) {
        snprintf(name, sizeof name, pattern, number);
        path = InBase(name);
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
                 InBase(name).c_str());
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

int AppendGifBytes(GifFileType *gif, const GifByteType *bytes, int size) {
    auto *out = static_cast<std::vector<unsigned char> *>(gif->UserData);
    out->insert(out->end(), bytes, bytes + size);
    return size;
}

// Ends a recording without saving it.
void DropGif() {
    int err = 0;
    if (state.gif) EGifCloseFile(state.gif, &err);
    state.gif = nullptr;
    state.recording = false;
    state.havePending = false;
    std::vector<unsigned char>().swap(state.gifBytes);
}

// Starts encoding into memory; the file is written when the recording stops.
bool BeginGif(int width, int height) {
    int err = 0;
    state.gifBytes.clear();
    state.gif = EGifOpen(&state.gifBytes, AppendGifBytes, &err);
    if (!state.gif) return false;
    EGifSetGifVersion(state.gif, true);
    static const GifByteType kLoopForever[3] = {1, 0, 0};
    const bool ok = EGifPutScreenDesc(state.gif, width, height, 8, 0, nullptr) == GIF_OK &&
                    EGifPutExtensionLeader(state.gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                    EGifPutExtensionBlock(state.gif, 11, "NETSCAPE2.0") == GIF_OK &&
                    EGifPutExtensionBlock(state.gif, 3, kLoopForever) == GIF_OK &&
                    EGifPutExtensionTrailer(state.gif) == GIF_OK;
    if (!ok) return false;
    state.gifWidth = width;
    state.gifHeight = height;
    state.gifFrames = 0;
    state.writtenCs = 0;
    state.havePending = false;
    state.startTime = GetTime();
    return true;
}

// Writes the pending frame, shown until `until` (seconds of GetTime()).
bool WritePendingFrame(double until) {
    if (!state.havePending) return true;
    state.havePending = false;
    // Rounded as a running total, so the delays never drift from the recording's clock.
    const long totalCs = std::lround((until - state.startTime) * 100.0);
    const int delay = static_cast<int>(std::clamp(totalCs - state.writtenCs, 0L, static_cast<long>(kMaxGifDelayCs)));
    state.writtenCs += delay;

    ColorMapObject *map = GifMakeMapObject(256, state.pendingPalette);
    if (!map) return false;
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = delay;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    bool ok = EGifPutExtension(state.gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK &&
              EGifPutImageDesc(state.gif, 0, 0, state.gifWidth, state.gifHeight, false, map) == GIF_OK;
    for (int y = 0; ok && y < state.gifHeight; y++)
        ok = EGifPutLine(state.gif, state.pendingIndices.data() + static_cast<size_t>(y) * state.gifWidth,
                         state.gifWidth) == GIF_OK;
    GifFreeMapObject(map);
    if (ok) state.gifFrames++;
    return ok;
}

// One frame, reduced to a 256-colour palette of its own by giflib's median-cut quantiser,
// becomes the pending frame; the one pending before it is written, shown until now.
// Entries past the palette size giflib returns are unused but still written (GIF wants 2^n).
bool AddGifFrame(const unsigned char *rgba, double now) {
    const size_t n = static_cast<size_t>(state.gifWidth) * state.gifHeight;
    state.red.resize(n);
    state.green.resize(n);
    state.blue.resize(n);
    state.indices.resize(n);
    for (size_t i = 0; i < n; i++) {
        state.red[i] = rgba[4 * i];
        state.green[i] = rgba[4 * i + 1];
        state.blue[i] = rgba[4 * i + 2];
    }
    GifColorType palette[256] = {};
    int paletteSize = 256;
    if (GifQuantizeBuffer(state.gifWidth, state.gifHeight, &paletteSize, state.red.data(), state.green.data(),
                          state.blue.data(), state.indices.data(), palette) != GIF_OK)
        return false;
    // giflib builds the palette from colours cut to 5 bits a channel (white would come out as
    // 248); each entry becomes the true mean of the pixels that use it, so flat colours are exact.
    unsigned long sum[256][3] = {};
    unsigned long count[256] = {};
    for (size_t i = 0; i < n; i++) {
        const GifByteType k = state.indices[i];
        sum[k][0] += state.red[i];
        sum[k][1] += state.green[i];
        sum[k][2] += state.blue[i];
        count[k]++;
    }
    for (int k = 0; k < paletteSize; k++) {
        if (count[k] == 0) continue;
        palette[k].Red = static_cast<GifByteType>((sum[k][0] + count[k] / 2) / count[k]);
        palette[k].Green = static_cast<GifByteType>((sum[k][1] + count[k] / 2) / count[k]);
        palette[k].Blue = static_cast<GifByteType>((sum[k][2] + count[k] / 2) / count[k]);
    }
    if (!WritePendingFrame(now)) return false;
    state.pendingIndices.swap(state.indices);
    std::copy(palette, palette + 256, state.pendingPalette);
    state.havePending = true;
    return true;
}

bool CaptureGifFrame() {
    unsigned char *rgba = batch::ReadScreenPixels(state.gifWidth, state.gifHeight);
    const bool ok = rgba && AddGifFrame(rgba, GetTime());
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
    if (!BeginGif(GetRenderWidth(), GetRenderHeight())) {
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
    if (state.gifFrames == 0 && !state.havePending && !CaptureGifFrame()) return;
    const bool framesOk = WritePendingFrame(GetTime());
    int closeErr = 0;
    const int err = EGifCloseFile(state.gif, &closeErr);  // writes the trailer into gifBytes
    state.gif = nullptr;
    state.recording = false;
    std::string path, error;
    if (!framesOk || err != GIF_OK) {
        TraceLog(LOG_WARNING, "SYSTEM: Animated GIF could not be saved: the encoder failed");
    } else if (const os::File file = CreateNumbered("screenrec%03i.gif", state.gifNumber, path, error);
               file == os::kNoFile || !FinishFile(file, path, state.gifBytes.data(), state.gifBytes.size(), error)) {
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
    TakeBase();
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
    TakeBase();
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
    state.haveBase = false;  // the next window takes the directory afresh
}

// TakeScreenshot's file: a name without a folder goes where F12's do.
bool KeepScreenshot(const char *fileName, const unsigned char *png, int size) {
    const std::string path = InBase(fileName);
    if (!png || !png::Save(path.c_str(), png, size)) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved", path.c_str());
        return false;
    }
    LogSaved(path);
    return true;
}

}  // namespace backend
