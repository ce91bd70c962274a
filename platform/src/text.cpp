// raylib's default font and its text functions: DrawText, MeasureText, DrawFPS.
// The glyph shapes are ours (font.cpp); widths, atlas layout and text layout follow raylib 5.0.
#include "font_data.h"
#include "internal.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kAtlasSize = 128;   // px, square
constexpr int kRowPitch = 11;     // px between atlas rows (10 px glyph + 1 px gap)
constexpr int kLineAdvance = 15;  // px per '\n' in DrawText, not scaled by the font size
constexpr int kBaseSize = font::kHeight;

struct AtlasRect {
    int x, y, width;
};

struct TextState {
    unsigned texture = 0;
    AtlasRect rects[font::kCount];
};
TextState state;

int GlyphIndex(int codepoint) {
    if (codepoint < font::kFirst || codepoint > font::kLast) codepoint = '?';
    return codepoint - font::kFirst;
}

// One UTF-8 codepoint from s (not at its terminator). An invalid or truncated sequence gives
// '?' and consumes one byte, as raylib does.
int NextCodepoint(const char *s, int *bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(s);
    auto cont = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    *bytes = 1;
    if (p[0] < 0x80) return p[0];
    if ((p[0] & 0xE0) == 0xC0 && cont(p[1])) {
        *bytes = 2;
        return ((p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    }
    if ((p[0] & 0xF0) == 0xE0 && cont(p[1]) && cont(p[2])) {
        *bytes = 3;
        return ((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    }
    if ((p[0] & 0xF8) == 0xF0 && cont(p[1]) && cont(p[2]) && cont(p[3])) {
        *bytes = 4;
        return ((p[0] & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    }
    return '?';
}

// raylib's size rules: sizes below the base size are drawn at the base size, the gap between
// glyphs grows in whole pixels (integer division), the glyphs themselves scale smoothly.
struct TextScale {
    float scale;
    int spacing;
};

TextScale ScaleFor(int fontSize) {
    if (fontSize < kBaseSize) fontSize = kBaseSize;
    return {static_cast<float>(fontSize) / kBaseSize, fontSize / kBaseSize};
}

void PushGlyph(int index, float x, float y, float scale, Color color) {
    const AtlasRect &r = state.rects[index];
    const float w = r.width * scale, h = kBaseSize * scale;
    const float u0 = static_cast<float>(r.x) / kAtlasSize, u1 = static_cast<float>(r.x + r.width) / kAtlasSize;
    const float v0 = static_cast<float>(r.y) / kAtlasSize, v1 = static_cast<float>(r.y + kBaseSize) / kAtlasSize;
    // Top-left, bottom-left, bottom-right, top-right: counter-clockwise on screen, like every 2D quad.
    const batch::Vertex quad[4] = {
        {x, y, 0.0f, u0, v0, color.r, color.g, color.b, color.a},
        {x, y + h, 0.0f, u0, v1, color.r, color.g, color.b, color.a},
        {x + w, y + h, 0.0f, u1, v1, color.r, color.g, color.b, color.a},
        {x + w, y, 0.0f, u1, v0, color.r, color.g, color.b, color.a},
    };
    batch::PushQuad(state.texture, quad);
}

}  // namespace

namespace text {

bool LoadDefaultFont() {
    if (state.texture != 0) return true;

    // Gray+alpha texels, white everywhere and opaque on ink only: sampling gives (1,1,1,a),
    // so the tint is the colour.
    std::vector<unsigned char> pixels(kAtlasSize * kAtlasSize * 2, 0);
    for (size_t i = 0; i < pixels.size(); i += 2) pixels[i] = 255;

    // raylib's packing: left to right with a 1 px gap, rows 11 px apart, starting at (1,1).
    int cursor = 1, top = 1;
    for (int i = 0; i < font::kCount; i++) {
        const font::Glyph &g = font::kGlyphs[i];
        const int width = static_cast<int>(std::strlen(g.rows[0]));
        int x = cursor;
        if (cursor + width + 1 >= kAtlasSize) {
            top += kRowPitch;
            x = 1;
        }
        cursor = x + width + 1;
        state.rects[i] = {x, top, width};
        for (int row = 0; row < font::kHeight; row++)
            for (int col = 0; col < width; col++)
                if (g.rows[row][col] == '#') pixels[((top + row) * kAtlasSize + x + col) * 2 + 1] = 255;
    }

    state.texture = batch::LoadTexture(pixels.data(), kAtlasSize, kAtlasSize, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA);
    if (state.texture == 0)
        TraceLog(LOG_WARNING, "FONT: Default font could not be loaded");
    else
        TraceLog(LOG_INFO, "FONT: Default font loaded successfully (%i glyphs)", font::kCount);
    return state.texture != 0;
}

void UnloadDefaultFont() {
    if (state.texture != 0) batch::UnloadTexture(state.texture);
    state.texture = 0;
}

}  // namespace text

extern "C" {

void DrawText(const char *text, int posX, int posY, int fontSize, Color color) {
    if (state.texture == 0 || text == nullptr) return;
    const TextScale ts = ScaleFor(fontSize);

    float xOff = 0.0f, yOff = 0.0f;
    for (const char *p = text; *p != '\0';) {
        int bytes = 1;
        const int codepoint = NextCodepoint(p, &bytes);
        p += bytes;
        if (codepoint == '\n') {
            yOff += kLineAdvance;
            xOff = 0.0f;
            continue;
        }
        const int index = GlyphIndex(codepoint);
        if (codepoint != ' ' && codepoint != '\t')
            PushGlyph(index, static_cast<float>(posX) + xOff, static_cast<float>(posY) + yOff, ts.scale, color);
        xOff += static_cast<float>(state.rects[index].width) * ts.scale + static_cast<float>(ts.spacing);
    }
}

int MeasureText(const char *text, int fontSize) {
    if (state.texture == 0 || text == nullptr) return 0;
    const TextScale ts = ScaleFor(fontSize);

    // The widest line and the line with the most codepoints may differ; raylib combines both.
    int lineWidth = 0, lineCount = 0, maxWidth = 0, maxCount = 0;
    for (const char *p = text; *p != '\0';) {
        int bytes = 1;
        const int codepoint = NextCodepoint(p, &bytes);
        p += bytes;
        if (codepoint == '\n') {
            lineWidth = 0;
            lineCount = 0;
            continue;
        }
        lineWidth += state.rects[GlyphIndex(codepoint)].width;
        lineCount++;
        if (lineWidth > maxWidth) maxWidth = lineWidth;
        if (lineCount > maxCount) maxCount = lineCount;
    }
    return static_cast<int>(static_cast<float>(maxWidth) * ts.scale + static_cast<float>((maxCount - 1) * ts.spacing));
}

void DrawFPS(int posX, int posY) {
    const int fps = GetFPS();
    Color color = LIME;
    if (fps < 15)
        color = RED;
    else if (fps < 30)
        color = ORANGE;
    DrawText(TextFormat("%2i FPS", fps), posX, posY, 20, color);
}

}  // extern "C"
