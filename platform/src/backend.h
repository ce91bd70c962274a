// The back end's whole contract. A back end is one folder of src/ (sdl/: SDL2 and OpenGL 3.3 on
// Linux and Windows, or OpenGL ES 3.0 on Linux where 3.3 is missing; web/: emscripten, WebGL 2 and
// Web Audio; null/: nothing at all, for tests), and exactly one is built. Part 1 is every symbol a back end defines, by device; part 2 is what
// it may call in the shared modules. The frame sequence that calls part 1 is written once, in
// core.cpp:
//
//   InitWindow   Open, (clock starts), batch, font, StartInput
//   EndDrawing   CaptureBeforePresent, Present, (frame time) WaitForFrame, Poll (which pauses while the
//                window is away), CaptureAfterPoll
//   CloseWindow  CaptureClose, StopInput, (font, batch), Close
//
// A device a back end does not have is still defined, doing what raylib does without it (no sound
// card: a silent game). A piece missing from a back end is a link error that names it.
#pragma once

#include "raylib.h"

#include <cstddef>

// ==== Part 1: what a back end defines ==========================================================
//
// Besides these, a back end's folder holds gl.h, which batch.cpp includes: the GL functions and
// constants it calls (OpenGL 3.3 core or ES 3.0, WebGL 2, or none), and in namespace gl: Current(),
// the flavour (gl_flavour.h) of the context the back end made, and Version(), that context's version.

namespace backend {

extern const char *const kName;      // for the start-up log: "DESKTOP (SDL)", "WEB (HTML5)"
extern const char *const kRenderer;  // "OpenGL", "WebGL": for the log line when it cannot start
extern const bool kExitKeyQuits;     // whether the exit key makes WindowShouldClose true
// Whether the GL context can be lost and given back (a page's WebGL: a phone reclaiming memory, a
// GPU reset). Then batch.cpp keeps a copy of what makes each GL object, for batch::Restore, and a
// texture's pixels go up from that copy late: at the texture's first use, or one texture after
// each frame shown, so that loading pictures does not hold a page's first frame.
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
// and, for the window's size and state, core:: (part 2). Returns whether the window was asked to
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

// ==== Part 2: what a back end may call ===========================================================

// The window as the frame sequence keeps it (core.cpp).
namespace core {
bool Ready();
int ScreenWidth();
int ScreenHeight();
// From the back end's poll: the window's new size (window units) and drawable (pixels), and
// whether it is minimized.
void Resized(int screenWidth, int screenHeight, int renderWidth, int renderHeight);
void Minimized(bool minimized);
// The window left or entered borderless fullscreen by itself (a browser's own Escape, the page's
// button), so that IsWindowState and the next toggle follow what is on screen.
void Borderless(bool on);
}  // namespace core

// Frame timing (timing.cpp).
namespace timing {
double Frame();  // this frame's time so far, in seconds (GetFrameTime)
// The program was paused while its window was away (minimized, a hidden page): the frame lasts
// what its own work took, at least one target frame, and the next one counts from now.
void Resume();
unsigned long long FrameCount();
}  // namespace timing

// Keyboard and mouse (input.cpp). Each poll: BeginPoll, then the back end's events.
namespace input {
void BeginPoll();       // empty the queues, previous <- current
void KeyDown(int key);  // raylib key; an invalid one is ignored
void KeyUp(int key);
void ButtonChange(int button, bool down);               // raylib mouse button; an invalid one is ignored
void MouseMoved(float x, float y, float dx, float dy);  // x, y while free; dx, dy while captured
void Wheel(float move);                                 // this poll's wheel move
void ReleaseAll();                                      // focus lost: every key and button goes up
bool Relative();                                        // the pointer is captured (DisableCursor)
void SetRelative(bool relative);
void SetCursorHidden(bool hidden);
void PlaceMouse(Vector2 position);  // position and previous position: no delta
}  // namespace input

// Gamepads (gamepad.cpp): slots, buttons and axes in raylib's numbering. A back end maps its
// device's buttons and axes to raylib's and feeds them here; the rest is the same everywhere.
namespace gamepad {
constexpr int kMaxPads = 4;
constexpr int kAxisCount = 6;   // left x/y, right x/y, left and right trigger
int Connect(const char *name);  // takes the lowest free slot (-1: none free) and logs it
void Disconnect(int pad);       // every button it held goes up with it
void Button(int pad, int button, bool down);
void Axis(int pad, int axis, float value);  // raylib's range: sticks -1..1, triggers -1 (released)..1
void BeginPoll();                           // previous <- current
void DisconnectAll();
}  // namespace gamepad

// Touch points (touch.cpp): the fingers on the window in raylib's polling model. A back end with a
// touch surface feeds them; one without feeds nothing, and no point is ever down.
namespace touch {
constexpr int kMaxPoints = 8;         // raylib's MAX_TOUCH_POINTS; a finger beyond them is not listed
void BeginPoll();                     // a point lifted in the poll that put it down goes now
void Down(int id, Vector2 position);  // position in the window's picture units (see platform/touch.md)
void Move(int id, Vector2 position);  // an id that is not down is ignored
void Up(int id);
void ReleaseAll();  // focus lost: every point goes
}  // namespace touch

// The GL side (batch.cpp), for the capture keys and a context given back.
namespace batch {
void Flush();  // submits the queued quads
// Current framebuffer as top-down RGBA8 with alpha forced to 255; malloc'ed, caller frees.
unsigned char *ReadScreenPixels(int width, int height);
// The back end lost its context and has it again (kContextCanBeLost), and every id the program
// holds names a new, empty object of its kind: makes each object again as it was made (a render
// texture's pixels come back blank) and sets the GL state up again, between frames. False (and a
// log line) if some could not be made.
bool Restore();
}  // namespace batch

// Screenshots (capture.cpp): every one is the frame read and encoded here; the back end keeps it.
namespace capture {
constexpr const char *kScreenshotName = "screenshot%03i.png";  // F12's files, numbered from 000
unsigned char *EncodeScreen(int &size);  // PNG of the current frame (png::Free it); nullptr on failure
}  // namespace capture

// PNG out (png.cpp).
namespace png {
void Free(unsigned char *png);
bool Save(const char *path, const unsigned char *png, int size);  // all or nothing, no log line
}  // namespace png

// Waves and sounds (wave.cpp), the same on every back end.
namespace wave {
// Our MP3s are bare Layer III streams without a LAME/Info frame, so no decoder can know the
// encoder delay: a single-sample click encoded with `lame -t --cbr -b 256` comes out at frame
// 1105 = LAME's 576-sample encoder delay + the decoder's 529, from mpg123 on the desktop and from
// decodeAudioData in Chromium alike. Dropping that many makes a sound start on its first real sample.
constexpr int kUntaggedMp3DelayFrames = 1105;
bool CanBecomeSound(const Wave &wave, bool deviceReady);  // false: logs raylib's failure lines
float SampleAt(const Wave &wave, std::size_t index);      // -1..1, whatever the sample size
}  // namespace wave
