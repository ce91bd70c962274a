// The page's test hook, platform.test: a page opened with ?test creates it before the game starts
// (in its own script); without it every function here returns at once and nothing is exposed. Tests read
// from it the state the game used (frame number, frame time, keys down, mouse position, pads, touch
// points, sounds scheduled or dropped, pointer lock, the audio's state) and the pixels of a frame
// the game drew (the next one, or the ones numbered in grabAt), so they never guess from the clock.
// This file is the only one that reads or writes platform.test: the platform_hook_* functions are
// called by test_hook.cpp (and capture_web.cpp through it), the hook* ones by the other library
// files, named in their __deps.
mergeInto(LibraryManager.library, {
    platform_hook_open: function() {
        return platform.test ? 1 : 0;
    },
    platform_hook_open__deps: ['$platform'],
    platform_hook_open__sig: 'i',

    // Before the yield: the frame is drawn, and the time since the frame wait ended was the game's.
    platform_hook_frame_drawn: function(frame) {
        const t = platform.test;
        if (!t) return;
        t.drawn = frame;
        t.busyMs = (t.busyMs || 0) + (performance.now() - (t.resumedAt || performance.now()));
    },
    platform_hook_frame_drawn__deps: ['$platform'],
    platform_hook_frame_drawn__sig: 'vd',

    // After the poll: what the frame's code reads (`keys`: the keys held, int32 each; whether the
    // window is borderless fullscreen, as IsWindowState says).
    platform_hook_frame_started: function(frame, frameSeconds, keys, keyCount, mouseX, mouseY, borderless) {
        const t = platform.test;
        if (!t) return;
        t.mouse = [mouseX, mouseY];
        t.borderless = !!borderless;
        t.keysDown = Array.from(HEAP32.subarray(keys >> 2, (keys >> 2) + keyCount));
        t.frame = frame;
        t.frameTime = frameSeconds;
        (t.frameTimes = t.frameTimes || []).push(frameSeconds);
        if (t.frameTimes.length > 10000) t.frameTimes.shift();
        // From the animation frame to here: ASYNCIFY's rewind into EndDrawing and the input poll.
        const now = performance.now();
        if (t.resumedAt) t.yieldMs = (t.yieldMs || 0) + (now - t.resumedAt);
        t.resumedAt = now;
        t.pointerLocked = !!document.pointerLockElement;
        if (platform.audio && platform.audio.ctx) t.audioState = platform.audio.ctx.state;
    },
    platform_hook_frame_started__deps: ['$platform'],
    platform_hook_frame_started__sig: 'vddiiffi',

    // Each pad as the frame's code reads it (`name` null: none), and every press it saw, with its
    // frame: the buttons down and pressed are int32 each, the axes float.
    platform_hook_pad_seen: function(frame, pad, name, down, downCount, axes, axisCount, pressed, pressedCount) {
        const t = platform.test;
        if (!t) return;
        const pads = t.pads = t.pads || [null, null, null, null];
        if (!name) {
            pads[pad] = null;
            return;
        }
        pads[pad] = {
            name: UTF8ToString(name),
            down: Array.from(HEAP32.subarray(down >> 2, (down >> 2) + downCount)),
            axes: Array.from(HEAPF32.subarray(axes >> 2, (axes >> 2) + axisCount)),
        };
        const presses = t.padPresses = t.padPresses || [];
        for (let i = 0; i < pressedCount; i++) presses.push([frame, pad, HEAP32[(pressed >> 2) + i]]);
        if (presses.length > 10000) presses.splice(0, presses.length - 10000);
    },
    platform_hook_pad_seen__deps: ['$platform'],
    platform_hook_pad_seen__sig: 'vdiiiiiiii',

    // The touch functions' answers, by frame (the last 600 frames), `size` floats: the count, then
    // id, x, y for each point listed, then for the indices without a point (the count, -1 and 8),
    // then GetTouchX and Y.
    platform_hook_touch_seen: function(frame, answers, size) {
        const t = platform.test;
        if (!t) return;
        const a = Array.from(HEAPF32.subarray(answers >> 2, (answers >> 2) + size));
        const count = a[0], at = function(i) { return a.slice(1 + 3 * i, 4 + 3 * i); };
        const seen = { frame: frame, count: count, points: [], absent: [], x: a[size - 2], y: a[size - 1] };
        for (let i = 0; i < count; i++) seen.points.push(at(i));
        for (let i = count; i < count + 3; i++) seen.absent.push(at(i));
        t.touch = seen;
        const by = t.touchAt = t.touchAt || {};
        by[frame] = seen;
        delete by[frame - 600];
    },
    platform_hook_touch_seen__deps: ['$platform'],
    platform_hook_touch_seen__sig: 'vdii',

    // Whether to grab this frame: the next frame asked for (grabWanted), or a frame numbered in
    // grabAt (its number or later, once).
    platform_hook_grab_wanted: function() {
        const t = platform.test;
        if (!t) return 0;
        const at = (t.grabAt || []).filter(function(f) { return f <= (t.frame || 0); });
        if (at.length) t.grabAt = t.grabAt.filter(function(f) { return f > (t.frame || 0); });
        return t.grabWanted || at.length ? 1 : 0;
    },
    platform_hook_grab_wanted__deps: ['$platform'],
    platform_hook_grab_wanted__sig: 'i',

    // The frame's pixels, rows top-down, RGBA, zlib-compressed and base64-encoded: a tenth of the
    // raw size to carry through the test driver.
    platform_hook_grab_frame: function(rgba, width, height) {
        const t = platform.test;
        if (!t) return;
        const frame = t.frame || 0;
        const bytes = HEAPU8.slice(rgba, rgba + width * height * 4);
        t.grabWanted = false;
        const packed = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
        new Response(packed).arrayBuffer().then(function(buffer) {
            const z = new Uint8Array(buffer);
            let text = '';
            for (let i = 0; i < z.length; i += 0x8000) text += String.fromCharCode.apply(null, z.subarray(i, i + 0x8000));
            t.grab = { frame: frame, width: width, height: height, zrgba: btoa(text) };
            (t.grabs = t.grabs || {})[frame] = t.grab;
        });
    },
    platform_hook_grab_frame__deps: ['$platform'],
    platform_hook_grab_frame__sig: 'viii',

    // --- for the other library files ---

    // The frame wait ended (window.js): the yield's cost and the game's time start here.
    $hookResumed: function() {
        if (platform.test) platform.test.resumedAt = performance.now();
    },
    $hookResumed__deps: ['$platform'],

    // A sound started (audio.js): `frames` long, at the context's time `at`, in its `state`.
    $hookSoundScheduled: function(sound, frames, at, state) {
        const t = platform.test;
        if (t) (t.sounds = t.sounds || []).push({ sound: sound, frames: frames, at: at, state: state });
    },
    $hookSoundScheduled__deps: ['$platform'],

    // A sound asked for while the browser held the audio stopped, in that `state` (audio.js).
    $hookSoundDropped: function(sound, state) {
        const t = platform.test;
        if (t) (t.soundsDropped = t.soundsDropped || []).push({ sound: sound, state: state });
    },
    $hookSoundDropped__deps: ['$platform'],

    // Whether a test holds the input queue (input.js), so that the events it sends land in one poll.
    $hookHoldsInput: function() {
        return !!(platform.test && platform.test.holdInput);
    },
    $hookHoldsInput__deps: ['$platform'],

    // -- What the audio did (audio.js) -------------------------------------------------------------

    // The context made (`why`: 'first frame', 'gesture', 'sound' or 'open'), and how long that held the page.
    $hookAudioMade: function(why, ms) {
        const t = platform.test;
        if (t) t.audioMade = { why: why, ms: ms, at: performance.now(), frame: t.frame };
    },
    $hookAudioMade__deps: ['$platform'],

    // A sound made, `frames` long as LoadSound gave it to the game.
    $hookSoundLoaded: function(sound, frames) {
        const t = platform.test;
        if (t) (t.soundFrames = t.soundFrames || [])[sound] = frames;
    },
    $hookSoundLoaded__deps: ['$platform'],

    // A sound asked for before its buffer or the context was there: it starts when both are.
    $hookSoundWaiting: function(sound) {
        const t = platform.test;
        if (t) (t.soundsWaiting = t.soundsWaiting || []).push({ sound: sound, frame: t.frame });
    },
    $hookSoundWaiting__deps: ['$platform'],

    // decoding: the MP3 decodes not yet done (held ones included); decoded: the length in frames
    // each gave, the start-up delay dropped (0: failed), and decodedAt: when it was done
    // (performance.now()), in the order they started.
    $hookDecodeStarted: function() {
        const t = platform.test;
        if (t) t.decoding = (t.decoding || 0) + 1;
    },
    $hookDecodeStarted__deps: ['$platform'],
    $hookDecodeDone: function(decode, frames) {
        const t = platform.test;
        if (!t) return;
        t.decoding--;
        (t.decoded = t.decoded || [])[decode] = frames;
        (t.decodedAt = t.decodedAt || [])[decode] = performance.now();
    },
    $hookDecodeDone__deps: ['$platform'],

    // A page opened with ?test&holdDecodes holds each decode's end back: `finish` waits in
    // platform.test.heldDecodes (in the order they finished) until a test calls it. Returns whether
    // it held.
    $hookDecodeHeld: function(finish) {
        const t = platform.test;
        if (!t || !new URLSearchParams(location.search).has('holdDecodes')) return false;
        (t.heldDecodes = t.heldDecodes || []).push(finish);
        return true;
    },
    $hookDecodeHeld__deps: ['$platform'],
});
