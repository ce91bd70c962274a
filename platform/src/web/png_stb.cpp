// PNG decoding in the browser: no libspng here (it needs zlib, which emscripten offers only as a
// download), so stb_image decodes every PNG (textures.cpp) and gives the same pixels.
#include "backend.h"

bool backend::DecodePng(const unsigned char *, int, Image &) { return false; }
