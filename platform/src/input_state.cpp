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

InputState in{};

bool ValidKey(int key) { return key > 0 && key < kMaxKeys; }
bool ValidButton(int b) { return b >= 0 && b < kMaxButtons; }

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
}

void KeyDown(int key) {
    if (!ValidKey(key)) return;
    // Up since the last poll and down again: a new press, even though the last frame saw the
    // key down (a second quick tap right after the first one).
    if (!in.keyCurrent[key]) in.keyPrevious[key] = 0;
    in.keyCurrent[key] = 1;
    in.keyReleaseLater[key] = 0;
    if (in.keyQueueCount < kKeyQueue) in.keyQueue[in.keyQueueCount++] = key;
    if (key == in.exitKey) in.exitRequested = true;
}

void KeyUp(int key) {
    if (!ValidKey(key)) return;
    if (in.keyCurrent[key] && !in.keyPrevious[key]) in.keyReleaseLater[key] = 1;
    else in.keyCurrent[key] = 0;
}

void ButtonChange(int b, bool down) {
    if (!ValidButton(b)) return;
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

void ReleaseAll() {
    for (int k = 0; k < kMaxKeys; k++) {
        if (in.keyCurrent[k]) KeyUp(k);
    }
    for (int b = 0; b < kMaxButtons; b++) {
        if (in.buttonCurrent[b]) ButtonChange(b, false);
    }
}

void MouseMoved(float x, float y, float dx, float dy) {
    if (in.relative) {
        in.position.x += dx;
        in.position.y += dy;
    } else {
        in.position = Vector2{x, y};
    }
}

void Wheel(float move) { in.wheel = move; }

bool ExitRequested() { return in.exitRequested; }

bool Relative() { return in.relative; }
void SetRelative(bool relative) { in.relative = relative; }
void SetCursorHidden(bool hidden) { in.cursorHidden = hidden; }

void PlaceMouse(Vector2 position) {
    in.position = position;
    in.previousPosition = position;
}

}  // namespace input

extern "C" {

// On the web no key closes the game (see WindowShouldClose there); the key is kept all the same.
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

float GetMouseWheelMove(void) { return in.wheel; }

bool IsCursorHidden(void) { return in.cursorHidden; }

}  // extern "C"
