// Interfaces between the modules of the platform layer. Never included by users of raylib.h.
#pragma once

#include "raylib.h"

#include <cstddef>
#include <cstdint>

// The GL side: one batch of textured quads plus immediate mesh drawing (gl_batch.cpp).
namespace rl {

struct Vertex {
    float x, y, z;
    float u, v;
    unsigned char r, g, b, a;
};

bool Init(int width, int height);  // after the context is current; false if GL 3.3 is missing
void Close();
bool Ready();

unsigned DefaultTextureId();  // 1×1 opaque white, also used for shapes
Shader DefaultShader();       // id and location array, for the default material

// Queues one quad, vertices in emission order, drawn as triangles (0,1,2) and (0,2,3).
// Consecutive quads with the same texture share one draw call. Quads with DefaultTextureId() are
// drawn white and join the current run whatever its texture (shapes between glyphs stay one call).
void PushQuad(unsigned textureId, const Vertex quad[4]);
void Flush();              // submits the queued quads
int DrawCallsThisFrame();  // draw calls submitted since the last BeginFrame
void BeginFrame();         // resets the per-frame counters; called by BeginDrawing

void Clear(Color color);
void SetBlendMode(int mode);  // flushes when the mode changes
int BlendMode();

void Begin3D(const Camera3D &camera);  // flush, perspective/orthographic projection, view, depth on
void End3D();                          // flush, 2D projection back, depth off
void Set2D(int width, int height);     // viewport and top-left pixel orthographic projection

unsigned LoadTexture(const void *pixels, int width, int height, int format);  // 0 on failure
unsigned LoadTextureMipmaps(const void *pixels, int width, int height, int format, int mipmaps);
void UnloadTexture(unsigned id);

// Meshes are drawn at once, not through the batch.
void UploadMesh(Mesh *mesh);
void UnloadMesh(Mesh *mesh);
void DrawMesh(const Mesh &mesh, unsigned textureId, Color diffuse, const Matrix &world);

// Current framebuffer as top-down RGBA8 with alpha forced to 255; malloc'ed, caller frees.
unsigned char *ReadScreenPixels(int width, int height);

}  // namespace rl

// Window state shared with the other modules (core.cpp).
namespace core {
bool Ready();
int ScreenWidth();
int ScreenHeight();
void *Window();  // the SDL_Window, or nullptr
}  // namespace core

// Frame timing (frame_timing.cpp), shared by the back ends; the clock is their GetTime.
// EndDrawing: EndDraw, then the back end's wait (Limit, or its own wait and AddWait), NextFrame.
namespace timing {
void Start();      // InitWindow, once the clock runs: counters and averages to zero
void Stop();       // CloseWindow
double EndDraw();  // end of the draw: returns the draw time, frame = update + draw
void AddWait();    // the time since EndDraw joins the frame time
void Limit();      // waits (WaitTime) until the target frame time, then AddWait
double Target();   // seconds per frame, 0 without a limit
double Frame();    // this frame's time so far, in seconds (GetFrameTime)
unsigned long long FrameCount();
void NextFrame();
}  // namespace timing

// Keyboard and mouse state and the polling model (input_state.cpp), shared by the back ends.
// Each poll in EndDrawing: BeginPoll, then the back end feeds its events through these.
namespace input {
void Reset();           // all state to zero (InitWindow)
void BeginPoll();       // empty the queues, previous ← current
void KeyDown(int key);  // raylib key; an invalid one is ignored
void KeyUp(int key);
void ButtonChange(int button, bool down);               // raylib mouse button; an invalid one is ignored
void MouseMoved(float x, float y, float dx, float dy);  // x, y while free; dx, dy while captured
void Wheel(float move);                                 // this poll's wheel move
void ReleaseAll();                                      // focus lost: every key and button goes up
bool ExitRequested();                                   // the exit key went down during this poll
bool Relative();                                        // the pointer is captured (DisableCursor)
void SetRelative(bool relative);
void SetCursorHidden(bool hidden);
void PlaceMouse(Vector2 position);  // position and previous position: no delta

// Desktop only (input.cpp): one SDL_Event, translated and fed to the above.
void HandleEvent(const void *sdlEvent);
}  // namespace input

// Gamepads (gamepad.cpp): opened with the window; input.cpp hands them each poll and event.
namespace gamepad {
void Open();                             // InitWindow: pads are taken from the first poll on
void Close();                            // CloseWindow
void BeginPoll();                        // previous ← current
void HandleEvent(const void *sdlEvent);  // controller events; others are ignored
}  // namespace gamepad

// The audio device (audio.cpp).
namespace mixer {
void StopDevice();  // closes the device and ends its thread; sounds stay loaded but silent
}  // namespace mixer

// Making a Sound of a wave (sound_check.cpp), shared by the back ends' LoadSoundFromWave.
namespace sound {
bool CanConvert(const Wave &wave, bool deviceReady);  // false: logs raylib's failure lines
}  // namespace sound

// Losing the X display (display_lost.cpp): Xlib's fatal handlers replaced by ones that stop
// the audio first and end the process with one stderr line and status 1.
namespace display {
void InstallLostHandlers();  // after SDL's video subsystem is up
}  // namespace display

// The default font (text.cpp).
namespace text {
bool LoadDefaultFont();
void UnloadDefaultFont();
}  // namespace text

// Screenshot and GIF hot keys (capture.cpp, web/capture_web.cpp), called from EndDrawing.
namespace capture {
void BeforeSwap();  // GIF frame capture and the recording indicator
void AfterPoll();   // F12 / Ctrl+F12, on the input just polled
void Close();       // CloseWindow: a running recording is saved

// PNG out (png_export.cpp), shared by the back ends' screenshots and ExportImage.
unsigned char *EncodePng(const Image &image, int &size);  // nullptr if it cannot be encoded
void FreePng(unsigned char *png);
bool WritePng(const Image &image, const char *path);  // all or nothing, no log line
}  // namespace capture
