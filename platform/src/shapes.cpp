// 2D shapes as white-textured quads in the batch, built exactly as raylib 5.0 builds them
// (so pixel coverage matches under the same GL rasterisation rules).
#include "internal.h"

#include <cmath>

namespace {

constexpr float kDepth2D = -0.5f;  // inside the 2D projection's [0, 1] depth range; depth test is off

batch::Vertex V(float x, float y, Color c) { return batch::Vertex{x, y, kDepth2D, 0.0f, 0.0f, c.r, c.g, c.b, c.a}; }

void PushShapeQuad(const batch::Vertex quad[4]) {
    if (!batch::Ready()) return;
    batch::PushQuad(batch::DefaultTextureId(), quad);
}

// Corners emitted TL, BL, BR, TR: CCW on screen. A negative size reverses the winding, and the
// quad is culled, as in raylib.
void Rect(float x, float y, float w, float h, Color c) {
    const batch::Vertex q[4] = {V(x, y, c), V(x, y + h, c), V(x + w, y + h, c), V(x + w, y, c)};
    PushShapeQuad(q);
}

}  // namespace

extern "C" {

void DrawPixel(int posX, int posY, Color color) { Rect((float)posX, (float)posY, 1.0f, 1.0f, color); }

void DrawRectangle(int posX, int posY, int width, int height, Color color) {
    Rect((float)posX, (float)posY, (float)width, (float)height, color);
}

void DrawRectangleRec(Rectangle rec, Color color) { Rect(rec.x, rec.y, rec.width, rec.height, color); }

// Four filled 1-px rectangles: top, right, bottom, left. Degenerate sizes follow from them
// (a side of height -1 is culled; h = 0 draws rows y-1 and y).
void DrawRectangleLines(int posX, int posY, int width, int height, Color color) {
    DrawRectangle(posX, posY, width, 1, color);
    DrawRectangle(posX + width - 1, posY + 1, 1, height - 2, color);
    DrawRectangle(posX, posY + height - 1, width, 1, color);
    DrawRectangle(posX, posY + 1, 1, height - 2, color);
}

// A 36-gon centred on the pixel corner (centerX, centerY), as 18 quads of two 10° segments.
void DrawCircle(int centerX, int centerY, float radius, Color color) {
    if (!batch::Ready()) return;
    if (radius <= 0.0f) radius = 0.1f;
    const float cx = (float)centerX, cy = (float)centerY;
    constexpr float kStep = 10.0f;
    auto point = [&](float angle) {
        return V(cx + std::cos(DEG2RAD * angle) * radius, cy + std::sin(DEG2RAD * angle) * radius, color);
    };
    float angle = 0.0f;
    for (int i = 0; i < 18; i++) {
        const batch::Vertex q[4] = {V(cx, cy, color), point(angle + kStep * 2.0f), point(angle + kStep), point(angle)};
        PushShapeQuad(q);
        angle += kStep * 2.0f;
    }
}

}  // extern "C"
