// What only the browser back end has, shared between its files (platform/src/web/). Never
// included by users of raylib.h.
#pragma once

namespace web {

constexpr const char *kCanvas = "#canvas";  // the page's one canvas is the window

// Input (input_web.cpp): page listeners queue events; PollInput applies them in EndDrawing.
void InstallInput();
void RemoveInput();
void PollInput();

// Gamepads (gamepad_web.cpp): the page samples the Gamepad API; PollGamepads applies what changed.
void StartGamepads();
void StopGamepads();
void PollGamepads();  // in the same poll as PollInput

// The page's test hook (test_hook.cpp): does nothing unless the page was opened with ?test.
void FrameDrawn(unsigned long long frame);                         // before the yield
void FrameStarted(unsigned long long frame, double frameSeconds);  // after the poll
bool GrabWanted();
void GrabFrame(const unsigned char *rgba, int width, int height);

// Saves bytes as a browser download named `fileName`.
void Download(const char *fileName, const unsigned char *bytes, int size);

}  // namespace web
