/*
 * Copies raylib's and stb_image's pictures into Pixels.
 */
#include "pixels.h"

#include <cstring>

namespace ktest {

Pixels ReadScreen() {
    Image image = LoadImageFromScreen();
    Pixels p;
    // A failed read or another pixel format leaves p empty.
    if (image.data && image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        p = Pixels(image.width, image.height);
        std::memcpy(p.px.data(), image.data, p.px.size() * sizeof(Color));
    }
    UnloadImage(image);
    return p;
}

std::optional<Pixels> LoadPixels(const std::string &file) {
    // Four channels are asked for so that the bytes fill px exactly, one Color a pixel.
    const StbPicture s = StbLoad(file, 4);
    if (s.data.empty()) return std::nullopt;
    Pixels p(s.width, s.height);
    std::memcpy(p.px.data(), s.data.data(), s.data.size());
    return p;
}

}  // namespace ktest
