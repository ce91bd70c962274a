// Interfaces between the shared modules of the platform layer (platform/src/*.cpp). What each back
// end provides to them is in backend.h. Never included by users of raylib.h.
#pragma once

#include "raylib.h"

#include <cstddef>
#include <cstdint>

// The GL side: one batch of textured quads plus immediate mesh drawing (batch.cpp).
namespace batch {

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

void Begin3D(const Camera3D &camera);  // flush, perspective/orthographic projection, view, depth on
void End3D();                          // flush, 2D projection back, depth off
void Set2D(int width, int height);     // viewport and top-left pixel orthographic projection
// The window's drawable size: the 2D set-up now, unless a render texture is bound, and again after it.
void SetScreenSize(int width, int height);

// Render textures: an RGBA8 colour texture and a 24-bit depth buffer behind one framebuffer.
// False (and all ids 0) when the framebuffer cannot be completed.
bool LoadFramebuffer(int width, int height, unsigned &colour, unsigned &depth, unsigned &framebuffer);
void UnloadFramebuffer(unsigned colour, unsigned depth, unsigned framebuffer);
// Draws into `framebuffer` (0: the window) from now on, with the viewport and 2D projection of its size.
void BindFramebuffer(unsigned framebuffer, int width, int height);
// TextureFilter and TextureWrap values; -1 leaves that one as it is.
void SetTextureSampling(unsigned id, int filter, int wrap);

unsigned LoadTexture(const void *pixels, int width, int height, int format);  // 0 on failure
unsigned LoadTextureMipmaps(const void *pixels, int width, int height, int format, int mipmaps);
void UnloadTexture(unsigned id);

// Meshes are drawn at once, not through the batch.
void UploadMesh(Mesh *mesh);
void UnloadMesh(Mesh *mesh);
void DrawMesh(const Mesh &mesh, unsigned textureId, Color diffuse, const Matrix &world);

// Current framebuffer as top-down RGBA8 with alpha forced to 255; malloc'ed, caller frees.
unsigned char *ReadScreenPixels(int width, int height);

}  // namespace batch

// The window as the frame sequence keeps it (core.cpp).
namespace core {
bool Ready();
int ScreenWidth();
int ScreenHeight();
// From the back end's poll: the window's new size (window units) and drawable (pixels), and
// whether it is minimized.
void Resized(int screenWidth, int screenHeight, int renderWidth, int renderHeight);
void Minimized(bool minimized);
}  // namespace core

// Frame timing (frame_timing.cpp): update time, draw time, the back end's wait, GetFrameTime.
namespace timing {
void Start();       // InitWindow, once the clock runs: counters and averages to zero
void Stop();        // CloseWindow
void BeginFrame();  // BeginDrawing: the update time ends, the draw time starts
void EndFrame();    // EndDrawing, after the present: draw time, the back end's wait, the next frame
double Frame();     // this frame's time so far, in seconds (GetFrameTime)
// The program was paused while its window was away (minimized, a hidden page): the frame lasts
// what its own work took, at least one target frame, and the next one counts from now.
void Resume();
unsigned long long FrameCount();
}  // namespace timing

// Keyboard and mouse state and the polling model (input_state.cpp).
// Each poll in EndDrawing: BeginPoll, then the back end feeds its events through these.
namespace input {
void Reset();           // all state to zero (InitWindow)
void BeginPoll();       // empty the queues, previous <- current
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
}  // namespace input

// Gamepad state (gamepad.cpp): slots, buttons and axes in raylib's numbering. A back end maps its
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
void Reset();                         // no point down (InitWindow)
void BeginPoll();                     // a point lifted in the poll that put it down goes now
void Down(int id, Vector2 position);  // position in the window's picture units (see platform/touch.md)
void Move(int id, Vector2 position);  // an id that is not down is ignored
void Up(int id);
void ReleaseAll();  // focus lost: every point goes
}  // namespace touch

// Making a Wave and a Sound of a wave (wave.cpp), the same on every back end.
namespace wave {
// Our MP3s are bare Layer III streams without a LAME/Info frame, so no decoder can know the
// encoder delay: a single-sample click encoded with `lame -t --cbr -b 256` comes out at frame
// 1105 = LAME's 576-sample encoder delay + the decoder's 529, from mpg123 on the desktop and from
// decodeAudioData in Chromium alike. Dropping that many makes a sound start on its first real sample.
constexpr int kUntaggedMp3DelayFrames = 1105;
bool CanBecomeSound(const Wave &wave, bool deviceReady);  // false: logs raylib's failure lines
float SampleAt(const Wave &wave, size_t index);           // -1..1, whatever the sample size
}  // namespace wave

// The default font (text.cpp).
namespace text {
bool LoadDefaultFont();
void UnloadDefaultFont();
}  // namespace text

// Screenshots (capture.cpp): every one is the frame read and encoded here; the back end keeps it.
namespace capture {
constexpr const char *kScreenshotName = "screenshot%03i.png";  // F12's files, numbered from 000
unsigned char *EncodeScreen(int &size);  // PNG of the current frame (png::Free it); nullptr on failure
}  // namespace capture

// PNG out (png.cpp).
namespace png {
unsigned char *Encode(const Image &image, int &size);  // nullptr if it cannot be encoded
void Free(unsigned char *png);
bool Write(const Image &image, const char *path);                 // all or nothing, no log line
bool Save(const char *path, const unsigned char *png, int size);  // all or nothing, no log line
}  // namespace png
