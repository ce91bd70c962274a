// Textures drawn in 2D: point sampling, scale, position, rotation, flips, tint and alpha.
#include "frame.h"

namespace {

// The opaque texel colours differ from each other and from BG, so an exact match tells which texel
// a pixel came from. CLEAR has alpha 0, so BG must show through it.
constexpr Color R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, CLEAR{0, 0, 0, 0};
constexpr Color BG{20, 40, 60, 255};

// 2×2: red green / blue transparent.
Texture2D Quad() { return MakeTexture(2, 2, {R, G, B, CLEAR}); }

}  // namespace

TEST(Texture, ScaleOneIsPixelExact) {
    Texture2D t = Quad();
    // Stop here if the upload failed, since the pixel checks below would then say nothing about
    // sampling.
    ASSERT_NE(t.id, 0u);
    ktest::Pixels f = Render([&] { DrawTexture(t, 10, 20, WHITE); }, BG);
    EXPECT_EQ(f.At(10, 20), R);
    EXPECT_EQ(f.At(11, 20), G);
    EXPECT_EQ(f.At(10, 21), B);
    EXPECT_EQ(f.At(11, 21), BG);  // fully transparent texel shows the background
    EXPECT_EQ(f.At(9, 20), BG);
    EXPECT_EQ(f.At(12, 20), BG);
    EXPECT_EQ(f.At(10, 22), BG);
    // The texture is unloaded only after Render has returned its pixels, because the lambda draws
    // with it.
    UnloadTexture(t);
}

TEST(Texture, ScaleFiveGivesSharpBlocks) {
    Texture2D t = Quad();
    ktest::Pixels f = Render([&] { DrawTextureEx(t, Vector2{100, 50}, 0.0f, 5.0f, WHITE); }, BG);
    for (int dy = 0; dy < 10; dy++)
        for (int dx = 0; dx < 10; dx++) {
            // Each texel covers a 5x5 block: dx = 4 is still red and dx = 5 is already green.
            // Filtering that mixed neighbours would fail at these edges.
            Color want = dy < 5 ? (dx < 5 ? R : G) : (dx < 5 ? B : BG);
            ASSERT_EQ(f.At(100 + dx, 50 + dy), want) << dx << "," << dy;
        }
    EXPECT_EQ(f.At(110, 50), BG);
    EXPECT_EQ(f.At(100, 60), BG);
    EXPECT_EQ(f.At(99, 50), BG);
    UnloadTexture(t);
}

TEST(Texture, DrawTextureExPositionIsTheTopLeftCorner) {
    Texture2D t = MakeTexture(1, 1, {R});
    ktest::Pixels f = Render([&] { DrawTextureEx(t, Vector2{300, 200}, 0.0f, 4.0f, WHITE); }, BG);
    int n = 0;
    // The scan starts 5 pixels before the square and runs past its far edge, so a shifted or
    // oversized square changes the count or fails the corner checks. A 1x1 texel at scale 4 gives
    // 4 * 4 = 16.
    for (int y = 195; y < 210; y++)
        for (int x = 295; x < 310; x++) n += f.At(x, y) == R;
    EXPECT_EQ(n, 16);
    EXPECT_EQ(f.At(300, 200), R);
    EXPECT_EQ(f.At(303, 203), R);
    EXPECT_EQ(f.At(304, 203), BG);
    UnloadTexture(t);
}

TEST(Texture, RotationIsClockwiseAboutThePosition) {
    Texture2D t = MakeTexture(4, 1, {R, R, G, G});
    // 90°: the texture's +x now points down the screen, and it stays on the right of x = 200 - 1.
    ktest::Pixels f = Render([&] { DrawTextureEx(t, Vector2{200, 100}, 90.0f, 10.0f, WHITE); }, BG);
    // The 40x10 strip turns to cover x 190 to 199 and y 100 to 139. Each texel is 10 pixels long,
    // so y = 105 falls in texel 0 (red) and y = 135 in texel 3 (green).
    EXPECT_EQ(f.At(195, 105), R);  // first texels just below the pivot, to its left
    EXPECT_EQ(f.At(195, 135), G);
    EXPECT_EQ(f.At(205, 105), BG);  // nothing right of the pivot
    EXPECT_EQ(f.At(195, 95), BG);   // nothing above it
    UnloadTexture(t);
}

TEST(Texture, NegativeSourceSizesFlip) {
    Texture2D t = Quad();
    ktest::Pixels f = Render(
        [&] {
            // A negative source width mirrors the columns while the destination stays in place:
            // the top row R, G becomes G, R, and the bottom row B, CLEAR becomes CLEAR, B.
            DrawTexturePro(t, Rectangle{0, 0, -2, 2}, Rectangle{10, 10, 2, 2}, Vector2{0, 0}, 0.0f, WHITE);
            // A negative height swaps the rows instead, so B lands above R.
            DrawTexturePro(t, Rectangle{0, 0, 2, -2}, Rectangle{20, 10, 2, 2}, Vector2{0, 0}, 0.0f, WHITE);
        },
        BG);
    EXPECT_EQ(f.At(10, 10), G);  // horizontal flip
    EXPECT_EQ(f.At(11, 10), R);
    EXPECT_EQ(f.At(11, 11), B);
    EXPECT_EQ(f.At(20, 10), B);  // vertical flip
    EXPECT_EQ(f.At(20, 11), R);
    EXPECT_EQ(f.At(21, 11), G);
    UnloadTexture(t);
}

