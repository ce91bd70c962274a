// PNG out, the same on every back end: LoadImageFromScreen, ExportImage and the encoder the
// screenshots use (capture.cpp). On the web the file goes into the
// page's in-memory file system, where LoadImage and friends can read it back.
#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

// File-local copy of the writer, so it never clashes with another user of stb in the same program.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

int PngComponents(int format) {
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return 1;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return 2;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return 3;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: return 4;
        default: return 0;
    }
}

}  // namespace

namespace png {

// Writes the whole buffer or nothing: a partial file is removed.
bool Save(const char *path, const unsigned char *data, int size) {
    FILE *f = fopen(path, "wb");
    if (!f) return false;
    const bool ok = fwrite(data, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    if (fclose(f) != 0 || !ok) {
        remove(path);
        return false;
    }
    return true;
}

unsigned char *Encode(const Image &image, int &size) {
    const int comp = PngComponents(image.format);
    if (!image.data || image.width <= 0 || image.height <= 0 || comp == 0) return nullptr;
    return stbi_write_png_to_mem(static_cast<const unsigned char *>(image.data), image.width * comp, image.width,
                                 image.height, comp, &size);
}

void Free(unsigned char *png) { STBIW_FREE(png); }

bool Write(const Image &image, const char *path) {
    int size = 0;
    unsigned char *png = Encode(image, size);
    if (!png) return false;
    const bool ok = Save(path, png, size);
    Free(png);
    return ok;
}

}  // namespace png

extern "C" {

Image LoadImageFromScreen(void) {
    Image image{};
    if (!core::Ready()) return image;
    const int w = GetRenderWidth(), h = GetRenderHeight();
    image.data = batch::ReadScreenPixels(w, h);
    if (!image.data) return image;
    image.width = w;
    image.height = h;
    image.mipmaps = 1;
    image.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return image;
}

bool ExportImage(Image image, const char *fileName) {
    if (!fileName) return false;
    const char *dot = strrchr(fileName, '.');
    if (!dot || strcasecmp(dot, ".png") != 0) {
        TraceLog(LOG_WARNING, "IMAGE: Export image format requested not supported");
        return false;
    }
    if (!png::Write(image, fileName)) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to export image", fileName);
        return false;
    }
    TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", fileName);
    TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", fileName);
    return true;
}

}  // extern "C"
