// The glyph data of the default font, and the text functions before a window exists.
#include "font_data.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// raylib 5.0's default font widths for 32..127: text must lay out exactly as there.
const int kRaylibWidths[font::kCount] = {
    3, 1, 4, 6, 5, 7, 6, 2, 3, 3, 5, 5, 2, 4, 1, 7,  // 32-47
    5, 2, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 3, 4, 3, 6,  // 48-63
    7, 6, 6, 6, 6, 6, 6, 6, 6, 3, 5, 6, 5, 7, 6, 6,  // 64-79
    6, 6, 6, 6, 7, 6, 7, 7, 6, 6, 6, 2, 7, 2, 3, 5,  // 80-95
    2, 5, 5, 5, 5, 5, 4, 5, 5, 1, 2, 5, 2, 5, 5, 5,  // 96-111
    5, 5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 3, 1, 3, 4, 4,  // 112-127
};

// Rows of the cell that hold ink, as a bit mask (bit r = row r).
unsigned InkRows(const font::Glyph &g) {
    unsigned mask = 0;
    for (int r = 0; r < font::kHeight; r++)
        if (std::strchr(g.rows[r], '#')) mask |= 1u << r;
    return mask;
}

const font::Glyph &GlyphOf(int codepoint) { return font::kGlyphs[codepoint - font::kFirst]; }

TEST(FontData, EveryGlyphHasRaylibsWidthAndOnlyInkOrBlank) {
    for (int i = 0; i < font::kCount; i++) {
        const font::Glyph &g = font::kGlyphs[i];
        ASSERT_EQ(g.codepoint, font::kFirst + i);
        for (int r = 0; r < font::kHeight; r++) {
            EXPECT_EQ(static_cast<int>(std::strlen(g.rows[r])), kRaylibWidths[i])
                << "glyph " << g.codepoint << " row " << r;
            EXPECT_EQ(std::strspn(g.rows[r], "#."), std::strlen(g.rows[r])) << "glyph " << g.codepoint << " row " << r;
        }
        if (g.codepoint != ' ') {
            EXPECT_NE(InkRows(g), 0u) << "glyph " << g.codepoint << " is blank";
        }
    }
    EXPECT_EQ(InkRows(GlyphOf(' ')), 0u);
}

TEST(FontData, CapitalsDigitsAndLowerCaseSitOnOneBaseline) {
    const unsigned capRows = 0b0011111110;  // rows 1..7
    for (int c : std::string("ABCDEFGHIJKLMNOPRSTUVWXYZ0123456789")) EXPECT_EQ(InkRows(GlyphOf(c)), capRows) << char(c);
    const unsigned xRows = 0b0011111000;  // rows 3..7
    for (int c : std::string("acemnorsuvwxz")) EXPECT_EQ(InkRows(GlyphOf(c)), xRows) << char(c);
    for (int c : std::string("bdhkl")) EXPECT_EQ(InkRows(GlyphOf(c)), capRows) << char(c);
    for (int c : std::string("gjpqy")) EXPECT_TRUE(InkRows(GlyphOf(c)) & (1u << 9)) << char(c) << " has no descender";
    // 127 is a solid block, as in raylib.
    for (int r = 0; r < font::kHeight; r++) EXPECT_STREQ(GlyphOf(127).rows[r], "####");
}

TEST(TextWithoutWindow, MeasuresZeroAndDrawsNothing) {
    EXPECT_EQ(MeasureText("Hello World", 20), 0);
    EXPECT_EQ(MeasureText(nullptr, 20), 0);
    DrawText("Hello World", 10, 10, 20, WHITE);  // must not crash
    DrawText(nullptr, 10, 10, 20, WHITE);
    DrawFPS(0, 0);
}

}  // namespace
