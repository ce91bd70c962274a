// Pixel buffers, a fixed-seed random generator and small integer helpers shared by
// the picture generators. Everything here is integer arithmetic so that the output
// is the same on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb &) const = default;
};

// An 8-bit image with 3 (RGB) or 4 (RGBA) channels, all bytes zero at start.
struct Canvas {
    int width = 0, height = 0, channels = 0;
    std::vector<uint8_t> bytes;

    Canvas(int w, int h, int ch);
    uint8_t *at(int x, int y) { return &bytes[(size_t(y) * width + x) * channels]; }
    const uint8_t *at(int x, int y) const { return &bytes[(size_t(y) * width + x) * channels]; }
    // Opaque pixel of the given colour (alpha 255 where there is an alpha channel).
    void put(int x, int y, Rgb c);
    // Fills the block of size s×s whose top-left corner is (x*s, y*s).
    void block(int x, int y, int s, Rgb c);
};

// SplitMix64: tiny, well mixed and fully specified, so the pictures never change.
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t next();
    int below(int n) { return int(next() % uint64_t(n)); }  // 0 … n-1
};

// A grid of random values in 0…255 smoothly interpolated (bilinear, integer) so that
// value(x, y) for x, y in [0, cells*step) varies slowly: used for irregular widths.
struct ValueNoise {
    int cells, step;
    std::vector<int> grid;  // (cells+1)², wraps around
    ValueNoise(int cells, int step, uint64_t seed);
    int value(int x, int y) const;
};

// Writes an 8-bit non-interlaced PNG holding only IHDR, IDAT and IEND. Returns false on error.
bool WritePng(const Canvas &c, const std::string &path);
