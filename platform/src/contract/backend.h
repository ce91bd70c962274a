// The back end's contract: every symbol a back end defines, by device. A back end is one
// folder of src/ (sdl/: SDL2 and OpenGL 3.3 on Linux and Windows, or OpenGL ES 3.0 on Linux where
// 3.3 is missing; web/: emscripten, WebGL 2 and Web Audio; null/: nothing at all, for tests), and
// exactly one is built. What it may call in the shared modules is shared.h; this folder is all of
// the shared side a back end's files can see (their include path holds nothing else). The frame
// sequence that calls these is written once, in core.cpp:
//
//   InitWindow   Open, (clock starts), batch, font, StartInput
//   EndDrawing   CaptureBeforePresent, Present, (frame time) WaitForFrame, (each device's
//                BeginPoll) Poll (which pauses while the window is away), CaptureAfterPoll
//   CloseWindow  CaptureClose, StopInput, (font, batch), Close
//
// A device a back end does not have is still defined, doing what raylib does without it (no sound
// card: a silent game). A piece missing from a back end is a link error that names it: the build
// makes contract.cpp from the declarations below (cmake/Contract.cmake), referencing every one.
#pragma once

#include "raylib.h"

// Besides these, a back end's folder holds gl.h, which batch.cpp includes: the GL functions
// (gl_functions.h lists them) and constants it calls (OpenGL 3.3 core or ES 3.0, WebGL 2, or none),
// and in namespace gl: Current(), the flavour (gl_flavour.h) of the context the back end made, and
// Version(), that context's version.

namespace backend {

extern const char *const kName;      // for the start-up log: "DESKTOP (SDL)", "WEB (HTML5)"
extern const char *const kRenderer;  // "OpenGL", "WebGL": for the log line when it cannot start
extern const bool kExitKeyQuits;     // whether the exit key makes WindowShouldClose true
// Whether the GL context can be lost and given back (a page's WebGL: a phone reclaiming memory, a
// GPU reset). Then gl_objects.cpp keeps a copy of what makes each GL object, for batch::Restore,
// and a texture's pixels go up from that copy later: at the texture's first use, or one texture
// after each frame shown, so that loading pictures does not hold a page's first frame.
extern const bool kContextCanBeLost;

// -- The window, its GL context and the frame ---------------------------------------------------

// The window and its GL context, made current. Logs one line and returns false when it cannot
// be had; Close then undoes whatever part of it was made.
struct WindowSize {
    int screenWidth, screenHeight;  // in the window system's units
    int renderWidth, renderHeight;  // the drawable, in pixels
};
bool Open(int width, int height, const char *title, unsigned int flags, WindowSize &size);
void Close();

double Clock();  // seconds on a monotonic clock, from any origin (GetTime counts from InitWindow)

void Present();  // the frame just drawn goes to the screen
// Waits for the next frame to be due: `target` seconds per frame (0: no limit), `elapsed` of it
// spent already. Returns whether it waited (that time then joins the frame time).
bool WaitForFrame(double target, double elapsed);
// Takes the events that came since the last poll and feeds them to input::, gamepad::, touch::
// and, for the window's size and state, core:: (shared.h); each device's poll has begun already. Returns whether the window was asked to
// close (its close button, the session ending). raylib pauses a program whose window is away:
// with `pause` (no FLAG_WINDOW_ALWAYS_RUN), while the window is minimized it waits here, taking
// events, until the window is back (a page's animation frames stop on their own while it is
// hidden). A program that was paused calls timing::Resume() before it returns, so the time away
// is not counted.
bool Poll(bool pause);

// The window's shape. Borderless fullscreen covers the display the window is on at the display's
// own mode (the video mode never changes); leaving it gives the window back its size and place.
// False when the back end cannot (the log line says why).
bool SetBorderless(bool on);
void SetMinSize(int width, int height);
void SetSize(int width, int height);  // the window's inside, in pixels; the resize arrives through Poll

// -- Monitors, the window's place and the display's scale ---------------------------------------
// In pixels throughout, whatever units the window system counts in (a Wayland output at scale 2
// counts half as many), so that a program sizes its window in the pixels it draws.
struct MonitorArea {
    int x, y;           // its top-left in the desktop's coordinates
    int width, height;  // its current video mode: the whole display
};
int MonitorCount();
int CurrentMonitor();                          // the one that holds the window's centre (else the nearest); 0 when none
bool Monitor(int monitor, MonitorArea &area);  // false, having logged why, for no such monitor
Vector2 WindowPosition();
void SetPosition(int x, int y);  // where the system lets a program place its window
// The display's scaling setting where the window is (1.25 at 125 %, 2 at 200 %), 1 where none is set.
float Scale();

// -- Input ----------------------------------------------------------------------------------------
void StartInput();  // the window, the renderer and the font are up
void StopInput();

// -- Capture keys, around the present -------------------------------------------------------------
void CaptureBeforePresent();
void CaptureAfterPoll();
void CaptureClose();
// TakeScreenshot: keeps the PNG (nullptr: it could not be made) under `fileName` and logs the outcome.
bool KeepScreenshot(const char *fileName, const unsigned char *png, int size);

// -- Decoders -------------------------------------------------------------------------------------
// A PNG it does not take returns false, and stb_image decodes it; an MP3 it cannot decode returns
// a wave without data.
bool DecodePng(const unsigned char *bytes, int size, Image &image);
Wave DecodeMp3(const unsigned char *bytes, int size);

}  // namespace backend

// raylib's own functions that belong to a device, defined by each back end as raylib.h declares them.
extern "C" {
// The window and the frame: a wait that works before InitWindow too.
void WaitTime(double seconds);
// Input: where the pointer is and whether it is captured (input::SetRelative, SetCursorHidden,
// PlaceMouse keep the shared state), and the gamepad mapping database.
void SetMousePosition(int x, int y);
void ShowCursor(void);
void HideCursor(void);
void DisableCursor(void);
void EnableCursor(void);
int SetGamepadMappings(const char *mappings);
// Audio: the device and the sounds. Without a device every call is a quiet no-op, as in raylib.
void InitAudioDevice(void);
bool IsAudioDeviceReady(void);
void CloseAudioDevice(void);
Sound LoadSoundFromWave(Wave wave);
void UnloadSound(Sound sound);
void PlaySound(Sound sound);
void StopSound(Sound sound);
bool IsSoundPlaying(Sound sound);
}  // extern "C"
