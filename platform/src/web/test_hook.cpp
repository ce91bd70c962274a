// The page's test hook, platform.test (js/test_hook.js, the only code that reads or writes it). A
// page opened with ?test creates it before the game starts; without it every function here returns
// at once and nothing is exposed. This side gathers what the frame's code reads (keys down, the
// mouse, pads, touch points) for the page to show the tests.
#include "shared.h"
#include "web.h"

// The page's side (js/test_hook.js); ints and floats are passed as arrays of int32 and float32.
extern "C" {
int platform_hook_open();
void platform_hook_frame_drawn(double frame);
void platform_hook_frame_started(double frame, double frameSeconds, const int *keys, int keyCount, float mouseX,
                                 float mouseY, int borderless);
void platform_hook_pad_seen(double frame, int pad, const char *name, const int *down, int downCount, const float *axes,
                            int axisCount, const int *pressed, int pressedCount);
void platform_hook_touch_seen(double frame, const float *answers, int size);
int platform_hook_grab_wanted();
void platform_hook_grab_frame(const unsigned char *rgba, int width, int height);
}

namespace web {

void FrameDrawn(unsigned long long frame) { platform_hook_frame_drawn(static_cast<double>(frame)); }
void FrameStarted(unsigned long long frame, double frameSeconds) {
    if (!platform_hook_open()) return;
    constexpr int kMostKeys = 16;  // keys reported held at once; more than a hand holds
    int keys[kMostKeys];
    int n = 0;
    for (int k = KEY_SPACE; k <= KEY_KB_MENU && n < kMostKeys; k++)
        if (IsKeyDown(k)) keys[n++] = k;
    const Vector2 mouse = GetMousePosition();
    platform_hook_frame_started(static_cast<double>(frame), frameSeconds, keys, n, mouse.x, mouse.y,
                                IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE) ? 1 : 0);
    for (int pad = 0; pad < gamepad::kMaxPads; pad++) {
        int down[32], pressed[32];
        int downCount = 0, pressedCount = 0;
        float axes[gamepad::kAxisCount];
        for (int b = GAMEPAD_BUTTON_LEFT_FACE_UP; b <= GAMEPAD_BUTTON_RIGHT_THUMB; b++) {
            if (IsGamepadButtonDown(pad, b)) down[downCount++] = b;
            if (IsGamepadButtonPressed(pad, b)) pressed[pressedCount++] = b;
        }
        for (int a = 0; a < gamepad::kAxisCount; a++) axes[a] = GetGamepadAxisMovement(pad, a);
        platform_hook_pad_seen(static_cast<double>(frame), pad, GetGamepadName(pad), down, downCount, axes,
                               gamepad::kAxisCount, pressed, pressedCount);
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
    platform_hook_touch_seen(static_cast<double>(frame), answers, size);
}
bool GrabWanted() { return platform_hook_grab_wanted() != 0; }
void GrabFrame(const unsigned char *rgba, int width, int height) { platform_hook_grab_frame(rgba, width, height); }

}  // namespace web
