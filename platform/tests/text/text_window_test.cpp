// Text in a real 800×450 window under Xvfb with Mesa, read back pixel by pixel.
// Our glyph shapes are our own, so the checks are about placement, size, colour and layout,
// which must match raylib's; exact shapes are only compared with each other.
#include "frames.h"
#include "internal.h"
#include "pixels.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace {

constexpr int kW = 800, kH = 450;

using ktest::Box;
using ktest::SameRgba;

// Bounding box of every pixel that differs from the background inside the region.
Box Ink(const ktest::Pixels &f, Color background, Box region = {0, 0, kW, kH}) {
    return f.BoxIf([background](Color p) { return !SameRgba(p, background); }, region);
}

// One drawing block on black; the frame is read back inside the block.
ktest::Pixels Render(const std::function<void()> &draw) {
    BeginDrawing();
    ClearBackground(BLACK);
    draw();
    ktest::Pixels f(kW, kH);
    unsigned char *p = batch::ReadScreenPixels(kW, kH);
    EXPECT_NE(p, nullptr) << "read-back failed";
    if (p) std::memcpy(f.px.data(), p, f.px.size() * sizeof(Color));
    std::free(p);
    EndDrawing();
    return f;
}

void ExpectBox(Box b, int x0, int y0, int x1, int y1) {
    EXPECT_EQ(b.x0, x0);
    EXPECT_EQ(b.y0, y0);
    EXPECT_EQ(b.x1, x1);
    EXPECT_EQ(b.y1, y1);
}

class Text : public testing::Test {
protected:
    static void SetUpTestSuite() {
        InitWindow(kW, kH, "KIZE text");
        SetTargetFPS(60);
    }
    static void TearDownTestSuite() { CloseWindow(); }
    void SetUp() override { ASSERT_TRUE(IsWindowReady()); }
};

TEST_F(Text, ALineOfCapitalsAndDigitsAtSize20SitsInItsBox) {
    const char *line = "KEYS: 4  LEVEL: 2300";
    const int width = MeasureText(line, 20);
    const ktest::Pixels f = Render([&] { DrawText(line, 20, 20, 20, GREEN); });
    // Capitals and digits fill rows 1..7 of the 10-row cell, doubled: y 22..35. The first and
    // last glyphs ('K', '0') have ink in their outer columns, so the ink spans the measured width.
    ExpectBox(Ink(f, BLACK), 20, 22, 20 + width, 36);
    // Nearest sampling of an opaque atlas: every ink pixel is exactly the text colour.
    const Box ink = Ink(f, BLACK);
    EXPECT_EQ(f.Count(GREEN, ink) + f.Count(BLACK, ink), ink.Width() * ink.Height());
    EXPECT_GT(f.Count(GREEN), 200);
}

TEST_F(Text, GlyphCellIsTwentyPixelsTallAtSize20) {
    // '|' fills all ten rows of its cell and 127 is a solid 4×10 block.
    ktest::Pixels f = Render([] {
        DrawText("|", 100, 100, 20, RED);
        DrawText("\x7f", 200, 60, 20, BLUE);
    });
    ExpectBox(Ink(f, BLACK, {90, 90, 150, 150}), 100, 100, 102, 120);
    ExpectBox(Ink(f, BLACK, {190, 50, 250, 100}), 200, 60, 208, 80);
    EXPECT_EQ(f.Count(BLUE), 8 * 20);
    EXPECT_EQ(f.Count(RED), 2 * 20);

    // Below size 10 the text is drawn at 10.
    f = Render([] { DrawText("\x7f", 10, 10, 4, WHITE); });
    ExpectBox(Ink(f, BLACK), 10, 10, 14, 20);
}

TEST_F(Text, SpacingNewlineTabAndUnknownCodepoints) {
    // Size 20: glyph 2 px per font pixel, 2 px between glyphs; '\n' moves down a fixed 15 px.
    ktest::Pixels f = Render([] { DrawText("||", 100, 100, 20, WHITE); });
    EXPECT_EQ(f.Count(WHITE, {100, 100, 102, 120}), 40);
    EXPECT_EQ(f.Count(WHITE, {102, 100, 104, 120}), 0);
    EXPECT_EQ(f.Count(WHITE, {104, 100, 106, 120}), 40);

    f = Render([] { DrawText("|\n|", 100, 100, 20, WHITE); });
    ExpectBox(Ink(f, BLACK), 100, 100, 102, 100 + 15 + 20);
    f = Render([] { DrawText("\x7f\n\x7f", 100, 100, 10, WHITE); });
    EXPECT_EQ(f.Count(WHITE), 2 * 4 * 10);  // 10 px cells 15 px apart do not overlap
    ExpectBox(Ink(f, BLACK), 100, 100, 104, 125);

    // A tab draws nothing and advances by the width of '?' (6·2) plus the spacing.
    f = Render([] { DrawText("\t|", 100, 100, 20, WHITE); });
    ExpectBox(Ink(f, BLACK), 114, 100, 116, 120);

    // Codepoints the font lacks, and broken UTF-8, are drawn as '?'.
    const ktest::Pixels question = Render([] { DrawText("?", 300, 200, 20, WHITE); });
    for (const char *s : {"\xC3\xA9", "\xE2\x82\xAC", "\xFF", "\x01"}) {
        f = Render([&] { DrawText(s, 300, 200, 20, WHITE); });
        EXPECT_EQ(f.px, question.px) << "codepoint bytes " << static_cast<int>(static_cast<unsigned char>(s[0]));
    }
}

