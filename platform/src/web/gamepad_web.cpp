// The browser's gamepads: the Gamepad API's "standard" layout mapped to raylib's buttons and axes,
// fed to the shared pad state (gamepad.cpp) as the desktop feeds SDL's controllers.
// The API gives snapshots, not events. The page samples every pad at each animation frame, when
// a pad is announced ('gamepadconnected' carries the press that made the browser list it) and
// once more in the poll, and queues what changed between two samples as events. The poll applies
// them in order, so a press that one sample saw and the next did not reaches the latch as a press
// and a release, and counts, as a quick press between two polls does on the desktop. A press
// shorter than one animation frame that no sample saw is lost: the browser keeps no record of it.
// The touch controls' virtual pad (touch_web.cpp, Module.kizeTouchPad while they show) is sampled
// with the browser's pads, under a browser index of its own; it keeps each press until sampled.
#include "internal.h"
#include "web.h"

#include <emscripten.h>

namespace {

constexpr int kEventFields = 5;  // type, browser index, control, pressed, value
constexpr int kBatch = 256;      // events taken from the page at a time

enum EventType { kConnect = 1, kDisconnect, kIgnored, kButton, kAxis };

// The standard layout's buttons (https://w3c.github.io/gamepad/#remapping), in its order.
enum Standard {
    kSouth,
    kEast,
    kWest,
    kNorth,
    kLeftShoulder,
    kRightShoulder,
    kLeftTrigger,
    kRightTrigger,
    kBack,
    kStart,
    kLeftStick,
    kRightStick,
    kDpadUp,
    kDpadDown,
    kDpadLeft,
    kDpadRight,
    kGuide
};

struct WebGamepadState {
    bool started;
    int browserIndex[gamepad::kMaxPads];  // by raylib's pad number; -1: the slot is free
    float events[kBatch * kEventFields];
};

WebGamepadState state{};

int ButtonFromStandard(int b) {
    switch (b) {
        case kSouth: return GAMEPAD_BUTTON_RIGHT_FACE_DOWN;
        case kEast: return GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
        case kWest: return GAMEPAD_BUTTON_RIGHT_FACE_LEFT;
        case kNorth: return GAMEPAD_BUTTON_RIGHT_FACE_UP;
        case kBack: return GAMEPAD_BUTTON_MIDDLE_LEFT;
        case kGuide: return GAMEPAD_BUTTON_MIDDLE;
        case kStart: return GAMEPAD_BUTTON_MIDDLE_RIGHT;
        case kLeftStick: return GAMEPAD_BUTTON_LEFT_THUMB;
        case kRightStick: return GAMEPAD_BUTTON_RIGHT_THUMB;
        case kLeftShoulder: return GAMEPAD_BUTTON_LEFT_TRIGGER_1;
        case kRightShoulder: return GAMEPAD_BUTTON_RIGHT_TRIGGER_1;
        case kDpadUp: return GAMEPAD_BUTTON_LEFT_FACE_UP;
        case kDpadDown: return GAMEPAD_BUTTON_LEFT_FACE_DOWN;
        case kDpadLeft: return GAMEPAD_BUTTON_LEFT_FACE_LEFT;
        case kDpadRight: return GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
        default: return GAMEPAD_BUTTON_UNKNOWN;  // the triggers are axes; extra buttons have no raylib name
    }
}

// The triggers are analog buttons here (0 released .. 1 pulled) and axes in raylib (-1 .. 1); the
// shared state makes them read as their "2" buttons too, as on the desktop.
int TriggerAxis(int b) {
    return b == kLeftTrigger ? GAMEPAD_AXIS_LEFT_TRIGGER : b == kRightTrigger ? GAMEPAD_AXIS_RIGHT_TRIGGER : -1;
}
float AxisFromTrigger(float value) {
    const float pulled = value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
    return pulled * 2.0f - 1.0f;
}

// The standard layout's four axes are raylib's first four, in the same order and sense (left x,
// left y, right x, right y; right and down positive), in the same range.
int StickAxis(int a) { return a >= 0 && a < 4 ? a : -1; }

// clang-format off
EM_JS(void, JsStartPads, (int connect, int disconnect, int ignored, int button, int axis, int fields), {
    const ev = { connect: connect, disconnect: disconnect, ignored: ignored, button: button, axis: axis };
    const pads = Module.kizeGamepads = { queue: [], seen: {}, ignored: {}, names: {}, running: true, fields: fields };
    // What the last sample of each announced pad read: buttons' pressed and value, axes' values.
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
            if (pressed !== !!s.pressed[b] || value !== (s.values[b] || 0)) push(ev.button, gp.index, b, pressed, value);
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
        if (Module.kizeTouchPad) {
            const gp = Module.kizeTouchPad.snapshot();
            present[gp.index] = true;
            sample(gp);
        }
        Object.keys(pads.seen).forEach(function(index) { if (!present[index]) gone(+index); });
    };
    function tick() {
        if (!pads.running) return;
        pads.sampleAll();
        pads.frame = requestAnimationFrame(tick);
    }
    pads.onConnected = function(e) { sample(e.gamepad); };
    pads.onDisconnected = function(e) { gone(e.gamepad.index); };
    window.addEventListener('gamepadconnected', pads.onConnected);
    window.addEventListener('gamepaddisconnected', pads.onDisconnected);
    pads.frame = requestAnimationFrame(tick);
});

