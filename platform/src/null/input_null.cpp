// The null back end's pointer and pads: no pointer to move or capture, no pad ever connects; the
// shared state still records what the program asked for, as on a desktop.
#include "backend.h"
#include "shared.h"

namespace {
// raylib centres the pointer when it is captured or let go.
void Centre() { SetMousePosition(core::ScreenWidth() / 2, core::ScreenHeight() / 2); }
}  // namespace

extern "C" {

void SetMousePosition(int x, int y) { input::PlaceMouse(Vector2{static_cast<float>(x), static_cast<float>(y)}); }
void ShowCursor(void) { input::SetCursorHidden(false); }
void HideCursor(void) { input::SetCursorHidden(true); }
void DisableCursor(void) {
    input::SetRelative(core::Ready());
    Centre();
    input::SetCursorHidden(true);
}
void EnableCursor(void) {
    input::SetRelative(false);
    Centre();
    input::SetCursorHidden(false);
}
int SetGamepadMappings(const char *) { return 0; }

}  // extern "C"
