// The null back end: a window of nothing whose clock the frames step, and no sound card. What a
// program sees of time is exact, whatever the machine.
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class NullWindow : public testing::Test {
protected:
    void SetUp() override {
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(800, 450, "null");
        ASSERT_TRUE(IsWindowReady());
    }
    void TearDown() override { CloseWindow(); }
    static void Frame() {
        BeginDrawing();
        ClearBackground(BLACK);
        DrawRectangle(10, 10, 100, 100, RED);
        EndDrawing();
    }
};

}  // namespace

TEST_F(NullWindow, OpensAtTheSizeAskedForWithNoDisplay) {
    EXPECT_EQ(std::getenv("DISPLAY") ? std::string(std::getenv("DISPLAY")) : "", "");
    EXPECT_EQ(GetScreenWidth(), 800);
    EXPECT_EQ(GetScreenHeight(), 450);
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(NullWindow, EveryFrameLastsExactlyItsTargetAndTheClockFollows) {
    SetTargetFPS(60);
    Frame();  // the first frame counts from InitWindow
    const double start = GetTime();
    int fps = 0;
    for (int i = 0; i < 600; i++) {
        Frame();
        ASSERT_FLOAT_EQ(GetFrameTime(), 1.0f / 60.0f) << "frame " << i;
        fps = GetFPS();  // averaged over the frames it is asked in
    }
    EXPECT_NEAR(GetTime() - start, 10.0, 1e-9);
    EXPECT_EQ(fps, 60);
    WaitTime(2.5);  // a wait steps the clock too, and takes no time of the machine's
    EXPECT_NEAR(GetTime() - start, 12.5, 1e-9);
}

TEST_F(NullWindow, WithoutASoundCardEverySoundCallIsQuiet) {
    InitAudioDevice();
    EXPECT_FALSE(IsAudioDeviceReady());
    short samples[441] = {1000};
    Wave wave{441, 44100, 16, 1, samples};
    Sound sound = LoadSoundFromWave(wave);
    PlaySound(sound);
    EXPECT_FALSE(IsSoundPlaying(sound));
    StopSound(sound);
    UnloadSound(sound);
    CloseAudioDevice();
}

TEST_F(NullWindow, TexturesRenderTexturesAndScreenshotsAreHarmless) {
    Color pixels[16 * 16];
    for (Color &p : pixels) p = GREEN;
    Image image{pixels, 16, 16, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    Texture2D texture = LoadTextureFromImage(image);
    EXPECT_NE(texture.id, 0u);
    RenderTexture2D target = LoadRenderTexture(800, 450);
    EXPECT_NE(target.id, 0u);
    BeginTextureMode(target);
    DrawTexture(texture, 0, 0, WHITE);
    EndTextureMode();
    Frame();
    Image shot = LoadImageFromScreen();  // nothing is drawn: black
    ASSERT_NE(shot.data, nullptr);
    EXPECT_EQ(static_cast<unsigned char *>(shot.data)[0], 0);
    UnloadImage(shot);
    UnloadRenderTexture(target);
    UnloadTexture(texture);
}

TEST_F(NullWindow, TheCursorIsCapturedAndFreedAsRequested) {
    DisableCursor();
    EXPECT_TRUE(IsCursorHidden());
    EXPECT_EQ(GetMouseX(), 400);
    EXPECT_EQ(GetMouseY(), 225);
    EnableCursor();
    EXPECT_FALSE(IsCursorHidden());
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_EQ(GetTouchPointCount(), 0);
}

// No display, so no scale: a program that sizes its window by the display's scale keeps the size
// it asked for. A size set later reaches the program at the next frame, as a resize.
TEST_F(NullWindow, HasOneMonitorAtScaleOneAndTakesANewSizeAtTheNextFrame) {
    EXPECT_EQ(GetWindowScaleDPI().x, 1.0f);
    EXPECT_EQ(GetWindowScaleDPI().y, 1.0f);
    EXPECT_EQ(GetMonitorCount(), 1);
    EXPECT_EQ(GetCurrentMonitor(), 0);
    EXPECT_GT(GetMonitorWidth(0), 0);
    EXPECT_EQ(GetMonitorWidth(1), 0);  // no such monitor: 0, as raylib gives
    EXPECT_EQ(GetMonitorPosition(1).x, 0.0f);

    SetWindowSize(1000, 563);
    EXPECT_EQ(GetScreenWidth(), 800);
    Frame();
    EXPECT_TRUE(IsWindowResized());
    EXPECT_EQ(GetScreenWidth(), 1000);
    EXPECT_EQ(GetScreenHeight(), 563);
    EXPECT_EQ(GetRenderWidth(), 1000);
    SetWindowSize(0, 450);  // nothing: a window has some size
    Frame();
    EXPECT_EQ(GetScreenWidth(), 1000);
}

TEST(NoWindow, NoMonitorAndNoNewSizeWithoutAWindow) {
    EXPECT_EQ(GetWindowScaleDPI().x, 1.0f);
    EXPECT_EQ(GetMonitorCount(), 0);
    EXPECT_EQ(GetMonitorWidth(0), 0);
    SetWindowSize(1600, 900);
    SetWindowPosition(10, 10);
    InitWindow(800, 450, "null");
    BeginDrawing();
    EndDrawing();
    EXPECT_EQ(GetScreenWidth(), 800);  // the size asked for before there was a window is not kept
    CloseWindow();
}
