// Gamepads on SDL's game-controller layer, in raylib's numbering and polling model.
// Up to four pads; each connected pad keeps its slot until it is pulled out, and a new pad takes
// the lowest free slot. Button states follow the keys' model (a quick press between two polls
// still counts); a pad that goes away takes all its state with it, so nothing stays held down.
#include "internal.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxPads = 4;
constexpr int kMaxButtons = 32;
constexpr int kAxisCount = 6;             // left x/y, right x/y, left and right trigger
constexpr float kDeadZone = 0.1f;         // |value| at or below this reads as 0
constexpr float kTriggerAsButton = 0.1f;  // a trigger beyond this reads as its "2" button

struct Pad {
    SDL_GameController *controller;
    SDL_JoystickID id;
    unsigned char current[kMaxButtons];
    unsigned char previous[kMaxButtons];
    unsigned char releaseLater[kMaxButtons];  // pressed and released inside one poll
    float axis[kAxisCount];                   // raylib's range: sticks -1..1, triggers -1 (released)..1
};

struct GamepadState {
    bool wanted;  // the window is open: start SDL's game controllers at the next poll
    bool open;    // we hold a reference to SDL's game-controller subsystem
    Pad pads[kMaxPads];
    int lastButton;
    std::string mappings;  // applied again whenever the subsystem starts
};

GamepadState state{};

int ButtonFromSdl(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GAMEPAD_BUTTON_RIGHT_FACE_DOWN;
        case SDL_CONTROLLER_BUTTON_B: return GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
        case SDL_CONTROLLER_BUTTON_X: return GAMEPAD_BUTTON_RIGHT_FACE_LEFT;
        case SDL_CONTROLLER_BUTTON_Y: return GAMEPAD_BUTTON_RIGHT_FACE_UP;
        case SDL_CONTROLLER_BUTTON_BACK: return GAMEPAD_BUTTON_MIDDLE_LEFT;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GAMEPAD_BUTTON_MIDDLE;
        case SDL_CONTROLLER_BUTTON_START: return GAMEPAD_BUTTON_MIDDLE_RIGHT;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GAMEPAD_BUTTON_LEFT_THUMB;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GAMEPAD_BUTTON_RIGHT_THUMB;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GAMEPAD_BUTTON_LEFT_TRIGGER_1;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GAMEPAD_BUTTON_RIGHT_TRIGGER_1;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GAMEPAD_BUTTON_LEFT_FACE_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GAMEPAD_BUTTON_LEFT_FACE_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GAMEPAD_BUTTON_LEFT_FACE_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
        default: return GAMEPAD_BUTTON_UNKNOWN;  // misc, paddles, touchpad: raylib has no names for them
    }
}

// SDL's axis order is raylib's; only the ranges differ.
float AxisFromSdl(int axis, Sint16 value) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const float pulled = value < 0 ? 0.0f : static_cast<float>(value) / 32767.0f;
        return pulled * 2.0f - 1.0f;
    }
    return value < 0 ? static_cast<float>(value) / 32768.0f : static_cast<float>(value) / 32767.0f;
}

bool ValidPad(int pad) { return pad >= 0 && pad < kMaxPads && state.pads[pad].controller != nullptr; }
bool ValidButton(int b) { return b > GAMEPAD_BUTTON_UNKNOWN && b < kMaxButtons; }

Pad *PadById(SDL_JoystickID id) {
    for (Pad &p : state.pads) {
        if (p.controller != nullptr && p.id == id) return &p;
    }
    return nullptr;
}

void ButtonChange(Pad &p, int b, bool down) {
    if (down) {
        if (!p.current[b]) p.previous[b] = 0;  // a second quick press, as for keys
        p.current[b] = 1;
        p.releaseLater[b] = 0;
        state.lastButton = b;
    } else if (p.current[b] && !p.previous[b]) {
        p.releaseLater[b] = 1;
    } else {
        p.current[b] = 0;
    }
}

// The triggers also read as buttons, pressed while pulled beyond the threshold.
void AxisChange(Pad &p, int axis, float value) {
    p.axis[axis] = value;
    const int button = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT    ? GAMEPAD_BUTTON_LEFT_TRIGGER_2
                       : axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? GAMEPAD_BUTTON_RIGHT_TRIGGER_2
                                                                  : GAMEPAD_BUTTON_UNKNOWN;
    if (button == GAMEPAD_BUTTON_UNKNOWN) return;
    const bool down = value > kTriggerAsButton;
    if (down != (p.current[button] && !p.releaseLater[button])) ButtonChange(p, button, down);
}

void Attach(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || PadById(id) != nullptr) return;
    for (int slot = 0; slot < kMaxPads; slot++) {
        Pad &p = state.pads[slot];
        if (p.controller != nullptr) continue;
        SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
        if (controller == nullptr) {
            TraceLog(LOG_WARNING, "INPUT: Gamepad could not be opened: %s", SDL_GetError());
            return;
        }
        p = Pad{};
        p.controller = controller;
        p.id = id;
        // A pad plugged in with a button held shows it pressed at the next poll.
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; b++) {
            const int button = ButtonFromSdl(b);
            if (button != GAMEPAD_BUTTON_UNKNOWN &&
                SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b)))
                ButtonChange(p, button, true);
        }
        for (int a = 0; a < kAxisCount; a++)
            AxisChange(p, a,
                       AxisFromSdl(a, SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(a))));
        TraceLog(LOG_INFO, "INPUT: Gamepad %i connected: %s", slot, SDL_GameControllerName(controller));
        return;
    }
}

