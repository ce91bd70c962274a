// Keyboard and mouse state (gamepads: gamepad.cpp), fed by the SDL event pump in EndDrawing (raylib's polling model).
#include "internal.h"

#include <SDL.h>

#include <cstring>

namespace {

constexpr int kMaxKeys = 512;
constexpr int kMaxButtons = 8;
constexpr int kKeyQueue = 16;

struct InputState {
    unsigned char keyCurrent[kMaxKeys];
    unsigned char keyPrevious[kMaxKeys];
    // A key released in the same poll that pressed it stays down for one frame, so quick taps are seen.
    unsigned char keyReleaseLater[kMaxKeys];
    int keyQueue[kKeyQueue];
    int keyQueueCount;
    int keyQueueRead;
    int exitKey;
    bool exitRequested;

    unsigned char buttonCurrent[kMaxButtons];
    unsigned char buttonPrevious[kMaxButtons];
    unsigned char buttonReleaseLater[kMaxButtons];
    Vector2 position, previousPosition;
    float wheel;

    bool cursorHidden;
    bool relative;  // DisableCursor: SDL relative mode, virtual unbounded position
};

InputState in{};

int KeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KEY_A + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return KEY_ONE + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return KEY_F1 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return KEY_KP_1 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_0: return KEY_ZERO;
        case SDL_SCANCODE_SPACE: return KEY_SPACE;
        case SDL_SCANCODE_APOSTROPHE: return KEY_APOSTROPHE;
        case SDL_SCANCODE_COMMA: return KEY_COMMA;
        case SDL_SCANCODE_MINUS: return KEY_MINUS;
        case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
        case SDL_SCANCODE_SLASH: return KEY_SLASH;
        case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
        case SDL_SCANCODE_EQUALS: return KEY_EQUAL;
        case SDL_SCANCODE_LEFTBRACKET: return KEY_LEFT_BRACKET;
        case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
        case SDL_SCANCODE_RIGHTBRACKET: return KEY_RIGHT_BRACKET;
        case SDL_SCANCODE_GRAVE: return KEY_GRAVE;
        case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
        case SDL_SCANCODE_RETURN: return KEY_ENTER;
        case SDL_SCANCODE_TAB: return KEY_TAB;
        case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
        case SDL_SCANCODE_INSERT: return KEY_INSERT;
        case SDL_SCANCODE_DELETE: return KEY_DELETE;
        case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
        case SDL_SCANCODE_LEFT: return KEY_LEFT;
        case SDL_SCANCODE_DOWN: return KEY_DOWN;
        case SDL_SCANCODE_UP: return KEY_UP;
        case SDL_SCANCODE_PAGEUP: return KEY_PAGE_UP;
        case SDL_SCANCODE_PAGEDOWN: return KEY_PAGE_DOWN;
        case SDL_SCANCODE_HOME: return KEY_HOME;
        case SDL_SCANCODE_END: return KEY_END;
        case SDL_SCANCODE_CAPSLOCK: return KEY_CAPS_LOCK;
        case SDL_SCANCODE_SCROLLLOCK: return KEY_SCROLL_LOCK;
        case SDL_SCANCODE_NUMLOCKCLEAR: return KEY_NUM_LOCK;
        case SDL_SCANCODE_PRINTSCREEN: return KEY_PRINT_SCREEN;
        case SDL_SCANCODE_PAUSE: return KEY_PAUSE;
        case SDL_SCANCODE_KP_0: return KEY_KP_0;
        case SDL_SCANCODE_KP_PERIOD: return KEY_KP_DECIMAL;
        case SDL_SCANCODE_KP_DIVIDE: return KEY_KP_DIVIDE;
        case SDL_SCANCODE_KP_MULTIPLY: return KEY_KP_MULTIPLY;
        case SDL_SCANCODE_KP_MINUS: return KEY_KP_SUBTRACT;
        case SDL_SCANCODE_KP_PLUS: return KEY_KP_ADD;
        case SDL_SCANCODE_KP_ENTER: return KEY_KP_ENTER;
        case SDL_SCANCODE_KP_EQUALS: return KEY_KP_EQUAL;
        case SDL_SCANCODE_LSHIFT: return KEY_LEFT_SHIFT;
        case SDL_SCANCODE_LCTRL: return KEY_LEFT_CONTROL;
        case SDL_SCANCODE_LALT: return KEY_LEFT_ALT;
        case SDL_SCANCODE_LGUI: return KEY_LEFT_SUPER;
        case SDL_SCANCODE_RSHIFT: return KEY_RIGHT_SHIFT;
        case SDL_SCANCODE_RCTRL: return KEY_RIGHT_CONTROL;
        case SDL_SCANCODE_RALT: return KEY_RIGHT_ALT;
        case SDL_SCANCODE_RGUI: return KEY_RIGHT_SUPER;
        case SDL_SCANCODE_APPLICATION: return KEY_KB_MENU;
        default: return KEY_NULL;
    }
}

