// Keyboard and mouse in a page: listeners on the page queue events, EndDrawing applies them all
// at once to the shared state (input.cpp: input::BeginPoll, then each event).
// Browser rules decided here: Escape is the browser's (it frees the pointer) and never reaches
// the game; the pointer is locked for DisableCursor and a click on the canvas locks it again;
// losing focus releases every key, button and touch point (their release would go to another
// window). Touches are queued here too, by touch_web.cpp, so that all input keeps its order.
// A pointer lock the game asked for and the browser ended (Escape, another window or tab) pauses
// the game: the frame wait holds (window_web.cpp) under a "click to resume" layer over the canvas,
// until a click takes the lock again. Touch play has no lock, so nothing pauses it.
#include "internal.h"
#include "web.h"

#include <emscripten.h>

#include <cstdio>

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

// clang-format off
EM_JS(void, JsMapKey, (const char *code, int key), {
    (Module.kizeKeys = Module.kizeKeys || {})[UTF8ToString(code)] = key;
});

// The event codes the listeners queue, so that the numbers are written only in the enum above.
EM_JS(void, JsEventCodes, (int keyDown, int keyUp, int buttonDown, int buttonUp, int move, int wheel, int blur,
                           int touchDown, int touchMove, int touchUp, int look, int fields, int maxEvents), {
    Module.kizeCodes = { keyDown: keyDown, keyUp: keyUp, buttonDown: buttonDown, buttonUp: buttonUp,
                         move: move, wheel: wheel, blur: blur, touchDown: touchDown, touchMove: touchMove,
                         touchUp: touchUp, look: look, fields: fields, maxEvents: maxEvents };
});

// Keys whose browser action we keep: F12 opens the developer tools, the other F-keys reload,
// go full screen and so on. F9, the web build's screenshot key, has no browser action.
EM_JS(void, JsInstall, (const char *canvasSelector, int escapeKey, int screenshotKey, int firstFKey, int lastFKey), {
    const canvas = document.querySelector(UTF8ToString(canvasSelector));
    const queue = Module.kizeEvents = [];
    const keys = Module.kizeKeys;
    const on = Module.kizeListeners = [];
    function listen(target, type, fn, options) {
        target.addEventListener(type, fn, options);
        on.push([target, type, fn, options]);
    }
    const ev = Module.kizeCodes;
    function push(type, a, b, c, d) {
        if (Module.kizePause && Module.kizePause.paused) return;  // a paused game takes nothing in
        if (queue.length < ev.maxEvents * ev.fields) queue.push(type, a || 0, b || 0, c || 0, d || 0);
    }
    Module.kizePush = push;  // for the touch listeners (touch_web.cpp)
    function locked() { return document.pointerLockElement === canvas; }
    Module.kizeWantLock = false;
    Module.kizeLock = function() {
        if (!Module.kizeWantLock || locked()) return;
        try {
            const p = canvas.requestPointerLock();
            if (p && p.catch) p.catch(function() {});
        } catch (e) {}
    };
    listen(window, 'keydown', function(e) {
        const key = keys[e.code] | 0;
        if (!key || key === escapeKey) return;
        const fkey = key >= firstFKey && key <= lastFKey && key !== screenshotKey;
        if (!fkey && !e.ctrlKey && !e.metaKey) e.preventDefault();
        if (!e.repeat) push(ev.keyDown, key);
    });
    listen(window, 'keyup', function(e) {
        const key = keys[e.code] | 0;
        if (key && key !== escapeKey) push(ev.keyUp, key);
    });
    // raylib numbers buttons left 0, right 1, middle 2, side 3, extra 4; the DOM left 0, middle 1, right 2.
    const button = [0, 2, 1, 3, 4];
    listen(canvas, 'mousedown', function(e) {
        canvas.focus && canvas.focus();
        Module.kizeLock();  // a click on the canvas is the gesture a pointer lock needs
        if (e.button < button.length) push(ev.buttonDown, button[e.button]);
        e.preventDefault();
    });
    listen(window, 'mouseup', function(e) { if (e.button < button.length) push(ev.buttonUp, button[e.button]); });
    listen(window, 'mousemove', function(e) {
        const r = canvas.getBoundingClientRect();
        const sx = r.width > 0 ? canvas.width / r.width : 1, sy = r.height > 0 ? canvas.height / r.height : 1;
        // Movement counts towards the view only while the pointer is ours.
        const lock = locked() ? 1 : 0;
        push(ev.move, (e.clientX - r.left) * sx, (e.clientY - r.top) * sy, lock * e.movementX, lock * e.movementY);
    });
    listen(canvas, 'wheel', function(e) {
        const x = -Math.sign(e.deltaX), y = -Math.sign(e.deltaY);
        push(ev.wheel, Math.abs(x) > Math.abs(y) ? x : y);
        e.preventDefault();
    }, { passive: false });
    listen(canvas, 'contextmenu', function(e) { e.preventDefault(); });
    listen(window, 'blur', function() { push(ev.blur); });
    listen(document, 'visibilitychange', function() { if (document.hidden) push(ev.blur); });
});

