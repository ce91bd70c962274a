// The page's window (window_web.cpp is its C side): the canvas and its WebGL context, the frame
// wait, the page's title, visibility and fullscreen.
// platform.window: the context (emscripten's record of it) and its canvas, the animation frame the
// last frame was shown on, whether the page was hidden or the context given back since the last
// poll, the layer shown over the canvas while the context is lost, and the listeners to remove.
// A lost context (a phone reclaiming memory, a GPU reset) holds the frame wait
// (platform.hold.context) under a "Graphics reset" layer until the browser gives it back; then
// every GL object is given a new, empty one under the same number (gl_objects.js) for the poll to
// fill (batch::Restore).
/* global platformReviveGl, platformWindowNextFrame, platformWindowTake, platformWindowFullscreen */
mergeInto(LibraryManager.library, {
    platform_window_install: function(contextHandle, lostText) {
        const context = GL.getContext(contextHandle), canvas = context.GLctx.canvas;
        const w = platform.window = {
            context: context, canvas: canvas, shownAt: undefined, wasHidden: false, restored: false,
            listeners: platformListeners(),
        };
        const listen = w.listeners.listen;
        // Placed and styled as the pause layer (input.js), above it: nothing plays while either shows.
        // Opaque: a lost context's canvas shows nothing worth seeing.
        const layer = w.layer = platformLayer(canvas, listen, 'platform-context', UTF8ToString(lostText),
            'z-index:3;background:#000;');
        w.lost = function(e) {
            if (e) e.preventDefault();  // without it the browser never gives the context back
            if (platform.hold.context) return;
            // Let go of what is held (its release would be dropped while the game holds).
            if (platform.input) platform.input.push(platform.input.codes.blur);
            platform.hold.context = true;
            w.restored = false;
            layer.show();
        };
        listen(canvas, 'webglcontextlost', w.lost);
        listen(canvas, 'webglcontextrestored', function() {
            platformReviveGl(context);
            w.restored = true;
            platform.hold.context = false;  // the layer goes on the next animation frame (platformWindowNextFrame)
        });
        // Animation frames stop while the page is hidden, so a hidden game is paused there; the poll hears of it.
        listen(document, 'visibilitychange', function() { if (document.hidden) w.wasHidden = true; });
        // Fullscreen comes and goes by the browser's word (a request granted or refused, its own
        // Escape, the page's button): the poll hears of each change.
        w.fullscreenChanged = false;
        listen(document, 'fullscreenchange', function() { w.fullscreenChanged = true; });
        listen(document, 'fullscreenerror', function() { w.fullscreenChanged = true; });
        w.nextFrame = platformWindowNextFrame;
    },
    platform_window_install__deps: ['$platform', '$GL', '$platformListeners', '$platformLayer', '$platformReviveGl',
                                    '$platformWindowNextFrame'],
    platform_window_install__sig: 'vii',

    platform_window_remove: function() {
        const w = platform.window;
        if (!w) return;
        w.listeners.removeAll();
        w.layer.remove();
        platform.hold.context = false;
        platform.window = null;
    },
    platform_window_remove__deps: ['$platform'],
    platform_window_remove__sig: 'v',

    // Resolves on the browser's next animation frame at least `minIntervalMs` after the one the
    // last frame was shown on (0: the very next one), once nothing holds the game: a reason in
    // platform.hold (a lost context here, a lost pointer lock in input.js), or a context found lost
    // before its event came. Comparing the frames' own timestamps, not the time of the request,
    // keeps a 60 Hz display at every frame whatever the jitter. Resolves to 1 if it held, so that
    // the poll does not count the time held.
    $platformWindowNextFrame: function(minIntervalMs) {
        const w = platform.window;
        return new Promise(function(resolve) {
            let held = false;
            function tick(now) {
                if (w.context.GLctx.isContextLost()) w.lost();
                // Gone with the hold, on an animation frame: the frame drawn next replaces it at once,
                // or, if the game still holds (the pointer pause), that layer shows what to do.
                if (!platform.hold.context) w.layer.hide();
                const holding = Object.values(platform.hold).some(Boolean);
                held = held || holding;
                if (holding || (w.shownAt !== undefined && now - w.shownAt < minIntervalMs)) {
                    requestAnimationFrame(tick);
                    return;
                }
                w.shownAt = now;
                hookResumed();  // the yield's cost starts here
                resolve(held ? 1 : 0);
            }
            requestAnimationFrame(tick);
        });
    },
    $platformWindowNextFrame__deps: ['$platform', '$hookResumed'],

    // 1 once after the window's `flag` was set (by an event), 0 otherwise.
    $platformWindowTake: function(flag) {
        const w = platform.window;
        if (!w || !w[flag]) return 0;
        w[flag] = false;
        return 1;
    },
    $platformWindowTake__deps: ['$platform'],

    // Once after the context came back: the poll makes the GL objects again.
    platform_window_take_restored: function() { return platformWindowTake('restored'); },
    platform_window_take_restored__deps: ['$platformWindowTake'],
    platform_window_take_restored__sig: 'i',

    // Once after the page was hidden: the next frame time is an ordinary one.
    platform_window_take_hidden: function() { return platformWindowTake('wasHidden'); },
    platform_window_take_hidden__deps: ['$platformWindowTake'],
    platform_window_take_hidden__sig: 'i',

    // Tells the page (Module.onFirstFrame, if it has one) that the first frame is on screen.
    platform_window_announce_first_frame: function() {
        if (Module.onFirstFrame) Module.onFirstFrame();
    },
    platform_window_announce_first_frame__sig: 'v',

    platform_window_set_title: function(title) {
        document.title = UTF8ToString(title);
    },
    platform_window_set_title__sig: 'vi',

    // Whether the page is fullscreen with the canvas in it. Fullscreen is on the canvas's container
    // (platform_window_set_fullscreen, or a page's own button); on the canvas itself only where the
    // page's body holds it directly.
    $platformWindowFullscreen: function(canvas) {
        const full = document.fullscreenElement;
        return !!full && full.contains(canvas);
    },

    // In fullscreen the drawing buffer takes the screen's device pixels, so the game scales its
    // picture sharply itself; outside it the page scales the logical size. Returns the size
    // wanted, w << 16 | h.
    platform_window_wanted_size: function(width, height) {
        const w = platform.window;
        if (!w || !platformWindowFullscreen(w.canvas)) return (width << 16) | height;
        const r = w.canvas.getBoundingClientRect();
        const dpr = window.devicePixelRatio || 1;
        const cw = Math.max(1, Math.min(0x7fff, Math.round(r.width * dpr)));
        const ch = Math.max(1, Math.min(0xffff, Math.round(r.height * dpr)));
        return (cw << 16) | ch;
    },
    platform_window_wanted_size__deps: ['$platform', '$platformWindowFullscreen'],
    platform_window_wanted_size__sig: 'iii',

    // The Fullscreen API, on the canvas's own container, where the layers over it (the pause, a
    // graphics reset) are: a fullscreen canvas alone would hide them. A browser grants it only
    // shortly after a key or a click, which the poll of the frame after that key is; Escape leaves
    // it as the browser does. 0 where the browser has no Fullscreen API for elements (an iPhone).
    platform_window_set_fullscreen: function(on) {
        const w = platform.window;
        if (!w) return 0;
        const parent = w.canvas.parentElement;
        const target = parent && parent !== document.body ? parent : w.canvas;
        const ours = platformWindowFullscreen(w.canvas);
        function quietly(p) { if (p && p.catch) p.catch(function(e) { console.log('Fullscreen refused: ' + e.message); }); }
        if (!on) {
            if (ours && document.exitFullscreen) quietly(document.exitFullscreen());
            return 1;
        }
        if (!target.requestFullscreen) {
            console.log('Fullscreen: this browser offers none for a page');
            return 0;
        }
        if (!ours) quietly(target.requestFullscreen());
        return 1;
    },
    platform_window_set_fullscreen__deps: ['$platform', '$platformWindowFullscreen'],
    platform_window_set_fullscreen__sig: 'ii',

    // Once after fullscreen came or went (or a request was refused): 1 if the page is fullscreen
    // with the canvas in it now, 0 if not; -1 if nothing changed.
    platform_window_take_fullscreen_change: function() {
        const w = platform.window;
        if (!platformWindowTake('fullscreenChanged')) return -1;
        return platformWindowFullscreen(w.canvas) ? 1 : 0;
    },
    platform_window_take_fullscreen_change__deps: ['$platform', '$platformWindowTake', '$platformWindowFullscreen'],
    platform_window_take_fullscreen_change__sig: 'i',
});