TEST(Texture, OriginShiftsAndTintMultiplies) {
    Texture2D t = MakeTexture(1, 1, {Color{200, 100, 50, 255}});
    ktest::Pixels f = Render(
        [&] {
            // The origin is subtracted from the destination position, so the 4x4 square covers 48
            // to 51 rather than 50 to 53.
            DrawTexturePro(t, Rectangle{0, 0, 1, 1}, Rectangle{50, 50, 4, 4}, Vector2{2, 2}, 0.0f,
                           Color{128, 255, 0, 255});
        },
        BG);
    Color c = f.At(48, 48);
    // Each channel is texel * tint / 255: 200 * 128 / 255 is about 100.4, hence the tolerance,
    // while 100 * 255 / 255 and 50 * 0 are exact.
    EXPECT_NEAR(c.r, 100, 1);
    EXPECT_EQ(c.g, 100);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(f.At(51, 51), c);
    EXPECT_EQ(f.At(52, 52), BG);
    UnloadTexture(t);
}

TEST(Texture, HalfTransparentTexelBlends) {
    Texture2D t = MakeTexture(1, 1, {Color{255, 255, 255, 128}});
    ktest::Pixels f = Render([&] { DrawTexture(t, 0, 0, WHITE); }, Color{0, 0, 0, 255});
    // White at alpha 128 over black gives 255 * 128 / 255 = 128, with one step allowed for
    // rounding.
    EXPECT_NEAR(f.At(0, 0).r, 128, 1);
    UnloadTexture(t);
}

TEST(Texture, IdZeroAndEmptyImagesDrawNothing) {
    Texture2D empty = LoadTextureFromImage(Image{});
    EXPECT_EQ(empty.id, 0u);
    EXPECT_EQ(empty.width, 0);
    // The size is valid here, so only the zero id can stop this draw.
    Texture2D fake{0, 4, 4, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    ktest::Pixels f = Render(
        [&] {
            DrawTexture(fake, 0, 0, WHITE);
            DrawTextureEx(empty, Vector2{10, 10}, 0, 10, WHITE);
        },
        BG);
    // Counting the whole frame catches a stray pixel anywhere, not just at the two draw positions.
    EXPECT_EQ(f.CountRgba(BG), kW * kH);
    UnloadTexture(empty);  // id 0: nothing happens
}

// A one-channel texture samples as red only, and a two-channel one as red and green. The swizzle
// must spread the first channel over red, green and blue, and for grey plus alpha send the second
// to alpha.
TEST(Texture, GreyFormatsUseSwizzles) {
    unsigned char grey[2] = {100, 200};
    // The bytes are grey, alpha pairs: an opaque 100, then a fully transparent 200.
    unsigned char greyAlpha[4] = {100, 255, 200, 0};
    unsigned char rgb[6] = {1, 2, 3, 4, 5, 6};
    Image a{std::malloc(2), 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE};
    std::copy(grey, grey + 2, static_cast<unsigned char *>(a.data));
    Image b{std::malloc(4), 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA};
    std::copy(greyAlpha, greyAlpha + 4, static_cast<unsigned char *>(b.data));
    Image c{std::malloc(6), 2, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8};
    std::copy(rgb, rgb + 6, static_cast<unsigned char *>(c.data));
    Texture2D ta = LoadTextureFromImage(a), tb = LoadTextureFromImage(b), tc = LoadTextureFromImage(c);
    ASSERT_NE(ta.id, 0u);
    ASSERT_NE(tb.id, 0u);
    ASSERT_NE(tc.id, 0u);
    EXPECT_EQ(tb.format, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    ktest::Pixels f = Render(
        [&] {
            DrawTexture(ta, 0, 0, WHITE);
            DrawTexture(tb, 0, 1, WHITE);
            DrawTexture(tc, 0, 2, WHITE);
        },
        BG);
    // Without the swizzle this pixel would come out as 100, 0, 0.
    EXPECT_EQ(f.At(0, 0), (Color{100, 100, 100, 255}));
    EXPECT_EQ(f.At(1, 0), (Color{200, 200, 200, 255}));
    EXPECT_EQ(f.At(0, 1), (Color{100, 100, 100, 255}));
    EXPECT_EQ(f.At(1, 1), BG);  // grey 200 with alpha 0
    EXPECT_EQ(f.At(0, 2), (Color{1, 2, 3, 255}));
    EXPECT_EQ(f.At(1, 2), (Color{4, 5, 6, 255}));
    for (Texture2D t : {ta, tb, tc}) UnloadTexture(t);
    for (Image i : {a, b, c}) UnloadImage(i);
}
