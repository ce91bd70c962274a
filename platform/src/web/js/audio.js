// Sounds through Web Audio (audio_web.cpp and mp3_browser.cpp are the C side): one AudioBuffer per
// sound, one voice per sound (PlaySound restarts it), the browser's own MP3 decoder.
//
// Nothing here holds the game's first frame. `new AudioContext()` waits on the page's thread for
// the browser's audio service to start (a fifth of a second on a quiet machine, seconds on a busy
// one), and a browser keeps the context silent until the first key, click or tap anyway: so it is
// made after the first frame, once the list of audio devices has been asked for (which starts that
// service without holding the page), or at once by a gesture or a sound that comes first. MP3s are
// decoded in the background, all at once; their length is known from their frame headers before.
// A sound asked for before its decode finished plays from its start once it has.
//
// Browsers keep audio silent until the page has had a gesture, so the context is resumed by the
// first key, click or tap. A tap counts as a gesture only as the finger lifts (touchend), not as it
// lands. A browser may stop a running context again (a call, a hidden tab: 'suspended' or
// 'interrupted'); the next gesture resumes it, and a sound asked for while it is stopped is dropped
// rather than started late with the others.
//
// platform.audio, made by the first decode or InitAudioDevice, kept for the page's life:
// - decodes: each MP3 given to the browser (its buffer once decoded: stereo, the start-up delay
//   dropped), and waves: by the address of the silent wave data that stands for it, with the
//   wave's shape (kept: one wave may make several sounds; the next MP3 wave at a freed address
//   takes its place);
// - while the device is open (open): ctx, the AudioContext (null until made), out, the node every
//   voice goes to, sounds (by id: buffer, null while decoding; voice; playing; queued, the gain of a
//   play waiting for its buffer or the context), ran (the context has run once), resuming (a gesture
//   asked it to run, and it soon will), session (which open this is).
/* global platformAudioState, platformAudioDecodeNow, platformAudioStereo, platformAudioMake, platformAudioAdd,
   platformAudioStopped, platformAudioStart */