TEST_F(Text, MeasureTextMatchesRaylib) {
    struct Row {
        const char *text;
        int at[6];  // sizes 10, 15, 20, 25, 30, 40
    };
    const Row table[] = {
        {"a", {5, 7, 10, 12, 15, 20}},
        {"abc", {17, 24, 34, 41, 51, 68}},
        {"Hello World", {57, 80, 114, 137, 171, 228}},
        {" ", {3, 4, 6, 7, 9, 12}},
        {"WWW", {23, 33, 46, 56, 69, 92}},
        {"60 FPS", {36, 51, 72, 87, 108, 144}},
        {"100 FPS", {39, 55, 78, 94, 117, 156}},
        {"A\nABCDE", {34, 49, 68, 83, 102, 136}},
        {"\t", {6, 9, 12, 15, 18, 24}},
    };
    const int sizes[6] = {10, 15, 20, 25, 30, 40};
    for (const Row &row : table)
        for (int i = 0; i < 6; i++)
            EXPECT_EQ(MeasureText(row.text, sizes[i]), row.at[i]) << '"' << row.text << "\" at " << sizes[i];

    // The empty string measures -spacing; sizes below 10 measure as 10.
    EXPECT_EQ(MeasureText("", 10), -1);
    EXPECT_EQ(MeasureText("", 20), -2);
    EXPECT_EQ(MeasureText("", 40), -4);
    EXPECT_EQ(MeasureText("abc", 1), 17);
    EXPECT_EQ(MeasureText(nullptr, 20), 0);
    // Widest line and longest line combine even when they differ: "WW" (14 px) and "iiii" (4 glyphs).
    EXPECT_EQ(MeasureText("WW\niiii", 10), 14 + 3);
    // A two-byte codepoint counts once, as '?'.
    EXPECT_EQ(MeasureText("\xC3\xA9", 10), MeasureText("?", 10));
}

TEST_F(Text, ConsecutiveGlyphsShareOneDrawCall) {
    Render([] {
        DrawText("KEYS: 4  LEVEL: 2300", 20, 20, 20, GREEN);
        DrawText("PRESS ANY KEY", 190, 325, 20, GREEN);
        DrawFPS(720, 420);
    });
    EXPECT_EQ(batch::DrawCallsThisFrame(), 1);
}

// DrawFPS against DrawText of the same string: same pixels, in the colour of the rate's band
// (LIME from 30 FPS, ORANGE from 15, RED below). The band is read from the rate the frame
// actually had, so a busy machine only moves the check to a slower band. Each target rate
// caps what the frame rate can be; once GetFPS has settled under the cap, that frame is checked.
TEST_F(Text, DrawFpsColourFollowsTheFrameRate) {
    const auto bandColour = [](int fps) { return fps >= 30 ? LIME : fps >= 15 ? ORANGE : RED; };
    struct Target {
        int fps;
        int settledAtMost;  // GetFPS at or below this counts as settled after the change
    };
    const Target targets[] = {{60, 100000}, {20, 29}, {8, 14}};
    for (const Target &target : targets) {
        SetTargetFPS(target.fps);
        int before = 0, after = 0;
        Color colour = BLANK;
        ktest::Pixels f;
        ASSERT_TRUE(ktest::StepUntil(
            [&] {
                f = Render([&] {
                    before = GetFPS();
                    DrawFPS(20, 20);
                    after = GetFPS();
                    colour = bandColour(before);
                    DrawText(TextFormat("%2i FPS", before), 20, 100, 20, colour);
                });
            },
            [&] { return before == after && before > 0 && before <= target.settledAtMost; }))
            << "GetFPS never settled at or below " << target.settledAtMost;
        SCOPED_TRACE(testing::Message() << before << " FPS at a target of " << target.fps);
        const Box drawn = Ink(f, BLACK, {0, 0, kW, 81});
        ASSERT_FALSE(drawn.Empty());
        EXPECT_EQ(drawn.x0, 20);
        EXPECT_EQ(drawn.y0, 22);
        const int inkPixels = f.Count(colour, {0, 0, kW, 81});
        EXPECT_GT(inkPixels, 100);
        EXPECT_EQ(inkPixels, f.Count(colour, {0, 80, kW, 161}));
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 200; x++) ASSERT_TRUE(SameRgba(f.At(x, 20 + y), f.At(x, 100 + y))) << x << "," << y;
    }
    SetTargetFPS(60);
}

}  // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
