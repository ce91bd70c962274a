// Sounds through Web Audio: the C side of js/audio.js, which keeps one AudioBuffer per sound and one
// voice per sound (PlaySound restarts it). The AudioContext is made after the first frame (or at a
// gesture or a sound that comes first), so that it never holds the first frame, and a sound whose
// MP3 the browser is still decoding (mp3_browser.cpp) plays from its start once decoded. What a
// program reads is as if the device were opened here: browsers keep audio silent until the first
// key, click or tap anyway.
#include "shared.h"

#include <cstdlib>
#include <new>

struct rAudioBuffer {
    int id;  // the sound's number in js/audio.js
    unsigned frames;
};

// The page's side (js/audio.js).
extern "C" {
int platform_audio_open(int rate, int when);
void platform_audio_close();
int platform_audio_sound_of_decode(const void *waveData, unsigned frames, unsigned channels, unsigned rate);
int platform_audio_sound_create(const float *pcm, int frames, int rate);
void platform_audio_unload(int id);
void platform_audio_play(int id, float gain);
void platform_audio_stop(int id);
int platform_audio_playing(int id);
}

namespace {

constexpr int kDeviceRate = 44100;  // the rate of all our sounds, so none is resampled
constexpr int kDeviceChannels = 2;
// raylib 5.0's pan law at the default pan 0.5: both channels scaled by 0.5·p·(3 − p²) = 0.6875.
constexpr float kCentreGain = 0.6875f;

// When js/audio.js makes the AudioContext.
enum MakeContext {
    kNow = 0,              // no window, so no first frame to wait for
    kSoon = 1,             // the first frame is past
    kAfterFirstFrame = 2,  // the usual case: InitAudioDevice between InitWindow and the first frame
};

struct AudioState {
    bool ready = false;
};
AudioState state;

// The wave as interleaved float32 stereo at its own rate; Web Audio resamples on playback.
float *ToStereoFloat(const Wave &w) {
    auto *out = static_cast<float *>(malloc(static_cast<size_t>(w.frameCount) * kDeviceChannels * sizeof(float)));
    if (!out) return nullptr;
    for (size_t i = 0; i < w.frameCount; i++)
        for (unsigned c = 0; c < kDeviceChannels; c++)
            out[kDeviceChannels * i + c] = wave::SampleAt(w, i * w.channels + (c < w.channels ? c : w.channels - 1));
    return out;
}

}  // namespace

extern "C" {

void InitAudioDevice(void) {
    if (state.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device already initialized");
        return;
    }
    const MakeContext when = !core::Ready() ? kNow : timing::FrameCount() == 0 ? kAfterFirstFrame : kSoon;
    if (!platform_audio_open(kDeviceRate, when)) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to initialize context: this browser offers no Web Audio");
        return;
    }
    state.ready = true;
    TraceLog(LOG_INFO, "AUDIO: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Backend:       Web Audio (starts with the first key, click or tap)");
    TraceLog(LOG_INFO, "    > Channels:      %i", kDeviceChannels);
    // A context asked for a rate runs at exactly that rate (browsers take 8,000 to 96,000 Hz at least).
    TraceLog(LOG_INFO, "    > Sample rate:   %i -> %i", kDeviceRate, kDeviceRate);
}

bool IsAudioDeviceReady(void) { return state.ready; }

void CloseAudioDevice(void) {
    if (!state.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device could not be closed, not currently initialized");
        return;
    }
    platform_audio_close();
    state.ready = false;
    TraceLog(LOG_INFO, "AUDIO: Device closed successfully");
}

Sound LoadSoundFromWave(Wave wave) {
    if (!wave.data) return {};
    if (!wave::CanBecomeSound(wave, state.ready)) return {};
    auto *b = new (std::nothrow) rAudioBuffer{-1, wave.frameCount};
    if (b) {
        // A wave that stands for an MP3 still being decoded takes the decode's buffer when it comes.
        b->id = platform_audio_sound_of_decode(wave.data, wave.frameCount, wave.channels, wave.sampleRate);
        if (b->id < 0) {
            float *data = ToStereoFloat(wave);
            if (data)
                b->id = platform_audio_sound_create(data, static_cast<int>(wave.frameCount),
                                                    static_cast<int>(wave.sampleRate));
            free(data);
        }
    }
    if (!b || b->id < 0) {
        delete b;
        TraceLog(LOG_WARNING, "SOUND: Failed to create buffer");
        return {};
    }
    Sound sound{};
    sound.stream.buffer = b;
    sound.stream.processor = nullptr;
    sound.stream.sampleRate = wave.sampleRate;
    sound.stream.sampleSize = 32;
    sound.stream.channels = kDeviceChannels;
    sound.frameCount = wave.frameCount;
    return sound;
}

void UnloadSound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (!b) return;
    if (state.ready) platform_audio_unload(b->id);
    delete b;
}

void PlaySound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (b && state.ready) platform_audio_play(b->id, kCentreGain);
}

void StopSound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (b && state.ready) platform_audio_stop(b->id);
}

bool IsSoundPlaying(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    return b && state.ready && platform_audio_playing(b->id);
}

}  // extern "C"
