// PNG decoding with libspng, the desktop's fast path for LoadImageFromMemory (textures.cpp).
#include "backend.h"

#include <spng.h>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned kMaxDimension = 1u << 24;  // stb_image's limit, so both refuse the same sizes

// Whether a tRNS chunk comes before the image data (where it must be to count).
bool HasTrnsChunk(const unsigned char *bytes, int size) {
    for (long at = 8; at + 8 <= size;) {
        const unsigned long length =
            (unsigned long)bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
        const unsigned char *type = bytes + at + 4;
        if (std::memcmp(type, "tRNS", 4) == 0) return true;
        if (std::memcmp(type, "IDAT", 4) == 0 || length > (unsigned long)size) return false;
        at += 12 + (long)length;
    }
    return false;
}

}  // namespace

// PNG through libspng, which decodes our pictures faster than stb_image. Checksums (chunk CRCs,
// zlib's Adler-32) are not checked, as stb_image never checks them. The result is what
// stb_image gives: the file's channels, 16 bits cut to their high byte, palettes expanded to
// RGB (RGBA with tRNS), a tRNS colour key adding alpha, no gamma, no flip. Files it would take
// another way (grey other than 8-bit without tRNS, 16-bit grey-alpha, tRNS on a type that has
// alpha) and anything it refuses (a broken chunk, a file cut short) return false, and stb_image
// decides: libspng is never more lenient than stb_image.
bool backend::DecodePng(const unsigned char *bytes, int size, Image &image) {
    spng_ctx *ctx = spng_ctx_new(SPNG_CTX_IGNORE_ADLER32);
    if (!ctx) return false;
    spng_ihdr ihdr{};
    spng_trns trns{};
    void *pixels = nullptr;
    int fmt = 0, channels = 0, flags = 0;
    bool ok = spng_set_crc_action(ctx, SPNG_CRC_USE, SPNG_CRC_USE) == 0 &&
              spng_set_image_limits(ctx, kMaxDimension, kMaxDimension) == 0 &&
              spng_set_png_buffer(ctx, bytes, (size_t)size) == 0 && spng_get_ihdr(ctx, &ihdr) == 0;
    // A tRNS chunk libspng refuses or drops (bad length, on a type with alpha): stb_image judges it.
    const int trnsResult = ok ? spng_get_trns(ctx, &trns) : SPNG_EINTERNAL;
    ok = ok && (trnsResult == 0 || (trnsResult == SPNG_ECHUNKAVAIL && !HasTrnsChunk(bytes, size)));
    if (ok) {
        const bool keyed = trnsResult == 0;
        const bool eight = ihdr.bit_depth == 8;
        switch (ihdr.color_type) {
            case SPNG_COLOR_TYPE_GRAYSCALE:
                if (eight && !keyed) fmt = SPNG_FMT_PNG, channels = 1;
                break;
            case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA:
                if (eight && !keyed) fmt = SPNG_FMT_PNG, channels = 2;
                break;
            case SPNG_COLOR_TYPE_TRUECOLOR:
                if (keyed)
                    fmt = SPNG_FMT_RGBA8, channels = 4, flags = SPNG_DECODE_TRNS;
                else
                    fmt = eight ? SPNG_FMT_PNG : SPNG_FMT_RGB8, channels = 3;
                break;
            case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA:
                if (!keyed) fmt = eight ? SPNG_FMT_PNG : SPNG_FMT_RGBA8, channels = 4;
                break;
            case SPNG_COLOR_TYPE_INDEXED:
                if (keyed)
                    fmt = SPNG_FMT_RGBA8, channels = 4, flags = SPNG_DECODE_TRNS;
                else
                    fmt = SPNG_FMT_RGB8, channels = 3;
                break;
            default: break;
        }
        size_t length = 0;
        ok = fmt != 0 && spng_decoded_image_size(ctx, fmt, &length) == 0 && length > 0 &&
             length == (size_t)ihdr.width * ihdr.height * channels && length <= INT_MAX &&
             (pixels = std::malloc(length)) != nullptr && spng_decode_image(ctx, pixels, length, fmt, flags) == 0 &&
             spng_decode_chunks(ctx) == 0;  // the file must run whole to IEND, as stb_image requires
    }
    spng_ctx_free(ctx);
    if (!ok) {
        std::free(pixels);
        return false;
    }
    static const int formats[5] = {0, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,
                                   PIXELFORMAT_UNCOMPRESSED_R8G8B8, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    image = Image{pixels, (int)ihdr.width, (int)ihdr.height, 1, formats[channels]};
    return true;
}
