// Text in a real 800×450 window under Xvfb with Mesa, read back pixel by pixel.
// Our glyph shapes are our own, so the checks are about placement, size, colour and layout,
// which must match raylib's; exact shapes are only compared with each other.
#include "internal.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

namespace {

constexpr int kW = 800, kH = 450;

bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct Box {
    int x0, y0, x1, y1;  // inclusive; empty when x1 < x0
    bool Empty() const { return x1 < x0; }
};

struct Frame {
    std::vector<unsigned char> px;
    Color At(int x, int y) const
    {
        const unsigned char *p = &px[(static_cast<size_t>(y) * kW + x) * 4];
        return Color{p[0], p[1], p[2], p[3]};
    }
    // Bounding box of every pixel that differs from the background inside the region.
    Box Ink(Color background, Box region = {0, 0, kW - 1, kH - 1}) const
    {
        Box b{kW, kH, -1, -1};
        for (int y = region.y0; y <= region.y1; y++)
            for (int x = region.x0; x <= region.x1; x++)
                if (!Same(At(x, y), background)) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    int Count(Color c, Box region = {0, 0, kW - 1, kH - 1}) const
    {
        int n = 0;
        for (int y = region.y0; y <= region.y1; y++)
            for (int x = region.x0; x <= region.x1; x++) n += Same(At(x, y), c);
        return n;
    }
};

// One drawing block on black; the frame is read back inside the block.
Frame Render(const std::function<void()> &draw)
{
    BeginDrawing();
    ClearBackground(BLACK);
    draw();
    Frame f;
    if (unsigned char *p = rl::ReadScreenPixels(kW, kH)) {
        f.px.assign(p, p + static_cast<size_t>(kW) * kH * 4);
        std::free(p);
    }
    EndDrawing();
    if (f.px.empty()) {
        ADD_FAILURE() << "read-back failed";
        f.px.assign(static_cast<size_t>(kW) * kH * 4, 0);
    }
    return f;
}

void ExpectBox(Box b, int x0, int y0, int x1, int y1)
{
    EXPECT_EQ(b.x0, x0);
    EXPECT_EQ(b.y0, y0);
    EXPECT_EQ(b.x1, x1);
    EXPECT_EQ(b.y1, y1);
}

class Text : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InitWindow(kW, kH, "KIZE text");
        SetTargetFPS(60);
    }
    static void TearDownTestSuite() { CloseWindow(); }
    void SetUp() override { ASSERT_TRUE(IsWindowReady()); }
};

TEST_F(Text, HudLineAtSize20SitsInItsBox)
{
    const char *hud = "KILLS: 4  SCORE: 2300";
    const int width = MeasureText(hud, 20);
    const Frame f = Render([&] { DrawText(hud, 20, 20, 20, GREEN); });
    // Capitals and digits fill rows 1..7 of the 10-row cell, doubled: y 22..35. The first and
    // last glyphs ('K', '0') have ink in their outer columns, so the ink spans the measured width.
    ExpectBox(f.Ink(BLACK), 20, 22, 20 + width - 1, 35);
    // Nearest sampling of an opaque atlas: every ink pixel is exactly the text colour.
    const Box ink = f.Ink(BLACK);
    EXPECT_EQ(f.Count(GREEN, ink) + f.Count(BLACK, ink), (ink.x1 - ink.x0 + 1) * (ink.y1 - ink.y0 + 1));
    EXPECT_GT(f.Count(GREEN), 200);
}

TEST_F(Text, GlyphCellIsTwentyPixelsTallAtSize20)
{
    // '|' fills all ten rows of its cell and 127 is a solid 4×10 block.
    Frame f = Render([] {
        DrawText("|", 100, 100, 20, RED);
        DrawText("\x7f", 200, 60, 20, BLUE);
    });
    ExpectBox(f.Ink(BLACK, {90, 90, 150, 150}), 100, 100, 101, 119);
    ExpectBox(f.Ink(BLACK, {190, 50, 250, 100}), 200, 60, 207, 79);
    EXPECT_EQ(f.Count(BLUE), 8 * 20);
    EXPECT_EQ(f.Count(RED), 2 * 20);

    // Below size 10 the text is drawn at 10.
    f = Render([] { DrawText("\x7f", 10, 10, 4, WHITE); });
    ExpectBox(f.Ink(BLACK), 10, 10, 13, 19);
}

