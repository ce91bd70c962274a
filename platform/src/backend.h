// What a back end gives the shared modules: a handful of verbs, each named for what it does. The
// desktop's are in sdl/, the browser's in web/; exactly one folder is built. The frame sequence
// that calls them (InitWindow, EndDrawing, CloseWindow) is written once, in core.cpp:
//
//   InitWindow   Open, (clock starts), batch, font, StartInput
//   EndDrawing   CaptureBeforePresent, Present, (frame time) WaitForFrame, Poll (which pauses while the
//                window is away), CaptureAfterPoll
//   CloseWindow  CaptureClose, StopInput, (font, batch), Close
//
// A device a back end does not have is a file named for it that says so (a gamepad_none.cpp, say).
#pragma once

#include "raylib.h"

namespace backend {

extern const char *const kName;      // for the start-up log: "DESKTOP (SDL)", "WEB (HTML5)"
extern const char *const kRenderer;  // "OpenGL", "WebGL": for the log line when it cannot start
extern const bool kExitKeyQuits;     // whether the exit key makes WindowShouldClose true

// The window and its GL context, made current. Logs one line and returns false when it cannot
// be had; Close then undoes whatever part of it was made.
struct WindowSize {
    int screenWidth, screenHeight;  // in the window system's units
    int renderWidth, renderHeight;  // the drawable, in pixels
};
bool Open(int width, int height, const char *title, unsigned int flags, WindowSize &size);
void Close();

double Clock();  // seconds on a monotonic clock, from any origin (GetTime counts from InitWindow)

void StartInput();  // the window, the renderer and the font are up
void StopInput();

void Present();  // the frame just drawn goes to the screen
// Waits for the next frame to be due: `target` seconds per frame (0: no limit), `elapsed` of it
// spent already. Returns whether it waited (that time then joins the frame time).
bool WaitForFrame(double target, double elapsed);
// Takes the events that came since the last poll and feeds them to input::, gamepad:: and, for
// the window's size and state, core::. Returns whether the window was asked to close (its close
// button, the session ending). raylib pauses a program whose window is away: with `pause` (no
// FLAG_WINDOW_ALWAYS_RUN), while the window is minimized it waits here, taking events, until the
// window is back (a page's animation frames stop on their own while it is hidden). A program that
// was paused calls timing::Resume() before it returns, so the time away is not counted.
bool Poll(bool pause);

// The window's shape. Borderless fullscreen covers the display the window is on at the display's
// own mode (the video mode never changes); leaving it gives the window back its size and place.
// False when the back end cannot (the log line says why).
bool SetBorderless(bool on);
void SetMinSize(int width, int height);

// The capture keys, around the present (sdl/capture_sdl.cpp, web/capture_web.cpp).
void CaptureBeforePresent();
void CaptureAfterPoll();
void CaptureClose();
// TakeScreenshot: keeps the PNG (nullptr: it could not be made) under `fileName` and logs the outcome.
bool KeepScreenshot(const char *fileName, const unsigned char *png, int size);

// Decoders the back end brings. A PNG it does not take returns false, and stb_image decodes it;
// an MP3 it cannot decode returns a wave without data.
bool DecodePng(const unsigned char *bytes, int size, Image &image);
Wave DecodeMp3(const unsigned char *bytes, int size);

}  // namespace backend
