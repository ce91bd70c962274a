// Rectangles, outlines, pixels and circles: exact pixel coverage as raylib 5.0 draws them.
#include "frame.h"

#include <string>

namespace {

// The set of pixels of colour c, as a bounding box plus a count.
struct Coverage {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1, count = 0;
};
Coverage Cover(const ktest::Pixels &f, Color c) {
    Coverage r;
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++)
            if (f.At(x, y) == c) {
                r.x0 = std::min(r.x0, x);
                r.y0 = std::min(r.y0, y);
                r.x1 = std::max(r.x1, x);
                r.y1 = std::max(r.y1, y);
                r.count++;
            }
    return r;
}

}  // namespace

TEST(Rectangle, CoversExactlyItsPixels) {
    struct Case {
        int x, y, w, h;
    } cases[] = {{10, 20, 30, 5}, {0, 0, 1, 1}, {799, 449, 1, 1}, {100, 100, 250, 200}};
    for (const Case &c : cases) {
        ktest::Pixels f = Render([&] { DrawRectangle(c.x, c.y, c.w, c.h, RED); });
        Coverage k = Cover(f, RED);
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" +
                     std::to_string(c.h));
        EXPECT_EQ(k.x0, c.x);
        EXPECT_EQ(k.y0, c.y);
        EXPECT_EQ(k.x1, c.x + c.w - 1);
        EXPECT_EQ(k.y1, c.y + c.h - 1);
        EXPECT_EQ(k.count, c.w * c.h);
    }
}

TEST(Rectangle, RecAndPixelUseTheSameCoverage) {
    ktest::Pixels f = Render([] {
        DrawRectangleRec(Rectangle{5, 6, 3, 2}, GREEN);
        DrawPixel(50, 60, BLUE);
    });
    EXPECT_EQ(Cover(f, (GREEN)).count, 6);
    EXPECT_EQ(f.At(5, 6), (GREEN));
    EXPECT_EQ(f.At(7, 7), (GREEN));
    EXPECT_EQ(Cover(f, (BLUE)).count, 1);
    EXPECT_EQ(f.At(50, 60), (BLUE));
}

TEST(Rectangle, NegativeOrZeroSizeDrawsNothing) {
    ktest::Pixels f = Render([] {
        DrawRectangle(100, 100, -20, 10, RED);
        DrawRectangle(100, 100, 20, -10, RED);
        DrawRectangle(100, 100, 0, 10, RED);
        DrawRectangleRec(Rectangle{50, 50, -5, -5}, RED);  // both negative: front-facing again
    });
    EXPECT_EQ(Cover(f, (RED)).count, 25);
    EXPECT_EQ(f.At(47, 47), (RED));
}

TEST(Rectangle, AlphaBlendsOverTheBackground) {
    ktest::Pixels f = Render([] { DrawRectangle(0, 0, 10, 10, Color{255, 0, 0, 128}); }, Color{0, 0, 255, 255});
    Color c = f.At(5, 5);
    EXPECT_NEAR(c.r, 128, 1);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 127, 1);
    EXPECT_EQ(f.At(20, 20), (Color{0, 0, 255, 255}));
}

TEST(RectangleLines, OutlineCoversTheBorderOnly) {
    ktest::Pixels f = Render([] { DrawRectangleLines(10, 20, 30, 15, WHITE); });
    Coverage k = Cover(f, WHITE);
    EXPECT_EQ(k.x0, 10);
    EXPECT_EQ(k.y0, 20);
    EXPECT_EQ(k.x1, 39);
    EXPECT_EQ(k.y1, 34);
    EXPECT_EQ(k.count, 2 * 30 + 2 * 13);
    EXPECT_EQ(f.At(11, 21), (BLACK));  // inside stays empty
    EXPECT_EQ(f.At(39, 34), (WHITE));
    EXPECT_EQ(f.At(10, 34), (WHITE));
}

TEST(RectangleLines, DegenerateSizes) {
    // h = 1: the sides are culled, a 1-px line remains.
    ktest::Pixels a = Render([] { DrawRectangleLines(10, 10, 8, 1, WHITE); });
    EXPECT_EQ(Cover(a, (WHITE)).count, 8);
    EXPECT_EQ(a.CountRgba(WHITE, a.Row(10)), 8);
    // w = 1: a vertical line of h pixels.
    ktest::Pixels b = Render([] { DrawRectangleLines(10, 10, 1, 6, WHITE); });
    EXPECT_EQ(Cover(b, (WHITE)).count, 6);
    EXPECT_EQ(b.CountRgba(WHITE, b.Column(10)), 6);
    // w = h = 1: one pixel.
    ktest::Pixels c = Render([] { DrawRectangleLines(10, 10, 1, 1, WHITE); });
    EXPECT_EQ(Cover(c, (WHITE)).count, 1);
    EXPECT_EQ(c.At(10, 10), (WHITE));
    // h = 0: the bottom edge lands on row y-1, so rows y-1 and y are drawn.
    ktest::Pixels d = Render([] { DrawRectangleLines(10, 10, 5, 0, WHITE); });
    EXPECT_EQ(d.CountRgba(WHITE, d.Row(9)), 5);
    EXPECT_EQ(d.CountRgba(WHITE, d.Row(10)), 5);
    EXPECT_EQ(Cover(d, (WHITE)).count, 10);
}

TEST(Circle, RadiusFiveRowsAndWidths) {
    ktest::Pixels f = Render([] { DrawCircle(50, 10, 5.0f, WHITE); });
    const int widths[10] = {4, 8, 8, 10, 10, 10, 10, 8, 8, 4};
    EXPECT_EQ(f.CountRgba(WHITE, f.Row(4)), 0);
    EXPECT_EQ(f.CountRgba(WHITE, f.Row(15)), 0);
    for (int i = 0; i < 10; i++) {
        int y = 5 + i;
        EXPECT_EQ(f.CountRgba(WHITE, f.Row(y)), widths[i]) << "row " << y;
        // Symmetric about the pixel corner x = 50.
        int w = widths[i];
        EXPECT_EQ(f.At(50 - w / 2, y), (WHITE)) << "row " << y;
        EXPECT_EQ(f.At(50 + w / 2 - 1, y), (WHITE)) << "row " << y;
    }
    EXPECT_EQ(f.At(45, 10), (WHITE));
    EXPECT_EQ(f.At(54, 10), (WHITE));
}

TEST(Circle, NonPositiveRadiusDrawsAlmostNothing) {
    // Radius 0 becomes 0.1: a sliver around the pixel corner that covers no pixel centre.
    ktest::Pixels f = Render([] {
        DrawCircle(100, 100, 0.0f, WHITE);
        DrawCircle(200, 100, -3.0f, WHITE);
    });
    EXPECT_EQ(Cover(f, (WHITE)).count, 0);
}
