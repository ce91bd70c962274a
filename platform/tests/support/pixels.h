// One picture type for every test that looks at pixels: a frame read back from the screen, a
// window grabbed from the X server, a PNG the game or the layer wrote. RGBA, top row first.
// Boxes are half-open everywhere: [x0, x1) × [y0, y1).
#pragma once

#include "raylib.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ktest {

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
};

inline bool SameRgb(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool SameRgba(Color a, Color b) { return SameRgb(a, b) && a.a == b.a; }

struct Pixels {
    int width = 0, height = 0;
    std::vector<Color> px;

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), px(std::size_t(w) * h) {}
    bool Empty() const { return px.empty(); }
    Box Whole() const { return {0, 0, width, height}; }
    Box Row(int y) const { return {0, y, width, y + 1}; }
    Box Column(int x) const { return {x, 0, x + 1, height}; }
    Color At(int x, int y) const { return px[std::size_t(y) * width + x]; }
    void Set(int x, int y, Color c) { px[std::size_t(y) * width + x] = c; }

    // Pixels inside `region` for which hit(colour) holds.
    template <typename Hit> int CountIf(Hit hit, Box region) const {
        int n = 0;
        for (int y = region.y0; y < region.y1; y++)
            for (int x = region.x0; x < region.x1; x++) n += hit(At(x, y)) ? 1 : 0;
        return n;
    }
    // Smallest box holding every pixel of `region` for which hit(colour) holds; empty when none.
    template <typename Hit> Box BoxIf(Hit hit, Box region) const {
        Box b{region.x1, region.y1, region.x0, region.y0};
        for (int y = region.y0; y < region.y1; y++)
            for (int x = region.x0; x < region.x1; x++)
                if (hit(At(x, y))) {
                    if (x < b.x0) b.x0 = x;
                    if (y < b.y0) b.y0 = y;
                    if (x + 1 > b.x1) b.x1 = x + 1;
                    if (y + 1 > b.y1) b.y1 = y + 1;
                }
        return b.Empty() ? Box{} : b;
    }
    // The same, for one colour (r, g and b; the screen's alpha is not ours).
    int Count(Color c, Box region) const {
        return CountIf([c](Color p) { return SameRgb(p, c); }, region);
    }
    int Count(Color c) const { return Count(c, Whole()); }
    Box BoxOf(Color c, Box region) const {
        return BoxIf([c](Color p) { return SameRgb(p, c); }, region);
    }
    Box BoxOf(Color c) const { return BoxOf(c, Whole()); }
    // Exact RGBA counts, for pictures whose alpha is the test's own (the layer's read-back of
    // what a test drew with alpha on purpose).
    int CountRgba(Color c, Box region) const {
        return CountIf([c](Color p) { return SameRgba(p, c); }, region);
    }
    int CountRgba(Color c) const { return CountRgba(c, Whole()); }
};

// The frame just presented, read with the API's own LoadImageFromScreen; empty on failure.
Pixels ReadScreen();

// PNG or binary PPM files, decoded by stb_image to RGBA; nullopt when it cannot.
std::optional<Pixels> LoadPixels(const std::string &file);

// stb_image's own reading of a picture, as the reference the layer is held to. channels is
// what the file holds; data has `wanted` channels a pixel (the file's own when 0).
struct StbPicture {
    int width = 0, height = 0, channels = 0;
    std::vector<unsigned char> data;
    std::string failure;  // stb_image's reason, when data is empty
};
StbPicture StbDecode(const void *bytes, std::size_t size, int wanted = 0);
StbPicture StbLoad(const std::string &file, int wanted = 0);

}  // namespace ktest

// Exact equality, alpha included (raylib's Color has none of its own).
inline bool operator==(Color a, Color b) { return ktest::SameRgba(a, b); }
inline std::ostream &operator<<(std::ostream &o, Color c) {
    return o << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
inline std::ostream &operator<<(std::ostream &o, const ktest::Box &b) {
    return o << "[" << b.x0 << "," << b.x1 << ")x[" << b.y0 << "," << b.y1 << ")";
}
