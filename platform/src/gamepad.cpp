// Gamepads in raylib's numbering and polling model, the same on every back end. A back end maps
// its device's buttons and axes to raylib's and feeds them here (sdl/gamepad_sdl.cpp,
// web/gamepad_web.cpp); a back end without pads feeds nothing, and every call answers as with
// none connected.
// Up to four pads; each keeps its slot until it is pulled out, and a new pad takes the lowest free
// slot. Buttons follow the keys' model (a quick press between two polls still counts); a pad that
// goes away takes all its state with it, so nothing stays held down.
#include "internal.h"
#include "latch.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kMaxButtons = 32;
constexpr float kDeadZone = 0.1f;         // |value| at or below this reads as 0
constexpr float kTriggerAsButton = 0.1f;  // a trigger beyond this reads as its "2" button

struct Pad {
    bool connected;
    char name[128];
    Latch buttons[kMaxButtons];
    float axis[gamepad::kAxisCount];  // raylib's range: sticks -1..1, triggers -1 (released)..1
};

struct GamepadState {
    Pad pads[gamepad::kMaxPads];
    int lastButton;
};

GamepadState state{};

bool ValidPad(int pad) { return pad >= 0 && pad < gamepad::kMaxPads && state.pads[pad].connected; }
bool ValidButton(int b) { return b > GAMEPAD_BUTTON_UNKNOWN && b < kMaxButtons; }

}  // namespace

namespace gamepad {

int Connect(const char *name) {
    for (int slot = 0; slot < kMaxPads; slot++) {
        Pad &p = state.pads[slot];
        if (p.connected) continue;
        p = Pad{};
        p.connected = true;
        std::snprintf(p.name, sizeof p.name, "%s", name ? name : "");
        // Until the device says otherwise, the triggers are released.
        p.axis[GAMEPAD_AXIS_LEFT_TRIGGER] = p.axis[GAMEPAD_AXIS_RIGHT_TRIGGER] = -1.0f;
        TraceLog(LOG_INFO, "INPUT: Gamepad %i connected: %s", slot, p.name);
        return slot;
    }
    return -1;
}

void Disconnect(int pad) {
    if (!ValidPad(pad)) return;
    TraceLog(LOG_INFO, "INPUT: Gamepad %i disconnected", pad);
    state.pads[pad] = Pad{};
}

void DisconnectAll() {
    for (Pad &p : state.pads) p = Pad{};
    state.lastButton = GAMEPAD_BUTTON_UNKNOWN;
}

void Button(int pad, int button, bool down) {
    if (!ValidPad(pad) || !ValidButton(button)) return;
    state.pads[pad].buttons[button].Set(down);
    if (down) state.lastButton = button;
}

// The triggers also read as buttons, pressed while pulled beyond the threshold.
void Axis(int pad, int axis, float value) {
    if (!ValidPad(pad) || axis < 0 || axis >= kAxisCount) return;
    Pad &p = state.pads[pad];
    p.axis[axis] = value;
    const int button = axis == GAMEPAD_AXIS_LEFT_TRIGGER    ? GAMEPAD_BUTTON_LEFT_TRIGGER_2
                       : axis == GAMEPAD_AXIS_RIGHT_TRIGGER ? GAMEPAD_BUTTON_RIGHT_TRIGGER_2
                                                            : GAMEPAD_BUTTON_UNKNOWN;
    if (button == GAMEPAD_BUTTON_UNKNOWN) return;
    const bool down = value > kTriggerAsButton;
    if (down != p.buttons[button].Held()) Button(pad, button, down);
}

void BeginPoll() {
    for (Pad &p : state.pads)
        for (Latch &b : p.buttons) b.Advance();
}

}  // namespace gamepad

extern "C" {

bool IsGamepadAvailable(int gamepad) { return ValidPad(gamepad); }

const char *GetGamepadName(int gamepad) { return ValidPad(gamepad) ? state.pads[gamepad].name : nullptr; }

bool IsGamepadButtonPressed(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && state.pads[gamepad].buttons[button].Pressed();
}

bool IsGamepadButtonDown(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && state.pads[gamepad].buttons[button].current;
}

bool IsGamepadButtonReleased(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && state.pads[gamepad].buttons[button].Released();
}

bool IsGamepadButtonUp(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && !state.pads[gamepad].buttons[button].current;
}

int GetGamepadButtonPressed(void) { return state.lastButton; }

int GetGamepadAxisCount(int gamepad) { return ValidPad(gamepad) ? gamepad::kAxisCount : 0; }

float GetGamepadAxisMovement(int gamepad, int axis) {
    if (!ValidPad(gamepad) || axis < 0 || axis >= gamepad::kAxisCount) return 0.0f;
    const float value = state.pads[gamepad].axis[axis];
    return std::fabs(value) > kDeadZone ? value : 0.0f;
}

}  // extern "C"