// Opens every connected game controller that has no slot yet (at start, and whenever a slot
// frees up or a new mapping makes a joystick a game controller).
void AttachAll() {
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; i++) Attach(i);
}

void Detach(SDL_JoystickID id) {
    Pad *p = PadById(id);
    if (p == nullptr) return;
    TraceLog(LOG_INFO, "INPUT: Gamepad %i disconnected", static_cast<int>(p - state.pads));
    SDL_GameControllerClose(p->controller);
    *p = Pad{};
    AttachAll();
}

// Adds each mapping line (SDL's and GLFW's format), skipping blank lines, comments and lines
// for other platforms. True when there was at least one line and every line was read.
bool ApplyMappings(const std::string &mappings) {
    int read = 0, failed = 0;
    size_t start = 0;
    while (start < mappings.size()) {
        size_t end = mappings.find('\n', start);
        if (end == std::string::npos) end = mappings.size();
        std::string line = mappings.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t platform = line.find("platform:");
        if (platform != std::string::npos) {
            const std::string ours = std::string("platform:") + SDL_GetPlatform();
            if (line.compare(platform, ours.size(), ours) != 0) continue;
        }
        if (SDL_GameControllerAddMapping(line.c_str()) < 0) {
            TraceLog(LOG_WARNING, "INPUT: Gamepad mapping could not be read: %s", SDL_GetError());
            failed++;
        } else {
            read++;
        }
    }
    return read > 0 && failed == 0;
}

// SDL's game controllers take 8-20 ms to start (its mapping list, the device scan), so they start
// at the first poll, after the first frame is on screen, not inside InitWindow.
void Start() {
    state.wanted = false;
    // raylib reads pads whether or not its window has the focus; SDL would drop their input.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        TraceLog(LOG_WARNING, "INPUT: Gamepads are not available: %s", SDL_GetError());
        return;
    }
    state.open = true;
    if (!state.mappings.empty()) ApplyMappings(state.mappings);
    AttachAll();
}

}  // namespace

namespace gamepad {

void Open() {
    if (!state.open) state.wanted = true;
}

void Close() {
    state.wanted = false;
    if (!state.open) return;
    for (Pad &p : state.pads) {
        if (p.controller != nullptr) SDL_GameControllerClose(p.controller);
        p = Pad{};
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    state.open = false;
    state.lastButton = GAMEPAD_BUTTON_UNKNOWN;
}

void BeginPoll() {
    if (state.wanted) Start();
    for (Pad &p : state.pads) {
        std::memcpy(p.previous, p.current, sizeof p.current);
        for (int b = 0; b < kMaxButtons; b++) {
            if (p.releaseLater[b]) p.current[b] = 0;
        }
        std::memset(p.releaseLater, 0, sizeof p.releaseLater);
    }
}

void HandleEvent(const void *sdlEvent) {
    if (!state.open) return;
    const SDL_Event &e = *static_cast<const SDL_Event *>(sdlEvent);
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            AttachAll();  // its device index may be stale by now, so look at every device
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Detach(e.cdevice.which);  // an instance id here
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad *p = PadById(e.cbutton.which);
            const int b = ButtonFromSdl(e.cbutton.button);
            if (p != nullptr && b != GAMEPAD_BUTTON_UNKNOWN) ButtonChange(*p, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad *p = PadById(e.caxis.which);
            if (p != nullptr && e.caxis.axis < kAxisCount)
                AxisChange(*p, e.caxis.axis, AxisFromSdl(e.caxis.axis, e.caxis.value));
            break;
        }
        default: break;
    }
}

}  // namespace gamepad

extern "C" {

bool IsGamepadAvailable(int gamepad) { return ValidPad(gamepad); }

const char *GetGamepadName(int gamepad) {
    return ValidPad(gamepad) ? SDL_GameControllerName(state.pads[gamepad].controller) : nullptr;
}

bool IsGamepadButtonPressed(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && state.pads[gamepad].previous[button] == 0 &&
           state.pads[gamepad].current[button] == 1;
}

bool IsGamepadButtonDown(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && state.pads[gamepad].current[button] == 1;
}

bool IsGamepadButtonReleased(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && state.pads[gamepad].previous[button] == 1 &&
           state.pads[gamepad].current[button] == 0;
}

bool IsGamepadButtonUp(int gamepad, int button) {
    return ValidPad(gamepad) && ValidButton(button) && state.pads[gamepad].current[button] == 0;
}

int GetGamepadButtonPressed(void) { return state.lastButton; }

int GetGamepadAxisCount(int gamepad) { return ValidPad(gamepad) ? kAxisCount : 0; }

float GetGamepadAxisMovement(int gamepad, int axis) {
    if (!ValidPad(gamepad) || axis < 0 || axis >= kAxisCount) return 0.0f;
    const float value = state.pads[gamepad].axis[axis];
    return std::fabs(value) > kDeadZone ? value : 0.0f;
}

int SetGamepadMappings(const char *mappings) {
    if (mappings == nullptr) return 0;
    if (state.open) {
        if (!ApplyMappings(mappings)) return 0;
        AttachAll();  // SDL announces no joystick that a new mapping has just made a gamepad
    }
    // Kept, so that mappings given before InitWindow, or before the window is opened again, apply.
    if (!state.mappings.empty()) state.mappings += '\n';
    state.mappings += mappings;
    return 1;
}

}  // extern "C"