// SDL numbers buttons left=1, middle=2, right=3, X1=4, X2=5; raylib left=0, right=1, middle=2, side=3, extra=4.
int ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return MOUSE_BUTTON_LEFT;
        case SDL_BUTTON_MIDDLE: return MOUSE_BUTTON_MIDDLE;
        case SDL_BUTTON_RIGHT: return MOUSE_BUTTON_RIGHT;
        case SDL_BUTTON_X1: return MOUSE_BUTTON_SIDE;
        case SDL_BUTTON_X2: return MOUSE_BUTTON_EXTRA;
        default: return -1;
    }
}

bool ValidKey(int key) { return key > 0 && key < kMaxKeys; }
bool ValidButton(int b) { return b >= 0 && b < kMaxButtons; }

SDL_Window *Win() { return static_cast<SDL_Window *>(core::Window()); }

void KeyDown(int key) {
    // Up since the last poll and down again: a new press, even though the last frame saw the
    // key down (a second quick tap right after the first one).
    if (!in.keyCurrent[key]) in.keyPrevious[key] = 0;
    in.keyCurrent[key] = 1;
    in.keyReleaseLater[key] = 0;
    if (in.keyQueueCount < kKeyQueue) in.keyQueue[in.keyQueueCount++] = key;
    if (key == in.exitKey) in.exitRequested = true;
}

void KeyUp(int key) {
    if (in.keyCurrent[key] && !in.keyPrevious[key]) in.keyReleaseLater[key] = 1;
    else in.keyCurrent[key] = 0;
}

void ButtonChange(int b, bool down) {
    if (down) {
        if (!in.buttonCurrent[b]) in.buttonPrevious[b] = 0;  // a second quick click, as for keys
        in.buttonCurrent[b] = 1;
        in.buttonReleaseLater[b] = 0;
    } else if (in.buttonCurrent[b] && !in.buttonPrevious[b]) {
        in.buttonReleaseLater[b] = 1;
    } else {
        in.buttonCurrent[b] = 0;
    }
}

void Centre(int &x, int &y) {
    x = core::ScreenWidth() / 2;
    y = core::ScreenHeight() / 2;
}

}  // namespace

