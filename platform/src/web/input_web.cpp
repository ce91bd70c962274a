// Keyboard and mouse in a page: listeners on the page (js/input.js) queue events, EndDrawing
// applies them all at once to the shared state, after the frame sequence began the poll.
// Browser rules decided there: Escape is the browser's (it frees the pointer) and never reaches
// the game; the pointer is locked for DisableCursor and a click on the canvas locks it again;
// losing focus releases every key, button and touch point (their release would go to another
// window). The touch listeners queue their touches there too, so that all input keeps its order.
// A pointer lock the game asked for and the browser ended (Escape, another window or tab) pauses
// the game: the frame wait holds (platform.hold.pointer) under a "click to resume" layer over the
// canvas, until a click takes the lock again; TakeWasPaused tells the poll that the time held is
// not to be played. Touch play has no lock, so nothing pauses it.
#include "shared.h"
#include "web.h"

#include <cstdio>

// The page's side (js/input.js).
extern "C" {
void platform_input_begin(int keyDown, int keyUp, int buttonDown, int buttonUp, int move, int wheel, int blur,
                          int touchDown, int touchMove, int touchUp, int look, int fields, int maxEvents);
void platform_input_map_key(const char *code, int key);
void platform_input_install(const char *canvasSelector, int escapeKey, int screenshotKey, int firstFKey, int lastFKey);
void platform_input_install_pause(const char *text);
void platform_input_remove();
int platform_input_take_was_paused();
int platform_input_take_events(float *out, int max);  // up to `max` events, kEventFields floats each
void platform_input_pointer_lock(int wanted);
void platform_input_cursor_visible(int visible);
}

namespace {

constexpr int kMaxEvents = 256;  // events kept per frame; more than any hand can make
constexpr int kEventFields = 5;  // type, then up to four numbers

// kLook: a relative mouse movement without a pointer (the touch controls' drag), in game pixels.
enum EventType {
    kKeyDown = 1,
    kKeyUp,
    kButtonDown,
    kButtonUp,
    kMove,
    kWheel,
    kBlur,
    kTouchDown,
    kTouchMove,
    kTouchUp,
    kLook
};

float events[kMaxEvents * kEventFields];

// KeyboardEvent.code (the physical key, as SDL's scancodes on the desktop) to raylib's keys.
struct CodeKey {
    const char *code;
    int key;
};
const CodeKey kCodes[] = {
    {"Space", KEY_SPACE},
    {"Quote", KEY_APOSTROPHE},
    {"Comma", KEY_COMMA},
    {"Minus", KEY_MINUS},
    {"Period", KEY_PERIOD},
    {"Slash", KEY_SLASH},
    {"Semicolon", KEY_SEMICOLON},
    {"Equal", KEY_EQUAL},
    {"BracketLeft", KEY_LEFT_BRACKET},
    {"Backslash", KEY_BACKSLASH},
    {"BracketRight", KEY_RIGHT_BRACKET},
    {"Backquote", KEY_GRAVE},
    {"Enter", KEY_ENTER},
    {"Tab", KEY_TAB},
    {"Backspace", KEY_BACKSPACE},
    {"Insert", KEY_INSERT},
    {"Delete", KEY_DELETE},
    {"ArrowRight", KEY_RIGHT},
    {"ArrowLeft", KEY_LEFT},
    {"ArrowDown", KEY_DOWN},
    {"ArrowUp", KEY_UP},
    {"PageUp", KEY_PAGE_UP},
    {"PageDown", KEY_PAGE_DOWN},
    {"Home", KEY_HOME},
    {"End", KEY_END},
    {"CapsLock", KEY_CAPS_LOCK},
    {"ScrollLock", KEY_SCROLL_LOCK},
    {"NumLock", KEY_NUM_LOCK},
    {"PrintScreen", KEY_PRINT_SCREEN},
    {"Pause", KEY_PAUSE},
    {"Numpad0", KEY_KP_0},
    {"NumpadDecimal", KEY_KP_DECIMAL},
    {"NumpadDivide", KEY_KP_DIVIDE},
    {"NumpadMultiply", KEY_KP_MULTIPLY},
    {"NumpadSubtract", KEY_KP_SUBTRACT},
    {"NumpadAdd", KEY_KP_ADD},
    {"NumpadEnter", KEY_KP_ENTER},
    {"NumpadEqual", KEY_KP_EQUAL},
    {"ShiftLeft", KEY_LEFT_SHIFT},
    {"ControlLeft", KEY_LEFT_CONTROL},
    {"AltLeft", KEY_LEFT_ALT},
    {"MetaLeft", KEY_LEFT_SUPER},
    {"ShiftRight", KEY_RIGHT_SHIFT},
    {"ControlRight", KEY_RIGHT_CONTROL},
    {"AltRight", KEY_RIGHT_ALT},
    {"MetaRight", KEY_RIGHT_SUPER},
    {"ContextMenu", KEY_KB_MENU},
    {"Digit0", KEY_ZERO},
};

void Apply(const float *e) {
    const int type = static_cast<int>(e[0]);
    const int n = static_cast<int>(e[1]);
    switch (type) {
        case kKeyDown: input::KeyDown(n); break;
        case kKeyUp: input::KeyUp(n); break;
        case kButtonDown: input::ButtonChange(n, true); break;
        case kButtonUp: input::ButtonChange(n, false); break;
        case kMove: input::MouseMoved(e[1], e[2], e[3], e[4]); break;
        case kWheel: input::Wheel(e[1]); break;
        case kBlur:
            input::ReleaseAll();
            touch::ReleaseAll();
            break;
        case kTouchDown: touch::Down(n, Vector2{e[2], e[3]}); break;
        case kTouchMove: touch::Move(n, Vector2{e[2], e[3]}); break;
        case kTouchUp: touch::Up(n); break;
        case kLook: {
            // Moves the position by the drag whether the cursor is captured or not: there is no pointer to follow.
            const Vector2 at = GetMousePosition();
            input::MouseMoved(at.x + e[1], at.y + e[2], e[1], e[2]);
            break;
        }
        default: break;
    }
}

constexpr const char *kPausedText = "Paused \u2014 click to resume";

void Centre() { input::PlaceMouse(Vector2{core::ScreenWidth() / 2.0f, core::ScreenHeight() / 2.0f}); }

}  // namespace

