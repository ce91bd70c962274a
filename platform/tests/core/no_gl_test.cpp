// A display whose OpenGL stops below 3.3 (run under Xvfb with MESA_GL_VERSION_OVERRIDE=3.0): the
// window opens on OpenGL ES 3.0, says so, and draws; run with MESA_GLES_VERSION_OVERRIDE=2.0 too,
// InitWindow names both missing contexts in one warning and the program carries on without a window.
#include "raylib.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

int Warnings(const std::string &out) {
    int warnings = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) warnings += line.rfind("WARNING: ", 0) == 0;
    return warnings;
}

}  // namespace

TEST(NoGl33, OpensOnOpenGlEsAndDraws) {
    testing::internal::CaptureStdout();
    InitWindow(640, 360, "KIZE old GL");
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(IsWindowReady()) << out;
    EXPECT_EQ(Warnings(out), 0) << out;
    EXPECT_NE(out.find("INFO: DISPLAY: OpenGL ES 3.0 context: no OpenGL 3.3 core context ("), std::string::npos) << out;
    EXPECT_NE(out.find("INFO:     > API:      OpenGL ES 3.0"), std::string::npos) << out;
    EXPECT_NE(out.find("INFO:     > Version:  OpenGL ES 3"), std::string::npos) << out;

    // A shape, and a grey texture (the swizzle ES takes one channel at a time): read back exactly.
    const unsigned char grey[4] = {40, 90, 160, 220};
    Image image{const_cast<unsigned char *>(grey), 2, 2, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
    const Texture2D texture = LoadTextureFromImage(image);
    ASSERT_NE(texture.id, 0u);
    BeginDrawing();
    ClearBackground(BLACK);
    DrawRectangle(10, 10, 20, 20, Color{200, 30, 60, 255});
    DrawTextureEx(texture, Vector2{100, 100}, 0.0f, 10.0f, WHITE);
    Image screen = LoadImageFromScreen();  // the frame so far
    EndDrawing();
    ASSERT_EQ(screen.width, 640);
    ASSERT_EQ(screen.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    auto at = [&](int x, int y) { return static_cast<const Color *>(screen.data)[y * screen.width + x]; };
    EXPECT_EQ(at(15, 15).r, 200);
    EXPECT_EQ(at(15, 15).g, 30);
    EXPECT_EQ(at(15, 15).b, 60);
    const int points[4][2] = {{105, 105}, {115, 105}, {105, 115}, {115, 115}};
    for (int i = 0; i < 4; i++) {
        const Color c = at(points[i][0], points[i][1]);
        EXPECT_TRUE(c.r == grey[i] && c.g == grey[i] && c.b == grey[i])
            << "texel " << i << ": " << (int)c.r << "," << (int)c.g << "," << (int)c.b;
    }
    UnloadImage(screen);
    UnloadTexture(texture);
    CloseWindow();
}

TEST(NoGl33NoGles, InitWindowDegradesAndLaterCallsAreNoOps) {
    testing::internal::CaptureStdout();
    InitWindow(640, 360, "KIZE old GL");
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(Warnings(out), 1) << out;
    EXPECT_NE(out.find("WARNING: SYSTEM: Failed to open a window: no OpenGL 3.3 core context ("), std::string::npos)
        << out;
    EXPECT_NE(out.find(", nor OpenGL ES 3.0 context ("), std::string::npos) << out;

    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose());
    BeginDrawing();
    ClearBackground(BLACK);
    DrawRectangle(0, 0, 10, 10, RED);
    EndDrawing();
    EXPECT_EQ(GetFrameTime(), 0.0f);
    CloseWindow();
    EXPECT_FALSE(IsWindowReady());
}