namespace input {

void Reset() { in = InputState{}; }

void BeginPoll() {
    in.keyQueueCount = 0;
    in.keyQueueRead = 0;
    in.exitRequested = false;
    std::memcpy(in.keyPrevious, in.keyCurrent, sizeof in.keyCurrent);
    std::memcpy(in.buttonPrevious, in.buttonCurrent, sizeof in.buttonCurrent);
    for (int k = 0; k < kMaxKeys; k++) {
        if (in.keyReleaseLater[k]) in.keyCurrent[k] = 0;
    }
    for (int b = 0; b < kMaxButtons; b++) {
        if (in.buttonReleaseLater[b]) in.buttonCurrent[b] = 0;
    }
    std::memset(in.keyReleaseLater, 0, sizeof in.keyReleaseLater);
    std::memset(in.buttonReleaseLater, 0, sizeof in.buttonReleaseLater);
    in.wheel = 0;
    in.previousPosition = in.position;
    gamepad::BeginPoll();
}

void HandleEvent(const void *sdlEvent) {
    const SDL_Event &e = *static_cast<const SDL_Event *>(sdlEvent);
    switch (e.type) {
        case SDL_KEYDOWN: {
            const int key = KeyFromScancode(e.key.keysym.scancode);
            if (e.key.repeat == 0 && ValidKey(key)) KeyDown(key);
            break;
        }
        case SDL_KEYUP: {
            const int key = KeyFromScancode(e.key.keysym.scancode);
            if (ValidKey(key)) KeyUp(key);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int b = ButtonFromSdl(e.button.button);
            if (b >= 0) ButtonChange(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            if (in.relative) {
                in.position.x += static_cast<float>(e.motion.xrel);
                in.position.y += static_cast<float>(e.motion.yrel);
            } else {
                in.position = Vector2{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            }
            break;
        case SDL_MOUSEWHEEL: {
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const float wx = sign * e.wheel.preciseX, wy = sign * e.wheel.preciseY;
            in.wheel = (wx < 0 ? -wx : wx) > (wy < 0 ? -wy : wy) ? wx : wy;
            break;
        }
        default:
            gamepad::HandleEvent(sdlEvent);
            break;
    }
}

bool ExitRequested() { return in.exitRequested; }

}  // namespace input

extern "C" {

void SetExitKey(int key) { in.exitKey = key; }

bool IsKeyDown(int key) { return ValidKey(key) && in.keyCurrent[key] == 1; }
bool IsKeyUp(int key) { return ValidKey(key) && in.keyCurrent[key] == 0; }
bool IsKeyPressed(int key) { return ValidKey(key) && in.keyPrevious[key] == 0 && in.keyCurrent[key] == 1; }
bool IsKeyReleased(int key) { return ValidKey(key) && in.keyPrevious[key] == 1 && in.keyCurrent[key] == 0; }

int GetKeyPressed(void) {
    if (in.keyQueueRead >= in.keyQueueCount) return 0;
    return in.keyQueue[in.keyQueueRead++];
}

bool IsMouseButtonDown(int button) { return ValidButton(button) && in.buttonCurrent[button] == 1; }
bool IsMouseButtonUp(int button) { return ValidButton(button) && in.buttonCurrent[button] == 0; }
bool IsMouseButtonPressed(int button) {
    return ValidButton(button) && in.buttonCurrent[button] == 1 && in.buttonPrevious[button] == 0;
}
bool IsMouseButtonReleased(int button) {
    return ValidButton(button) && in.buttonCurrent[button] == 0 && in.buttonPrevious[button] == 1;
}

Vector2 GetMousePosition(void) { return in.position; }
int GetMouseX(void) { return static_cast<int>(in.position.x); }
int GetMouseY(void) { return static_cast<int>(in.position.y); }

Vector2 GetMouseDelta(void) {
    return Vector2{in.position.x - in.previousPosition.x, in.position.y - in.previousPosition.y};
}

void SetMousePosition(int x, int y) {
    in.position = Vector2{static_cast<float>(x), static_cast<float>(y)};
    in.previousPosition = in.position;
    if (core::Ready() && !in.relative) SDL_WarpMouseInWindow(Win(), x, y);
}

float GetMouseWheelMove(void) { return in.wheel; }

void ShowCursor(void) {
    if (core::Ready()) SDL_ShowCursor(SDL_ENABLE);
    in.cursorHidden = false;
}

void HideCursor(void) {
    if (core::Ready()) SDL_ShowCursor(SDL_DISABLE);
    in.cursorHidden = true;
}

bool IsCursorHidden(void) { return in.cursorHidden; }

void DisableCursor(void) {
    if (core::Ready() && !in.relative) {
        SDL_SetRelativeMouseMode(SDL_TRUE);
        // Motion queued before the switch belongs to the absolute cursor: drop it, so the first delta is 0.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_MOUSEMOTION);
    }
    in.relative = core::Ready();
    int x, y;
    Centre(x, y);
    SetMousePosition(x, y);
    in.cursorHidden = true;
}

void EnableCursor(void) {
    if (core::Ready() && in.relative) SDL_SetRelativeMouseMode(SDL_FALSE);
    in.relative = false;
    int x, y;
    Centre(x, y);
    SetMousePosition(x, y);
    if (core::Ready()) SDL_ShowCursor(SDL_ENABLE);
    in.cursorHidden = false;
}

}  // extern "C"
