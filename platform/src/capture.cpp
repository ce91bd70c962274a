// Screen capture as raylib 5.0 offers it: F12 screenshots, Ctrl+F12 animated GIFs (giflib),
// TakeScreenshot. PNG encoding, LoadImageFromScreen and ExportImage: png_export.cpp.
#include "internal.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kGifFrameStep = 10;     // every 10th frame goes into the GIF
constexpr int kIndicatorHalfPeriod = 15;  // frames the recording indicator stays on or off
constexpr int kMaxGifDelayCs = 65535;  // the GIF delay field is 16 bits of centiseconds
constexpr int kMaxNameTries = 100000;  // names tried past existing files before giving up

struct {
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
    double startTime = 0;        // GetTime() when the recording started
    int writtenCs = 0;           // delays written so far, centiseconds
    bool havePending = false;
    std::vector<GifByteType> pendingIndices;
    GifColorType pendingPalette[256] = {};
} cap;

// The directory is taken when the window's first frame ends, that is just after InitWindow.
void TakeBase() {
    if (cap.haveBase) return;
    char buf[4096];
    cap.base = getcwd(buf, sizeof buf) ? buf : ".";
    cap.haveBase = true;
}

std::string InBase(const char *fileName) {
    TakeBase();
    if (fileName[0] == '/') return fileName;
    return cap.base + "/" + fileName;
}

// Creates the next free numbered file from `number` on, never following a link or replacing
// anything that is there (another copy of the game may be saving into the same directory at
// the same moment): a name that is taken moves the number on. Returns the open file, or -1 with errno
// set, and the path tried last.
int CreateNumbered(const char *pattern, int &number, std::string &path) {
    char name[64];
    for (int tries = 0; tries < kMaxNameTries; tries++) {
        snprintf(name, sizeof name, pattern, number);
        path = InBase(name);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
        number++;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const void *data, size_t size) {
    const auto *p = static_cast<const unsigned char *>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Writes and closes a file made by CreateNumbered; on failure the partial file is removed and
// errno tells why.
bool FinishFile(int fd, const std::string &path, const void *data, size_t size) {
    bool ok = WriteAll(fd, data, size);
    int err = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(path.c_str());
        errno = err;
    }
    return ok;
}

// F12: the picture is encoded first, then saved under the next free number.
void NumberedScreenshot() {
    Image shot = LoadImageFromScreen();
    int size = 0;
    unsigned char *png = capture::EncodePng(shot, size);
    UnloadImage(shot);
    std::string path;
    if (!png) {
        char name[64];
        snprintf(name, sizeof name, "screenshot%03i.png", cap.counter);
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved: the frame could not be read or encoded",
                 InBase(name).c_str());
        return;
    }
    const int fd = CreateNumbered("screenshot%03i.png", cap.counter, path);
    const bool ok = fd >= 0 && FinishFile(fd, path, png, static_cast<size_t>(size));
    const int err = errno;
    capture::FreePng(png);
    if (!ok) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved: %s", path.c_str(), strerror(err));
        return;
    }
    TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", path.c_str());
    TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", path.c_str());
    TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully", path.c_str());
}

bool Screenshot(const std::string &path) {
    Image shot = LoadImageFromScreen();
    const bool ok = capture::WritePng(shot, path.c_str());
    UnloadImage(shot);
    if (ok) {
        TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", path.c_str());
        TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", path.c_str());
        TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully", path.c_str());
    } else {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved", path.c_str());
    }
    return ok;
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
    if (cap.gif) EGifCloseFile(cap.gif, &err);
    cap.gif = nullptr;
    cap.recording = false;
    cap.havePending = false;
    std::vector<unsigned char>().swap(cap.gifBytes);
}

