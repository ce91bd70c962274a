// Touch in a page (touch_web.cpp is the C side; the contract is platform/touch.md). Every finger
// on the canvas is a touch point: its start, moves and end are queued with the keys and the mouse
// (platform.input.push, so all input keeps its order) and reach touch:: in the poll. Each finger
// gets the lowest id free when it touches (0 .. maxPoints - 1), kept while it stays down;
// positions are in the units of the size InitWindow was given, whatever size the canvas is shown
// at. The touch events are the page's: their default (scrolling, zooming, mouse events made up
// from a tap) is prevented on the canvas.
//
// platform.touch, while the window is open (null once it closes), serves a page that draws touch
// controls of its own:
// - platform.touch.pad: a virtual pad in the Gamepad API's standard layout, sampled with the
//   browser's pads (js/gamepads.js) while connected, so a program reads it as any pad.
//   pad.connect(id) plugs it in under the name id, at rest; pad.disconnect() pulls it out, letting
//   go of all it held. pad.press(b) and pad.release(b) pair up: button b is held while it has more
//   presses than releases, and every press is kept until a sample has seen it, so a tap shorter
//   than a frame still counts. pad.axis(a, value) sets axis a (-1 .. 1). While it is connected the
//   page plays by touch, which has no pointer lock to lose (js/input.js does not pause then).
// - platform.touch.look(dx, dy): a relative mouse movement by dx, dy CSS pixels of the page, given
//   to the program in the window's units, as a captured mouse's movement is (a touch device has no
//   pointer lock).
/* global platformTouchPicture, platformTouchPoints, platformTouchPad, platformTouchLook */
mergeInto(LibraryManager.library, {
    platform_touch_install: function(canvasSelector, width, height, maxPoints, padIndex, buttonCount) {
        const canvas = document.querySelector(UTF8ToString(canvasSelector));
        const listeners = platformListeners();
        platformTouchPoints(canvas, width, height, maxPoints, listeners.listen);
        platform.touch = {
            pad: platformTouchPad(padIndex, buttonCount),
            look: platformTouchLook(canvas, width, height),
            listeners: listeners,
        };
    },
    platform_touch_install__deps: ['$platform', '$platformListeners', '$platformTouchPoints', '$platformTouchPad',
                                   '$platformTouchLook'],
    platform_touch_install__sig: 'viiiiii',

    platform_touch_remove: function() {
        const t = platform.touch;
        if (!t) return;
        t.listeners.removeAll();
        t.pad.disconnect();
        platform.touch = null;
    },
    platform_touch_remove__deps: ['$platform'],
    platform_touch_remove__sig: 'v',

    // Where the width × height picture is on the page, in CSS pixels: the whole canvas outside
    // fullscreen (the page keeps it in proportion); in fullscreen the drawing buffer has the
    // screen's pixels, and the picture is as large as fits, centred on whole pixels, bars around it.
    $platformTouchPicture: function(canvas, width, height) {
        const r = canvas.getBoundingClientRect();
        const bw = canvas.width, bh = canvas.height;
        const scale = Math.min(bw / width, bh / height);
        const w = Math.floor(width * scale + 0.5), h = Math.floor(height * scale + 0.5);
        const sx = r.width > 0 ? bw / r.width : 1, sy = r.height > 0 ? bh / r.height : 1;
        return { left: r.left + Math.floor((bw - w) / 2) / sx, top: r.top + Math.floor((bh - h) / 2) / sy,
                 width: w / sx, height: h / sy };
    },

    // The touch points: the canvas's touch listeners (added through `listen`), which queue each
    // finger's start, moves and end in the window's units.
    $platformTouchPoints: function(canvas, width, height, maxPoints, listen) {
        const push = platform.input.push, ev = platform.input.codes;
        function windowPoint(touch) {
            const p = platformTouchPicture(canvas, width, height);
            return [(touch.clientX - p.left) * width / p.width, (touch.clientY - p.top) * height / p.height];
        }
        const fingers = new Map();  // Touch.identifier -> its touch point's id
        function freeId() {
            const used = {};
            fingers.forEach(function(id) { used[id] = true; });
            for (let id = 0; id < maxPoints; id++) if (!used[id]) return id;
            return -1;
        }
        // A touch the browser already handles (cancelable false) cannot be prevented, and says so in the console.
        function prevent(e) { if (e.cancelable) e.preventDefault(); }
        listen(canvas, 'touchstart', function(e) {
            prevent(e);
            for (let i = 0; i < e.changedTouches.length; i++) {
                const touch = e.changedTouches[i];
                if (fingers.has(touch.identifier)) continue;
                const id = freeId();
                if (id < 0) continue;  // more fingers than touch points: not listed
                fingers.set(touch.identifier, id);
                const p = windowPoint(touch);
                push(ev.touchDown, id, p[0], p[1]);
            }
        }, { passive: false });
        listen(canvas, 'touchmove', function(e) {
            prevent(e);
            for (let i = 0; i < e.changedTouches.length; i++) {
                const touch = e.changedTouches[i];
                if (!fingers.has(touch.identifier)) continue;
                const p = windowPoint(touch);
                push(ev.touchMove, fingers.get(touch.identifier), p[0], p[1]);
            }
        }, { passive: false });
        function end(e) {
            prevent(e);
            for (let i = 0; i < e.changedTouches.length; i++) {
                const touch = e.changedTouches[i];
                if (!fingers.has(touch.identifier)) continue;
                push(ev.touchUp, fingers.get(touch.identifier));
                fingers.delete(touch.identifier);
            }
        }
        listen(canvas, 'touchend', end, { passive: false });
        listen(canvas, 'touchcancel', end, { passive: false });
        // Focus lost or page hidden: the input's blur event lets go of every point; a finger still
        // down is forgotten, not taken up again.
        function forget() { fingers.clear(); }
        listen(window, 'blur', forget);
        listen(document, 'visibilitychange', function() { if (document.hidden) forget(); });
    },
    $platformTouchPoints__deps: ['$platform', '$platformTouchPicture'],

    // The virtual pad, disconnected: how many presses each button has that no release matched, and
    // which were pressed since the last sample.
    $platformTouchPad: function(padIndex, buttonCount) {
        const pad = {
            connected: false, id: '', held: [], tapped: [], axes: [],
            connect: function(id) {
                pad.id = String(id);
                pad.held = new Array(buttonCount).fill(0);
                pad.tapped = new Array(buttonCount).fill(false);
                pad.axes = [0, 0, 0, 0];
                pad.connected = true;
            },
            // The next sample finds it gone, and its slot lets go of all it held.
            disconnect: function() { pad.connected = false; },
            press: function(b) {
                if (!pad.connected || !(b >= 0 && b < buttonCount)) return;
                pad.held[b]++;
                pad.tapped[b] = true;
            },
            release: function(b) { if (pad.connected && pad.held[b] > 0) pad.held[b]--; },
            axis: function(a, value) { if (pad.connected && a >= 0 && a < pad.axes.length) pad.axes[a] = +value || 0; },
            // What the pad reads now, as the Gamepad API gives a pad (null while disconnected): a
            // press is seen once even if released since.
            sample: function() {
                if (!pad.connected) return null;
                const buttons = pad.held.map(function(n, b) {
                    const on = n > 0 || pad.tapped[b];
                    return { pressed: on, touched: on, value: on ? 1 : 0 };
                });
                pad.tapped.fill(false);
                return { id: pad.id, index: padIndex, mapping: 'standard', connected: true, buttons: buttons,
                         axes: pad.axes.slice() };
            },
        };
        return pad;
    },

    // The look movement: a function of dx, dy CSS pixels that queues them as a mouse movement in
    // the window's units.
    $platformTouchLook: function(canvas, width, height) {
        const push = platform.input.push, ev = platform.input.codes;
        return function(dx, dy) {
            const k = width / platformTouchPicture(canvas, width, height).width;  // window units per CSS pixel
            push(ev.look, dx * k, dy * k);
        };
    },
    $platformTouchLook__deps: ['$platform', '$platformTouchPicture'],
});
