// Keyboard and mouse state and raylib's polling model, the same on every back end. A back end
// empties the queues with input::BeginPoll in EndDrawing, then feeds what its events say through
// input::KeyDown, KeyUp, ButtonChange, MouseMoved and Wheel (declared in internal.h).
#include "internal.h"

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
    std::memcpy(state.keyPrevious, state.keyCurrent, sizeof state.keyCurrent);
    std::memcpy(state.buttonPrevious, state.buttonCurrent, sizeof state.buttonCurrent);
    for (int k = 0; k < kMaxKeys; k++) {
        if (state.keyReleaseLater[k]) state.keyCurrent[k] = 0;
    }
    for (int b = 0; b < kMaxButtons; b++) {
        if (state.buttonReleaseLater[b]) state.buttonCurrent[b] = 0;
    }
    std::memset(state.keyReleaseLater, 0, sizeof state.keyReleaseLater);
    std::memset(state.buttonReleaseLater, 0, sizeof state.buttonReleaseLater);
    state.wheel = 0;
    state.previousPosition = state.position;
}

void KeyDown(int key) {
    if (!ValidKey(key)) return;
    // Up since the last poll and down again: a new press, even though the last frame saw the
    // key down (a second quick tap right after the first one).
    if (!state.keyCurrent[key]) state.keyPrevious[key] = 0;
    state.keyCurrent[key] = 1;
    state.keyReleaseLater[key] = 0;
    if (state.keyQueueCount < kKeyQueue) state.keyQueue[state.keyQueueCount++] = key;
    if (key == state.exitKey) state.exitRequested = true;
}

void KeyUp(int key) {
    if (!ValidKey(key)) return;
    if (state.keyCurrent[key] && !state.keyPrevious[key])
        state.keyReleaseLater[key] = 1;
    else
        state.keyCurrent[key] = 0;
}

void ButtonChange(int b, bool down) {
    if (!ValidButton(b)) return;
    if (down) {
        if (!state.buttonCurrent[b]) state.buttonPrevious[b] = 0;  // a second quick click, as for keys
        state.buttonCurrent[b] = 1;
        state.buttonReleaseLater[b] = 0;
    } else if (state.buttonCurrent[b] && !state.buttonPrevious[b]) {
        state.buttonReleaseLater[b] = 1;
    } else {
        state.buttonCurrent[b] = 0;
    }
}

void ReleaseAll() {
    for (int k = 0; k < kMaxKeys; k++) {
        if (state.keyCurrent[k]) KeyUp(k);
    }
    for (int b = 0; b < kMaxButtons; b++) {
        if (state.buttonCurrent[b]) ButtonChange(b, false);
    }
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

// On the web no key closes the game (see WindowShouldClose there); the key is kept all the same.
void SetExitKey(int key) { state.exitKey = key; }

bool IsKeyDown(int key) { return ValidKey(key) && state.keyCurrent[key] == 1; }
bool IsKeyUp(int key) { return ValidKey(key) && state.keyCurrent[key] == 0; }
bool IsKeyPressed(int key) { return ValidKey(key) && state.keyPrevious[key] == 0 && state.keyCurrent[key] == 1; }
bool IsKeyReleased(int key) { return ValidKey(key) && state.keyPrevious[key] == 1 && state.keyCurrent[key] == 0; }

int GetKeyPressed(void) {
    if (state.keyQueueRead >= state.keyQueueCount) return 0;
    return state.keyQueue[state.keyQueueRead++];
}

bool IsMouseButtonDown(int button) { return ValidButton(button) && state.buttonCurrent[button] == 1; }
bool IsMouseButtonUp(int button) { return ValidButton(button) && state.buttonCurrent[button] == 0; }
bool IsMouseButtonPressed(int button) {
    return ValidButton(button) && state.buttonCurrent[button] == 1 && state.buttonPrevious[button] == 0;
}
bool IsMouseButtonReleased(int button) {
    return ValidButton(button) && state.buttonCurrent[button] == 0 && state.buttonPrevious[button] == 1;
}

Vector2 GetMousePosition(void) { return state.position; }
int GetMouseX(void) { return static_cast<int>(state.position.x); }
int GetMouseY(void) { return static_cast<int>(state.position.y); }

Vector2 GetMouseDelta(void) {
    return Vector2{state.position.x - state.previousPosition.x, state.position.y - state.previousPosition.y};
}

float GetMouseWheelMove(void) { return state.wheel; }

bool IsCursorHidden(void) { return state.cursorHidden; }

}  // extern "C"
