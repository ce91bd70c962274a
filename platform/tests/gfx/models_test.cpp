// Meshes, models and billboards seen through the game's camera.
#include "frame.h"
#include "raymath.h"

namespace {

constexpr Color BG{10, 20, 30, 255};
constexpr Color STONE{90, 91, 93, 255};
constexpr Color R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, Y{255, 255, 0, 255}, CLEAR{0, 0, 0, 0};

// The player's eye: 2 units up, looking down -Z, as the game starts.
Camera GameCamera() {
    Camera c{};
    c.position = Vector3{0, 2, 0};
    c.target = Vector3{0, 2, -1};
    c.up = Vector3{0, 1, 0};
    c.fovy = 60;
    c.projection = CAMERA_PERSPECTIVE;
    return c;
}

struct Span {
    int first = -1, last = -1, count = 0;
};
Span ColumnSpan(const ktest::Pixels &f, int x, Color c) {
    Span s;
    for (int y = 0; y < kH; y++)
        if (f.At(x, y) == c) {
            if (s.first < 0) s.first = y;
            s.last = y;
            s.count++;
        }
    return s;
}
Span RowSpan(const ktest::Pixels &f, int y, Color c) {
    Span s;
    for (int x = 0; x < kW; x++)
        if (f.At(x, y) == c) {
            if (s.first < 0) s.first = x;
            s.last = x;
            s.count++;
        }
    return s;
}

}  // namespace

TEST(GenMeshPlane, VerticesAndIndicesFor2x3Res2x1) {
    Mesh m = GenMeshPlane(2, 3, 2, 1);
    ASSERT_EQ(m.vertexCount, 6);
    ASSERT_EQ(m.triangleCount, 4);
    const float pos[6][3] = {{-1, 0, -1.5f}, {0, 0, -1.5f}, {1, 0, -1.5f}, {-1, 0, 1.5f}, {0, 0, 1.5f}, {1, 0, 1.5f}};
    const float uv[6][2] = {{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}};
    for (int k = 0; k < 6; k++) {
        for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(m.vertices[3 * k + i], pos[k][i]) << "vertex " << k;
        for (int i = 0; i < 2; i++) EXPECT_FLOAT_EQ(m.texcoords[2 * k + i], uv[k][i]) << "vertex " << k;
        EXPECT_EQ(m.normals[3 * k + 1], 1.0f);
    }
    const unsigned short idx[12] = {3, 1, 0, 3, 4, 1, 4, 2, 1, 4, 5, 2};
    for (int i = 0; i < 12; i++) EXPECT_EQ(m.indices[i], idx[i]) << i;
    EXPECT_EQ(m.colors, nullptr);
    EXPECT_EQ(m.tangents, nullptr);
    EXPECT_NE(m.vaoId, 0u);  // uploaded at once
    ASSERT_NE(m.vboId, nullptr);
    EXPECT_NE(m.vboId[0], 0u);
    EXPECT_NE(m.vboId[6], 0u);
    UnloadMesh(m);
}

