// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

namespace rl {
// Init and Ready both answer false, so a caller that tests either one takes its path for no
// renderer.
bool Init(int, int) { return false; }
void Close() {}
bool Ready() { return false; }
unsigned DefaultTextureId() { return 0; }
void PushQuad(unsigned, const Vertex[4]) {}
void Flush() {}
int DrawCallsThisFrame() { return 0; }
void BeginFrame() {}
void Clear(Color) {}
void SetBlendMode(int) {}
int BlendMode() { return 0; }
void Begin3D(const Camera3D &) {}
void End3D() {}
void Set2D(int, int) {}
// Answers 0, the name GL never gives to a texture it generates, so the id reads as no texture.
unsigned LoadTexture(const void *, int, int, int) { return 0; }
void UnloadTexture(unsigned) {}
void UploadMesh(Mesh *) {}
void UnloadMesh(Mesh *) {}
void DrawMesh(const Mesh &, unsigned, Color, const Matrix &) {}
unsigned char *ReadScreenPixels(int, int) { return nullptr; }
}
