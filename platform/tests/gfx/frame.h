// Test helpers: render one frame in the shared 800×450 window and read its pixels back.
#pragma once

#include "internal.h"
#include "pixels.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

constexpr int kW = 800, kH = 450;

// Pictures are the shared ktest::Pixels. These tests draw with alpha on purpose, so they compare
// exact RGBA: `==` on colours and CountRgba, never the RGB-only Count.

// Takes the layer's read-back (freed here); an all-zero picture when there was none.
inline ktest::Pixels Copy(unsigned char *pixels) {
    ktest::Pixels f(kW, kH);
    if (pixels) {
        std::memcpy(f.px.data(), pixels, f.px.size() * sizeof(Color));
        std::free(pixels);
    } else {
        ADD_FAILURE() << "read-back failed";
    }
    return f;
}

// One drawing block: clear, draw, read back inside the block (the back buffer), end.
inline ktest::Pixels Render(const std::function<void()> &draw, Color clear = BLACK) {
    BeginDrawing();
    ClearBackground(clear);
    draw();
    ktest::Pixels f = Copy(batch::ReadScreenPixels(kW, kH));
    EndDrawing();
    return f;
}

// 8-bit RGBA texture from a row-major pixel list.
inline Texture2D MakeTexture(int w, int h, const std::vector<Color> &pixels) {
    Image img{std::malloc(pixels.size() * 4), w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    std::copy(reinterpret_cast<const unsigned char *>(pixels.data()),
              reinterpret_cast<const unsigned char *>(pixels.data()) + pixels.size() * 4,
              static_cast<unsigned char *>(img.data));
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}
