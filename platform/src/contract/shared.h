// What a back end may call in the shared modules: the other half of its contract (backend.h is
// what it defines). The shared modules' own interfaces to each other are internal.h, which a back
// end cannot include. Each device's poll is begun by the frame sequence (core.cpp), never by a
// back end: Poll only feeds the events that came.
#pragma once

#include "raylib.h"

#include <cstddef>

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

// Keyboard and mouse (input.cpp). The frame sequence begins each poll (its queues emptied, each
// key's previous state its current one) before the back end's Poll feeds that poll's events.
namespace input {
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
void DisconnectAll();
}  // namespace gamepad

// Touch points (touch.cpp): the fingers on the window in raylib's polling model. A back end with a
// touch surface feeds them; one without feeds nothing, and no point is ever down.
namespace touch {
constexpr int kMaxPoints = 8;         // raylib's MAX_TOUCH_POINTS; a finger beyond them is not listed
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
