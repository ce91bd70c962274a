// Touch in a page (the contract is platform/touch.md). Every finger on the canvas is a touch point:
// its start, moves and end are queued with the keys and the mouse (input_web.cpp's queue, so all
// input keeps its order) and reach touch:: in the poll. Each finger gets the lowest id free when it
// touches (0..7), kept while it stays down; positions are in the units of the size InitWindow was
// given, whatever size the canvas is shown at.
// A touch device also gets on-screen controls, drawn over the canvas from its first touch until a
// real mouse moves or a key goes down. They feed what the program already reads: a virtual
// "standard" pad, which gamepad_web.cpp samples beside the browser's own (left stick, fire as the
// right trigger, any other finger as the south button), and a drag outside the controls as a
// relative mouse movement, in game pixels, as a captured mouse gives it (a phone has no pointer
// lock).
// The touch events are the page's: their default (scrolling, zooming, mouse events made up from
// a tap) is prevented on the canvas.
#include "internal.h"
#include "web.h"

#include <emscripten.h>

namespace {

constexpr int kSouth = 0;         // the standard layout's south button (A / ×)
constexpr int kRightTrigger = 7;  // the standard layout's right trigger
constexpr int kStandardButtons = 17;

// clang-format off
EM_JS(void, JsInstallTouch, (const char *canvasSelector, int width, int height, int maxPoints, int padIndex,
                             int south, int rightTrigger, int buttonCount), {
    const canvas = document.querySelector(UTF8ToString(canvasSelector));
    const ev = Module.kizeCodes, push = Module.kizePush;
    const t = Module.kizeTouch = { listeners: [], shown: false };
    function listen(target, type, fn, options) {
        target.addEventListener(type, fn, options);
        t.listeners.push([target, type, fn, options]);
    }

    // Where the width × height picture is on the page, in CSS pixels: the whole canvas outside
    // fullscreen (the page keeps it in proportion); in fullscreen the drawing buffer has the
    // screen's pixels, and the picture is as large as fits, centred on whole pixels, bars around it.
    function picture() {
        const r = canvas.getBoundingClientRect();
        const bw = canvas.width, bh = canvas.height;
        const scale = Math.min(bw / width, bh / height);
        const w = Math.floor(width * scale + 0.5), h = Math.floor(height * scale + 0.5);
        const sx = r.width > 0 ? bw / r.width : 1, sy = r.height > 0 ? bh / r.height : 1;
        return { left: r.left + Math.floor((bw - w) / 2) / sx, top: r.top + Math.floor((bh - h) / 2) / sy,
                 width: w / sx, height: h / sy };
    }
    function gamePoint(touch) {
        const p = picture();
        return [(touch.clientX - p.left) * width / p.width, (touch.clientY - p.top) * height / p.height];
    }

    // The controls: translucent circles over the canvas at mid height, under the thumbs and clear
    // of the corners, where a game keeps its counters; sized by the canvas's height. They take no
    // input themselves (pointer-events: none): every touch lands on the canvas.
    const layer = t.layer = document.createElement('div');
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

    const g = {};  // the canvas's box on the page and the controls' circles in it (CSS pixels)
    function circle(el, c, radius) {
        el.style.left = (c.x - radius) + 'px';
        el.style.top = (c.y - radius) + 'px';
        el.style.width = el.style.height = 2 * radius + 'px';
    }
    function knobAt(dx, dy) { circle(knob, { x: g.stick.x + dx, y: g.stick.y + dy }, g.stick.r * 0.45); }
    function place(force) {
        const r = canvas.getBoundingClientRect();
        if (!force && r.left === g.left && r.top === g.top && r.width === g.width && r.height === g.height) return;
        g.left = r.left; g.top = r.top; g.width = r.width; g.height = r.height;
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

    // The virtual pad: buttons held by how many fingers, and each press kept until a sample has
    // seen it, so that a tap shorter than a frame still counts.
    const pad = { held: [], tapped: [], axes: [0, 0, 0, 0] };
    function padReset() {
        pad.held = new Array(buttonCount).fill(0);
        pad.tapped = new Array(buttonCount).fill(false);
        pad.axes = [0, 0, 0, 0];
    }
    padReset();
    pad.snapshot = function() {
        const buttons = pad.held.map(function(n, b) {
            const on = n > 0 || pad.tapped[b];
            return { pressed: on, touched: on, value: on ? 1 : 0 };
        });
        pad.tapped.fill(false);
        return { id: 'Touch controls', index: padIndex, mapping: 'standard', connected: true,
                 buttons: buttons, axes: pad.axes.slice() };
    };
    function press(b) { pad.held[b]++; pad.tapped[b] = true; }
    function release(b) { if (pad.held[b] > 0) pad.held[b]--; }

    // What each finger does, decided where it touched: the stick, the fire button, or else it looks
    // (its drag turns the view) and holds the south button (which starts play on the title).
    const fingers = new Map();  // Touch.identifier -> { id, role, x, y }, x and y in CSS pixels
    let stickFinger = null;
    function freeId() {
        const used = {};
        fingers.forEach(function(f) { used[f.id] = true; });
        for (let id = 0; id < maxPoints; id++) if (!used[id]) return id;
        return -1;
    }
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
            if (d > g.stick.r) { dx *= g.stick.r / d; dy *= g.stick.r / d; }
        }
        pad.axes[0] = dx / g.stick.r;
        pad.axes[1] = dy / g.stick.r;
        knobAt(dx, dy);
    }
    function take(f) {
        if (f.role === 'stick') {
            stickFinger = f;
            steerKnob();
        } else if (f.role === 'fire') {
            press(rightTrigger);
            fire.style.background = fireHeld;
        } else if (f.role === 'look') {
            press(south);
        }
    }
    function letGo(f) {
        if (f.role === 'stick') {
            stickFinger = null;
            steerKnob();
        } else if (f.role === 'fire') {
            release(rightTrigger);
            if (!pad.held[rightTrigger]) fire.style.background = fireIdle;
        } else if (f.role === 'look') {
            release(south);
        }
        f.role = null;
    }
    function moveTo(f, x, y) {
        if (f.role === 'look') {
            const k = width / picture().width;  // game pixels per CSS pixel
            push(ev.look, (x - f.x) * k, (y - f.y) * k);
        }
        f.x = x;
        f.y = y;
        if (f.role === 'stick') steerKnob();
    }

    let firstTouch = null;  // the touchstart that showed the controls: a tap, wherever it lands
    t.show = function(e) {
        if (t.shown) return;
        t.shown = true;
        firstTouch = e;
        padReset();
        fire.style.background = fireIdle;
        layer.style.display = "";
        place(true);
        Module.kizeTouchPad = pad;
        if (Module.onTouchControls) Module.onTouchControls(true);
    };
    t.hide = function() {
        if (!t.shown) return;
        t.shown = false;
        fingers.forEach(letGo);
        layer.style.display = 'none';
        Module.kizeTouchPad = null;  // the next sample disconnects it, letting go of all it held
        if (Module.onTouchControls) Module.onTouchControls(false);
    };
    t.place = function() { if (t.shown) place(false); };

    listen(window, 'touchstart', function(e) { t.show(e); }, { capture: true, passive: true });
    // A touch the browser already handles (cancelable false) cannot be prevented, and says so in the console.
    function prevent(e) { if (e.cancelable) e.preventDefault(); }
    listen(canvas, 'touchstart', function(e) {
        prevent(e);
        for (let i = 0; i < e.changedTouches.length; i++) {
            const touch = e.changedTouches[i];
            if (fingers.has(touch.identifier)) continue;
            const id = freeId();
            if (id < 0) continue;  // more fingers than touch points: neither listed nor a control
            const f = { id: id, role: null, x: touch.clientX, y: touch.clientY };
            if (t.shown) f.role = e === firstTouch ? 'look' : roleAt(f.x, f.y);
            fingers.set(touch.identifier, f);
            const p = gamePoint(touch);
            push(ev.touchDown, id, p[0], p[1]);
            take(f);
        }
    }, { passive: false });
    listen(canvas, 'touchmove', function(e) {
        prevent(e);
        for (let i = 0; i < e.changedTouches.length; i++) {
            const touch = e.changedTouches[i], f = fingers.get(touch.identifier);
            if (!f) continue;
            const p = gamePoint(touch);
            push(ev.touchMove, f.id, p[0], p[1]);
            moveTo(f, touch.clientX, touch.clientY);
        }
    }, { passive: false });
    function end(e) {
        prevent(e);
        for (let i = 0; i < e.changedTouches.length; i++) {
            const touch = e.changedTouches[i], f = fingers.get(touch.identifier);
            if (!f) continue;
            push(ev.touchUp, f.id);
            letGo(f);
            fingers.delete(touch.identifier);
        }
    }
    listen(canvas, 'touchend', end, { passive: false });
    listen(canvas, 'touchcancel', end, { passive: false });

    // A real mouse or a key hides the controls (mouse events made up from a touch fire no pointer
    // events, so they are not taken for a mouse).
    function byMouse(e) { if (e.pointerType === 'mouse') t.hide(); }
    listen(window, 'pointerdown', byMouse, true);
    listen(window, 'pointermove', byMouse, true);
    listen(window, 'keydown', t.hide, true);
    // Focus lost or page hidden: every finger is forgotten (input_web.cpp's blur event clears the
    // points); one still down is not taken up again.
    function forget() {
        fingers.forEach(letGo);
        fingers.clear();
    }
    listen(window, 'blur', forget);
    listen(document, 'visibilitychange', function() { if (document.hidden) forget(); });
});

EM_JS(void, JsRemoveTouch, (), {
    const t = Module.kizeTouch;
    if (!t) return;
    t.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    t.hide();
    t.layer.remove();
    Module.kizeTouch = null;
});

EM_JS(void, JsPlaceTouchControls, (), {
    if (Module.kizeTouch) Module.kizeTouch.place();
});
// clang-format on

}  // namespace

namespace web {

void InstallTouch(int width, int height) {
    JsInstallTouch(kCanvas, width, height, touch::kMaxPoints, kTouchPadIndex, kSouth, kRightTrigger, kStandardButtons);
}

void RemoveTouch() { JsRemoveTouch(); }

void PlaceTouchControls() { JsPlaceTouchControls(); }

}  // namespace web
