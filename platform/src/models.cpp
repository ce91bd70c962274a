// 3D mode, blend modes, meshes, models and billboards, as raylib 5.0 does them.
// Models are drawn at once; billboards go through the batch and are rasterised at the next
// submit point (EndMode3D), after every model of the block.
#include "internal.h"
#include "raymath.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {
constexpr int kMaterialMaps = 12;
}

extern "C" {

void BeginMode3D(Camera3D camera) { batch::Begin3D(camera); }

void EndMode3D(void) { batch::End3D(); }

// BLEND_ALPHA is current by default, so BeginBlendMode(BLEND_ALPHA) submits nothing.
void BeginBlendMode(int mode) { batch::SetBlendMode(mode); }

void EndBlendMode(void) { batch::SetBlendMode(BLEND_ALPHA); }

void UploadMesh(Mesh *mesh, bool dynamic) {
    (void)dynamic;  // buffers are static: nothing in this layer updates a mesh
    if (!mesh) return;
    if (mesh->vaoId > 0) {
        TraceLog(LOG_WARNING, "VAO: [ID %u] Trying to re-load an already loaded mesh", mesh->vaoId);
        return;
    }
    batch::UploadMesh(mesh);
}

// Frees the GPU buffers and every CPU array of the mesh.
void UnloadMesh(Mesh mesh) {
    batch::UnloadMesh(&mesh);
    std::free(mesh.vboId);
    std::free(mesh.vertices);
    std::free(mesh.texcoords);
    std::free(mesh.texcoords2);
    std::free(mesh.normals);
    std::free(mesh.tangents);
    std::free(mesh.colors);
    std::free(mesh.indices);
    std::free(mesh.animVertices);
    std::free(mesh.animNormals);
    std::free(mesh.boneIds);
    std::free(mesh.boneWeights);
}

// A flat (resX+1)×(resZ+1) grid at y = 0 centred on the origin, z growing with the row, faces
// CCW seen from +Y. Resolutions below 1 are taken as 1 (raylib divides by zero there).
Mesh GenMeshPlane(float width, float length, int resX, int resZ) {
    if (resX < 1) resX = 1;
    if (resZ < 1) resZ = 1;
    const int X = resX + 1, Z = resZ + 1;
    Mesh mesh{};
    mesh.vertexCount = X * Z;
    mesh.triangleCount = 2 * resX * resZ;
    mesh.vertices = static_cast<float *>(std::malloc(sizeof(float) * 3 * mesh.vertexCount));
    mesh.texcoords = static_cast<float *>(std::malloc(sizeof(float) * 2 * mesh.vertexCount));
    mesh.normals = static_cast<float *>(std::malloc(sizeof(float) * 3 * mesh.vertexCount));
    mesh.indices = static_cast<unsigned short *>(std::malloc(sizeof(unsigned short) * 3 * mesh.triangleCount));
    if (!mesh.vertices || !mesh.texcoords || !mesh.normals || !mesh.indices) {
        UnloadMesh(mesh);
        return Mesh{};
    }
    for (int z = 0; z < Z; z++)
        for (int x = 0; x < X; x++) {
            int k = x + z * X;
            float u = (float)x / (float)resX, v = (float)z / (float)resZ;
            mesh.vertices[3 * k + 0] = (u - 0.5f) * width;
            mesh.vertices[3 * k + 1] = 0.0f;
            mesh.vertices[3 * k + 2] = (v - 0.5f) * length;
            mesh.normals[3 * k + 0] = 0.0f;
            mesh.normals[3 * k + 1] = 1.0f;
            mesh.normals[3 * k + 2] = 0.0f;
            mesh.texcoords[2 * k + 0] = u;
            mesh.texcoords[2 * k + 1] = v;
        }
    unsigned short *idx = mesh.indices;
    for (int f = 0; f < resX * resZ; f++) {
        int i = f + f / resX;
        const int tri[6] = {i + X, i + 1, i, i + X, i + X + 1, i + 1};
        for (int t : tri) *idx++ = (unsigned short)t;
    }
    UploadMesh(&mesh, false);
    return mesh;
}

// The model takes a shallow copy of the mesh and one default material: 12 maps, the diffuse
// map holding the 1×1 white default texture, diffuse and specular colours WHITE.
Model LoadModelFromMesh(Mesh mesh) {
    Model model{};
    model.transform = MatrixIdentity();
    model.meshCount = 1;
    model.meshes = static_cast<Mesh *>(std::calloc(1, sizeof(Mesh)));
    model.materialCount = 1;
    model.materials = static_cast<Material *>(std::calloc(1, sizeof(Material)));
    model.meshMaterial = static_cast<int *>(std::calloc(1, sizeof(int)));
    MaterialMap *maps = static_cast<MaterialMap *>(std::calloc(kMaterialMaps, sizeof(MaterialMap)));
    if (!model.meshes || !model.materials || !model.meshMaterial || !maps) {
        std::free(model.meshes);
        std::free(model.materials);
        std::free(model.meshMaterial);
        std::free(maps);
        return Model{};
    }
    model.meshes[0] = mesh;
    maps[MATERIAL_MAP_DIFFUSE].texture =
        Texture2D{batch::DefaultTextureId(), 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    maps[MATERIAL_MAP_DIFFUSE].color = WHITE;
    maps[MATERIAL_MAP_SPECULAR].color = WHITE;
    model.materials[0].shader = batch::DefaultShader();
    model.materials[0].maps = maps;
    return model;
}

// Meshes (GPU and CPU) and each material's maps array are freed; shaders and the textures the
// maps refer to are not, so a texture shared with a material is unloaded by its owner.
void UnloadModel(Model model) {
    for (int i = 0; i < model.meshCount && model.meshes; i++) UnloadMesh(model.meshes[i]);
    for (int i = 0; i < model.materialCount && model.materials; i++) std::free(model.materials[i].maps);
    std::free(model.meshes);
    std::free(model.materials);
    std::free(model.meshMaterial);
    std::free(model.bones);
    std::free(model.bindPose);
    TraceLog(LOG_INFO, "MODEL: Unloaded model (and meshes) from RAM and VRAM");
}

// World matrix T·R·S·transform (no rotation); colour = diffuse texel × (diffuse ∘ tint), no lighting.
void DrawModel(Model model, Vector3 position, float scale, Color tint) {
    if (!batch::Ready() || !model.meshes || !model.materials) return;
    Matrix translateScale =
        MatrixMultiply(MatrixScale(scale, scale, scale), MatrixTranslate(position.x, position.y, position.z));
    Matrix world = MatrixMultiply(model.transform, translateScale);
    for (int i = 0; i < model.meshCount; i++) {
        int m = model.meshMaterial ? model.meshMaterial[i] : 0;
        if (m < 0 || m >= model.materialCount || !model.materials[m].maps) continue;
        const MaterialMap &diffuse = model.materials[m].maps[MATERIAL_MAP_DIFFUSE];
        auto mix = [](unsigned char d, unsigned char t) {
            return (unsigned char)(((float)d / 255.0f) * ((float)t / 255.0f) * 255.0f);
        };
        Color c{mix(diffuse.color.r, tint.r), mix(diffuse.color.g, tint.g), mix(diffuse.color.b, tint.b),
                mix(diffuse.color.a, tint.a)};
        batch::DrawMesh(model.meshes[i], diffuse.texture.id, c, world);
    }
}

void DrawBillboard(Camera camera, Texture2D texture, Vector3 position, float size, Color tint) {
    Rectangle source{0.0f, 0.0f, (float)texture.width, (float)texture.height};
    DrawBillboardRec(camera, texture, source, position, Vector2{size, size}, tint);
}

void DrawBillboardRec(Camera camera, Texture2D texture, Rectangle source, Vector3 position, Vector2 size, Color tint) {
    DrawBillboardPro(camera, texture, source, position, Vector3{0.0f, 1.0f, 0.0f}, size, Vector2{0.0f, 0.0f}, 0.0f,
                     tint);
}

// A quad centred on position, spanned by the camera's horizontal right vector and `up`, height
// size.y and width size.x scaled by the source's aspect. Emitted TL, BL, BR, TR (CCW seen from
// the camera), or reversed when the size flips the winding.
void DrawBillboardPro(Camera camera, Texture2D texture, Rectangle source, Vector3 position, Vector3 up, Vector2 size,
                      Vector2 origin, float rotation, Color tint) {
    if (!batch::Ready() || texture.id == 0) return;
    const float W = size.x * std::fabs(source.width / source.height), H = size.y;
    Matrix view = MatrixLookAt(camera.position, camera.target, camera.up);
    Vector3 right{view.m0, view.m4, view.m8};

    // Corners as (right, up) coordinates around the centre.
    Vector2 tl{-W / 2, H / 2}, tr{W / 2, H / 2}, br{W / 2, -H / 2}, bl{-W / 2, -H / 2};
    if (rotation != 0.0f) {
        float s = std::sin(rotation * DEG2RAD), c = std::cos(rotation * DEG2RAD);
        Vector2 pivot{W * origin.x / 2, H * origin.y / 2};
        for (Vector2 *p : {&tl, &tr, &br, &bl}) {
            float x = p->x - pivot.x, y = p->y - pivot.y;
            *p = Vector2{x * c - y * s + pivot.x, x * s + y * c + pivot.y};
        }
    }
    auto world = [&](Vector2 p) {
        return Vector3Add(position, Vector3Add(Vector3Scale(right, p.x), Vector3Scale(up, p.y)));
    };
    const float tw = (float)texture.width, th = (float)texture.height;
    const float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
    const float v0 = source.y / th, v1 = (source.y + source.height) / th;
    struct Corner {
        Vector3 p;
        float u, v;
    };
    Corner corners[4] = {{world(tl), u0, v0}, {world(bl), u0, v1}, {world(br), u1, v1}, {world(tr), u1, v0}};
    batch::Vertex q[4];
    const bool reversed = W * H < 0.0f;
    for (int i = 0; i < 4; i++) {
        const Corner &k = corners[reversed ? 3 - i : i];
        q[i] = batch::Vertex{k.p.x, k.p.y, k.p.z, k.u, k.v, tint.r, tint.g, tint.b, tint.a};
    }
    batch::PushQuad(texture.id, q);
}

}  // extern "C"
