// The game's touch controls: on a touch device, a stick and a FIRE button drawn over the canvas from
// the first touch until a real mouse moves or a key goes down. They play through what the game
// already reads, the back end's touch API (Module.platform.touch, there while the game's window is
// open): its virtual standard pad, connected while they show (the stick is its left stick, FIRE its
// right trigger, any other finger holds its south button, so a tap starts play on the title
// screen), and its look movement (any other finger's drag turns the view as a mouse would). Every
// finger keeps the part it took when it landed until it lifts (or the controls hide: then it has
// none).
// Module.onTouchControls(shown), if the page sets it, hears when they show and hide.
/* global Module */
(function() {
    'use strict';
    // The Gamepad API's standard layout (https://w3c.github.io/gamepad/#remapping): the buttons used.
    const SOUTH = 0, RIGHT_TRIGGER = 7;
    const LEFT_X = 0, LEFT_Y = 1;
    const PAD_NAME = 'Touch controls';

    const canvas = document.getElementById('canvas');
    function touchApi() { return (window.Module && Module.platform && Module.platform.touch) || null; }

    // Translucent circles over the canvas at mid height, under the thumbs and clear of the corners,
    // where the game keeps its counters; sized by the canvas's height. They take no input
    // themselves (pointer-events: none): every touch lands on the canvas. In the canvas's parent,
    // so that they go fullscreen with it.
    const layer = document.createElement('div');
    layer.className = 'kize-touch';
    layer.style.cssText = 'position:fixed;display:none;pointer-events:none;z-index:1;user-select:none;';
    const stick = document.createElement('div'), knob = document.createElement('div'),
          fire = document.createElement('div');
    stick.className = 'kize-stick';
    knob.className = 'kize-knob';
    fire.className = 'kize-fire';
    const round = 'position:absolute;box-sizing:border-box;border-radius:50%;';
    stick.style.cssText = round + 'border:2px solid rgba(156,204,156,0.5);background:rgba(156,204,156,0.08);';
    knob.style.cssText = round + 'background:rgba(156,204,156,0.35);';
    fire.style.cssText = round + 'border:2px solid rgba(230,90,90,0.6);color:rgba(255,220,220,0.85);' +
        'display:flex;align-items:center;justify-content:center;font-family:monospace;font-weight:bold;';
    fire.textContent = 'FIRE';
    layer.appendChild(stick);
    layer.appendChild(knob);
    layer.appendChild(fire);
    (canvas.parentElement || document.body).appendChild(layer);
    const fireIdle = 'rgba(172,50,50,0.18)', fireHeld = 'rgba(172,50,50,0.5)';

    let shown = false;
    let pad = null;  // the back end's virtual pad while shown
    const g = {};    // the canvas's box on the page and the controls' circles in it (CSS pixels)
    function circle(el, c, radius) {
        el.style.left = (c.x - radius) + 'px';
        el.style.top = (c.y - radius) + 'px';
        el.style.width = el.style.height = 2 * radius + 'px';
    }
    function place(force) {
        const r = canvas.getBoundingClientRect();
        if (!force && r.left === g.left && r.top === g.top && r.width === g.width && r.height === g.height) return;
        g.left = r.left;
        g.top = r.top;
        g.width = r.width;
        g.height = r.height;
        layer.style.left = r.left + 'px';
        layer.style.top = r.top + 'px';
        layer.style.width = r.width + 'px';
        layer.style.height = r.height + 'px';
        const h = r.height;
        g.stick = { x: 0.27 * h, y: 0.58 * h, r: 0.17 * h };
        g.fire = { x: r.width - 0.25 * h, y: 0.64 * h, r: 0.12 * h };
        circle(stick, g.stick, g.stick.r);
        circle(fire, g.fire, g.fire.r);
        fire.style.fontSize = Math.max(9, Math.round(0.045 * h)) + 'px';
        steerKnob();
    }

    // What each finger does, decided where it touched: the stick, the fire button, or else it looks
    // (its drag turns the view) and holds the south button.
    const fingers = new Map();  // Touch.identifier -> { role, x, y }, x and y in CSS pixels
    let stickFinger = null;
    function roleAt(x, y) {
        const lx = x - g.left, ly = y - g.top;
        if (!stickFinger && Math.hypot(lx - g.stick.x, ly - g.stick.y) <= 1.5 * g.stick.r) return 'stick';
        if (Math.hypot(lx - g.fire.x, ly - g.fire.y) <= 1.3 * g.fire.r) return 'fire';
        return 'look';
    }
    // The knob follows the stick's finger within the base's radius; the axes are its offset.
    function steerKnob() {
        let dx = 0, dy = 0;
        if (stickFinger) {
            dx = stickFinger.x - g.left - g.stick.x;
            dy = stickFinger.y - g.top - g.stick.y;
            const d = Math.hypot(dx, dy);
            if (d > g.stick.r) {
                dx *= g.stick.r / d;
                dy *= g.stick.r / d;
            }
        }
        if (pad) {
            pad.axis(LEFT_X, dx / g.stick.r);
            pad.axis(LEFT_Y, dy / g.stick.r);
        }
        circle(knob, { x: g.stick.x + dx, y: g.stick.y + dy }, g.stick.r * 0.45);
    }
    let fireFingers = 0;
    function take(f) {
        if (f.role === 'stick') {
            stickFinger = f;
            steerKnob();
        } else if (f.role === 'fire') {
            pad.press(RIGHT_TRIGGER);
            fireFingers++;
            fire.style.background = fireHeld;
        } else if (f.role === 'look') {
            pad.press(SOUTH);
        }
    }
    function letGo(f) {
        if (f.role === 'stick') {
            stickFinger = null;
            steerKnob();
        } else if (f.role === 'fire') {
            if (pad) pad.release(RIGHT_TRIGGER);
            if (--fireFingers === 0) fire.style.background = fireIdle;
        } else if (f.role === 'look') {
            if (pad) pad.release(SOUTH);
        }
        f.role = null;
    }
    function moveTo(f, x, y) {
        const touch = touchApi();
        if (f.role === 'look' && touch) touch.look(x - f.x, y - f.y);
        f.x = x;
        f.y = y;
        if (f.role === 'stick') steerKnob();
    }

    // While shown the controls follow the canvas's place and size, frame by frame, and go once the
    // game's window has closed.
    function follow() {
        if (!shown) return;
        if (!touchApi()) {
            hide();
            return;
        }
        place(false);
        requestAnimationFrame(follow);
    }
    let firstTouch = null;  // the touchstart that showed the controls: a look finger, wherever it lands
    function show(e) {
        const touch = touchApi();
        if (shown || !touch) return;
        shown = true;
        firstTouch = e;
        pad = touch.pad;
        pad.connect(PAD_NAME);
        fireFingers = 0;
        fire.style.background = fireIdle;
        layer.style.display = '';
        place(true);
        requestAnimationFrame(follow);
        if (window.Module && Module.onTouchControls) Module.onTouchControls(true);
    }
    // Pulling the pad out lets go of all it held.
    function hide() {
        if (!shown) return;
        shown = false;
        fingers.forEach(letGo);
        pad.disconnect();
        pad = null;
        layer.style.display = 'none';
        if (window.Module && Module.onTouchControls) Module.onTouchControls(false);
    }

    window.addEventListener('touchstart', show, { capture: true, passive: true });
    // The back end prevents the touches' default on the canvas; these only read them.
    canvas.addEventListener('touchstart', function(e) {
        for (let i = 0; i < e.changedTouches.length; i++) {
            const t = e.changedTouches[i];
            if (fingers.has(t.identifier)) continue;
            const f = { role: null, x: t.clientX, y: t.clientY };
            if (shown) f.role = e === firstTouch ? 'look' : roleAt(f.x, f.y);
            fingers.set(t.identifier, f);
            take(f);
        }
    }, { passive: true });
    canvas.addEventListener('touchmove', function(e) {
        for (let i = 0; i < e.changedTouches.length; i++) {
            const t = e.changedTouches[i], f = fingers.get(t.identifier);
            if (f) moveTo(f, t.clientX, t.clientY);
        }
    }, { passive: true });
    function end(e) {
        for (let i = 0; i < e.changedTouches.length; i++) {
            const t = e.changedTouches[i], f = fingers.get(t.identifier);
            if (!f) continue;
            letGo(f);
            fingers.delete(t.identifier);
        }
    }
    canvas.addEventListener('touchend', end, { passive: true });
    canvas.addEventListener('touchcancel', end, { passive: true });

    // A real mouse or a key hides the controls (mouse events made up from a touch fire no pointer
    // events, so they are not taken for a mouse).
    function byMouse(e) { if (e.pointerType === 'mouse') hide(); }
    window.addEventListener('pointerdown', byMouse, true);
    window.addEventListener('pointermove', byMouse, true);
    window.addEventListener('keydown', hide, true);
    // Focus lost or page hidden: every finger is forgotten (the game lets go of them too); one still
    // down is not taken up again.
    function forget() {
        fingers.forEach(letGo);
        fingers.clear();
    }
    window.addEventListener('blur', forget);
    document.addEventListener('visibilitychange', function() { if (document.hidden) forget(); });
})();