EM_JS(void, JsStopPads, (), {
    const pads = Module.kizeGamepads;
    if (!pads) return;
    pads.running = false;
    cancelAnimationFrame(pads.frame);
    window.removeEventListener('gamepadconnected', pads.onConnected);
    window.removeEventListener('gamepaddisconnected', pads.onDisconnected);
    Module.kizeGamepads = null;
});

// Samples the pads now, then copies up to `max` queued events into `out` and drops them from the queue.
EM_JS(int, JsTakePadEvents, (float *out, int max, int sampleFirst), {
    const pads = Module.kizeGamepads;
    if (!pads) return 0;
    if (sampleFirst) pads.sampleAll();
    const n = Math.min(pads.queue.length / pads.fields, max);
    HEAPF32.set(pads.queue.slice(0, n * pads.fields), out >> 2);
    pads.queue.splice(0, n * pads.fields);
    return n;
});

EM_JS(void, JsPadName, (int index, char *out, int size), {
    const pads = Module.kizeGamepads;
    stringToUTF8((pads && pads.names[index]) || "", out, size);
});

// A pad that found no free slot is announced again, with all it holds, at the next sample.
EM_JS(void, JsPadForget, (int index), {
    const pads = Module.kizeGamepads;
    if (pads) delete pads.seen[index];
});
// clang-format on

int PadByIndex(int index) {
    for (int pad = 0; pad < gamepad::kMaxPads; pad++)
        if (state.browserIndex[pad] == index) return pad;
    return -1;
}

void Apply(const float *e) {
    const int type = static_cast<int>(e[0]);
    const int index = static_cast<int>(e[1]);
    const int control = static_cast<int>(e[2]);
    const int pad = PadByIndex(index);
    switch (type) {
        case kConnect: {
            if (pad >= 0) break;
            char name[128];
            JsPadName(index, name, sizeof name);
            const int slot = gamepad::Connect(name);
            if (slot < 0) {
                JsPadForget(index);
                break;
            }
            state.browserIndex[slot] = index;
            break;
        }
        case kDisconnect:
            if (pad < 0) break;
            gamepad::Disconnect(pad);
            state.browserIndex[pad] = -1;
            break;
        case kIgnored: {
            char name[128];
            JsPadName(index, name, sizeof name);
            TraceLog(LOG_WARNING, "INPUT: Gamepad ignored, the browser knows no standard layout for it: %s", name);
            break;
        }
        case kButton: {
            if (pad < 0) break;
            const int axis = TriggerAxis(control);
            const int button = ButtonFromStandard(control);
            if (axis >= 0)
                gamepad::Axis(pad, axis, AxisFromTrigger(e[4]));
            else if (button != GAMEPAD_BUTTON_UNKNOWN)
                gamepad::Button(pad, button, e[3] != 0.0f);
            break;
        }
        case kAxis: {
            const int axis = StickAxis(control);
            if (pad >= 0 && axis >= 0) gamepad::Axis(pad, axis, e[4]);
            break;
        }
        default: break;
    }
}

}  // namespace

namespace web {

void StartGamepads() {
    for (int &index : state.browserIndex) index = -1;
    JsStartPads(kConnect, kDisconnect, kIgnored, kButton, kAxis, kEventFields);
    state.started = true;
}

void StopGamepads() {
    if (!state.started) return;
    JsStopPads();
    gamepad::DisconnectAll();
    for (int &index : state.browserIndex) index = -1;
    state.started = false;
}

void PollGamepads() {
    gamepad::BeginPoll();
    if (!state.started) return;
    // Everything queued since the last poll, however much: a dropped release would hold a button.
    for (bool first = true;; first = false) {
        const int n = JsTakePadEvents(state.events, kBatch, first);
        for (int i = 0; i < n; i++) Apply(state.events + i * kEventFields);
        if (n < kBatch) break;
    }
}

}  // namespace web

extern "C" {

// SDL's mapping database has no meaning here: the browser maps pads to its standard layout itself.
int SetGamepadMappings(const char *) { return 0; }

}  // extern "C"
