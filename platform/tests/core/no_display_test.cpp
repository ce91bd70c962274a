// Without a reachable X server the game must not crash: InitWindow logs one warning and every
// later call is a harmless no-op.
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

int CountLines(const std::string &text, const std::string &start) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0;
    return n;
}

}  // namespace

TEST(BeforeInitWindow, ClockAndWindowQueriesAreNeutral) {
    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose());
    EXPECT_EQ(GetTime(), 0.0);
    EXPECT_EQ(GetFrameTime(), 0.0f);
    EXPECT_EQ(GetFPS(), 0);
    WaitTime(0.001);  // raylib 5.0 spins forever here; ours returns
}

TEST(NoDisplay, InitWindowDegradesAndLaterCallsAreNoOps) {
    // A display number no server listens on (the socket file cannot exist).
    setenv("DISPLAY", ":59999", 1);
    unsetenv("WAYLAND_DISPLAY");

    testing::internal::CaptureStdout();
    InitWindow(640, 360, "KIZE no display");
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(CountLines(out, "WARNING: "), 1) << out;
    EXPECT_NE(out.find("WARNING: SYSTEM: Failed to open a window: cannot connect to display :59999"), std::string::npos)
        << out;
    EXPECT_EQ(CountLines(out, "ERROR: ") + CountLines(out, "FATAL: "), 0) << out;

    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose());
    EXPECT_EQ(GetScreenWidth(), 0);
    EXPECT_EQ(GetTime(), 0.0);

    // A whole frame of typical game calls, then teardown: nothing may crash.
    SetTargetFPS(60);
    DisableCursor();
    for (int frame = 0; frame < 3; frame++) {
        BeginDrawing();
        ClearBackground(RAYWHITE);
        DrawRectangle(10, 10, 50, 50, RED);
        DrawText("no window", 10, 10, 20, BLACK);
        EndDrawing();
    }
    EXPECT_EQ(MeasureText("no window", 20), 0);
    EXPECT_EQ(GetFrameTime(), 0.0f);
    EXPECT_EQ(GetFPS(), 0);
    EXPECT_EQ(GetKeyPressed(), 0);
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE));
    EnableCursor();
    CloseWindow();
    EXPECT_FALSE(IsWindowReady());
    EXPECT_TRUE(WindowShouldClose());
}

TEST(NoDisplay, UnsetDisplayIsNamedAsTheCause) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    testing::internal::CaptureStdout();
    InitWindow(640, 360, "KIZE no display");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountLines(out, "WARNING: "), 1) << out;
    EXPECT_NE(out.find("WARNING: SYSTEM: Failed to open a window: DISPLAY is not set"), std::string::npos) << out;
    EXPECT_FALSE(IsWindowReady());
    CloseWindow();
}

// A desktop that announces a Wayland compositor but no X server: the warning names both.
TEST(NoDisplay, WaylandOnlyNamesWhatWasTried) {
    unsetenv("DISPLAY");
    setenv("WAYLAND_DISPLAY", "kize-no-such-compositor", 1);
    setenv("XDG_RUNTIME_DIR", testing::TempDir().c_str(), 1);
    testing::internal::CaptureStdout();
    InitWindow(640, 360, "KIZE no display");
    const std::string out = testing::internal::GetCapturedStdout();
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(CountLines(out, "WARNING: "), 1) << out;
    EXPECT_NE(out.find("WARNING: SYSTEM: Failed to open a window: DISPLAY is not set, and cannot connect to "
                       "Wayland display kize-no-such-compositor"),
              std::string::npos)
        << out;
    EXPECT_FALSE(IsWindowReady());
    CloseWindow();
}
