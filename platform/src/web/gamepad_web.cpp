// The browser's gamepads: the Gamepad API's "standard" layout mapped to raylib's buttons and axes,
// fed to the shared pad state (gamepad.cpp) as the desktop feeds SDL's controllers.
// The API gives snapshots, not events. The page samples every pad at each animation frame, when
// a pad is announced ('gamepadconnected' carries the press that made the browser list it) and
// once more in the poll, and queues what changed between two samples as events. The poll applies
// them in order, so a press that one sample saw and the next did not reaches the latch as a press
// and a release, and counts, as a quick press between two polls does on the desktop. A press
// shorter than one animation frame that no sample saw is lost: the browser keeps no record of it.
// The sampling is the page's (js/gamepads.js). The touch's virtual pad (js/touch.js) is sampled
// with the browser's pads while connected, under a browser index of its own; it keeps each press
// until sampled.
#include "shared.h"
#include "web.h"

// The page's side (js/gamepads.js).
extern "C" {
void platform_gamepads_start(int connect, int disconnect, int ignored, int button, int axis, int fields);
void platform_gamepads_stop();
// Samples the pads first if asked, then takes up to `max` queued events, kEventFields floats each.
int platform_gamepads_take(float *out, int max, int sampleFirst);
void platform_gamepads_name(int index, char *out, int size);
void platform_gamepads_forget(int index);  // a pad that found no free slot is announced again at the next sample
}

namespace {

constexpr int kEventFields = 5;  // type, browser index, control, pressed, value
constexpr int kBatch = 256;      // events taken from the page at a time

enum EventType { kConnect = 1, kDisconnect, kIgnored, kButton, kAxis };

using enum web::StandardButton;  // the standard layout's buttons (web.h)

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
            platform_gamepads_name(index, name, sizeof name);
            const int slot = gamepad::Connect(name);
            if (slot < 0) {
                platform_gamepads_forget(index);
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
            platform_gamepads_name(index, name, sizeof name);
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
    platform_gamepads_start(kConnect, kDisconnect, kIgnored, kButton, kAxis, kEventFields);
    state.started = true;
}

void StopGamepads() {
    if (!state.started) return;
    platform_gamepads_stop();
    gamepad::DisconnectAll();
    for (int &index : state.browserIndex) index = -1;
    state.started = false;
}

void PollGamepads() {
    if (!state.started) return;
    // Everything queued since the last poll, however much: a dropped release would hold a button.
    for (bool first = true;; first = false) {
        const int n = platform_gamepads_take(state.events, kBatch, first);
        for (int i = 0; i < n; i++) Apply(state.events + i * kEventFields);
        if (n < kBatch) break;
    }
}

}  // namespace web

extern "C" {

// SDL's mapping database has no meaning here: the browser maps pads to its standard layout itself.
int SetGamepadMappings(const char *) { return 0; }

}  // extern "C"
