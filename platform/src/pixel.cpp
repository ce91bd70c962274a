/*
 * Measures raw pixel data: bytes per pixel for a format, and pixels in a mip chain, whose product
 * is the chain's size in bytes.
 */
#include "pixel.h"

namespace pixel {

int FormatSize(int format) {
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return 1;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4: return 2;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return 3;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:
        case PIXELFORMAT_UNCOMPRESSED_R32: return 4;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32: return 12;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32: return 16;
        default: return 0;
    }
}

// Sides are halved rounding down and held at 1: 8 by 2 with 3 levels adds 16 + 4 + 2 = 22.
size_t ChainPixels(int width, int height, int mipmaps) {
    size_t total = 0;
    for (int i = 0; i < (mipmaps > 0 ? mipmaps : 1); i++) {
        total += static_cast<size_t>(width) * height;
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
    }
    return total;
}

}  // namespace pixel
