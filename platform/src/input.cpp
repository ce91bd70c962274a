// Keyboard and mouse state and raylib's polling model, the same on every back end. EndDrawing
// empties the queues with input::BeginPoll, then the back end's poll feeds what its events say
// through input::KeyDown, KeyUp, ButtonChange, MouseMoved and Wheel (declared in contract/shared.h).
#include "internal.h"
#include "latch.h"

namespace {

constexpr int kMaxKeys = 512;
constexpr int kMaxButtons = 8;
constexpr int kKeyQueue = 16;

struct InputState {
    Latch keys[kMaxKeys];
    int keyQueue[kKeyQueue];
    int keyQueueCount;
    int keyQueueRead;
    int exitKey;
    bool exitRequested;

    Latch buttons[kMaxButtons];
    Vector2 position, previousPosition;
    float wheel;

    bool cursorHidden;
    bool relative;  // DisableCursor: the pointer is captured, the position virtual and unbounded
};

InputState state{};

bool ValidKey(int key) { return key > 0 && key < kMaxKeys; }
bool ValidButton(int b) { return b >= 0 && b < kMaxButtons; }

}  // namespace

namespace input {

void Reset() { state = InputState{}; }

void BeginPoll() {
    state.keyQueueCount = 0;
    state.keyQueueRead = 0;
    state.exitRequested = false;
    for (Latch &k : state.keys) k.Advance();
    for (Latch &b : state.buttons) b.Advance();
    state.wheel = 0;
    state.previousPosition = state.position;
}

void KeyDown(int key) {
    if (!ValidKey(key)) return;
    state.keys[key].Press();
    if (state.keyQueueCount < kKeyQueue) state.keyQueue[state.keyQueueCount++] = key;
    if (key == state.exitKey) state.exitRequested = true;
}

void KeyUp(int key) {
    if (ValidKey(key)) state.keys[key].Release();
}

void ButtonChange(int b, bool down) {
    if (ValidButton(b)) state.buttons[b].Set(down);
}

void ReleaseAll() {
    for (Latch &k : state.keys)
        if (k.current) k.Release();
    for (Latch &b : state.buttons)
        if (b.current) b.Release();
}

void MouseMoved(float x, float y, float dx, float dy) {
    if (state.relative) {
        state.position.x += dx;
        state.position.y += dy;
    } else {
        state.position = Vector2{x, y};
    }
}

void Wheel(float move) { state.wheel = move; }

bool ExitRequested() { return state.exitRequested; }

bool Relative() { return state.relative; }
void SetRelative(bool relative) { state.relative = relative; }
void SetCursorHidden(bool hidden) { state.cursorHidden = hidden; }

void PlaceMouse(Vector2 position) {
    state.position = position;
    state.previousPosition = position;
}

}  // namespace input

extern "C" {

// In a browser no key closes the game (backend::kExitKeyQuits); the key is kept all the same.
void SetExitKey(int key) { state.exitKey = key; }

bool IsKeyDown(int key) { return ValidKey(key) && state.keys[key].current; }
bool IsKeyUp(int key) { return ValidKey(key) && !state.keys[key].current; }
bool IsKeyPressed(int key) { return ValidKey(key) && state.keys[key].Pressed(); }
bool IsKeyReleased(int key) { return ValidKey(key) && state.keys[key].Released(); }

int GetKeyPressed(void) {
    if (state.keyQueueRead >= state.keyQueueCount) return 0;
    return state.keyQueue[state.keyQueueRead++];
}

bool IsMouseButtonDown(int button) { return ValidButton(button) && state.buttons[button].current; }
bool IsMouseButtonUp(int button) { return ValidButton(button) && !state.buttons[button].current; }
bool IsMouseButtonPressed(int button) { return ValidButton(button) && state.buttons[button].Pressed(); }
bool IsMouseButtonReleased(int button) { return ValidButton(button) && state.buttons[button].Released(); }

Vector2 GetMousePosition(void) { return state.position; }
int GetMouseX(void) { return static_cast<int>(state.position.x); }
int GetMouseY(void) { return static_cast<int>(state.position.y); }

Vector2 GetMouseDelta(void) {
    return Vector2{state.position.x - state.previousPosition.x, state.position.y - state.previousPosition.y};
}

float GetMouseWheelMove(void) { return state.wheel; }

bool IsCursorHidden(void) { return state.cursorHidden; }

}  // extern "C"
