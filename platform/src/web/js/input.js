// Keyboard and mouse in a page (input_web.cpp is the C side): listeners on the page queue events,
// which the poll takes all at once.
// platform.input: the queue (five numbers an event: its type, then up to four numbers), the key map
// (KeyboardEvent.code, the physical key, to raylib's keys), the event codes (input_web.cpp's enum),
// the listeners to remove, and whether the program wants the pointer locked (DisableCursor).
// platform.input.push(type, a, b, c, d) queues an event: the touch listeners queue theirs there too,
// so that all input keeps its order.
// A browser grants a pointer lock only on a user gesture, within an input event's handler (Chromium
// a little after it too, WebKit not). So a lock the program asks for between a mouse button's press
// on the canvas and its release (in the frame where IsMouseButtonPressed saw the press, say) is
// requested in that button's release handler, the next gesture (platform.input.lockOnRelease).
// A pointer lock the program asked for and the browser ended holds the frames: platform.hold.pointer
// holds the frame wait under a "click to resume" layer over the canvas until a click takes the lock
// again (platform.input.pause). Touch input asks for no lock, so nothing holds it.
mergeInto(LibraryManager.library, {
    // Starts the state with the codes the events are queued under, so that the numbers are written
    // only in input_web.cpp's enum.
    platform_input_begin: function(keyDown, keyUp, buttonDown, buttonUp, move, wheel, blur, touchDown, touchMove,
                               touchUp, look, fields, maxEvents) {
        const codes = {
            keyDown: keyDown, keyUp: keyUp, buttonDown: buttonDown, buttonUp: buttonUp, move: move, wheel: wheel,
            blur: blur, touchDown: touchDown, touchMove: touchMove, touchUp: touchUp, look: look, fields: fields,
            maxEvents: maxEvents,
        };
        const input = platform.input = {
            codes: codes, keys: {}, queue: [], listeners: platformListeners(), wantLock: false, pause: null,
            held: 0, lockOnRelease: false,  // buttons pressed on the canvas (or the pause) and still down
        };
        input.push = function(type, a, b, c, d) {
            if (Object.values(platform.hold).some(Boolean)) return;  // a held game takes nothing in
            if (input.queue.length < codes.maxEvents * codes.fields) input.queue.push(type, a || 0, b || 0, c || 0, d || 0);
        };
    },
    platform_input_begin__deps: ['$platform', '$platformListeners'],
    platform_input_begin__sig: 'viiiiiiiiiiiii',

    platform_input_map_key: function(code, key) {
        platform.input.keys[UTF8ToString(code)] = key;
    },
    platform_input_map_key__deps: ['$platform'],
    platform_input_map_key__sig: 'vii',

    // Escape is the browser's (it frees the pointer) and never reaches the game. Keys whose browser
    // action we keep: F12 opens the developer tools, the other F-keys reload, go full screen and so
    // on. The screenshot key (web.h) goes to the program, though an F-key. Losing focus or hiding
    // the page releases every key, button and touch point (their release would go to another
    // window).
    platform_input_install: function(canvasSelector, escapeKey, screenshotKey, firstFKey, lastFKey) {
        const input = platform.input, ev = input.codes, keys = input.keys, push = input.push;
        const listen = input.listeners.listen;
        const canvas = input.canvas = document.querySelector(UTF8ToString(canvasSelector));
        input.locked = function() { return document.pointerLockElement === canvas; };
        input.lock = function() {
            if (!input.wantLock || input.locked()) return;
            try {
                const p = canvas.requestPointerLock();
                if (p && p.catch) p.catch(function() {});
            } catch (e) { /* refused without a gesture: the next click on the canvas asks again */ }
        };
        listen(window, 'keydown', function(e) {
            const key = keys[e.code] | 0;
            if (!key || key === escapeKey) return;
            const fkey = key >= firstFKey && key <= lastFKey && key !== screenshotKey;
            if (!fkey && !e.ctrlKey && !e.metaKey) e.preventDefault();
            if (!e.repeat) push(ev.keyDown, key);
        });
        listen(window, 'keyup', function(e) {
            const key = keys[e.code] | 0;
            if (key && key !== escapeKey) push(ev.keyUp, key);
        });
        // raylib numbers buttons left 0, right 1, middle 2, side 3, extra 4; the DOM left 0, middle 1, right 2.
        const button = [0, 2, 1, 3, 4];
        input.pressed = function(e) {
            input.held |= 1 << e.button;
            input.lock();  // a click on the canvas is the gesture a pointer lock needs
        };
        listen(canvas, 'mousedown', function(e) {
            if (canvas.focus) canvas.focus();
            input.pressed(e);
            if (e.button < button.length) push(ev.buttonDown, button[e.button]);
            e.preventDefault();
        });
        listen(window, 'mouseup', function(e) {
            if (e.button < button.length) push(ev.buttonUp, button[e.button]);
            input.held &= ~(1 << e.button);
            if (input.lockOnRelease && !input.held) {
                input.lockOnRelease = false;
                input.lock();
            }
        });
        listen(window, 'mousemove', function(e) {
            const r = canvas.getBoundingClientRect();
            const sx = r.width > 0 ? canvas.width / r.width : 1, sy = r.height > 0 ? canvas.height / r.height : 1;
            // Movement counts towards the view only while the pointer is ours.
            const lock = input.locked() ? 1 : 0;
            push(ev.move, (e.clientX - r.left) * sx, (e.clientY - r.top) * sy, lock * e.movementX, lock * e.movementY);
        });
        listen(canvas, 'wheel', function(e) {
            const x = -Math.sign(e.deltaX), y = -Math.sign(e.deltaY);
            push(ev.wheel, Math.abs(x) > Math.abs(y) ? x : y);
            e.preventDefault();
        }, { passive: false });
        listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
        // A button's release then goes to another window: none is held here any more.
        function away() {
            input.held = 0;
            input.lockOnRelease = false;
            push(ev.blur);
        }
        listen(window, 'blur', away);
        listen(document, 'visibilitychange', function() { if (document.hidden) away(); });
    },
    platform_input_install__deps: ['$platform'],
    platform_input_install__sig: 'viiiii',

    // The pause: a layer over the canvas that says so and takes the click that resumes, shown from
    // the moment the lock is lost; every key and button is let go of (their release is not seen).
    // `was` tells the poll once that a pause happened, so that the time held is not played.
    platform_input_install_pause: function(text) {
        const input = platform.input, canvas = input.canvas, listen = input.listeners.listen;
        const p = input.pause = { was: false, locked: false };
        const layer = p.layer = platformLayer(canvas, listen, 'platform-pause', UTF8ToString(text),
            'z-index:2;background:rgba(0,0,0,0.6);cursor:pointer;');
        function pause() {
            input.push(input.codes.blur);
            platform.hold.pointer = p.was = true;
            layer.show();
        }
        function resume() {
            platform.hold.pointer = false;
            layer.hide();
        }
        listen(document, 'pointerlockchange', function() {
            // Touch play (the touch's virtual pad plugged in) has no lock to lose.
            const locked = input.locked(), touch = platform.touch && platform.touch.pad.connected;
            if (locked) resume();
            else if (p.locked && input.wantLock && !touch) pause();
            p.locked = locked;
        });
        listen(layer.element, 'mousedown', function(e) {
            e.preventDefault();
            input.pressed(e);
        });
        listen(layer.element, 'touchend', function(e) { e.preventDefault(); resume(); });  // play goes on by touch
    },
    platform_input_install_pause__deps: ['$platform', '$platformLayer'],
    platform_input_install_pause__sig: 'vi',

    platform_input_remove: function() {
        const input = platform.input;
        if (!input) return;
        input.listeners.removeAll();
        if (input.pause) input.pause.layer.remove();
        platform.hold.pointer = false;
        platform.input = null;
        if (document.exitPointerLock) document.exitPointerLock();
    },
    platform_input_remove__deps: ['$platform'],
    platform_input_remove__sig: 'v',

    platform_input_take_was_paused: function() {
        const p = platform.input && platform.input.pause;
        if (!p || !p.was) return 0;
        p.was = false;
        return 1;
    },
    platform_input_take_was_paused__deps: ['$platform'],
    platform_input_take_was_paused__sig: 'i',

    // Copies up to `max` queued events into `out` (floats) and empties the queue. The test hook
    // may hold the queue, so that the events a test sends land in one poll.
    platform_input_take_events: function(out, max) {
        const input = platform.input;
        if (!input || hookHoldsInput()) return 0;
        const q = input.queue, fields = input.codes.fields;
        const n = Math.min(q.length / fields, max);
        HEAPF32.set(q.slice(0, n * fields), out >> 2);
        q.length = 0;
        return n;
    },
    platform_input_take_events__deps: ['$platform', '$hookHoldsInput'],
    platform_input_take_events__sig: 'iii',

    platform_input_pointer_lock: function(wanted) {
        const input = platform.input;
        if (!input) return;
        input.wantLock = !!wanted;
        input.lockOnRelease = !!wanted && input.held !== 0;
        if (!wanted) {
            if (document.exitPointerLock) document.exitPointerLock();
        } else if (!input.lockOnRelease) {
            input.lock();
        }
    },
    platform_input_pointer_lock__deps: ['$platform'],
    platform_input_pointer_lock__sig: 'vi',

    platform_input_cursor_visible: function(visible) {
        const input = platform.input;
        if (input) input.canvas.style.cursor = visible ? '' : 'none';
    },
    platform_input_cursor_visible__deps: ['$platform'],
    platform_input_cursor_visible__sig: 'vi',
});
