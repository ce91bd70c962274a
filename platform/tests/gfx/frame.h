// Test helpers: render one frame in the shared 800×450 window and read its pixels back.
#pragma once

#include "internal.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

constexpr int kW = 800, kH = 450;

inline bool operator==(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
inline std::ostream &operator<<(std::ostream &o, Color c) {
    return o << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

struct Frame {
    std::vector<unsigned char> px;
    Color At(int x, int y) const {
        const unsigned char *p = &px[(static_cast<size_t>(y)*kW + x)*4];
        return Color{p[0], p[1], p[2], p[3]};
    }
    // Pixels in row y (or column x) whose colour is c.
    int CountRow(int y, Color c) const {
        int n = 0;
        for (int x = 0; x < kW; x++) n += At(x, y) == c;
        return n;
    }
    int CountColumn(int x, Color c) const {
        int n = 0;
        for (int y = 0; y < kH; y++) n += At(x, y) == c;
        return n;
    }
    int Count(Color c) const {
        int n = 0;
        for (int y = 0; y < kH; y++) n += CountRow(y, c);
        return n;
    }
};

inline Frame Copy(unsigned char *pixels) {
    Frame f;
    if (pixels) {
        f.px.assign(pixels, pixels + static_cast<size_t>(kW)*kH*4);
        std::free(pixels);
    }
    return f;
}

// One drawing block: clear, draw, read back inside the block (the back buffer), end.
inline Frame Render(const std::function<void()> &draw, Color clear = BLACK) {
    BeginDrawing();
    ClearBackground(clear);
    draw();
    Frame f = Copy(rl::ReadScreenPixels(kW, kH));
    EndDrawing();
    EXPECT_EQ(f.px.size(), static_cast<size_t>(kW)*kH*4) << "read-back failed";
    if (f.px.empty()) f.px.assign(static_cast<size_t>(kW)*kH*4, 0);
    return f;
}

// 8-bit RGBA texture from a row-major pixel list.
inline Texture2D MakeTexture(int w, int h, const std::vector<Color> &pixels) {
    Image img{std::malloc(pixels.size()*4), w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    std::copy(reinterpret_cast<const unsigned char *>(pixels.data()),
              reinterpret_cast<const unsigned char *>(pixels.data()) + pixels.size()*4,
              static_cast<unsigned char *>(img.data));
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}
