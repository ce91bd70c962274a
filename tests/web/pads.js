// A scripted stand-in for the browser's Gamepad API, installed by the gamepad tests before the
// page's own scripts run. navigator.getGamepads() lists the pads a test plugged in, each as a
// fresh snapshot (as Chromium gives them), and 'gamepadconnected' / 'gamepaddisconnected' are
// sent as a browser sends them. As a browser does, a pad is listed from its first button press
// on, and the connect event carries that press.
(function() {
    'use strict';
    const BUTTONS = 17, AXES = 4;  // the standard layout
    const pads = [];               // by the browser's index
    const taps = [];               // [index, button]: pressed for the next read only
    let schedule = null;           // a button pressed on chosen frames (see below)

    // The frame whose poll reads the pads next: the hook numbers a frame after its poll.
    function nextFrame() {
        const t = window.Module && window.Module.platform && window.Module.platform.test;
        return ((t && t.frame) || 0) + 1;
    }

    function snapshot(p, index) {
        const buttons = p.buttons.map(function(b, i) {
            const tapped = taps.some(function(t) { return t[0] === index && t[1] === i; });
            const value = tapped ? 1 : b;
            return { pressed: value > 0, touched: value > 0, value: value };
        });
        if (schedule && schedule.index === index) {
            const on = schedule.frames.indexOf(nextFrame() - schedule.start) >= 0;
            buttons[schedule.button] = { pressed: on, touched: on, value: on ? 1 : 0 };
        }
        return { id: p.id, index: index, mapping: p.mapping, connected: p.connected, timestamp: performance.now(),
                 buttons: buttons, axes: p.axes.slice(), vibrationActuator: null };
    }

    function announce(type, index) {
        const e = new Event(type);
        Object.defineProperty(e, 'gamepad', { value: snapshot(pads[index], index) });
        window.dispatchEvent(e);
    }

    Object.defineProperty(Navigator.prototype, 'getGamepads', {
        configurable: true,
        writable: true,
        value: function() {
            const list = [null, null, null, null];
            pads.forEach(function(p, index) { if (p) list[index] = snapshot(p, index); });
            taps.length = 0;
            return list;
        },
    });

    window.kizePads = {
        // The first press of `button` makes the browser list the pad; `held` false lets go of it
        // again before any frame could read it (only the connect event saw it).
        plugIn: function(index, id, button, held, mapping) {
            const p = { id: id, mapping: mapping === undefined ? 'standard' : mapping, connected: true,
                        buttons: new Array(BUTTONS).fill(0), axes: new Array(AXES).fill(0) };
            p.buttons[button] = 1;
            pads[index] = p;
            announce('gamepadconnected', index);
            if (!held) p.buttons[button] = 0;
        },
        unplug: function(index) {
            const p = pads[index];
            if (!p) return;
            p.connected = false;
            announce('gamepaddisconnected', index);
            delete pads[index];
        },
        button: function(index, button, value) { pads[index].buttons[button] = value; },
        axis: function(index, axis, value) { pads[index].axes[axis] = value; },
        // Pressed in the next snapshot only, whoever reads it: the page's own sampling or the poll.
        tap: function(index, button) { taps.push([index, button]); },
        // `button` of pad `index` is pressed in the polls of frames start + each of `frames`.
        schedule: function(index, button, start, frames) {
            schedule = { index: index, button: button, start: start, frames: frames };
        },
        stopSchedule: function() { schedule = null; },
    };
})();
