// Audio device and sounds on SDL2's audio subsystem, with our own mixer in the device callback.
#include "shared.h"
#include "sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

// One voice: the sound's samples in the device format (float32 stereo at kDeviceRate).
struct rAudioBuffer {
    float *data;
    unsigned frames;
    unsigned cursor;  // next frame to mix
    bool playing;
    float volume;
    float pan;  // raylib 5.0: 1.0 is full left, 0.0 full right
};

namespace {

constexpr int kDeviceRate = 44100;  // the rate of all our sounds, so none is resampled
constexpr int kDeviceChannels = 2;
constexpr int kPeriodFrames = 512;  // ~11.6 ms: a sound starts within one period of PlaySound

// Limiter: the gain falls by at most this much per frame ahead of an overload (1 → 0.5 in
// 1.5 ms), stays down while the overload lasts plus the hold time, then climbs back to 1 with
// the release time constant.
constexpr float kLimiterAttackStep = 1.0f / 128;
constexpr int kLimiterHoldFrames = kDeviceRate / 20;  // 50 ms
constexpr float kLimiterReleaseSeconds = 0.05f;

struct AudioState {
    bool ready = false;
    SDL_AudioDeviceID device = 0;
    std::vector<rAudioBuffer *> sounds;  // guarded by the device lock while the device is open
    float limiterGain = 1.0f;            // limiter state, touched only by the callback
    int limiterHold = 0;
};
AudioState state;

// The device lock is the mutex the callback runs under.
struct DeviceLock {
    DeviceLock() {
        if (state.device) SDL_LockAudioDevice(state.device);
    }
    ~DeviceLock() {
        if (state.device) SDL_UnlockAudioDevice(state.device);
    }
    DeviceLock(const DeviceLock &) = delete;
    DeviceLock &operator=(const DeviceLock &) = delete;
};

// raylib 5.0's pan law: g(p) = 0.5·p·(3 − p²), so the default pan 0.5 scales both channels by 0.6875.
float PanGain(float p) { return 0.5f * p * (3.0f - p * p); }

// raylib sums plainly and lets the sum clip. We sum the same way, and only where the sum of
// overlapping sounds would leave [-1, 1] do we lower the gain: it ramps down ahead of the loud
// frame (looking ahead within the buffer being mixed), so the peak lands exactly at full scale,
// and then recovers smoothly. No flat tops, and nothing can wrap around when a back end converts
// to integers. Below full scale the output is the exact sum.
void Limit(float *out, int frames) {
    static const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * kDeviceRate));
    constexpr int kChunk = 1024;
    float gain = state.limiterGain;
    for (int base = 0; base < frames; base += kChunk) {
        const int n = std::min(kChunk, frames - base);
        float *o = out + 2 * base;
        float allowed[kChunk];  // the highest gain at each frame that can still reach every later need
        float next = 1.0f;
        for (int i = n - 1; i >= 0; i--) {
            const float peak = std::max(std::fabs(o[2 * i]), std::fabs(o[2 * i + 1]));
            next = std::min(peak > 1.0f ? 1.0f / peak : 1.0f, next + kLimiterAttackStep);
            allowed[i] = next;
        }
        for (int i = 0; i < n; i++) {
            if (state.limiterHold > 0) {
                state.limiterHold--;
            } else if (gain < 1.0f) {
                gain += (1.0f - gain) * release;
                if (gain > 0.9999f) gain = 1.0f;  // a -80 dB step, then the sum is exact again
            }
            if (allowed[i] < 1.0f && allowed[i] <= gain) {
                gain = allowed[i];
                state.limiterHold = kLimiterHoldFrames;  // no pumping between the peaks of a loud passage
            }
            o[2 * i] *= gain;
            o[2 * i + 1] *= gain;
        }
    }
    state.limiterGain = gain;
}

void MixCallback(void *, Uint8 *stream, int len) {
    float *out = reinterpret_cast<float *>(stream);
    const int frames = len / static_cast<int>(kDeviceChannels * sizeof(float));
    std::fill(out, out + frames * kDeviceChannels, 0.0f);
    for (rAudioBuffer *b : state.sounds) {
        if (!b->playing) continue;
        const float gl = b->volume * PanGain(b->pan);
        const float gr = b->volume * PanGain(1.0f - b->pan);
        const unsigned n = std::min<unsigned>(static_cast<unsigned>(frames), b->frames - b->cursor);
        const float *in = b->data + 2 * static_cast<size_t>(b->cursor);
        for (unsigned i = 0; i < n; i++) {
            out[2 * i] += in[2 * i] * gl;
            out[2 * i + 1] += in[2 * i + 1] * gr;
        }
        b->cursor += n;
        if (b->cursor >= b->frames) {  // ends by itself, ready to play again from the start
            b->playing = false;
            b->cursor = 0;
        }
    }
    Limit(out, frames);
}

