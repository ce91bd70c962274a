// What only the browser back end has, shared between its files (platform/src/web/). Never
// included by users of raylib.h.
#pragma once

#include "raylib.h"

namespace web {

constexpr const char *kCanvas = "#canvas";  // the page's one canvas is the window

// Input (input_web.cpp, js/input.js): page listeners queue events; PollInput applies them in EndDrawing.
void InstallInput();
void RemoveInput();
void PollInput();
bool TakeWasPaused();  // once after a pause for a lost pointer lock: the frame wait held meanwhile

// Gamepads (gamepad_web.cpp, js/gamepads.js): the page samples the Gamepad API; PollGamepads applies what changed.
void StartGamepads();
void StopGamepads();
void PollGamepads();  // in the same poll as PollInput

// The Gamepad API's standard layout (https://w3c.github.io/gamepad/#remapping): its buttons, in its
// order. The browser's pads and the touch's virtual pad have these.
enum StandardButton {
    kSouth,
    kEast,
    kWest,
    kNorth,
    kLeftShoulder,
    kRightShoulder,
    kLeftTrigger,
    kRightTrigger,
    kBack,
    kStart,
    kLeftStick,
    kRightStick,
    kDpadUp,
    kDpadDown,
    kDpadLeft,
    kDpadRight,
    kGuide,
    kStandardButtons  // how many
};

// Touch (touch_web.cpp, js/touch.js): the touch points, and for a page that draws its own touch
// controls, a virtual standard pad (sampled with the browser's pads) and a look movement (the
// mouse delta).
constexpr int kTouchPadIndex = 100;        // the virtual pad's browser index, outside the Gamepad API's
void InstallTouch(int width, int height);  // after InstallInput; the size InitWindow was given
void RemoveTouch();

// The page's test hook (test_hook.cpp, js/test_hook.js): does nothing unless the page was opened with ?test.
void FrameDrawn(unsigned long long frame);                         // before the yield
void FrameStarted(unsigned long long frame, double frameSeconds);  // after the poll
bool GrabWanted();
void GrabFrame(const unsigned char *rgba, int width, int height);

// The screenshot key (capture_web.cpp), which the page's key listeners leave to the program
// (js/input.js): not the desktop's F12, which opens the browser's developer tools.
constexpr int kScreenshotKey = KEY_F9;

// Saves PNG bytes as a browser download named `fileName` (js/capture.js).
void Download(const char *fileName, const unsigned char *bytes, int size);

}  // namespace web
