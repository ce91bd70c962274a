// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void BeginMode3D(Camera3D camera) {  }
void EndMode3D(void) {  }
void BeginBlendMode(int mode) {  }
void EndBlendMode(void) {  }
Model LoadModelFromMesh(Mesh mesh) { return {}; }
void UnloadModel(Model model) {  }
void DrawModel(Model model, Vector3 position, float scale, Color tint) {  }
void DrawBillboard(Camera camera, Texture2D texture, Vector3 position, float size, Color tint) {  }
void DrawBillboardRec(Camera camera, Texture2D texture, Rectangle source, Vector3 position, Vector2 size, Color tint) {  }
void DrawBillboardPro(Camera camera, Texture2D texture, Rectangle source, Vector3 position, Vector3 up, Vector2 size, Vector2 origin, float rotation, Color tint) {  }
void UploadMesh(Mesh *mesh, bool dynamic) {  }
void UnloadMesh(Mesh mesh) {  }
Mesh GenMeshPlane(float width, float length, int resX, int resZ) { return {}; }
}
