// stb_image_write writes exactly IHDR, IDAT and IEND, 8 bits per channel, not interlaced,
// and its compressor is deterministic: the same pixels always give the same bytes.
#include "canvas.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

bool WritePng(const Canvas &c, const std::string &path) {
    return stbi_write_png(path.c_str(), c.width, c.height, c.channels, c.bytes.data(), c.width * c.channels) != 0;
}