TEST_F(Text, SpacingNewlineTabAndUnknownCodepoints)
{
    // Size 20: glyph 2 px per font pixel, 2 px between glyphs; '\n' moves down a fixed 15 px.
    Frame f = Render([] { DrawText("||", 100, 100, 20, WHITE); });
    EXPECT_EQ(f.Count(WHITE, {100, 100, 101, 119}), 40);
    EXPECT_EQ(f.Count(WHITE, {102, 100, 103, 119}), 0);
    EXPECT_EQ(f.Count(WHITE, {104, 100, 105, 119}), 40);

    f = Render([] { DrawText("|\n|", 100, 100, 20, WHITE); });
    ExpectBox(f.Ink(BLACK), 100, 100, 101, 100 + 15 + 19);
    f = Render([] { DrawText("\x7f\n\x7f", 100, 100, 10, WHITE); });
    EXPECT_EQ(f.Count(WHITE), 2 * 4 * 10);  // 10 px cells 15 px apart do not overlap
    ExpectBox(f.Ink(BLACK), 100, 100, 103, 124);

    // A tab draws nothing and advances by the width of '?' (6·2) plus the spacing.
    f = Render([] { DrawText("\t|", 100, 100, 20, WHITE); });
    ExpectBox(f.Ink(BLACK), 114, 100, 115, 119);

    // Codepoints the font lacks, and broken UTF-8, are drawn as '?'.
    const Frame question = Render([] { DrawText("?", 300, 200, 20, WHITE); });
    for (const char *s : {"\xC3\xA9", "\xE2\x82\xAC", "\xFF", "\x01"}) {
        f = Render([&] { DrawText(s, 300, 200, 20, WHITE); });
        EXPECT_EQ(f.px, question.px) << "codepoint bytes " << static_cast<int>(static_cast<unsigned char>(s[0]));
    }
}

TEST_F(Text, MeasureTextMatchesRaylib)
{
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

TEST_F(Text, ConsecutiveGlyphsShareOneDrawCall)
{
    Render([] {
        DrawText("KILLS: 4  SCORE: 2300", 20, 20, 20, GREEN);
        DrawText("PRESS TO PLAY", 190, 325, 20, GREEN);
        DrawFPS(720, 420);
    });
    EXPECT_EQ(rl::DrawCallsThisFrame(), 1);
}

// DrawFPS against DrawText of the same string: same pixels, colour chosen by the frame rate.
TEST_F(Text, DrawFpsColourFollowsTheFrameRate)
{
    struct Band {
        int targetFps;
        int low, high;  // GetFPS() range that selects the colour
        Color colour;
    };
    const Band bands[] = {{60, 30, 100000, LIME}, {20, 15, 29, ORANGE}, {8, 1, 14, RED}};
    for (const Band &band : bands) {
        SetTargetFPS(band.targetFps);
        bool seen = false;
        for (int frame = 0; frame < 300 && !seen; frame++) {
            int before = 0, after = 0;
            const Frame f = Render([&] {
                before = GetFPS();
                DrawFPS(20, 20);
                after = GetFPS();
                DrawText(TextFormat("%2i FPS", before), 20, 100, 20, band.colour);
            });
            if (before != after || before < band.low || before > band.high) continue;
            seen = true;
            const Box drawn = f.Ink(BLACK, {0, 0, kW - 1, 80});
            ASSERT_FALSE(drawn.Empty());
            EXPECT_EQ(drawn.x0, 20);
            EXPECT_EQ(drawn.y0, 22);
            const int inkPixels = f.Count(band.colour, {0, 0, kW - 1, 80});
            EXPECT_GT(inkPixels, 100) << before << " FPS";
            EXPECT_EQ(inkPixels, f.Count(band.colour, {0, 80, kW - 1, 160})) << before << " FPS";
            for (int y = 0; y < 40; y++)
                for (int x = 0; x < 200; x++)
                    ASSERT_TRUE(Same(f.At(x, 20 + y), f.At(x, 100 + y))) << before << " FPS at " << x << "," << y;
        }
        EXPECT_TRUE(seen) << "GetFPS never reached the band of " << band.targetFps << " FPS";
    }
    SetTargetFPS(60);
}

}  // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
