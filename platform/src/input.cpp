// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void ShowCursor(void) {  }
void HideCursor(void) {  }
bool IsCursorHidden(void) { return {}; }
void EnableCursor(void) {  }
void DisableCursor(void) {  }
bool IsKeyPressed(int key) { return {}; }
bool IsKeyDown(int key) { return {}; }
bool IsKeyReleased(int key) { return {}; }
bool IsKeyUp(int key) { return {}; }
int GetKeyPressed(void) { return {}; }
bool IsGamepadAvailable(int gamepad) { return {}; }
float GetGamepadAxisMovement(int gamepad, int axis) { return {}; }
bool IsMouseButtonPressed(int button) { return {}; }
bool IsMouseButtonDown(int button) { return {}; }
bool IsMouseButtonReleased(int button) { return {}; }
bool IsMouseButtonUp(int button) { return {}; }
int GetMouseX(void) { return {}; }
int GetMouseY(void) { return {}; }
Vector2 GetMousePosition(void) { return {}; }
Vector2 GetMouseDelta(void) { return {}; }
void SetMousePosition(int x, int y) {  }
float GetMouseWheelMove(void) { return {}; }
}
namespace input { void Reset() {} void BeginPoll() {} void HandleEvent(const void *) {} bool ExitRequested() { return false; } }
