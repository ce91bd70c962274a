// Facts about raylib's pixel formats, shared by the image code (CPU) and the GL module.
#pragma once

#include "raylib.h"

#include <cstddef>

namespace pixel {

int FormatSize(int format);  // bytes per pixel of an uncompressed format, 0 for others
// Pixels in a whole mip chain (levels stored one after another, each half the one before, down
// to 1 a side); fewer than one level counts as one.
std::size_t ChainPixels(int width, int height, int mipmaps);

}  // namespace pixel
