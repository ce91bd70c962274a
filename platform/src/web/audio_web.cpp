// Sounds through Web Audio: one AudioBuffer per sound, one voice per sound (PlaySound restarts
// it), the browser's own MP3 decoder. Browsers keep audio silent until the page has had a
// gesture, so the context is resumed by the first key, click or tap. A tap counts as a gesture only
// as the finger lifts (touchend), not as it lands. A browser may stop a running context again (a
// call, a hidden tab: 'suspended' or 'interrupted'); the next gesture resumes it, and a sound asked
// for while it is stopped is dropped rather than started late with the others.
#include "internal.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <new>

struct rAudioBuffer {
    int id;  // index into the page's table of AudioBuffers
    unsigned frames;
};

namespace {

constexpr int kDeviceRate = 44100;  // the rate of all our sounds, so none is resampled
constexpr int kDeviceChannels = 2;
// raylib 5.0's pan law at the default pan 0.5: both channels scaled by 0.5·p·(3 − p²) = 0.6875.
constexpr float kCentreGain = 0.6875f;

struct AudioState {
    bool ready = false;
};
AudioState state;

// clang-format off
EM_JS(int, JsOpenAudio, (int rate), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let ctx;
    try { ctx = new Context({ sampleRate: rate, latencyHint: 'interactive' }); } catch (e) { return 0; }
    // Sums that leave [-1, 1] are brought down instead of clipped; below the threshold the sum is exact.
    const limiter = ctx.createDynamicsCompressor();
    limiter.threshold.value = -0.1;
    limiter.knee.value = 0;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.0015;
    limiter.release.value = 0.05;
    limiter.connect(ctx.destination);
    // ran: the context has run once; resuming: a gesture asked it to run, and it soon will.
    const a = Module.kizeAudio = { ctx: ctx, out: limiter, sounds: [], ran: false, resuming: false };
    a.resume = function() {
        if (ctx.state !== 'suspended' && ctx.state !== 'interrupted') return;
        a.resuming = true;
        const done = function() { a.resuming = false; };
        ctx.resume().then(done, done);
    };
    ctx.onstatechange = function() { if (ctx.state === 'running') a.ran = true; };
    ['keydown', 'mousedown', 'pointerdown', 'touchstart', 'touchend'].forEach(function(type) {
        window.addEventListener(type, a.resume, true);
    });
    return 1;
});

EM_JS(void, JsCloseAudio, (), {
    const a = Module.kizeAudio;
    if (!a) return;
    ['keydown', 'mousedown', 'pointerdown', 'touchstart', 'touchend'].forEach(function(type) {
        window.removeEventListener(type, a.resume, true);
    });
    a.sounds.forEach(function(s) { if (s && s.voice) { try { s.voice.stop(); } catch (e) {} } });
    a.ctx.close();
    Module.kizeAudio = null;
});

EM_JS(char *, JsSampleRateText, (), {
    const a = Module.kizeAudio;
    return stringToNewUTF8(a ? String(a.ctx.sampleRate) : '0');
});

// Interleaved float32 stereo frames at the device rate become one AudioBuffer; returns its id.
EM_JS(int, JsCreateSound, (const float *data, int frames, int rate), {
    const a = Module.kizeAudio;
    const buffer = a.ctx.createBuffer(2, frames, rate);
    const l = buffer.getChannelData(0), r = buffer.getChannelData(1);
    const src = HEAPF32.subarray(data >> 2, (data >> 2) + frames * 2);
    for (let i = 0; i < frames; i++) { l[i] = src[2 * i]; r[i] = src[2 * i + 1]; }
    let id = a.sounds.indexOf(null);
    if (id < 0) id = a.sounds.length;
    a.sounds[id] = { buffer: buffer, voice: null, playing: false };
    return id;
});

