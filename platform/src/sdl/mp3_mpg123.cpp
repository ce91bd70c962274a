// MP3 decoding from memory with libmpg123, for LoadWaveFromMemory (wave.cpp).
#include "backend.h"
#include "shared.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// mpg123's gapless mode cannot know our MP3s' encoder delay (wave::kUntaggedMp3DelayFrames) and
// would hand out the start-up silence too.
constexpr long kUntaggedLayer3Delay = wave::kUntaggedMp3DelayFrames;

struct Decoded {
    float *data = nullptr;
    size_t frames = 0;
    long rate = 0;
    int channels = 0;
};

// Appends one chunk of interleaved floats to the growing buffer; false when out of memory.
bool Append(Decoded &d, size_t &capacityFrames, const float *pcm, size_t frames) {
    if (d.frames + frames > capacityFrames) {
        size_t grown = capacityFrames ? capacityFrames * 2 : 1u << 16;
        while (grown < d.frames + frames) grown *= 2;
        auto *bigger = static_cast<float *>(realloc(d.data, grown * d.channels * sizeof(float)));
        if (!bigger) return false;
        d.data = bigger;
        capacityFrames = grown;
    }
    memcpy(d.data + d.frames * d.channels, pcm, frames * d.channels * sizeof(float));
    d.frames += frames;
    return true;
}

// Decodes the whole buffer to interleaved 32-bit floats at the stream's own rate and
// channel count, with the start-up delay removed. Empty result on any failure.
Decoded DecodeStream(const unsigned char *bytes, size_t size) {
    static const int initialised = mpg123_init();  // a no-op in new versions, needed in old ones
    (void)initialised;

    Decoded d;
    int err = MPG123_OK;
    mpg123_handle *mh = mpg123_new(nullptr, &err);
    if (!mh) return d;

    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Only float32 output, at every rate and channel count the stream may have.
    mpg123_format_none(mh);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; i++)
        mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    bool ok = mpg123_open_feed(mh) == MPG123_OK && mpg123_feed(mh, bytes, size) == MPG123_OK;
    size_t capacityFrames = 0;
    long toSkip = -1;  // frames still to drop at the start; decided at the first format
    while (ok) {
        off_t num = 0;
        unsigned char *audio = nullptr;
        size_t bytesOut = 0;
        const int r = mpg123_decode_frame(mh, &num, &audio, &bytesOut);
        if (r == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(mh, &d.rate, &d.channels, &encoding);
            if (d.frames > 0 || encoding != MPG123_ENC_FLOAT_32 || d.channels < 1) {
                ok = false;  // a format change mid-stream is not one wave
                break;
            }
            mpg123_frameinfo info{};
            mpg123_info(mh, &info);
            long encoderDelay = -1;
            double unused = 0;
            mpg123_getstate(mh, MPG123_ENC_DELAY, &encoderDelay, &unused);
            // With an Info tag mpg123's gapless mode trims the delay itself.
            toSkip = (info.layer == 3 && encoderDelay < 0) ? kUntaggedLayer3Delay : 0;
            continue;
        }
        if (r != MPG123_OK) break;  // MPG123_NEED_MORE: the whole buffer has been used
        if (d.channels < 1) continue;
        size_t frames = bytesOut / (sizeof(float) * d.channels);
        const float *pcm = reinterpret_cast<const float *>(audio);
        const size_t skip = toSkip > 0 ? std::min<size_t>(static_cast<size_t>(toSkip), frames) : 0;
        toSkip -= static_cast<long>(skip);
        pcm += skip * d.channels;
        frames -= skip;
        if (frames > 0 && !Append(d, capacityFrames, pcm, frames)) ok = false;
    }
    mpg123_delete(mh);

    if (!ok || d.frames == 0) {
        free(d.data);
        return {};
    }
    return d;
}

}  // namespace

Wave backend::DecodeMp3(const unsigned char *bytes, int size) {
    const Decoded d = DecodeStream(bytes, static_cast<size_t>(size));
    Wave wave{};
    wave.sampleSize = 32;
    wave.data = d.data;
    wave.frameCount = static_cast<unsigned>(d.frames);
    wave.sampleRate = static_cast<unsigned>(d.rate);
    wave.channels = static_cast<unsigned>(d.channels);
    return wave;
}
