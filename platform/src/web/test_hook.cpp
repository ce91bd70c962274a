// The page's test hook. A page opened with ?test creates Module.kize.test before the game starts;
// without it every function here returns at once and nothing is exposed. Tests read from it the
// state the game used (frame number, frame time, keys down, mouse position, pads, touch points, sounds scheduled or
// dropped, pointer lock) and the pixels of a frame the game drew (the next one, or the ones numbered in grabAt), so they
// never guess from the clock.
#include "internal.h"
#include "web.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, JsFrameDrawn, (double frame), {
    const t = Module.kize.test;
    if (!t) return;
    t.drawn = frame;
    t.busyMs = (t.busyMs || 0) + (performance.now() - (t.resumedAt || performance.now()));
});

EM_JS(void, JsFrameStarted, (double frame, double frameSeconds, const int *keys, int keyCount, float mouseX, float mouseY), {
    const t = Module.kize.test;
    if (!t) return;
    t.mouse = [mouseX, mouseY];
    t.keysDown = Array.from(HEAP32.subarray(keys >> 2, (keys >> 2) + keyCount));
    t.frame = frame;
    t.frameTime = frameSeconds;
    (t.frameTimes = t.frameTimes || []).push(frameSeconds);
    if (t.frameTimes.length > 10000) t.frameTimes.shift();
    // From the animation frame to here: ASYNCIFY's rewind into EndDrawing and the input poll.
    const now = performance.now();
    if (t.resumedAt) t.yieldMs = (t.yieldMs || 0) + (now - t.resumedAt);
    t.resumedAt = now;
    t.pointerLocked = !!document.pointerLockElement;
    if (Module.kizeAudio) t.audioState = Module.kizeAudio.ctx.state;
});

// Each pad as the frame's code reads it (null: none), and every press it saw, with its frame.
EM_JS(void, JsPadSeen, (double frame, int pad, const char *name, const int *down, int downCount, const float *axes,
                        int axisCount, const int *pressed, int pressedCount), {
    const t = Module.kize.test;
    const pads = t.pads = t.pads || [null, null, null, null];
    if (!name) {
        pads[pad] = null;
        return;
    }
    pads[pad] = { name: UTF8ToString(name), down: Array.from(HEAP32.subarray(down >> 2, (down >> 2) + downCount)),
                  axes: Array.from(HEAPF32.subarray(axes >> 2, (axes >> 2) + axisCount)) };
    const presses = t.padPresses = t.padPresses || [];
    for (let i = 0; i < pressedCount; i++) presses.push([frame, pad, HEAP32[(pressed >> 2) + i]]);
    if (presses.length > 10000) presses.splice(0, presses.length - 10000);
});

// The touch functions' answers, by frame (the last 600 frames): the count, then id, x, y for each
// point listed, then for the indices without a point (the count, -1 and 8), then GetTouchX and Y.
EM_JS(void, JsTouchSeen, (double frame, const float *answers, int size), {
    const t = Module.kize.test;
    const a = Array.from(HEAPF32.subarray(answers >> 2, (answers >> 2) + size));
    const count = a[0], at = function(i) { return a.slice(1 + 3 * i, 4 + 3 * i); };
    const seen = { frame: frame, count: count, points: [], absent: [], x: a[size - 2], y: a[size - 1] };
    for (let i = 0; i < count; i++) seen.points.push(at(i));
    for (let i = count; i < count + 3; i++) seen.absent.push(at(i));
    t.touch = seen;
    const by = t.touchAt = t.touchAt || {};
    by[frame] = seen;
    delete by[frame - 600];
});

EM_JS(int, JsHookOpen, (), { return Module.kize.test ? 1 : 0; });

// The next frame, or a frame numbered in grabAt (its number or later, once).
EM_JS(int, JsGrabWanted, (), {
    const t = Module.kize.test;
    if (!t) return 0;
    const at = (t.grabAt || []).filter(function(f) { return f <= (t.frame || 0); });
    if (at.length) t.grabAt = t.grabAt.filter(function(f) { return f > (t.frame || 0); });
    return t.grabWanted || at.length ? 1 : 0;
});

// Rows top-down, RGBA, zlib-compressed and base64-encoded: a tenth of the raw size to carry
// through the test driver.
EM_JS(void, JsGrabFrame, (const unsigned char *rgba, int width, int height), {
    const t = Module.kize.test;
    const frame = t.frame || 0;
    const bytes = HEAPU8.slice(rgba, rgba + width * height * 4);
    t.grabWanted = false;
    const packed = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
    new Response(packed).arrayBuffer().then(function(buffer) {
        const z = new Uint8Array(buffer);
        let text = "";
        for (let i = 0; i < z.length; i += 0x8000) text += String.fromCharCode.apply(null, z.subarray(i, i + 0x8000));
        t.grab = { frame: frame, width: width, height: height, zrgba: btoa(text) };
        (t.grabs = t.grabs || {})[frame] = t.grab;
    });
});
// clang-format on

}  // namespace

namespace web {

void FrameDrawn(unsigned long long frame) { JsFrameDrawn(static_cast<double>(frame)); }
void FrameStarted(unsigned long long frame, double frameSeconds) {
    if (!JsHookOpen()) return;
    constexpr int kMostKeys = 16;  // keys reported held at once; more than a hand holds
    int keys[kMostKeys];
    int n = 0;
    for (int k = KEY_SPACE; k <= KEY_KB_MENU && n < kMostKeys; k++)
        if (IsKeyDown(k)) keys[n++] = k;
    const Vector2 mouse = GetMousePosition();
    JsFrameStarted(static_cast<double>(frame), frameSeconds, keys, n, mouse.x, mouse.y);
    for (int pad = 0; pad < gamepad::kMaxPads; pad++) {
        int down[32], pressed[32];
        int downCount = 0, pressedCount = 0;
        float axes[gamepad::kAxisCount];
        for (int b = GAMEPAD_BUTTON_LEFT_FACE_UP; b <= GAMEPAD_BUTTON_RIGHT_THUMB; b++) {
            if (IsGamepadButtonDown(pad, b)) down[downCount++] = b;
            if (IsGamepadButtonPressed(pad, b)) pressed[pressedCount++] = b;
        }
        for (int a = 0; a < gamepad::kAxisCount; a++) axes[a] = GetGamepadAxisMovement(pad, a);
        JsPadSeen(static_cast<double>(frame), pad, GetGamepadName(pad), down, downCount, axes, gamepad::kAxisCount,
                  pressed, pressedCount);
    }
    float answers[1 + 3 * (touch::kMaxPoints + 3) + 2];
    const int count = GetTouchPointCount();
    int size = 0;
    answers[size++] = static_cast<float>(count);
    const int absent[] = {count, -1, touch::kMaxPoints};
    for (int i = 0; i < count + 3; i++) {
        const int index = i < count ? i : absent[i - count];
        const Vector2 at = GetTouchPosition(index);
        answers[size++] = static_cast<float>(GetTouchPointId(index));
        answers[size++] = at.x;
        answers[size++] = at.y;
    }
    answers[size++] = static_cast<float>(GetTouchX());
    answers[size++] = static_cast<float>(GetTouchY());
    JsTouchSeen(static_cast<double>(frame), answers, size);
}
bool GrabWanted() { return JsGrabWanted() != 0; }
void GrabFrame(const unsigned char *rgba, int width, int height) { JsGrabFrame(rgba, width, height); }

}  // namespace web