// Starts encoding into memory; the file is written when the recording stops.
bool BeginGif(int width, int height) {
    int err = 0;
    cap.gifBytes.clear();
    cap.gif = EGifOpen(&cap.gifBytes, AppendGifBytes, &err);
    if (!cap.gif) return false;
    EGifSetGifVersion(cap.gif, true);
    static const GifByteType kLoopForever[3] = {1, 0, 0};
    const bool ok = EGifPutScreenDesc(cap.gif, width, height, 8, 0, nullptr) == GIF_OK &&
                    EGifPutExtensionLeader(cap.gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                    EGifPutExtensionBlock(cap.gif, 11, "NETSCAPE2.0") == GIF_OK &&
                    EGifPutExtensionBlock(cap.gif, 3, kLoopForever) == GIF_OK &&
                    EGifPutExtensionTrailer(cap.gif) == GIF_OK;
    if (!ok) return false;
    cap.gifWidth = width;
    cap.gifHeight = height;
    cap.gifFrames = 0;
    cap.writtenCs = 0;
    cap.havePending = false;
    cap.startTime = GetTime();
    return true;
}

// Writes the pending frame, shown until `until` (seconds of GetTime()).
bool WritePendingFrame(double until) {
    if (!cap.havePending) return true;
    cap.havePending = false;
    // Rounded as a running total, so the delays never drift from the recording's clock.
    const long totalCs = std::lround((until - cap.startTime) * 100.0);
    const int delay = static_cast<int>(std::clamp(totalCs - cap.writtenCs, 0L, static_cast<long>(kMaxGifDelayCs)));
    cap.writtenCs += delay;

    ColorMapObject *map = GifMakeMapObject(256, cap.pendingPalette);
    if (!map) return false;
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = delay;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    bool ok = EGifPutExtension(cap.gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK &&
              EGifPutImageDesc(cap.gif, 0, 0, cap.gifWidth, cap.gifHeight, false, map) == GIF_OK;
    for (int y = 0; ok && y < cap.gifHeight; y++)
        ok = EGifPutLine(cap.gif, cap.pendingIndices.data() + static_cast<size_t>(y) * cap.gifWidth,
                         cap.gifWidth) == GIF_OK;
    GifFreeMapObject(map);
    if (ok) cap.gifFrames++;
    return ok;
}

// One frame, reduced to a 256-colour palette of its own by giflib's median-cut quantiser,
// becomes the pending frame; the one pending before it is written, shown until now.
// Entries past the palette size giflib returns are unused but still written (GIF wants 2^n).
bool AddGifFrame(const unsigned char *rgba, double now) {
    const size_t n = static_cast<size_t>(cap.gifWidth) * cap.gifHeight;
    cap.red.resize(n);
    cap.green.resize(n);
    cap.blue.resize(n);
    cap.indices.resize(n);
    for (size_t i = 0; i < n; i++) {
        cap.red[i] = rgba[4 * i];
        cap.green[i] = rgba[4 * i + 1];
        cap.blue[i] = rgba[4 * i + 2];
    }
    GifColorType palette[256] = {};
    int paletteSize = 256;
    if (GifQuantizeBuffer(cap.gifWidth, cap.gifHeight, &paletteSize, cap.red.data(), cap.green.data(),
                          cap.blue.data(), cap.indices.data(), palette) != GIF_OK)
        return false;
    // giflib builds the palette from colours cut to 5 bits a channel (white would come out as
    // 248); each entry becomes the true mean of the pixels that use it, so flat colours are exact.
    unsigned long sum[256][3] = {};
    unsigned long count[256] = {};
    for (size_t i = 0; i < n; i++) {
        const GifByteType k = cap.indices[i];
        sum[k][0] += cap.red[i];
        sum[k][1] += cap.green[i];
        sum[k][2] += cap.blue[i];
        count[k]++;
    }
    for (int k = 0; k < paletteSize; k++) {
        if (count[k] == 0) continue;
        palette[k].Red = static_cast<GifByteType>((sum[k][0] + count[k] / 2) / count[k]);
        palette[k].Green = static_cast<GifByteType>((sum[k][1] + count[k] / 2) / count[k]);
        palette[k].Blue = static_cast<GifByteType>((sum[k][2] + count[k] / 2) / count[k]);
    }
    if (!WritePendingFrame(now)) return false;
    cap.pendingIndices.swap(cap.indices);
    std::copy(palette, palette + 256, cap.pendingPalette);
    cap.havePending = true;
    return true;
}

bool CaptureGifFrame() {
    unsigned char *rgba = rl::ReadScreenPixels(cap.gifWidth, cap.gifHeight);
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
    cap.counter++;  // raylib counts up before it starts a recording
    std::string path;
    const int fd = CreateNumbered("screenrec%03i.gif", cap.counter, path);
    if (fd < 0) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Animated GIF recording could not be started: %s", path.c_str(),
                 strerror(errno));
        return;
    }
    close(fd);
    unlink(path.c_str());
    if (!BeginGif(GetRenderWidth(), GetRenderHeight())) {
        TraceLog(LOG_WARNING, "SYSTEM: Animated GIF recording could not be started");
        DropGif();
        return;
    }
    cap.recording = true;
    cap.frameCounter = 0;
    cap.gifNumber = cap.counter;
    TraceLog(LOG_INFO, "SYSTEM: Start animated GIF recording: %s", path.c_str() + path.rfind('/') + 1);
}

