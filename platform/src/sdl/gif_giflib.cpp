// Animated GIFs encoded in memory with giflib (sdl.h): each frame reduced to a 256-colour palette
// of its own, and shown until the next one was taken.
#include "sdl.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sdl::gif {
namespace {

constexpr int kMaxDelayCs = 65535;  // the GIF delay field is 16 bits of centiseconds

struct GifState {
    GifFileType *gif = nullptr;
    std::vector<unsigned char> bytes;  // the GIF being encoded
    int width = 0, height = 0;
    int framesWritten = 0;
    std::vector<GifByteType> red, green, blue, indices;  // reused between frames

    // Each frame is shown until the next one was taken, so a frame is written only once the
    // next one (or the end) tells how long that is. The delays are rounded from the recording's
    // own clock as a running total, so they add up to the time recorded.
    double startTime = 0;  // seconds, the clock Begin was given
    int writtenCs = 0;     // delays written so far, centiseconds
    bool havePending = false;
    std::vector<GifByteType> pendingIndices;
    GifColorType pendingPalette[256] = {};
};
GifState state;

int AppendBytes(GifFileType *gif, const GifByteType *bytes, int size) {
    auto *out = static_cast<std::vector<unsigned char> *>(gif->UserData);
    out->insert(out->end(), bytes, bytes + size);
    return size;
}

// Writes the pending frame, shown until `until` (seconds).
bool WritePendingFrame(double until) {
    if (!state.havePending) return true;
    state.havePending = false;
    // Rounded as a running total, so the delays never drift from the recording's clock.
    const long totalCs = std::lround((until - state.startTime) * 100.0);
    const int delay = static_cast<int>(std::clamp(totalCs - state.writtenCs, 0L, static_cast<long>(kMaxDelayCs)));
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
              EGifPutImageDesc(state.gif, 0, 0, state.width, state.height, false, map) == GIF_OK;
    for (int y = 0; ok && y < state.height; y++)
        ok = EGifPutLine(state.gif, state.pendingIndices.data() + static_cast<size_t>(y) * state.width, state.width) ==
             GIF_OK;
    GifFreeMapObject(map);
    if (ok) state.framesWritten++;
    return ok;
}

}  // namespace

bool Begin(int width, int height, double now) {
    int err = 0;
    state.bytes.clear();
    state.gif = EGifOpen(&state.bytes, AppendBytes, &err);
    if (!state.gif) return false;
    EGifSetGifVersion(state.gif, true);
    static const GifByteType kLoopForever[3] = {1, 0, 0};
    const bool ok = EGifPutScreenDesc(state.gif, width, height, 8, 0, nullptr) == GIF_OK &&
                    EGifPutExtensionLeader(state.gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                    EGifPutExtensionBlock(state.gif, 11, "NETSCAPE2.0") == GIF_OK &&
                    EGifPutExtensionBlock(state.gif, 3, kLoopForever) == GIF_OK &&
                    EGifPutExtensionTrailer(state.gif) == GIF_OK;
    if (!ok) return false;
    state.width = width;
    state.height = height;
    state.framesWritten = 0;
    state.writtenCs = 0;
    state.havePending = false;
    state.startTime = now;
    return true;
}

// The frame, reduced to a 256-colour palette of its own by giflib's median-cut quantiser, becomes
// the pending frame; the one pending before it is written, shown until now. Entries past the
// palette size giflib returns are unused but still written (GIF wants 2^n).
bool AddFrame(const unsigned char *rgba, double now) {
    const size_t n = static_cast<size_t>(state.width) * state.height;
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
    if (GifQuantizeBuffer(state.width, state.height, &paletteSize, state.red.data(), state.green.data(),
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

bool Empty() { return state.framesWritten == 0 && !state.havePending; }

bool End(double now, std::vector<unsigned char> &file) {
    const bool framesOk = WritePendingFrame(now);
    int closeErr = 0;
    const int err = EGifCloseFile(state.gif, &closeErr);  // writes the trailer into the bytes
    state.gif = nullptr;
    if (!framesOk || err != GIF_OK) return false;
    file.swap(state.bytes);
    return true;
}

void Drop() {
    int err = 0;
    if (state.gif) EGifCloseFile(state.gif, &err);
    state.gif = nullptr;
    state.havePending = false;
    std::vector<unsigned char>().swap(state.bytes);
}

}  // namespace sdl::gif
