// The browser's gamepads (gamepad_web.cpp is the C side, which maps the "standard" layout to
// raylib's buttons and axes). The Gamepad API gives snapshots, not events: the page samples every
// pad at each animation frame, when a pad is announced ('gamepadconnected' carries the press that
// made the browser list it) and once more in the poll, and queues what changed between two samples
// as events (five numbers each: type, browser index, control, pressed, value).
// platform.gamepads: that queue, what the last sample of each pad read (seen), the pads told once
// that they have no standard layout (ignored), every pad's name. The touch's virtual pad
// (platform.touch.pad, while connected) is sampled with the browser's pads, under a browser index
// of its own.
mergeInto(LibraryManager.library, {
    // The event codes are gamepad_web.cpp's enum, so that its numbers are written only there.
    platform_gamepads_start: function(connect, disconnect, ignored, button, axis, fields) {
        const ev = { connect: connect, disconnect: disconnect, ignored: ignored, button: button, axis: axis };
        const pads = platform.gamepads = { queue: [], seen: {}, ignored: {}, names: {}, running: true, fields: fields };
        function push(type, index, control, pressed, value) {
            pads.queue.push(type, index, control || 0, pressed ? 1 : 0, value || 0);
        }
        function sample(gp) {
            if (!gp || !gp.connected) return;
            if (gp.mapping !== 'standard') {
                if (pads.ignored[gp.index] !== gp.id) {  // told once per pad
                    pads.ignored[gp.index] = gp.id;
                    pads.names[gp.index] = gp.id;
                    push(ev.ignored, gp.index);
                }
                return;
            }
            let s = pads.seen[gp.index];
            if (!s || s.id !== gp.id) {
                if (s) push(ev.disconnect, gp.index);
                s = pads.seen[gp.index] = { id: gp.id, pressed: [], values: [], axes: [] };
                pads.names[gp.index] = gp.id;
                push(ev.connect, gp.index);
            }
            for (let b = 0; b < gp.buttons.length; b++) {
                const pressed = !!gp.buttons[b].pressed, value = +gp.buttons[b].value || 0;
                if (pressed !== !!s.pressed[b] || value !== (s.values[b] || 0)) {
                    push(ev.button, gp.index, b, pressed, value);
                }
                s.pressed[b] = pressed;
                s.values[b] = value;
            }
            for (let a = 0; a < gp.axes.length; a++) {
                const value = +gp.axes[a] || 0;
                if (value !== (s.axes[a] || 0)) push(ev.axis, gp.index, a, false, value);
                s.axes[a] = value;
            }
        }
        function gone(index) {
            if (!pads.seen[index]) return;
            delete pads.seen[index];
            push(ev.disconnect, index);
        }
        // A hidden page gets no pad input (and no frames): nothing is sampled then, so nothing is
        // taken for pulled out.
        pads.sampleAll = function() {
            if (document.hidden) return;
            const list = (navigator.getGamepads && navigator.getGamepads()) || [];
            const present = {};
            for (let i = 0; i < list.length; i++) {
                const gp = list[i];
                if (gp && gp.connected) present[gp.index] = true;
                sample(gp);
            }
            const touchPad = platform.touch && platform.touch.pad.sample();  // null while disconnected
            if (touchPad) {
                present[touchPad.index] = true;
                sample(touchPad);
            }
            Object.keys(pads.seen).forEach(function(index) { if (!present[index]) gone(+index); });
        };
        function tick() {
            if (!pads.running) return;
            pads.sampleAll();
            pads.frame = requestAnimationFrame(tick);
        }
        pads.listeners = platformListeners();
        pads.listeners.listen(window, 'gamepadconnected', function(e) { sample(e.gamepad); });
        pads.listeners.listen(window, 'gamepaddisconnected', function(e) { gone(e.gamepad.index); });
        pads.frame = requestAnimationFrame(tick);
    },
    platform_gamepads_start__deps: ['$platform', '$platformListeners'],
    platform_gamepads_start__sig: 'viiiiii',

    platform_gamepads_stop: function() {
        const pads = platform.gamepads;
        if (!pads) return;
        pads.running = false;
        cancelAnimationFrame(pads.frame);
        pads.listeners.removeAll();
        platform.gamepads = null;
    },
    platform_gamepads_stop__deps: ['$platform'],
    platform_gamepads_stop__sig: 'v',

    // Samples the pads now if asked, then copies up to `max` queued events into `out` (floats) and
    // drops them from the queue.
    platform_gamepads_take: function(out, max, sampleFirst) {
        const pads = platform.gamepads;
        if (!pads) return 0;
        if (sampleFirst) pads.sampleAll();
        const n = Math.min(pads.queue.length / pads.fields, max);
        HEAPF32.set(pads.queue.slice(0, n * pads.fields), out >> 2);
        pads.queue.splice(0, n * pads.fields);
        return n;
    },
    platform_gamepads_take__deps: ['$platform'],
    platform_gamepads_take__sig: 'iiii',

    platform_gamepads_name: function(index, out, size) {
        const pads = platform.gamepads;
        stringToUTF8((pads && pads.names[index]) || '', out, size);
    },
    platform_gamepads_name__deps: ['$platform'],
    platform_gamepads_name__sig: 'viii',

    // A pad that found no free slot is announced again, with all it holds, at the next sample.
    platform_gamepads_forget: function(index) {
        const pads = platform.gamepads;
        if (pads) delete pads.seen[index];
    },
    platform_gamepads_forget__deps: ['$platform'],
    platform_gamepads_forget__sig: 'vi',
});
