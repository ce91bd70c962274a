// A display whose OpenGL stops below 3.3 (run with MESA_GL_VERSION_OVERRIDE=3.0 under Xvfb):
// InitWindow names the cause in one warning and the game carries on without a window.
#include "raylib.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

TEST(NoGl33, InitWindowDegradesAndLaterCallsAreNoOps) {
    testing::internal::CaptureStdout();
    InitWindow(640, 360, "KIZE old GL");
    const std::string out = testing::internal::GetCapturedStdout();

    int warnings = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) warnings += line.rfind("WARNING: ", 0) == 0;
    EXPECT_EQ(warnings, 1) << out;
    EXPECT_NE(out.find("WARNING: SYSTEM: Failed to open a window: no OpenGL 3.3 context"), std::string::npos) << out;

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