namespace web {

void InstallInput() {
    platform_input_begin(kKeyDown, kKeyUp, kButtonDown, kButtonUp, kMove, kWheel, kBlur, kTouchDown, kTouchMove,
                         kTouchUp, kLook, kEventFields, kMaxEvents);
    for (const CodeKey &c : kCodes) platform_input_map_key(c.code, c.key);
    char code[16];
    for (int i = 0; i < 26; i++) {
        snprintf(code, sizeof code, "Key%c", 'A' + i);
        platform_input_map_key(code, KEY_A + i);
    }
    for (int i = 1; i <= 9; i++) {
        snprintf(code, sizeof code, "Digit%d", i);
        platform_input_map_key(code, KEY_ONE + i - 1);
        snprintf(code, sizeof code, "Numpad%d", i);
        platform_input_map_key(code, KEY_KP_1 + i - 1);
    }
    for (int i = 1; i <= 12; i++) {
        snprintf(code, sizeof code, "F%d", i);
        platform_input_map_key(code, KEY_F1 + i - 1);
    }
    platform_input_install(kCanvas, KEY_ESCAPE, kScreenshotKey, KEY_F1, KEY_F12);
    platform_input_install_pause(kPausedText);
}

void RemoveInput() { platform_input_remove(); }

bool TakeWasPaused() { return platform_input_take_was_paused() != 0; }

void PollInput() {
    const int n = platform_input_take_events(events, kMaxEvents);
    for (int i = 0; i < n; i++) Apply(events + i * kEventFields);
}

}  // namespace web

extern "C" {

// A page cannot move the pointer: only the position the game reads changes.
void SetMousePosition(int x, int y) { input::PlaceMouse(Vector2{static_cast<float>(x), static_cast<float>(y)}); }

void ShowCursor(void) {
    if (core::Ready()) platform_input_cursor_visible(1);
    input::SetCursorHidden(false);
}

void HideCursor(void) {
    if (core::Ready()) platform_input_cursor_visible(0);
    input::SetCursorHidden(true);
}

void DisableCursor(void) {
    if (core::Ready()) platform_input_pointer_lock(1);
    input::SetRelative(core::Ready());
    Centre();
    input::SetCursorHidden(true);
}

void EnableCursor(void) {
    if (core::Ready()) {
        platform_input_pointer_lock(0);
        platform_input_cursor_visible(1);
    }
    input::SetRelative(false);
    Centre();
    input::SetCursorHidden(false);
}

}  // extern "C"
