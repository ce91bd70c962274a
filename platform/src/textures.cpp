// Images (CPU, work without a window) and textures (GPU) with raylib 5.0's conversions and logs.
#include "contract/backend.h"
#include "internal.h"
#include "pixel.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

// The table is indexed by raylib's PIXELFORMAT value, so 7 gives "R8G8B8A8"; slot 0 is no format.
// Its 25 entries and the bound of 24 must change together. The names serve only the log lines.
const char *FormatName(int format) {
    static const char *const names[] = {"UNKNOWN",      "GRAYSCALE", "GRAY_ALPHA", "R5G6B5",        "R8G8B8",
                                        "R5G5B5A1",     "R4G4B4A4",  "R8G8B8A8",   "R32",           "R32G32B32",
                                        "R32G32B32A32", "R16",       "R16G16B16",  "R16G16B16A16",  "DXT1_RGB",
                                        "DXT1_RGBA",    "DXT3_RGBA", "DXT5_RGBA",  "ETC1_RGB",      "ETC2_RGB",
                                        "ETC2_RGBA",    "PVRT_RGB",  "PVRT_RGBA",  "ASTC_4x4_RGBA", "ASTC_8x8_RGBA"};
    return (format >= 0 && format <= 24) ? names[format] : "UNKNOWN";
}

// Counts the pixels of all mip levels together, so the conversions below treat a chain as one flat
// run and the smaller levels are converted with the first.
size_t ChainPixels(const Image &image) { return pixel::ChainPixels(image.width, image.height, image.mipmaps); }

// The common form between two formats: ReadPixel fills it, WritePixel packs it. Integer channels
// are scaled to 0..1, while the 32-bit float formats pass their values through as stored.
struct Rgba {
    float r, g, b, a;
};

// Reads the one pixel at p. Formats without alpha come out opaque, grey is repeated in r, g and b,
// and a format not listed gives all zeros.
Rgba ReadPixel(const unsigned char *p, int format) {
    // memcpy rather than a float pointer, since p is a plain byte pointer with no promise of float
    // alignment.
    auto f = [&](int i) {
        float v;
        std::memcpy(&v, p + 4 * i, 4);
        return v;
    };
    // Low byte first whatever the host's byte order, matching put16 in WritePixel. Bytes 00 F8
    // give 0xF800, which in R5G6B5 is red 31 of 31 and no green or blue.
    auto packed = [&] { return (unsigned short)(p[0] | (p[1] << 8)); };
    // Filled only for the two-byte formats: on the last pixel of a grayscale image p[1] would lie
    // past the end of the buffer.
    unsigned short w = 0;
    if (format == PIXELFORMAT_UNCOMPRESSED_R5G6B5 || format == PIXELFORMAT_UNCOMPRESSED_R5G5B5A1 ||
        format == PIXELFORMAT_UNCOMPRESSED_R4G4B4A4)
        w = packed();
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return {p[0] / 255.0f, p[0] / 255.0f, p[0] / 255.0f, 1.0f};
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return {p[0] / 255.0f, p[0] / 255.0f, p[0] / 255.0f, p[1] / 255.0f};
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
            return {(w >> 11) * (1.0f / 31), ((w >> 5) & 0x3f) * (1.0f / 63), (w & 0x1f) * (1.0f / 31), 1.0f};
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
            return {(w >> 11) * (1.0f / 31), ((w >> 6) & 0x1f) * (1.0f / 31), ((w >> 1) & 0x1f) * (1.0f / 31),
                    (w & 1) ? 1.0f : 0.0f};
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:
            return {(w >> 12) * (1.0f / 15), ((w >> 8) & 0xf) * (1.0f / 15), ((w >> 4) & 0xf) * (1.0f / 15),
                    (w & 0xf) * (1.0f / 15)};
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        case PIXELFORMAT_UNCOMPRESSED_R32: return {f(0), f(0), f(0), 1.0f};
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32: return {f(0), f(1), f(2), 1.0f};
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32: return {f(0), f(1), f(2), f(3)};
        default: return {0, 0, 0, 0};
    }
}