EM_JS(void, JsUnloadSound, (int id), {
    const a = Module.kizeAudio;
    if (!a || !a.sounds[id]) return;
    if (a.sounds[id].voice) { try { a.sounds[id].voice.stop(); } catch (e) {} }
    a.sounds[id] = null;
});

EM_JS(void, JsPlaySound, (int id, float gain), {
    const a = Module.kizeAudio;
    const s = a && a.sounds[id];
    if (!s) return;
    const hook = Module.kize.test;
    // While the browser holds the context stopped, a voice would start only when it runs again, with
    // every other one asked for meanwhile. Before the first run, sounds wait for the first gesture.
    if (a.ran && a.ctx.state !== 'running' && !a.resuming) {
        if (hook) (hook.soundsDropped = hook.soundsDropped || []).push({ sound: id, state: a.ctx.state });
        return;
    }
    if (s.voice) { s.voice.onended = null; try { s.voice.stop(); } catch (e) {} }
    const voice = a.ctx.createBufferSource();
    voice.buffer = s.buffer;
    const g = a.ctx.createGain();
    g.gain.value = gain;
    voice.connect(g);
    g.connect(a.out);
    voice.onended = function() { if (s.voice === voice) { s.playing = false; s.voice = null; } };
    voice.start();
    s.voice = voice;
    s.playing = true;
    if (hook) hook.sounds.push({ sound: id, frames: s.buffer.length, at: a.ctx.currentTime, state: a.ctx.state });
});

EM_JS(void, JsStopSound, (int id), {
    const a = Module.kizeAudio;
    const s = a && a.sounds[id];
    if (!s || !s.voice) return;
    s.voice.onended = null;
    try { s.voice.stop(); } catch (e) {}
    s.voice = null;
    s.playing = false;
});

EM_JS(int, JsSoundPlaying, (int id), {
    const a = Module.kizeAudio;
    const s = a && a.sounds[id];
    return s && s.playing ? 1 : 0;
});
// clang-format on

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
    if (!JsOpenAudio(kDeviceRate)) {
        TraceLog(LOG_WARNING, "AUDIO: Failed to initialize context: this browser offers no Web Audio");
        return;
    }
    state.ready = true;
    char *rate = JsSampleRateText();
    TraceLog(LOG_INFO, "AUDIO: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Backend:       Web Audio (starts with the first key, click or tap)");
    TraceLog(LOG_INFO, "    > Channels:      %i", kDeviceChannels);
    TraceLog(LOG_INFO, "    > Sample rate:   %i -> %s", kDeviceRate, rate);
    free(rate);
}

bool IsAudioDeviceReady(void) { return state.ready; }

void CloseAudioDevice(void) {
    if (!state.ready) {
        TraceLog(LOG_WARNING, "AUDIO: Device could not be closed, not currently initialized");
        return;
    }
    JsCloseAudio();
    state.ready = false;
    TraceLog(LOG_INFO, "AUDIO: Device closed successfully");
}

Sound LoadSoundFromWave(Wave wave) {
    if (!wave.data) return {};
    if (!wave::CanBecomeSound(wave, state.ready)) return {};
    float *data = ToStereoFloat(wave);
    auto *b = data ? new (std::nothrow) rAudioBuffer{-1, wave.frameCount} : nullptr;
    if (!b) {
        free(data);
        TraceLog(LOG_WARNING, "SOUND: Failed to create buffer");
        return {};
    }
    b->id = JsCreateSound(data, static_cast<int>(wave.frameCount), static_cast<int>(wave.sampleRate));
    free(data);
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
    if (state.ready) JsUnloadSound(b->id);
    delete b;
}

void PlaySound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (b && state.ready) JsPlaySound(b->id, kCentreGain);
}

void StopSound(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    if (b && state.ready) JsStopSound(b->id);
}

bool IsSoundPlaying(Sound sound) {
    rAudioBuffer *b = sound.stream.buffer;
    return b && state.ready && JsSoundPlaying(b->id);
}

}  // extern "C"
