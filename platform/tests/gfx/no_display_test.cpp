// Without a window every graphics call is a harmless no-op; image functions keep working.
#include "internal.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Both display variables are pointed where no window can open, then one whole frame of 2D, 3D,
// blend and readback calls runs. Uploads must give id 0 while image and mesh data are still built
// in memory, and the frame must end with no draw calls counted.
TEST(NoDisplay, GraphicsCallsAreHarmless) {
    setenv("DISPLAY", ":59998", 1);  // no server listens there
    unsetenv("WAYLAND_DISPLAY");
    InitWindow(320, 200, "KIZE gfx no display");
    ASSERT_FALSE(IsWindowReady());
    EXPECT_FALSE(batch::Ready());
    EXPECT_EQ(batch::DefaultTextureId(), 0u);

    unsigned char px[4] = {1, 2, 3, 255};
    // The pixel comes from malloc because UnloadImage frees img.data; the stack array px could not
    // be passed directly.
    Image img{std::malloc(4), 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    std::copy(px, px + 4, static_cast<unsigned char *>(img.data));
    Texture2D t = LoadTextureFromImage(img);
    EXPECT_EQ(t.id, 0u);
    EXPECT_EQ(t.width, 1);  // the image's fields are copied as raylib does
    UnloadImage(img);

    Mesh mesh = GenMeshPlane(2, 3, 2, 1);
    EXPECT_EQ(mesh.vaoId, 0u);
    ASSERT_NE(mesh.vertices, nullptr);  // CPU data is still built
    // Two cells along x make three vertices per row, so the first triangle starts at index 3, the
    // second row's first vertex.
    EXPECT_EQ(mesh.indices[0], 3);
    Model model = LoadModelFromMesh(mesh);
    Camera cam{{0, 2, 0}, {0, 2, -1}, {0, 1, 0}, 60, CAMERA_PERSPECTIVE};
    // A non-zero id keeps the draws below from being merely the id 0 case.
    Texture2D fake{7, 4, 4, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};

    BeginDrawing();
    ClearBackground(BLACK);
    DrawRectangle(0, 0, 10, 10, RED);
    DrawRectangleRec(Rectangle{0, 0, 5, 5}, RED);
    DrawRectangleLines(0, 0, 10, 10, RED);
    DrawPixel(1, 1, RED);
    DrawCircle(5, 5, 3, RED);
    DrawTexture(fake, 0, 0, WHITE);
    DrawTextureEx(fake, Vector2{0, 0}, 45, 2, WHITE);
    BeginMode3D(cam);
    DrawModel(model, Vector3{0, 0, 0}, 1, WHITE);
    BeginBlendMode(BLEND_ADDITIVE);
    DrawBillboard(cam, fake, Vector3{0, 2, -5}, 4, WHITE);
    EndBlendMode();
    EndMode3D();
    EXPECT_EQ(batch::ReadScreenPixels(320, 200), nullptr);
    EndDrawing();
    EXPECT_EQ(batch::DrawCallsThisFrame(), 0);

    UnloadTexture(fake);
    // This also releases the mesh arrays that the model took over, so mesh must not be unloaded
    // separately.
    UnloadModel(model);
    CloseWindow();
}
