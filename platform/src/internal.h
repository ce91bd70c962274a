// Interfaces between the shared modules of the platform layer (platform/src/*.cpp), beyond what
// the back ends may call too (contract/shared.h, included here with the rest of the contract).
// Never included by users of raylib.h, nor by a back end: its files cannot see this folder.
#pragma once

#include "contract/backend.h"
#include "contract/shared.h"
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
// Uploads one texture whose pixels have not gone up yet (backend::kContextCanBeLost), if any:
// EndDrawing's, once the frame is shown.
void UploadOnePendingTexture();

// Meshes are drawn at once, not through the batch.
void UploadMesh(Mesh *mesh);
void UnloadMesh(Mesh *mesh);
void DrawMesh(const Mesh &mesh, unsigned textureId, Color diffuse, const Matrix &world);

}  // namespace batch

// Frame timing (timing.cpp): update time, draw time, the back end's wait, GetFrameTime.
namespace timing {
void Start();       // InitWindow, once the clock runs: counters and averages to zero
void Stop();        // CloseWindow
void BeginFrame();  // BeginDrawing: the update time ends, the draw time starts
void EndFrame();    // EndDrawing, after the present: draw time, the back end's wait, the next frame
}  // namespace timing

// Keyboard and mouse state and the polling model (input.cpp).
namespace input {
void Reset();          // all state to zero (InitWindow)
void BeginPoll();      // EndDrawing, before the back end's Poll: empty the queues, previous <- current
bool ExitRequested();  // the exit key went down during this poll
}  // namespace input

// Gamepads (gamepad.cpp).
namespace gamepad {
void BeginPoll();  // EndDrawing, before the back end's Poll: previous <- current
}  // namespace gamepad

// The contract's symbols, every one referenced (contract.cpp, which the build makes from
// contract/backend.h): how many.
namespace contract {
int Count();
}  // namespace contract

// Touch points (touch.cpp).
namespace touch {
void Reset();      // no point down (InitWindow)
void BeginPoll();  // EndDrawing, before the back end's Poll: a point lifted in the poll that put it down goes now
}  // namespace touch

// The default font (text.cpp).
namespace text {
bool LoadDefaultFont();
void UnloadDefaultFont();
}  // namespace text

// PNG out (png.cpp).
namespace png {
unsigned char *Encode(const Image &image, int &size);  // nullptr if it cannot be encoded
bool Write(const Image &image, const char *path);      // all or nothing, no log line
}  // namespace png
