// MP3 decoding by the browser's own decoder (decodeAudioData, js/audio.js), for LoadWaveFromMemory
// (wave.cpp). A bare stream of MPEG-1 Layer III frames at 44,100 Hz, as all of ours are, is
// decoded in the background: its length and format are in its frame headers, so the wave has its
// true shape at once, its data silent (the samples go straight to the sound made of it). Any other
// MP3 is decoded before the call returns (awaited through ASYNCIFY).
#include "backend.h"
#include "shared.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

// The page's side (js/audio.js).
extern "C" {
int platform_audio_decoder();
void platform_audio_decode_later(const unsigned char *bytes, int size, int rate, int skip, void *waveData,
                                 unsigned frames, unsigned channels);
}

namespace {

constexpr int kDecodeRate = 44100;
constexpr unsigned kSamplesPerFrame = 1152;  // MPEG-1 Layer III

// clang-format off
EM_ASYNC_JS(void *, JsDecodeNow, (const unsigned char *bytes, int size, int rate), {
    return await Module.platform.audio.decodeNow(bytes, size, rate);
});
// clang-format on

struct Mp3Shape {
    unsigned frames = 0;  // PCM frames, the start-up delay dropped; 0: not a stream we can count
    unsigned channels = 0;
};

// A Xing/Info (LAME) or VBRI frame first tells the decoder its own delay and length, which it
// then trims by itself: such a stream is not counted here.
bool IsTagFrame(const unsigned char *h, size_t room, unsigned channels) {
    const size_t sideInfo = 4 + ((h[1] & 1) ? 0 : 2) + (channels == 1 ? 17 : 32);
    const auto at = [&](size_t offset, const char *tag) {
        return offset + 4 <= room && memcmp(h + offset, tag, 4) == 0;
    };
    return at(sideInfo, "Xing") || at(sideInfo, "Info") || at(4 + 32, "VBRI");
}

// Walks the frame headers of a bare MPEG-1 Layer III stream at kDecodeRate: every frame one
// format, the last one ending at the last byte. decodeAudioData gives 1152 samples a frame, of
// which the first wave::kUntaggedMp3DelayFrames are the start-up delay.
Mp3Shape CountFrames(const unsigned char *bytes, size_t size) {
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    size_t pos = 0, frames = 0;
    unsigned channels = 0;
    while (pos + 4 <= size) {
        const unsigned char *h = bytes + pos;
        if (h[0] != 0xFF || (h[1] & 0xFE) != 0xFA) return {};  // not an MPEG-1 Layer III frame
        const int kbps = kBitrates[h[2] >> 4], rate = kRates[(h[2] >> 2) & 3];
        const unsigned ch = (h[3] >> 6) == 3 ? 1 : 2;
        if (kbps == 0 || rate != kDecodeRate || (frames > 0 && ch != channels)) return {};
        if (frames == 0 && IsTagFrame(h, size - pos, ch)) return {};
        channels = ch;
        pos += static_cast<size_t>(144 * kbps * 1000 / rate + ((h[2] >> 1) & 1));
        frames++;
    }
    if (pos != size || frames * kSamplesPerFrame <= static_cast<size_t>(wave::kUntaggedMp3DelayFrames)) return {};
    return {static_cast<unsigned>(frames * kSamplesPerFrame - wave::kUntaggedMp3DelayFrames), channels};
}

// The whole stream decoded now, as raylib does: the buffer without the start-up delay.
Wave DecodeNow(const unsigned char *bytes, int size) {
    Wave wave{};
    wave.sampleSize = 32;
    auto *block = static_cast<unsigned char *>(JsDecodeNow(bytes, size, kDecodeRate));
    if (!block) return wave;
    int header[3];
    std::memcpy(header, block, sizeof header);
    const int frames = header[0] - wave::kUntaggedMp3DelayFrames, channels = header[1];
    if (frames > 0 && channels > 0) {
        const size_t bytesOut = static_cast<size_t>(frames) * channels * sizeof(float);
        auto *data = static_cast<float *>(malloc(bytesOut));
        if (data) {
            std::memcpy(data,
                        block + sizeof header +
                            static_cast<size_t>(wave::kUntaggedMp3DelayFrames) * channels * sizeof(float),
                        bytesOut);
            wave.data = data;
            wave.frameCount = static_cast<unsigned>(frames);
            wave.channels = static_cast<unsigned>(channels);
            wave.sampleRate = static_cast<unsigned>(header[2]);
        }
    }
    free(block);
    return wave;
}

}  // namespace

// An empty wave when the browser has no decoder or cannot decode the bytes.
Wave backend::DecodeMp3(const unsigned char *bytes, int size) {
    if (!platform_audio_decoder()) return Wave{0, 0, 32, 0, nullptr};
    const Mp3Shape shape = CountFrames(bytes, static_cast<size_t>(size));
    if (shape.frames == 0) return DecodeNow(bytes, size);
    // As long as a decoded wave, so that whatever reads it stays inside; silent until UnloadWave.
    void *data = calloc(static_cast<size_t>(shape.frames) * shape.channels, sizeof(float));
    if (!data) return Wave{0, 0, 32, 0, nullptr};
    platform_audio_decode_later(bytes, size, kDecodeRate, wave::kUntaggedMp3DelayFrames, data, shape.frames,
                                shape.channels);
    return Wave{shape.frames, static_cast<unsigned>(kDecodeRate), 32, shape.channels, data};
}
