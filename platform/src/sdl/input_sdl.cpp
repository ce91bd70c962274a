// Desktop keyboard and mouse: SDL events translated to raylib's keys and buttons and fed to the
// shared state (input.cpp); the cursor through SDL. Gamepads: gamepad_sdl.cpp.
#include "shared.h"
#include "sdl.h"

#include <SDL.h>

namespace {

// Works from the scancode, the key's place on the board, so the result doesn't depend on the
// keyboard layout. The runs that both libraries number in the same order are shifted by an offset:
// D is 3 past SDL_SCANCODE_A, giving KEY_A + 3, which is KEY_D. The rest go through the switch.
int KeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return KEY_A + (sc - SDL_SCANCODE_A);
    // Zero is left out of this run and of the keypad's: SDL numbers it after 9, raylib before 1,
    // so the offset would give a wrong key.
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
        // A key with no raylib counterpart, F13 for one, becomes KEY_NULL, and HandleInputEvent
        // passes that on like any other key.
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
        // Not 0, which is the left button; HandleInputEvent drops negative results.
        default: return -1;
    }
}

// Halves are whole numbers, so a width of 801 gives x = 400.
void Centre(int &x, int &y) {
    x = core::ScreenWidth() / 2;
    y = core::ScreenHeight() / 2;
}

}  // namespace

namespace sdl {

// Takes one SDL event and turns it into calls on the shared input state. Whatever isn't a key,
// button, motion or wheel event goes on to the gamepad handler.
void HandleInputEvent(const SDL_Event &e) {
    using namespace input;
    switch (e.type) {
        case SDL_KEYDOWN:
            // A held key sends further SDL_KEYDOWN events with repeat set; only the first one
            // counts as a press.
            if (e.key.repeat == 0) KeyDown(KeyFromScancode(e.key.keysym.scancode));
            break;
        case SDL_KEYUP: KeyUp(KeyFromScancode(e.key.keysym.scancode)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int b = ButtonFromSdl(e.button.button);
            if (b >= 0) ButtonChange(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION: {
            // SDL reports motion in window units, while the shared state is fed pixels. At 1.5
            // pixels a unit, x = 200 becomes 300, and the deltas scale alike.
            const float unit = PixelsPerUnit();
            MouseMoved(unit * static_cast<float>(e.motion.x), unit * static_cast<float>(e.motion.y),
                       unit * static_cast<float>(e.motion.xrel), unit * static_cast<float>(e.motion.yrel));
            break;
        }
        case SDL_MOUSEWHEEL: {
            // A flipped wheel (natural scrolling) reports opposite signs; negating them restores
            // the usual direction.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            const float wx = sign * e.wheel.preciseX, wy = sign * e.wheel.preciseY;
            // One value is passed on: the axis that moved further, with its sign, so wx = -2 and
            // wy = 1 give -2. A tie goes to the vertical axis.
            Wheel((wx < 0 ? -wx : wx) > (wy < 0 ? -wy : wy) ? wx : wy);
            break;
        }
        default: HandleGamepadEvent(e); break;
    }
}

}  // namespace sdl

extern "C" {

void SetMousePosition(int x, int y) {
    input::PlaceMouse(Vector2{static_cast<float>(x), static_cast<float>(y)});
    const float unit = sdl::PixelsPerUnit();
    // The system cursor moves only with a window ready and outside relative mode; the shared
    // position above is set regardless. The warp takes window units, so pixel 300 at 1.5 pixels a
    // unit is 200, with fractions cut off.
    if (core::Ready() && !input::Relative())
        SDL_WarpMouseInWindow(sdl::Window(), static_cast<int>(x / unit), static_cast<int>(y / unit));
}

void ShowCursor(void) {
    // Without a ready window only the shared flag changes.
    if (core::Ready()) SDL_ShowCursor(SDL_ENABLE);
    input::SetCursorHidden(false);
}

void HideCursor(void) {
    if (core::Ready()) SDL_ShowCursor(SDL_DISABLE);
    input::SetCursorHidden(true);
}

void DisableCursor(void) {
    // When already relative, the switch and the flush are skipped, so a repeated call doesn't
    // throw away real motion.
    if (core::Ready() && !input::Relative()) {
        SDL_SetRelativeMouseMode(SDL_TRUE);
        // Motion queued before the switch belongs to the absolute cursor: drop it, so the first delta is 0.
        SDL_PumpEvents();
        // Flushing reaches only events already in SDL's queue, hence the pump before it. Key and
        // button events stay queued.
        SDL_FlushEvent(SDL_MOUSEMOTION);
    }
    // Set before SetMousePosition, which then recentres the shared position without warping the
    // system cursor.
    input::SetRelative(core::Ready());
    int x, y;
    Centre(x, y);
    SetMousePosition(x, y);
    input::SetCursorHidden(true);
}

void EnableCursor(void) {
    // Relative mode ends, in SDL and in the shared state, before SetMousePosition runs; otherwise
    // it would skip the warp and leave the visible cursor away from the centre.
    if (core::Ready() && input::Relative()) SDL_SetRelativeMouseMode(SDL_FALSE);
    input::SetRelative(false);
    int x, y;
    Centre(x, y);
    SetMousePosition(x, y);
    // Leaving relative mode doesn't undo an earlier HideCursor, so the cursor is shown explicitly.
    if (core::Ready()) SDL_ShowCursor(SDL_ENABLE);
    input::SetCursorHidden(false);
}

}  // extern "C"
