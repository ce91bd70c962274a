// The default font's glyph shapes (font.cpp), shared by text.cpp and its tests.
#pragma once

namespace font {

constexpr int kFirst = 32;  // ' '
constexpr int kLast = 127;  // a solid block, as in raylib's font
constexpr int kCount = kLast - kFirst + 1;
constexpr int kHeight = 10;  // every glyph cell is 10 px tall (raylib's baseSize)

// rows[0] is the top row; every row string is as long as the glyph is wide, '#' marks ink.
struct Glyph {
    int codepoint;
    const char *rows[kHeight];
};

extern const Glyph kGlyphs[kCount];

}  // namespace font
