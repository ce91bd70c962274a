// What only the browser back end has, shared between its files (platform/src/web/). Never
// included by users of raylib.h.
#pragma once

namespace web {

constexpr const char *kCanvas = "#canvas";  // the page's one canvas is the window

// Input (input_web.cpp): page listeners queue events; PollInput applies them in EndDrawing.
void InstallInput();
void RemoveInput();
void PollInput();
bool TakeWasPaused();  // once after a pause for a lost pointer lock: the frame wait held meanwhile

// Gamepads (gamepad_web.cpp): the page samples the Gamepad API; PollGamepads applies what changed.
void StartGamepads();
void StopGamepads();
void PollGamepads();  // in the same poll as PollInput

// Touch (touch_web.cpp): the touch points, and the on-screen controls a touch device gets, which
// feed a virtual standard pad (sampled with the browser's pads) and the mouse delta.
constexpr int kTouchPadIndex = 100;        // the virtual pad's browser index, outside the Gamepad API's
void InstallTouch(int width, int height);  // after InstallInput; the size InitWindow was given
void RemoveTouch();
void PlaceTouchControls();  // in the poll: the controls follow the canvas's place and size

// The page's test hook (test_hook.cpp): does nothing unless the page was opened with ?test.
void FrameDrawn(unsigned long long frame);                         // before the yield
void FrameStarted(unsigned long long frame, double frameSeconds);  // after the poll
bool GrabWanted();
void GrabFrame(const unsigned char *rgba, int width, int height);

// Saves bytes as a browser download named `fileName`.
void Download(const char *fileName, const unsigned char *bytes, int size);

}  // namespace web