mergeInto(LibraryManager.library, {
    $platformAudioState: function() {
        if (!platform.audio) {
            platform.audio = {
                decodes: [], waves: new Map(), decodeNow: platformAudioDecodeNow, open: false, session: 0, ctx: null,
                out: null, sounds: [],
            };
        }
        return platform.audio;
    },
    $platformAudioState__deps: ['$platform', '$platformAudioDecodeNow'],

    // -- Decoding ----------------------------------------------------------------------------------

    // Whether the browser can decode MP3s; the state is there from here on.
    platform_audio_decoder: function() {
        platformAudioState();
        return window.OfflineAudioContext || window.webkitOfflineAudioContext ? 1 : 0;
    },
    platform_audio_decoder__deps: ['$platformAudioState'],
    platform_audio_decoder__sig: 'i',

    // Starts decoding `size` bytes of MP3 at `rate` in the background. The wave data at `data`
    // (silent) stands for it: a sound made of that wave takes the decoded buffer, `skip` frames of
    // start-up delay dropped, made exactly `frames` long (what the wave says) and stereo.
    platform_audio_decode_later: function(bytes, size, rate, skip, data, frames, channels) {
        const a = platformAudioState(), id = a.decodes.length;
        const d = { buffer: null, failed: false };
        a.decodes.push(d);
        a.waves.set(data, { decode: id, frames: frames, channels: channels, rate: rate });
        hookDecodeStarted();
        function done(buffer, decodedFrames) {
            d.buffer = buffer;
            d.failed = !buffer;
            // The sounds already made of it, in this open of the device; without a buffer they stay silent.
            a.sounds.forEach(function(s, sound) {
                if (!s || s.decode !== id || s.buffer) return;
                s.buffer = buffer;
                if (!buffer) {
                    Object.assign(s, { decode: -1, queued: null, playing: false });
                } else if (s.queued !== null && a.ctx) {
                    platformAudioStart(a, sound);
                }
            });
            hookDecodeDone(id, decodedFrames);
        }
        const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        new Offline(2, 1, rate).decodeAudioData(HEAPU8.slice(bytes, bytes + size).buffer).then(function(decoded) {
            if (decoded.length - skip !== frames) {
                console.warn('AUDIO: an MP3 decoded to ' + (decoded.length - skip) + ' frames, not ' + frames);
            }
            const buffer = platformAudioStereo(decoded, skip, frames);
            const finish = function() { done(buffer, decoded.length - skip); };
            if (!hookDecodeHeld(finish)) finish();
        }, function(e) {
            console.warn('AUDIO: the browser could not decode an MP3: ' + e.message);
            done(null, 0);
        });
    },
    platform_audio_decode_later__deps: ['$platformAudioState', '$platformAudioStereo', '$platformAudioStart',
                                        '$hookDecodeStarted', '$hookDecodeHeld', '$hookDecodeDone'],
    platform_audio_decode_later__sig: 'viiiiiii',

    // `frames` frames of `decoded` from `skip` on, as a stereo buffer (mono goes to both channels).
    $platformAudioStereo: function(decoded, skip, frames) {
        const out = new AudioBuffer({ numberOfChannels: 2, length: frames, sampleRate: decoded.sampleRate });
        for (let c = 0; c < 2; c++) {
            const from = decoded.getChannelData(Math.min(c, decoded.numberOfChannels - 1));
            out.copyToChannel(from.subarray(skip, skip + frames), c);
        }
        return out;
    },

    // An MP3 whose length cannot be told from its headers, decoded now (awaited by mp3_browser.cpp):
    // a malloc'ed block of [frames, channels, rate] as int32, then interleaved float32 frames; 0 when
    // the browser cannot decode the bytes.
    $platformAudioDecodeNow: function(bytes, size, rate) {
        const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
        return new Offline(2, 1, rate).decodeAudioData(HEAPU8.slice(bytes, bytes + size).buffer).then(function(buffer) {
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
        }, function() { return 0; });
    },
    $platformAudioDecodeNow__deps: ['malloc'],

    // -- The device --------------------------------------------------------------------------------

    // Opens the device (0: this browser has no Web Audio). `when` the context is made: 0 now (no
    // window: no first frame to wait for), 1 soon (the first frame is past), 2 after the first frame.
    platform_audio_open: function(rate, when) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return 0;
        const a = platformAudioState();
        const session = ++a.session;
        Object.assign(a, { open: true, Context: Context, rate: rate, ctx: null, out: null, sounds: [], ran: false,
                           resuming: false, failed: false });
        function gesture() {
            if (!a.ctx) platformAudioMake(a, 'gesture');
            const ctx = a.ctx;
            if (!ctx || (ctx.state !== 'suspended' && ctx.state !== 'interrupted')) return;
            a.resuming = true;
            const done = function() { a.resuming = false; };
            ctx.resume().then(done, done);
        }
        a.listeners = platformListeners();
        ['keydown', 'mousedown', 'pointerdown', 'touchstart', 'touchend'].forEach(function(type) {
            a.listeners.listen(window, type, gesture, true);
        });
        // Asking for the devices starts the audio service off the page's thread; the context then
        // comes in a few milliseconds.
        function soon() {
            const make = function() { if (a.open && a.session === session) platformAudioMake(a, 'first frame'); };
            const media = navigator.mediaDevices;
            if (media && media.enumerateDevices) media.enumerateDevices().then(make, make);
            else setTimeout(make, 0);
        }
        if (when === 0) {
            platformAudioMake(a, 'open');
        } else if (when === 1) {
            soon();
        } else {
            // Chained to the page's own handler, which still runs first.
            const page = Module.onFirstFrame;
            let seen = false;
            Module.onFirstFrame = function() {
                if (page) page.apply(this, arguments);
                if (seen) return;
                seen = true;
                soon();
            };
        }
        return 1;
    },
    platform_audio_open__deps: ['$platformAudioState', '$platformListeners', '$platformAudioMake'],
    platform_audio_open__sig: 'iii',

    // The context, made now if it is not yet (null if the browser refuses one: the game stays
    // silent). Sounds that waited for it start.
    $platformAudioMake: function(a, why) {
        if (a.ctx || !a.open || a.failed) return a.ctx;
        const started = performance.now();
        let ctx;
        try {
            ctx = new a.Context({ sampleRate: a.rate, latencyHint: 'interactive' });
        } catch (e) {
            console.warn('AUDIO: Failed to initialize context: ' + e.message);
            a.failed = true;
            a.sounds.forEach(function(s) { if (s) { s.queued = null; s.playing = false; } });
            return null;
        }
        // Sums that leave [-1, 1] are brought down instead of clipped; below the threshold the sum is exact.
        const limiter = ctx.createDynamicsCompressor();
        limiter.threshold.value = -0.1;
        limiter.knee.value = 0;
        limiter.ratio.value = 20;
        limiter.attack.value = 0.0015;
        limiter.release.value = 0.05;
        limiter.connect(ctx.destination);
        ctx.onstatechange = function() { if (ctx.state === 'running') a.ran = true; };
        if (ctx.state === 'running') a.ran = true;
        a.ctx = ctx;
        a.out = limiter;
        hookAudioMade(why, performance.now() - started);
        a.sounds.forEach(function(s, sound) { if (s && s.queued !== null && s.buffer) platformAudioStart(a, sound); });
        return ctx;
    },
    $platformAudioMake__deps: ['$platformAudioStart', '$hookAudioMade'],

    platform_audio_close: function() {
        const a = platform.audio;
        if (!a || !a.open) return;
        a.listeners.removeAll();
        a.sounds.forEach(function(s) { if (s && s.voice) { try { s.voice.stop(); } catch (e) { /* ended */ } } });
        if (a.ctx) a.ctx.close();
        Object.assign(a, { open: false, ctx: null, out: null, sounds: [], listeners: null });
    },
    platform_audio_close__deps: ['$platform'],
    platform_audio_close__sig: 'v',

    // -- Sounds ------------------------------------------------------------------------------------

    // A sound of the wave whose data is at `data`, if that stands for a decode
    // (platform_audio_decode_later) of the same shape: it takes the decode's buffer, now or when it
    // comes. Returns its id, or -1.
    platform_audio_sound_of_decode: function(data, frames, channels, rate) {
        const a = platform.audio, w = a && a.open && a.waves.get(data);
        if (!w || w.frames !== frames || w.channels !== channels || w.rate !== rate) return -1;
        const d = a.decodes[w.decode];
        return platformAudioAdd(a, d.buffer, d.failed ? -1 : w.decode, frames);
    },
    platform_audio_sound_of_decode__deps: ['$platform', '$platformAudioAdd'],
    platform_audio_sound_of_decode__sig: 'iiiii',

    // A sound of `frames` interleaved float32 stereo frames at `rate`; returns its id.
    platform_audio_sound_create: function(pcm, frames, rate) {
        const buffer = new AudioBuffer({ numberOfChannels: 2, length: frames, sampleRate: rate });
        const l = buffer.getChannelData(0), r = buffer.getChannelData(1);
        const src = HEAPF32.subarray(pcm >> 2, (pcm >> 2) + frames * 2);
        for (let i = 0; i < frames; i++) {
            l[i] = src[2 * i];
            r[i] = src[2 * i + 1];
        }
        return platformAudioAdd(platform.audio, buffer, -1, frames);
    },
    platform_audio_sound_create__deps: ['$platform', '$platformAudioAdd'],
    platform_audio_sound_create__sig: 'iiii',

    $platformAudioAdd: function(a, buffer, decode, frames) {
        let id = a.sounds.indexOf(null);
        if (id < 0) id = a.sounds.length;
        a.sounds[id] = { buffer: buffer, decode: decode, voice: null, playing: false, queued: null };
        hookSoundLoaded(id, frames);
        return id;
    },
    $platformAudioAdd__deps: ['$hookSoundLoaded'],

    platform_audio_unload: function(id) {
        const a = platform.audio, s = a && a.sounds[id];
        if (!s) return;
        if (s.voice) { try { s.voice.stop(); } catch (e) { /* ended */ } }
        a.sounds[id] = null;
    },
    platform_audio_unload__deps: ['$platform'],
    platform_audio_unload__sig: 'vi',

    // While the browser holds the context stopped, a voice would start only when it runs again, with
    // every other one asked for meanwhile: it is dropped. Before the first run, sounds wait for the
    // first gesture.
    $platformAudioStopped: function(a) {
        return a.ran && a.ctx.state !== 'running' && !a.resuming;
    },

    platform_audio_play: function(id, gain) {
        const a = platform.audio, s = a && a.sounds[id];
        if (!s || a.failed || (!s.buffer && s.decode < 0)) return;  // no audio, or a decode that failed
        if (a.ctx && platformAudioStopped(a)) {
            hookSoundDropped(id, a.ctx.state);
            return;
        }
        s.queued = gain;
        s.playing = true;
        if (!a.ctx) platformAudioMake(a, 'sound');  // which starts it if its buffer is there
        else if (s.buffer) platformAudioStart(a, id);
        if (s.queued !== null && !a.failed) hookSoundWaiting(id);
    },
    platform_audio_play__deps: ['$platform', '$platformAudioStopped', '$platformAudioMake', '$platformAudioStart',
                                '$hookSoundDropped', '$hookSoundWaiting'],
    platform_audio_play__sig: 'vif',

    // Starts sound `id` from its start with the gain its play asked for, unless the browser stopped
    // the audio since.
    $platformAudioStart: function(a, id) {
        const s = a.sounds[id], gain = s.queued;
        s.queued = null;
        if (platformAudioStopped(a)) {
            s.playing = false;
            hookSoundDropped(id, a.ctx.state);
            return;
        }
        if (s.voice) {
            s.voice.onended = null;
            try { s.voice.stop(); } catch (e) { /* ended */ }
        }
        const voice = a.ctx.createBufferSource();
        voice.buffer = s.buffer;
        const g = a.ctx.createGain();
        g.gain.value = gain;
        voice.connect(g);
        g.connect(a.out);
        voice.onended = function() {
            if (s.voice === voice) {
                s.playing = false;
                s.voice = null;
            }
        };
        voice.start();
        s.voice = voice;
        s.playing = true;
        hookSoundScheduled(id, s.buffer.length, a.ctx.currentTime, a.ctx.state);
    },
    $platformAudioStart__deps: ['$platformAudioStopped', '$hookSoundDropped', '$hookSoundScheduled'],

    platform_audio_stop: function(id) {
        const a = platform.audio, s = a && a.sounds[id];
        if (!s) return;
        s.queued = null;
        s.playing = false;
        if (!s.voice) return;
        s.voice.onended = null;
        try { s.voice.stop(); } catch (e) { /* ended */ }
        s.voice = null;
    },
    platform_audio_stop__deps: ['$platform'],
    platform_audio_stop__sig: 'vi',

    platform_audio_playing: function(id) {
        const a = platform.audio, s = a && a.sounds[id];
        return s && s.playing ? 1 : 0;
    },
    platform_audio_playing__deps: ['$platform'],
    platform_audio_playing__sig: 'ii',
});
