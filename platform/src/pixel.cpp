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

}  // namespace pixel
