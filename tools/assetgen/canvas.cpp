/*
 * Pixel writes, random numbers and smooth noise for the picture generators; a ValueNoise fills its
 * grid from its own Rng, so the seed alone fixes its values.
 */
#include "canvas.h"

Canvas::Canvas(int w, int h, int ch) : width(w), height(h), channels(ch), bytes(size_t(w) * h * ch, 0) {}

void Canvas::put(int x, int y, Rgb c) {
    uint8_t *p = at(x, y);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (channels == 4) p[3] = 255;
}

void Canvas::block(int x, int y, int s, Rgb c) {
    for (int j = 0; j < s; j++)
        for (int i = 0; i < s; i++) put(x * s + i, y * s + j, c);
}

uint64_t Rng::next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

ValueNoise::ValueNoise(int cells_, int step_, uint64_t seed)
    : cells(cells_), step(step_), grid(size_t(cells_) * cells_) {
    Rng rng(seed);
    for (int &v : grid) v = rng.below(256);
}

int ValueNoise::value(int x, int y) const {
    int cx = x / step, cy = y / step, fx = x % step, fy = y % step;
    auto g = [&](int i, int j) {
        // Wraps both indices into 0 to cells - 1: the last cell blends into the first, and the
        // noise repeats every cells * step pixels.
        return grid[size_t((j % cells + cells) % cells) * cells + (i % cells + cells) % cells];
    };
    int top = g(cx, cy) * (step - fx) + g(cx + 1, cy) * fx;
    int bottom = g(cx, cy + 1) * (step - fx) + g(cx + 1, cy + 1) * fx;
    // Both rows are still scaled by step, hence the square. With step 4, fx 1 and corners 100 and
    // 200, a row is 500, or 125 * 4.
    return (top * (step - fy) + bottom * fy) / (step * step);
}
