// MP3 decoding by the browser's own decoder (decodeAudioData), awaited through ASYNCIFY, for
// LoadWaveFromMemory (wave.cpp).
#include "backend.h"
#include "internal.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kDecodeRate = 44100;

// Decodes into a malloc'ed block: [frames, channels, rate] as int32, then interleaved float32
// frames. Returns 0 when the browser cannot decode the bytes.
// clang-format off
EM_ASYNC_JS(void *, JsDecodeAudio, (const unsigned char *bytes, int size, int rate), {
    const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Offline) return 0;
    let buffer;
    try {
        const ctx = new Offline(2, 1, rate);
        buffer = await ctx.decodeAudioData(HEAPU8.slice(bytes, bytes + size).buffer);
    } catch (e) {
        return 0;
    }
    const frames = buffer.length, channels = buffer.numberOfChannels;
    const out = _malloc(12 + frames * channels * 4);
    if (!out) return 0;
    HEAP32[out >> 2] = frames;
    HEAP32[(out >> 2) + 1] = channels;
    HEAP32[(out >> 2) + 2] = buffer.sampleRate;
    const base = (out >> 2) + 3;
    for (let c = 0; c < channels; c++) {
        const data = buffer.getChannelData(c);
        for (let i = 0; i < frames; i++) HEAPF32[base + i * channels + c] = data[i];
    }
    return out;
});
// clang-format on

}  // namespace

// The whole buffer as a wave without the encoder delay; an empty wave on failure.
Wave backend::DecodeMp3(const unsigned char *bytes, int size) {
    Wave wave{};
    wave.sampleSize = 32;
    auto *block = static_cast<unsigned char *>(JsDecodeAudio(bytes, size, kDecodeRate));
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
