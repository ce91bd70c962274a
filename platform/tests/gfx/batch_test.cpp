// The batch: draw-call merging and its submit points, and reading the frame back.
#include "frame.h"

namespace {

constexpr Color BG{10, 20, 30, 255};

// The picture is dropped. The count is read once Render has ended the frame, so it covers
// everything the frame submitted, and it must be read before another frame begins.
int CallsFor(const std::function<void()> &draw) {
    Render(draw, BG);
    return batch::DrawCallsThisFrame();
}

}  // namespace

TEST(Batch, ConsecutiveQuadsOfOneTextureAreOneDrawCall) {
    Texture2D a = MakeTexture(1, 1, {RED});
    EXPECT_EQ(CallsFor([&] {
                  for (int i = 0; i < 50; i++) DrawTexture(a, i, 0, (WHITE));
              }),
              1);
    // Shapes join the run of the current texture (menus mix them with text).
    EXPECT_EQ(CallsFor([&] {
                  // The 100 quads alternate between shape and texture, so a separate texture for
                  // shapes would cost 100 calls instead of one.
                  for (int i = 0; i < 50; i++) {
                      DrawRectangle(i, 10, 1, 1, BLUE);
                      DrawTexture(a, i, 20, WHITE);
                  }
              }),
              1);
    UnloadTexture(a);
}

TEST(Batch, ATextureChangeStartsANewDrawCall) {
    Texture2D a = MakeTexture(1, 1, {RED}), b = MakeTexture(1, 1, {GREEN});
    ktest::Pixels f = Render(
        [&] {
            // Quads are not regrouped by texture, which would change what covers what: a, b, a, b
            // stays four runs.
            DrawTexture(a, 0, 0, WHITE);
            DrawTexture(b, 1, 0, WHITE);
            DrawTexture(a, 2, 0, WHITE);
            DrawTexture(b, 3, 0, WHITE);
        },
        BG);
    EXPECT_EQ(batch::DrawCallsThisFrame(), 4);
    EXPECT_EQ(f.At(0, 0), (RED));
    EXPECT_EQ(f.At(3, 0), (GREEN));
    UnloadTexture(a);
    UnloadTexture(b);
}

TEST(Batch, AMenuOfManyRectanglesAndTextIsAHandfulOfCalls) {
    int calls = CallsFor([] {
        // The remainders keep the rectangles on the 800x450 screen: x + 20 is at most 779 and y +
        // 12 at most 431.
        for (int i = 0; i < 110; i++)
            DrawRectangle((i * 37) % 760, (i * 53) % 420, 20, 12, Color{(unsigned char)i, 80, 200, 255});
        DrawText("KIZE", 300, 100, 40, RAYWHITE);
        DrawRectangleLines(250, 300, 300, 40, WHITE);
        DrawText("Click to play", 320, 310, 20, WHITE);
        DrawCircle(400, 400, 10, RED);
    });
    // A bound, not an exact count: 114 drawing calls must shrink to three at most. The lower bound
    // catches a counter stuck at zero.
    EXPECT_LE(calls, 3);
    EXPECT_GE(calls, 1);
}

TEST(Batch, SubmitPoints) {
    Texture2D a = MakeTexture(1, 1, {RED});
    // BLEND_ALPHA is already current: no submit. A different blend mode submits on entry and on exit.
    const struct {
        int mode;
        // For the additive case the first quad goes out on entry, the second on exit and the third
        // at the end of the frame, which makes 3.
        int calls;
    } blends[] = {{BLEND_ALPHA, 1}, {BLEND_ADDITIVE, 3}};
    for (const auto &blend : blends) {
        SCOPED_TRACE(blend.mode);
        EXPECT_EQ(CallsFor([&] {
                      DrawTexture(a, 0, 0, WHITE);
                      BeginBlendMode(blend.mode);
                      DrawTexture(a, 1, 0, WHITE);
                      EndBlendMode();
                      DrawTexture(a, 2, 0, WHITE);
                  }),
                  blend.calls);
    }
    // 3D mode submits on entry and exit; a model is one immediate call of its own.
    Model m = LoadModelFromMesh(GenMeshPlane(1, 1, 1, 1));
    Camera cam{{0, 2, 0}, {0, 2, -1}, {0, 1, 0}, 60, CAMERA_PERSPECTIVE};
    // The four calls are the first quad on entry, the model, both billboards together on exit
    // (same texture), and the last quad.
    EXPECT_EQ(CallsFor([&] {
                  DrawTexture(a, 0, 0, WHITE);
                  BeginMode3D(cam);
                  DrawModel(m, Vector3{0, 0, 0}, 1, WHITE);
                  DrawBillboard(cam, a, Vector3{0, 2, -5}, 1, WHITE);
                  DrawBillboard(cam, a, Vector3{1, 2, -5}, 1, WHITE);
                  EndMode3D();
                  DrawTexture(a, 2, 0, WHITE);
              }),
              4);
    UnloadModel(m);
    UnloadTexture(a);
}

TEST(Batch, AFullBatchIsSubmittedAndNothingIsLost) {
    // 9000 one-pixel quads overflow the 8192-quad batch once.
    ktest::Pixels f = Render(
        [] {
            // Each quad has a pixel of its own, so the green count equals the quads that survived.
            // Since 9000 = 11 * 800 + 200, the last lands at (199, 11); the split is 8192 + 808.
            for (int i = 0; i < 9000; i++) DrawPixel(i % 800, i / 800, GREEN);
        },
        BG);
    EXPECT_EQ(batch::DrawCallsThisFrame(), 2);
    EXPECT_EQ(f.CountRgba(GREEN), 9000);
    EXPECT_EQ(f.At(199, 11), (GREEN));  // the 9000th quad
}

TEST(ReadBack, AfterEndDrawingTheFrameJustPresentedIsRead) {
    // The colour changes every round, so reading an older frame would return the previous round's
    // colour.
    for (Color c : {RED, BLUE, GREEN}) {
        BeginDrawing();
        ClearBackground(c);
        DrawRectangle(0, 0, 10, 10, WHITE);
        EndDrawing();
        // Unlike Render, this reads after EndDrawing, when the frame has already been presented.
        ktest::Pixels f = Copy(batch::ReadScreenPixels(kW, kH));
        ASSERT_FALSE(f.px.empty());
        EXPECT_EQ(f.At(400, 300), c);
        EXPECT_EQ(f.At(0, 0), (WHITE));  // row 0 is the top row
        EXPECT_EQ(f.At(0, kH - 1), c);
    }
}

TEST(ReadBack, InsideTheBlockQueuedQuadsAreIncludedAndAlphaIsOpaque) {
    // Red 255 at alpha 100 over black blends to 255 * 100 / 255 = 100, with one step allowed for
    // rounding. The clear colour has alpha 0, yet the read-back must report 255.
    ktest::Pixels f = Render([] { DrawRectangle(5, 5, 2, 2, Color{255, 0, 0, 100}); }, Color{0, 0, 0, 0});
    Color c = f.At(5, 5);
    EXPECT_NEAR(c.r, 100, 1);
    EXPECT_EQ(c.a, 255);
    EXPECT_EQ(f.At(100, 100), (Color{0, 0, 0, 255}));
}