// The whole wave as float32 stereo at the device rate (mono goes to both channels; a rate
// other than the device's is resampled linearly). nullptr when out of memory.
float *ToDeviceFormat(const Wave &w, unsigned &framesOut) {
    const size_t inFrames = w.frameCount;
    const unsigned ch = w.channels;
    auto channel = [&](size_t frame, unsigned c) { return wave::SampleAt(w, frame * ch + std::min(c, ch - 1)); };

    size_t outFrames = inFrames;
    if (w.sampleRate != kDeviceRate)
        outFrames = static_cast<size_t>(static_cast<unsigned long long>(inFrames) * kDeviceRate / w.sampleRate);
    if (outFrames == 0 || outFrames > 0xFFFFFFFFu) return nullptr;
    auto *out = static_cast<float *>(malloc(outFrames * kDeviceChannels * sizeof(float)));
    if (!out) return nullptr;
    if (w.sampleSize == 32 && ch == kDeviceChannels && w.sampleRate == kDeviceRate) {
        // Already the device format (most of our MP3s): the same samples, without the per-sample switch.
        memcpy(out, w.data, outFrames * kDeviceChannels * sizeof(float));
        framesOut = static_cast<unsigned>(outFrames);
        return out;
    }

    const double step = static_cast<double>(w.sampleRate) / kDeviceRate;
    for (size_t i = 0; i < outFrames; i++) {
        for (unsigned c = 0; c < kDeviceChannels; c++) {
            if (w.sampleRate == kDeviceRate) {
                out[kDeviceChannels * i + c] = channel(i, c);
                continue;
            }
            const double pos = i * step;
            const size_t i0 = std::min(static_cast<size_t>(pos), inFrames - 1);
            const size_t i1 = std::min(i0 + 1, inFrames - 1);
            const float t = static_cast<float>(pos - static_cast<double>(i0));
            out[kDeviceChannels * i + c] = channel(i0, c) * (1.0f - t) + channel(i1, c) * t;
        }
    }
    framesOut = static_cast<unsigned>(outFrames);
    return out;
}

// exit() (a fatal log line, a library giving up) runs the static destructors while the audio
// thread may still be mixing; the device goes first, and the thread with it.
void StopDeviceAtExit() { sdl::StopAudio(); }

}  // namespace

namespace sdl {

void StopAudio() {
    if (!state.device) return;
    SDL_CloseAudioDevice(state.device);  // waits for a running callback, then ends the thread
    state.device = 0;
    state.ready = false;
}

}  // namespace sdl

extern "C" {

void InitAudioDevice(void) {
    if (state.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device already initialized");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to initialize context: %s", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = kDeviceChannels;
    want.samples = kPeriodFrames;
    want.callback = MixCallback;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware takes, the callback always
    // sees float32 stereo at 44,100 Hz.
    state.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (state.device == 0) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to initialize playback device: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    state.limiterGain = 1.0f;
    state.limiterHold = 0;
    static const bool atExitSet = std::atexit(StopDeviceAtExit) == 0;
    (void)atExitSet;
    SDL_PauseAudioDevice(state.device, 0);
    state.ready = true;

    TraceLog(LOG_INFO, "AUDIO: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Backend:       SDL2 / %s", SDL_GetCurrentAudioDriver());
    TraceLog(LOG_INFO, "    > Format:        32-bit IEEE Floating Point -> 32-bit IEEE Floating Point");
    TraceLog(LOG_INFO, "    > Channels:      %i -> %i", kDeviceChannels, static_cast<int>(have.channels));
    TraceLog(LOG_INFO, "    > Sample rate:   %i -> %i", kDeviceRate, have.freq);
    TraceLog(LOG_INFO, "    > Periods size:  %i", static_cast<int>(have.samples));
}

bool IsAudioDeviceReady(void) { return state.ready; }

void CloseAudioDevice(void) {
    if (!state.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device could not be closed, not currently initialized");
        return;
    }
    SDL_CloseAudioDevice(state.device);  // waits for a running callback to finish
    state.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.ready = false;
    for (rAudioBuffer *b : state.sounds) b->playing = false;
    TraceLog(LOG_INFO, "AUDIO: Device closed successfully");
}

Sound LoadSoundFromWave(Wave wave) {
    if (!wave.data) return {};
    if (!wave::CanBecomeSound(wave, state.ready)) return {};
    unsigned frames = 0;
    float *data = ToDeviceFormat(wave, frames);
    auto *b = data ? new (std::nothrow) rAudioBuffer{data, frames, 0, false, 1.0f, 0.5f} : nullptr;
    if (!b) {
        free(data);
        TraceLog(LOG_WARNING, "SOUND: Failed to create buffer");
        return {};
    }
    {
        DeviceLock lock;
        state.sounds.push_back(b);
    }
    Sound sound{};
    sound.stream.buffer = b;
    sound.stream.processor = nullptr;
    sound.stream.sampleRate = kDeviceRate;
    sound.stream.sampleSize = 32;
    sound.stream.channels = kDeviceChannels;
    sound.frameCount = frames;
    return sound;
}

void UnloadSound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (!b) return;
    {
        DeviceLock lock;
        state.sounds.erase(std::remove(state.sounds.begin(), state.sounds.end(), b), state.sounds.end());
    }
    free(b->data);
    delete b;
}

void PlaySound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (!b || !state.ready) return;
    DeviceLock lock;
    b->cursor = 0;  // one voice per sound: a playing sound restarts from its first frame
    b->playing = true;
}

void StopSound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (!b) return;
    DeviceLock lock;
    b->playing = false;
    b->cursor = 0;
}

bool IsSoundPlaying(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (!b) return false;
    DeviceLock lock;
    return b->playing;
}

}  // extern "C"