// The pause: a layer over the canvas that says so and takes the click that resumes, shown from
// the moment the lock is lost; every key and button is let go of (their release is not seen).
EM_JS(void, JsInstallPause, (const char *canvasSelector, const char *text), {
    const canvas = document.querySelector(UTF8ToString(canvasSelector));
    const p = Module.kizePause = { paused: false, wasPaused: false, locked: false, listeners: [] };
    const layer = p.layer = document.createElement('div');
    layer.className = 'kize-pause';
    layer.textContent = UTF8ToString(text);
    layer.style.cssText = 'position:fixed;display:none;z-index:2;align-items:center;justify-content:center;' +
        'background:rgba(0,0,0,0.6);color:#9c9;font:bold 20px monospace;cursor:pointer;user-select:none;';
    (canvas.parentElement || document.body).appendChild(layer);
    function listen(target, type, fn) {
        target.addEventListener(type, fn);
        p.listeners.push([target, type, fn]);
    }
    function place() {
        const r = canvas.getBoundingClientRect();
        Object.assign(layer.style, { left: r.left + 'px', top: r.top + 'px', width: r.width + 'px',
                                     height: r.height + 'px' });
    }
    function pause() {
        Module.kizePush(Module.kizeCodes.blur);
        p.paused = p.wasPaused = true;
        layer.style.display = 'flex';
        place();
    }
    p.resume = function() {
        p.paused = false;
        layer.style.display = 'none';
    };
    listen(document, 'pointerlockchange', function() {
        const locked = document.pointerLockElement === canvas, touch = Module.kizeTouch && Module.kizeTouch.shown;
        if (locked) p.resume();
        else if (p.locked && Module.kizeWantLock && !touch) pause();
        p.locked = locked;
    });
    listen(layer, 'mousedown', function(e) { e.preventDefault(); Module.kizeLock(); });
    listen(layer, 'touchend', function(e) { e.preventDefault(); p.resume(); });  // play goes on by touch
    listen(window, 'resize', function() { if (p.paused) place(); });
    listen(window, 'scroll', function() { if (p.paused) place(); });
});

EM_JS(void, JsRemovePause, (), {
    const p = Module.kizePause;
    if (!p) return;
    p.listeners.forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
    p.layer.remove();
    Module.kizePause = null;
});

EM_JS(int, JsTakeWasPaused, (), {
    const p = Module.kizePause;
    if (!p || !p.wasPaused) return 0;
    p.wasPaused = false;
    return 1;
});

EM_JS(void, JsRemove, (), {
    (Module.kizeListeners || []).forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    Module.kizeListeners = [];
    Module.kizeEvents = [];
    Module.kizePush = null;
    Module.kizeWantLock = false;
    if (document.exitPointerLock) document.exitPointerLock();
});

// Copies up to `max` queued events into `out` (kEventFields floats each) and empties the queue.
// The test hook may hold the queue, so that the events a test sends land in one poll.
EM_JS(int, JsTakeEvents, (float *out, int max), {
    if (Module.kize.test && Module.kize.test.holdInput) return 0;
    const q = Module.kizeEvents || [];
    const fields = Module.kizeCodes.fields;
    const n = Math.min(q.length / fields, max);
    HEAPF32.set(q.slice(0, n * fields), out >> 2);
    q.length = 0;
    return n;
});

EM_JS(void, JsPointerLock, (int wanted), {
    Module.kizeWantLock = !!wanted;
    if (wanted) Module.kizeLock();
    else if (document.exitPointerLock) document.exitPointerLock();
});

EM_JS(void, JsCursorVisible, (const char *canvasSelector, int visible), {
    document.querySelector(UTF8ToString(canvasSelector)).style.cursor = visible ? "" : "none";
});
// clang-format on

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
    for (const CodeKey &c : kCodes) JsMapKey(c.code, c.key);
    char code[16];
    for (int i = 0; i < 26; i++) {
        snprintf(code, sizeof code, "Key%c", 'A' + i);
        JsMapKey(code, KEY_A + i);
    }
    for (int i = 1; i <= 9; i++) {
        snprintf(code, sizeof code, "Digit%d", i);
        JsMapKey(code, KEY_ONE + i - 1);
        snprintf(code, sizeof code, "Numpad%d", i);
        JsMapKey(code, KEY_KP_1 + i - 1);
    }
    for (int i = 1; i <= 12; i++) {
        snprintf(code, sizeof code, "F%d", i);
        JsMapKey(code, KEY_F1 + i - 1);
    }
    JsEventCodes(kKeyDown, kKeyUp, kButtonDown, kButtonUp, kMove, kWheel, kBlur, kTouchDown, kTouchMove, kTouchUp,
                 kLook, kEventFields, kMaxEvents);
    JsInstall(kCanvas, KEY_ESCAPE, KEY_F9, KEY_F1, KEY_F12);
    JsInstallPause(kCanvas, kPausedText);
}

void RemoveInput() {
    JsRemovePause();
    JsRemove();
}

bool TakeWasPaused() { return JsTakeWasPaused() != 0; }

void PollInput() {
    input::BeginPoll();
    touch::BeginPoll();
    const int n = JsTakeEvents(events, kMaxEvents);
    for (int i = 0; i < n; i++) Apply(events + i * kEventFields);
}

}  // namespace web

extern "C" {

// A page cannot move the pointer: only the position the game reads changes.
void SetMousePosition(int x, int y) { input::PlaceMouse(Vector2{static_cast<float>(x), static_cast<float>(y)}); }

void ShowCursor(void) {
    if (core::Ready()) JsCursorVisible(web::kCanvas, 1);
    input::SetCursorHidden(false);
}

void HideCursor(void) {
    if (core::Ready()) JsCursorVisible(web::kCanvas, 0);
    input::SetCursorHidden(true);
}

void DisableCursor(void) {
    if (core::Ready()) JsPointerLock(1);
    input::SetRelative(core::Ready());
    Centre();
    input::SetCursorHidden(true);
}

void EnableCursor(void) {
    if (core::Ready()) {
        JsPointerLock(0);
        JsCursorVisible(web::kCanvas, 1);
    }
    input::SetRelative(false);
    Centre();
    input::SetCursorHidden(false);
}

}  // extern "C"
