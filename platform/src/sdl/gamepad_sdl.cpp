// The desktop's gamepads: SDL's game-controller layer (which knows controllers by SDL's mapping
// database) mapped to raylib's buttons and axes, fed to the shared pad state (gamepad.cpp).
#include "shared.h"
#include "sdl.h"

#include <SDL.h>

#include <string>

namespace {

struct SdlGamepadState {
    bool wanted;  // the window is open: start SDL's game controllers at the next poll
    bool open;    // we hold a reference to SDL's game-controller subsystem
    SDL_GameController *controllers[gamepad::kMaxPads];  // by raylib's pad number
    SDL_JoystickID ids[gamepad::kMaxPads];
    std::string mappings;  // applied again whenever the subsystem starts
};

SdlGamepadState state{};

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

int PadById(SDL_JoystickID id) {
    for (int pad = 0; pad < gamepad::kMaxPads; pad++) {
        if (state.controllers[pad] != nullptr && state.ids[pad] == id) return pad;
    }
    return -1;
}

bool FreeSlot() {
    for (SDL_GameController *c : state.controllers)
        if (c == nullptr) return true;
    return false;
}

void AxisChange(int pad, int axis, Sint16 value) { gamepad::Axis(pad, axis, AxisFromSdl(axis, value)); }

void Attach(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || PadById(id) >= 0 || !FreeSlot()) return;
    SDL_GameController *controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        TraceLog(LOG_WARNING, "INPUT: Gamepad could not be opened: %s", SDL_GetError());
        return;
    }
    const int pad = gamepad::Connect(SDL_GameControllerName(controller));
    if (pad < 0) {
        SDL_GameControllerClose(controller);
        return;
    }
    state.controllers[pad] = controller;
    state.ids[pad] = id;
    // A pad plugged in with a button held shows it pressed at the next poll.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; b++) {
        const int button = ButtonFromSdl(b);
        if (button != GAMEPAD_BUTTON_UNKNOWN &&
            SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b)))
            gamepad::Button(pad, button, true);
    }
    for (int a = 0; a < gamepad::kAxisCount; a++)
        AxisChange(pad, a, SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(a)));
}

// Opens every connected game controller that has no slot yet (at start, and whenever a slot
// frees up or a new mapping makes a joystick a game controller).
void AttachAll() {
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; i++) Attach(i);
}

void Detach(SDL_JoystickID id) {
    const int pad = PadById(id);
    if (pad < 0) return;
    gamepad::Disconnect(pad);
    SDL_GameControllerClose(state.controllers[pad]);
    state.controllers[pad] = nullptr;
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

namespace sdl {

void StartGamepads() {
    if (!state.open) state.wanted = true;
}

void StopGamepads() {
    state.wanted = false;
    if (!state.open) return;
    for (SDL_GameController *&c : state.controllers) {
        if (c != nullptr) SDL_GameControllerClose(c);
        c = nullptr;
    }
    gamepad::DisconnectAll();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    state.open = false;
}

void OpenWantedGamepads() {
    if (state.wanted) Start();
}

void HandleGamepadEvent(const SDL_Event &e) {
    if (!state.open) return;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            AttachAll();  // its device index may be stale by now, so look at every device
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Detach(e.cdevice.which);  // an instance id here
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int pad = PadById(e.cbutton.which);
            const int b = ButtonFromSdl(e.cbutton.button);
            if (pad >= 0 && b != GAMEPAD_BUTTON_UNKNOWN) gamepad::Button(pad, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int pad = PadById(e.caxis.which);
            if (pad >= 0 && e.caxis.axis < gamepad::kAxisCount) AxisChange(pad, e.caxis.axis, e.caxis.value);
            break;
        }
        default: break;
    }
}

}  // namespace sdl

extern "C" {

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
