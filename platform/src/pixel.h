// Facts about raylib's pixel formats, shared by the image code (CPU) and the GL module.
#pragma once

#include "raylib.h"

namespace pixel {

int FormatSize(int format);  // bytes per pixel of an uncompressed format, 0 for others

}  // namespace pixel
