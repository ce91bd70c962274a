// The page's game: emscripten's Module (the canvas, the console, how the game ended), the loading
// line, the controls line for touch or a mouse, and kize.js, loaded once the browser is found able
// to run it. The scripts before it (controls.js, fullscreen.js, offline.js) need nothing of it.
/* global kizeOffline */
(function() {
    'use strict';
    const status = document.getElementById('status');
    function fail(text) {
        status.textContent = text;
        status.className = 'error';
    }
    // Without WebGL 2 the game cannot open its window and exits with 1. The API's absence is told at
    // once; a context is not created just to ask (that alone costs seconds on a software renderer).
    const noWebGL2 = 'KIZE needs WebGL 2, which this browser does not offer (or has turned off).';

    // The canvas's own menu never opens over the game, from the page's first moment.
    document.getElementById('canvas').addEventListener('contextmenu', function(e) { e.preventDefault(); });

    const Module = window.Module = {
        canvas: document.getElementById('canvas'),
        print: function(text) { console.log(text); },
        printErr: function(text) { console.error(text); },
        onExit: function(code) {
            if (code === 1 && !Module.firstFrameAt) fail(noWebGL2);
            else if (code !== 0) fail('The game stopped (exit code ' + code + '). Reload the page to try again.');
        },
        onAbort: function(what) { fail('The game stopped: ' + what); },
    };
    // Tests open the page with ?test: the game then reports its frames, sounds and pixels here.
    if (new URLSearchParams(location.search).has('test')) Module.platform = { test: { sounds: [], grabWanted: false } };

    // A touch device: the controls line for touch from the start, and then as the game's touch
    // controls (controls.js) show (the first touch) or hide (a mouse or a key).
    if (window.matchMedia && matchMedia('(pointer: coarse)').matches) document.body.classList.add('touch');
    Module.onTouchControls = function(shown) { document.body.classList.toggle('touch', shown); };

    // The loading line stays until the game's first frame is on screen; from then on the page may
    // keep its files for offline play (offline.js).
    Module.onFirstFrame = function() {
        Module.firstFrameAt = performance.now();
        status.textContent = '';
        kizeOffline.keep();
    };

    if (!window.WebGL2RenderingContext) {
        fail(noWebGL2);
    } else {
        const script = document.createElement('script');
        script.src = 'kize.js';
        script.onerror = function() { fail('Could not load kize.js.'); };
        document.body.appendChild(script);
    }
})();