TEST(Model, DefaultMaterial) {
    Model model = LoadModelFromMesh(GenMeshPlane(1, 1, 1, 1));
    ASSERT_EQ(model.meshCount, 1);
    ASSERT_EQ(model.materialCount, 1);
    EXPECT_EQ(model.meshMaterial[0], 0);
    EXPECT_EQ(model.transform.m0, 1.0f);
    EXPECT_EQ(model.transform.m15, 1.0f);
    const MaterialMap &d = model.materials[0].maps[MATERIAL_MAP_DIFFUSE];
    EXPECT_EQ(d.texture.id, batch::DefaultTextureId());
    EXPECT_EQ(d.texture.width, 1);
    EXPECT_EQ(d.texture.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    EXPECT_EQ(d.color, (WHITE));
    EXPECT_EQ(model.materials[0].maps[MATERIAL_MAP_SPECULAR].color, (WHITE));
    EXPECT_EQ(model.materials[0].maps[MATERIAL_MAP_NORMAL].color, (BLANK));
    EXPECT_NE(model.materials[0].shader.id, 0u);
    EXPECT_EQ(model.boneCount, 0);
    UnloadModel(model);
}

TEST(Model, FloorFromTheGameCamera) {
    Texture2D stone = MakeTexture(2, 2, {STONE, STONE, STONE, STONE});
    Model floor = LoadModelFromMesh(GenMeshPlane(100, 100, 1, 1));
    floor.materials[0].maps[MATERIAL_MAP_DIFFUSE].texture = stone;
    ktest::Pixels f = Render(
        [&] {
            BeginMode3D(GameCamera());
            DrawModel(floor, Vector3{0, 0, 0}, 1.0f, WHITE);
            EndMode3D();
        },
        BG);
    // Looking level: the horizon is the middle row. The far edge (50 units away, 2 below the eye)
    // sits at row 225 + 225*(2/50)/tan(30°) ≈ 240.6; between them the background shows.
    for (int x : {0, 400, 799}) {
        Span s = ColumnSpan(f, x, STONE);
        EXPECT_EQ(s.first, 241) << "column " << x;
        EXPECT_EQ(s.last, kH - 1) << "column " << x;
        EXPECT_EQ(s.count, kH - 241) << "column " << x;
        EXPECT_EQ(ColumnSpan(f, x, BG).count, 241) << "column " << x;
    }
    // Seen from below, the plane is culled.
    Camera below = GameCamera();
    below.position.y = below.target.y = -2;
    ktest::Pixels g = Render(
        [&] {
            BeginMode3D(below);
            DrawModel(floor, Vector3{0, 0, 0}, 1.0f, WHITE);
            EndMode3D();
        },
        BG);
    EXPECT_EQ(g.CountRgba(BG), kW * kH);
    UnloadModel(floor);
    UnloadTexture(stone);
}

TEST(Model, TintTimesDiffuseTruncates) {
    Model plane = LoadModelFromMesh(GenMeshPlane(100, 100, 1, 1));
    auto draw = [&](Color tint) {
        return Render(
                   [&] {
                       BeginMode3D(GameCamera());
                       DrawModel(plane, Vector3{0, 0, 0}, 1.0f, tint);
                       EndMode3D();
                   },
                   BG)
            .At(400, 400);
    };
    EXPECT_EQ(draw(Color{200, 100, 50, 255}), (Color{200, 100, 50, 255}));
    plane.materials[0].maps[MATERIAL_MAP_DIFFUSE].color = Color{128, 128, 128, 255};
    EXPECT_EQ(draw(Color{200, 200, 200, 255}), (Color{100, 100, 100, 255}));
    UnloadModel(plane);
}

TEST(Model, UnloadModelKeepsASharedTexture) {
    Texture2D stone = MakeTexture(1, 1, {STONE});
    Model m = LoadModelFromMesh(GenMeshPlane(10, 10, 1, 1));
    m.materials[0].maps[MATERIAL_MAP_DIFFUSE].texture = stone;
    UnloadModel(m);
    Texture2D other = MakeTexture(1, 1, {R});  // would reuse the id if stone had been deleted
    EXPECT_NE(other.id, stone.id);
    ktest::Pixels f = Render([&] { DrawTextureEx(stone, Vector2{5, 5}, 0, 3, WHITE); }, BG);
    EXPECT_EQ(f.At(6, 6), STONE);
    UnloadTexture(other);
    UnloadTexture(stone);
}

TEST(Billboard, SizeFourAtDistanceTenCoversTheExpectedPixels) {
    Texture2D t = MakeTexture(1, 1, {R});
    ktest::Pixels f = Render(
        [&] {
            BeginMode3D(GameCamera());
            DrawBillboard(GameCamera(), t, Vector3{0, 2, -10}, 4.0f, WHITE);
            EndMode3D();
        },
        BG);
    // Half-height 2 at distance 10: 225·(0.2/tan 30°) ≈ 77.9 px, so rows 147..302 and columns 322..477.
    Span col = ColumnSpan(f, 400, R), row = RowSpan(f, 225, R);
    EXPECT_EQ(col.first, 147);
    EXPECT_EQ(col.last, 302);
    EXPECT_EQ(col.count, 156);
    EXPECT_EQ(row.first, 322);
    EXPECT_EQ(row.last, 477);
    UnloadTexture(t);
}

TEST(Billboard, FacesTheCameraUprightAndKeepsTheImageOrientation) {
    // Top-left red, top-right green, bottom-left blue, bottom-right yellow.
    Texture2D t = MakeTexture(2, 2, {R, G, B, Y});
    // The camera turned to look down +X; the billboard straight ahead still faces it.
    Camera cam = GameCamera();
    cam.target = Vector3{1, 2, 0};
    ktest::Pixels f = Render(
        [&] {
            BeginMode3D(cam);
            DrawBillboard(cam, t, Vector3{10, 2, 0}, 4.0f, WHITE);
            EndMode3D();
        },
        BG);
    EXPECT_EQ(f.At(360, 190), R);
    EXPECT_EQ(f.At(440, 190), G);
    EXPECT_EQ(f.At(360, 260), B);
    EXPECT_EQ(f.At(440, 260), Y);
    EXPECT_EQ(RowSpan(f, 190, R).count + RowSpan(f, 190, G).count, 156);  // full width: facing the camera
    UnloadTexture(t);
}

TEST(Billboard, WidthFollowsTheTextureAspect) {
    Texture2D wide = MakeTexture(2, 1, {R, R});
    ktest::Pixels f = Render(
        [&] {
            BeginMode3D(GameCamera());
            DrawBillboard(GameCamera(), wide, Vector3{0, 2, -10}, 2.0f, WHITE);  // 4 wide, 2 tall
            EndMode3D();
        },
        BG);
    EXPECT_NEAR(RowSpan(f, 225, R).count, 156, 1);
    EXPECT_NEAR(ColumnSpan(f, 400, R).count, 78, 1);
    UnloadTexture(wide);
}

// Near billboard: left half transparent, right half red. Far billboard: all green, behind it.
TEST(Billboard, DepthOrderDecidesWhatTransparentTexelsShow) {
    Texture2D near = MakeTexture(2, 1, {CLEAR, R});
    Texture2D far = MakeTexture(1, 1, {G});
    Camera cam = GameCamera();
    auto draw = [&](bool farFirst) {
        return Render(
            [&] {
                BeginMode3D(cam);
                BeginBlendMode(BLEND_ALPHA);
                if (farFirst) DrawBillboard(cam, far, Vector3{0, 2, -20}, 16.0f, WHITE);
                DrawBillboard(cam, near, Vector3{0, 2, -5}, 1.0f, WHITE);
                if (!farFirst) DrawBillboard(cam, far, Vector3{0, 2, -20}, 16.0f, WHITE);
                EndBlendMode();
                EndMode3D();
            },
            BG);
    };
    // The near billboard spans ±1 unit at 5 units: columns ~322..477; its left half is transparent.
    ktest::Pixels ok = draw(true);
    EXPECT_EQ(ok.At(360, 225), G);  // far shows through the transparent texels
    EXPECT_EQ(ok.At(440, 225), R);
    EXPECT_EQ(ok.At(300, 225), G);  // outside the near quad
    ktest::Pixels hidden = draw(false);
    EXPECT_EQ(hidden.At(360, 225), BG);  // transparent texels wrote depth first
    EXPECT_EQ(hidden.At(440, 225), R);
    EXPECT_EQ(hidden.At(300, 225), G);
    UnloadTexture(near);
    UnloadTexture(far);
}

TEST(Billboard, ModelsAreRasterisedBeforeBatchedBillboards) {
    // A fully transparent billboard drawn before the floor still lets the floor show through it:
    // the model is drawn at once, the billboard only at EndMode3D.
    Texture2D ghost = MakeTexture(1, 1, {CLEAR});
    Model floor = LoadModelFromMesh(GenMeshPlane(100, 100, 1, 1));
    Camera cam = GameCamera();
    ktest::Pixels f = Render(
        [&] {
            BeginMode3D(cam);
            DrawBillboard(cam, ghost, Vector3{0, 1, -5}, 4.0f, WHITE);
            DrawModel(floor, Vector3{0, 0, 0}, 1.0f, STONE);
            EndMode3D();
        },
        BG);
    EXPECT_EQ(f.At(400, 400), STONE);
    EXPECT_EQ(f.At(400, 300), STONE);  // inside the billboard's quad, below the horizon
    UnloadModel(floor);
    UnloadTexture(ghost);
}

TEST(BlendMode, AdditiveAddsAndEndRestoresAlpha) {
    ktest::Pixels f = Render(
        [] {
            BeginBlendMode(BLEND_ADDITIVE);
            DrawRectangle(0, 0, 10, 10, Color{100, 0, 0, 255});
            EndBlendMode();
            DrawRectangle(20, 0, 10, 10, Color{100, 0, 0, 255});
        },
        Color{50, 60, 0, 255});
    EXPECT_EQ(f.At(5, 5), (Color{150, 60, 0, 255}));
    EXPECT_EQ(f.At(25, 5), (Color{100, 0, 0, 255}));
}