// Normalised floats back to bytes truncate, as raylib does; the packed formats round.
void WritePixel(unsigned char *p, int format, Rgba c) {
    // Truncates: 0.5 becomes 127, not 128. BytesToRgba8 relies on bytes surviving this path
    // unchanged, so another rounding here has to be checked against it.
    auto u8 = [](float v) { return (unsigned char)(v * 255.0f); };
    auto put16 = [&](unsigned v) {
        p[0] = (unsigned char)(v & 0xff);
        p[1] = (unsigned char)(v >> 8);
    };
    auto putf = [&](int i, float v) { std::memcpy(p + 4 * i, &v, 4); };
    // Luma weights for the targets with a single colour channel. Pure red (1, 0, 0) gives 0.299,
    // stored as 76 in a grayscale byte.
    float grey = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: p[0] = u8(grey); break;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
            p[0] = u8(grey);
            p[1] = u8(c.a);
            break;
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
            put16(((unsigned)std::lround(c.r * 31.0f) << 11) | ((unsigned)std::lround(c.g * 63.0f) << 5) |
                  (unsigned)std::lround(c.b * 31.0f));
            break;
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
            // The single alpha bit is a threshold, not a rounding: an 8-bit alpha of 50 becomes 0
            // and 51 becomes 1.
            put16(((unsigned)std::lround(c.r * 31.0f) << 11) | ((unsigned)std::lround(c.g * 31.0f) << 6) |
                  ((unsigned)std::lround(c.b * 31.0f) << 1) | (c.a > 50.0f / 255.0f ? 1u : 0u));
            break;
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:
            put16(((unsigned)std::lround(c.r * 15.0f) << 12) | ((unsigned)std::lround(c.g * 15.0f) << 8) |
                  ((unsigned)std::lround(c.b * 15.0f) << 4) | (unsigned)std::lround(c.a * 15.0f));
            break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
            p[0] = u8(c.r);
            p[1] = u8(c.g);
            p[2] = u8(c.b);
            break;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:
            p[0] = u8(c.r);
            p[1] = u8(c.g);
            p[2] = u8(c.b);
            p[3] = u8(c.a);
            break;
        // One channel only: the colour is reduced to its grey and alpha is dropped.
        case PIXELFORMAT_UNCOMPRESSED_R32: putf(0, grey); break;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32:
            putf(0, c.r);
            putf(1, c.g);
            putf(2, c.b);
            break;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32:
            putf(0, c.r);
            putf(1, c.g);
            putf(2, c.b);
            putf(3, c.a);
            break;
        default: break;
    }
}

// The four 8-bit layouts to RGBA8 by bytes: the float path gives the same bytes (v/255·255
// truncated is v again for every byte) at a tenth of the cost. False for other conversions.
bool BytesToRgba8(const unsigned char *in, int from, unsigned char *out, size_t count) {
    // Needs room for count * 4 bytes at out. The default case returns before anything is written,
    // so the caller can still run the per-pixel loop over the same buffers.
    switch (from) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:
            for (size_t i = 0; i < count; i++, out += 4) out[0] = out[1] = out[2] = in[i], out[3] = 255;
            return true;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
            for (size_t i = 0; i < count; i++, in += 2, out += 4) out[0] = out[1] = out[2] = in[0], out[3] = in[1];
            return true;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
            for (size_t i = 0; i < count; i++, in += 3, out += 4) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                out[3] = 255;
            }
            return true;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: std::memcpy(out, in, count * 4); return true;
        default: return false;
    }
}

// corners and uvs are matched by index and must run top-left, bottom-left, bottom-right,
// top-right, the same winding as the quads in shapes.cpp and text.cpp. The tint goes unchanged
// into all four vertices.
void PushTexturedQuad(const Texture2D &texture, const Vector2 corners[4], const Vector2 uvs[4], Color tint) {
    batch::Vertex q[4];
    for (int i = 0; i < 4; i++)
        q[i] = batch::Vertex{corners[i].x, corners[i].y, -0.5f, uvs[i].x, uvs[i].y, tint.r, tint.g, tint.b, tint.a};
    batch::PushQuad(texture.id, q);
}

}  // namespace

