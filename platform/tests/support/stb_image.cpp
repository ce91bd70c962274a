// The one stb_image implementation of the test programs. Static, because the layer (and a real
// raylib) carry stb_image of their own.
#include "pixels.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_PNM
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace ktest {

namespace {
StbPicture Take(stbi_uc *data, int w, int h, int n, int wanted) {
    StbPicture p;
    if (!data) {
        p.failure = stbi_failure_reason() ? stbi_failure_reason() : "unknown";
        return p;
    }
    p.width = w;
    p.height = h;
    p.channels = n;
    p.data.assign(data, data + std::size_t(w) * h * (wanted ? wanted : n));
    stbi_image_free(data);
    return p;
}
}  // namespace

StbPicture StbDecode(const void *bytes, std::size_t size, int wanted) {
    int w = 0, h = 0, n = 0;
    stbi_uc *data = stbi_load_from_memory(static_cast<const stbi_uc *>(bytes), int(size), &w, &h, &n, wanted);
    return Take(data, w, h, n, wanted);
}

StbPicture StbLoad(const std::string &file, int wanted) {
    int w = 0, h = 0, n = 0;
    stbi_uc *data = stbi_load(file.c_str(), &w, &h, &n, wanted);
    return Take(data, w, h, n, wanted);
}

}  // namespace ktest