void StopGif() {
    // A recording stopped before its first 10th frame still gets the frame just shown.
    if (cap.gifFrames == 0 && !cap.havePending && !CaptureGifFrame()) return;
    const bool framesOk = WritePendingFrame(GetTime());
    int closeErr = 0;
    const int err = EGifCloseFile(cap.gif, &closeErr);  // writes the trailer into gifBytes
    cap.gif = nullptr;
    cap.recording = false;
    std::string path;
    if (!framesOk || err != GIF_OK) {
        TraceLog(LOG_WARNING, "SYSTEM: Animated GIF could not be saved: the encoder failed");
    } else if (const int fd = CreateNumbered("screenrec%03i.gif", cap.gifNumber, path);
               fd < 0 || !FinishFile(fd, path, cap.gifBytes.data(), cap.gifBytes.size())) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Animated GIF could not be saved: %s", path.c_str(), strerror(errno));
    } else {
        TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", path.c_str());
        TraceLog(LOG_INFO, "SYSTEM: Finish animated GIF recording");
    }
    DropGif();
}

}  // namespace

namespace capture {

void BeforeSwap() {
    TakeBase();
    if (!cap.recording) return;
    cap.frameCounter++;
    if (cap.frameCounter % kGifFrameStep == 0 && !CaptureGifFrame()) return;
    // Drawn after the capture, so the indicator is on screen but never in the GIF.
    if ((cap.frameCounter / kIndicatorHalfPeriod) % 2 == 1) {
        const int h = GetScreenHeight();
        DrawCircle(30, h - 20, 10, MAROON);
        DrawText("GIF RECORDING", 50, h - 25, 10, RED);
        rl::Flush();
    }
}

void AfterPoll() {
    TakeBase();
    if (!IsKeyPressed(KEY_F12)) return;
    if (IsKeyDown(KEY_LEFT_CONTROL)) {
        if (cap.recording) StopGif();
        else StartGif();
    } else {
        NumberedScreenshot();
        cap.counter++;
    }
}

void Close() {
    // A recording still running when the game closes (Escape, the close button) is saved:
    // throwing it away without a word would lose what the player meant to keep.
    if (cap.recording) StopGif();
    DropGif();
    cap.haveBase = false;  // the next window takes the directory afresh
}

}  // namespace capture

extern "C" {

void TakeScreenshot(const char *fileName) {
    if (!core::Ready() || !fileName || !fileName[0]) return;
    Screenshot(InBase(fileName));
}

}  // extern "C"