extern "C" {

// Decodes PNG or GIF bytes into an Image with one mip level, or returns a zeroed Image with null
// data for an unknown type or empty input. PNG goes to the back end's decoder first, and stb_image
// takes over when that returns false; GIF goes straight to stb_image.
Image LoadImageFromMemory(const char *fileType, const unsigned char *fileData, int dataSize) {
    Image image{};
    // An exact comparison with the dot included: ".png" and ".PNG" match, while "png" or ".Png"
    // count as unsupported. A null type matches nothing.
    auto is = [&](const char *type) { return fileType && std::strcmp(fileType, type) == 0; };
    bool png = is(".png") || is(".PNG");
    bool gif = is(".gif") || is(".GIF");
    if (!png && !gif) {
        TraceLog(LOG_WARNING, "IMAGE: Data format not supported");
    } else if (fileData && dataSize > 0 && !(png && backend::DecodePng(fileData, dataSize, image))) {
        int w = 0, h = 0, channels = 0;
        // The last argument 0 keeps the channel count found in the data, which then picks the
        // format: 3 channels give R8G8B8, 4 give R8G8B8A8.
        unsigned char *data = stbi_load_from_memory(fileData, dataSize, &w, &h, &channels, 0);
        if (data) {
            static const int formats[5] = {0, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,
                                           PIXELFORMAT_UNCOMPRESSED_R8G8B8, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
            if (channels >= 1 && channels <= 4) {
                // stb's buffer is malloc'ed, so UnloadImage's free() releases it.
                image = Image{data, w, h, 1, formats[channels]};
            } else {
                stbi_image_free(data);
            }
        }
    }
    // Decides on the data pointer alone, so an unsupported type logs two warnings: the one above
    // and this general one.
    if (image.data)
        TraceLog(LOG_INFO, "IMAGE: Data loaded successfully (%ix%i | %s | %i mipmaps)", image.width, image.height,
                 FormatName(image.format), image.mipmaps);
    else
        TraceLog(LOG_WARNING, "IMAGE: Failed to load image data");
    return image;
}

// Uses free(), so pixel data put into an Image has to come from malloc, as ImageFormat's does. An
// Image with null data is fine. The struct is passed by value, so the caller's own data pointer is
// left dangling.
void UnloadImage(Image image) { std::free(image.data); }

// Converts in place by building a new buffer and swapping it in, so pointers into the old
// image->data are invalid afterwards. On each early return the image keeps its old data and
// format; callers that depend on the conversion must check image->format, as ImageColorReplace
// does.
void ImageFormat(Image *image, int newFormat) {
    if (!image || !image->data || image->width == 0 || image->height == 0 || newFormat == 0 ||
        image->format == newFormat)
        return;
    // Bytes per pixel, used as the strides of the loop below; 0 marks a format that cannot be
    // converted pixel by pixel.
    int from = pixel::FormatSize(image->format), to = pixel::FormatSize(newFormat);
    if (from == 0 || to == 0) {
        TraceLog(LOG_WARNING, "IMAGE: Data format is compressed, can not be converted");
        return;
    }
    // For a 4x4 R8G8B8 image with one level, 16 pixels: 48 bytes are read and 64 written when
    // going to R8G8B8A8.
    size_t count = ChainPixels(*image);
    auto *out = static_cast<unsigned char *>(std::malloc(count * to));
    if (!out) return;
    const auto *in = static_cast<const unsigned char *>(image->data);
    if (newFormat != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 || !BytesToRgba8(in, image->format, out, count))
        for (size_t i = 0; i < count; i++) WritePixel(out + i * to, newFormat, ReadPixel(in + i * from, image->format));
    // Only now, with every pixel converted, may the old buffer go: in still pointed into it.
    std::free(image->data);
    image->data = out;
    image->format = newFormat;
}

// Compares in RGBA8 and needs all four channels equal, with no tolerance. Sources without alpha
// read as 255, so color.a must be 255 to match. Packed formats are compared after widening: a
// 5-bit red of 24 is seen as 197.
void ImageColorReplace(Image *image, Color color, Color replace) {
    if (!image || !image->data || image->width == 0 || image->height == 0) return;
    int original = image->format;
    ImageFormat(image, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    if (image->format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) return;  // compressed: left alone
    auto *p = static_cast<unsigned char *>(image->data);
    size_t count = ChainPixels(*image);
    for (size_t i = 0; i < count; i++, p += 4)
        if (p[0] == color.r && p[1] == color.g && p[2] == color.b && p[3] == color.a) {
            p[0] = replace.r;
            p[1] = replace.g;
            p[2] = replace.b;
            p[3] = replace.a;
        }
    // Frees the buffer p walked through. The replacement is squeezed into the original format too:
    // in a grayscale image, pure red ends up as grey 76.
    ImageFormat(image, original);
}

// An id of 0 means failure, though the size and format fields are filled in regardless. The image
// is not freed here and remains the caller's to unload.
Texture2D LoadTextureFromImage(Image image) {
    Texture2D texture{0, image.width, image.height, image.mipmaps, image.format};
    if (image.width == 0 || image.height == 0) {
        TraceLog(LOG_WARNING, "IMAGE: Data is not valid to load texture");
        return texture;
    }
    texture.id = batch::LoadTextureMipmaps(image.data, image.width, image.height, image.format, image.mipmaps);
    if (texture.id != 0)
        TraceLog(LOG_INFO, "TEXTURE: [ID %u] Texture loaded successfully (%ix%i | %s | %i mipmaps)", texture.id,
                 image.width, image.height, FormatName(image.format), image.mipmaps);
    else
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture");
    return texture;
}

void UnloadTexture(Texture2D texture) {
    // Without a ready batch nothing is released or logged, so a call after shutdown does nothing.
    if (texture.id == 0 || !batch::Ready()) return;
    batch::UnloadTexture(texture.id);
    TraceLog(LOG_INFO, "TEXTURE: [ID %u] Unloaded texture data from VRAM (GPU)", texture.id);
}

void DrawTexture(Texture2D texture, int posX, int posY, Color tint) {
    DrawTextureEx(texture, Vector2{(float)posX, (float)posY}, 0.0f, 1.0f, tint);
}

// With a zero origin the texture turns about its top-left corner, which stays at position. A 32x16
// texture at scale 2 covers 64x32.
void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint) {
    Rectangle source{0.0f, 0.0f, (float)texture.width, (float)texture.height};
    Rectangle dest{position.x, position.y, texture.width * scale, texture.height * scale};
    DrawTexturePro(texture, source, dest, Vector2{0.0f, 0.0f}, rotation, tint);
}

// Rotation in degrees about dest's (x, y), the origin measured from the dest's top-left corner.
// A negative source width flips horizontally, a negative source height vertically.
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
    if (texture.id == 0 || !batch::Ready()) return;
    const float tw = (float)texture.width, th = (float)texture.height;
    bool flipX = false;
    // Only the flip is remembered and the width made positive; u0 and u1 are swapped further down.
    // On a 64 px wide texture, x 16 and width -16 cover u 0.25 to 0.5, drawn with 0.5 at the left
    // edge.
    if (source.width < 0) {
        flipX = true;
        source.width *= -1;
    }
    // The height stays negative, which does the flip without a swap: with y 0 and height -16 on a
    // 16 px high texture, y becomes 16, so v0 is 1 and v1 is 0.
    if (source.height < 0) source.y -= source.height;

    Vector2 tl, tr, bl, br;
    // Same corners as the general branch at angle 0, but without the sine and cosine.
    if (rotation == 0.0f) {
        float x = dest.x - origin.x, y = dest.y - origin.y;
        tl = {x, y};
        tr = {x + dest.width, y};
        bl = {x, y + dest.height};
        br = {x + dest.width, y + dest.height};
    } else {
        float s = std::sin(rotation * DEG2RAD), c = std::cos(rotation * DEG2RAD);
        float x = dest.x, y = dest.y, dx = -origin.x, dy = -origin.y;
        // Turns an offset from the pivot and adds the pivot. As y grows downwards, positive angles
        // look clockwise: at 90 degrees the offset (10, 0) lands 10 px below the pivot.
        auto at = [&](float u, float v) { return Vector2{x + u * c - v * s, y + u * s + v * c}; };
        tl = at(dx, dy);
        tr = at(dx + dest.width, dy);
        bl = at(dx, dy + dest.height);
        br = at(dx + dest.width, dy + dest.height);
    }
    float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
    if (flipX) {
        float t = u0;
        u0 = u1;
        u1 = t;
    }
    float v0 = source.y / th, v1 = (source.y + source.height) / th;
    // Both arrays keep the order PushTexturedQuad expects. Flips change only the texture
    // coordinates, never the corners, so a flipped source does not reverse the winding and get
    // culled.
    const Vector2 corners[4] = {tl, bl, br, tr};
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
    PushTexturedQuad(texture, corners, uvs, tint);
}

}  // extern "C"
