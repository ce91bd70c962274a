// LoadImageFromMemory decodes PNGs with libspng; stb_image is the reference it must match byte for
// byte: compressed files from an encoder, every colour type and bit depth, tRNS keys, interlacing, and
// damaged files (refused by both, or read by both the same way). No display needed.
#include "pixels.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using Bytes = std::vector<uint8_t>;

// ---- a small PNG writer: any colour type, bit depth, filter per row, Adam7, bad checksums ----

uint32_t Crc32(const uint8_t *p, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; i++) {
        crc ^= p[i];
        for (int k = 0; k < 8; k++) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void Put32(Bytes &out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void Chunk(Bytes &png, const char *type, const Bytes &data) {
    Put32(png, uint32_t(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Put32(png, Crc32(png.data() + start, png.size() - start));
}

// zlib stream of stored (uncompressed) blocks.
Bytes Zlib(const Bytes &raw) {
    Bytes z{0x78, 0x01};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(uint8_t(n)), z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n)), z.push_back(uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    } while (at < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    Put32(z, (b << 16) | a);
    return z;
}

struct PngCase {
    const char *name;
    int colorType;  // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int depth;
    bool interlaced = false;
    bool keyed = false;  // a tRNS chunk: a colour key, or alpha for the first palette entries
    int width = 13, height = 7;
};

int Channels(int colorType) { return colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1; }

int PaletteSize(const PngCase &s) { return std::min(1 << s.depth, 20); }

// Samples (each < 2^depth) of pixel (x, y); about one pixel in five equals the tRNS key.
uint32_t Sample(const PngCase &s, int x, int y, int c) {
    const uint32_t max = (1u << s.depth) - 1;
    if (s.colorType == 3) return uint32_t(x * 7 + y * 3) % uint32_t(PaletteSize(s));
    if ((x + 2 * y) % 5 == 0) return uint32_t(c * 37 + 5) & max;  // the key colour
    return (uint32_t(x) * 2654435761u + uint32_t(y) * 40503u + uint32_t(c) * 977u) >> 7 & max;
}

Bytes Key(const PngCase &s) {
    Bytes k;
    for (int c = 0; c < Channels(s.colorType); c++)
        k.push_back(0), k.push_back(uint8_t((c * 37 + 5) & ((1u << s.depth) - 1)));
    return k;
}

// Scanlines of one (sub)image with filter type `row % 5` applied.
void Scanlines(const PngCase &s, int x0, int y0, int dx, int dy, Bytes &raw) {
    const int w = (s.width - x0 + dx - 1) / dx, h = (s.height - y0 + dy - 1) / dy;
    if (w <= 0 || h <= 0) return;
    const int bits = Channels(s.colorType) * s.depth, bpp = std::max(1, bits / 8);
    const size_t stride = (size_t(w) * bits + 7) / 8;
    Bytes prev(stride, 0), line(stride);
    for (int r = 0; r < h; r++) {
        std::fill(line.begin(), line.end(), 0);
        size_t bit = 0;
        for (int i = 0; i < w; i++)
            for (int c = 0; c < Channels(s.colorType); c++, bit += s.depth) {
                const uint32_t v = Sample(s, x0 + i * dx, y0 + r * dy, c);
                if (s.depth == 16)
                    line[bit / 8] = uint8_t(v >> 8), line[bit / 8 + 1] = uint8_t(v);
                else
                    line[bit / 8] |= uint8_t(v << (8 - s.depth - bit % 8));
            }
        const int filter = r % 5;
        raw.push_back(uint8_t(filter));
        for (size_t i = 0; i < stride; i++) {
            const int a = i >= size_t(bpp) ? line[i - bpp] : 0, b = prev[i], c = i >= size_t(bpp) ? prev[i - bpp] : 0;
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            const int predictor[5] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
            raw.push_back(uint8_t(line[i] - predictor[filter]));
        }
        prev = line;
    }
}

Bytes WritePng(const PngCase &s) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    Put32(ihdr, uint32_t(s.width)), Put32(ihdr, uint32_t(s.height));
    ihdr.insert(ihdr.end(), {uint8_t(s.depth), uint8_t(s.colorType), 0, 0, uint8_t(s.interlaced)});
    Chunk(png, "IHDR", ihdr);
    if (s.colorType == 3) {
        Bytes plte;
        for (int i = 0; i < PaletteSize(s); i++)
            plte.insert(plte.end(), {uint8_t(i * 12), uint8_t(255 - i * 9), uint8_t(i * i)});
        Chunk(png, "PLTE", plte);
        // Shorter than the palette (but for 1-bit): the other entries are opaque.
        const Bytes alpha{0, 128, 255, 7};
        if (s.keyed) Chunk(png, "tRNS", Bytes(alpha.begin(), alpha.begin() + std::min(4, PaletteSize(s))));
    } else if (s.keyed) {
        Chunk(png, "tRNS", Key(s));
    }
    Bytes raw;
    if (s.interlaced) {
        static const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto &p : passes) Scanlines(s, p[0], p[1], p[2], p[3], raw);
    } else {
        Scanlines(s, 0, 0, 1, 1, raw);
    }
    const Bytes z = Zlib(raw);
    const size_t half = z.size() / 2;  // two IDAT chunks
    Chunk(png, "IDAT", Bytes(z.begin(), z.begin() + half));
    Chunk(png, "IDAT", Bytes(z.begin() + half, z.end()));
    Chunk(png, "IEND", {});
    return png;
}

// ---- the comparison ----

int FormatOf(int channels) {
    switch (channels) {
        case 1: return PIXELFORMAT_UNCOMPRESSED_GRAYSCALE;
        case 2: return PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA;
        case 3: return PIXELFORMAT_UNCOMPRESSED_R8G8B8;
        default: return PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    }
}

// LoadImageFromMemory gives exactly stb_image's picture, or, where stb_image refuses the file,
// an all-zero Image and the warning. Returns whether stb_image read it.
bool MatchesStb(const uint8_t *data, size_t size, const std::string &what) {
    const ktest::StbPicture stb = ktest::StbDecode(data, size);
    const unsigned char *ref = stb.data.empty() ? nullptr : stb.data.data();
    const int w = stb.width, h = stb.height, n = stb.channels;
    testing::internal::CaptureStdout();
    Image img = LoadImageFromMemory(".png", data, int(size));
    const std::string log = testing::internal::GetCapturedStdout();
    if (!ref) {
        EXPECT_EQ(img.data, nullptr) << what << ": stb_image refuses it";
        EXPECT_EQ(img.width | img.height | img.mipmaps | img.format, 0) << what;
        EXPECT_NE(log.find("WARNING: IMAGE: Failed to load image data"), std::string::npos) << what << "\n" << log;
    } else {
        EXPECT_NE(img.data, nullptr) << what << ": stb_image reads it";
        if (img.data) {
            EXPECT_EQ(img.width, w) << what;
            EXPECT_EQ(img.height, h) << what;
            EXPECT_EQ(img.mipmaps, 1) << what;
            EXPECT_EQ(img.format, FormatOf(n)) << what << ": stb_image gives " << n << " channels";
            if (img.width == w && img.height == h && img.format == FormatOf(n)) {
                const size_t bytes = size_t(w) * h * n;
                size_t differ = 0;
                for (size_t i = 0; i < bytes; i++) differ += static_cast<uint8_t *>(img.data)[i] != ref[i];
                EXPECT_EQ(differ, 0u) << what << ": bytes differ from stb_image's";
            }
        }
    }
    UnloadImage(img);
    return ref != nullptr;
}

const PngCase kPngCases[] = {
    {"grey 1-bit", 0, 1},
    {"grey 2-bit", 0, 2},
    {"grey 4-bit", 0, 4},
    {"grey 8-bit", 0, 8},
    {"grey 16-bit", 0, 16},
    {"grey 2-bit keyed", 0, 2, false, true},
    {"grey 8-bit keyed", 0, 8, false, true},
    {"grey 16-bit keyed", 0, 16, false, true},
    {"RGB 8-bit", 2, 8},
    {"RGB 16-bit", 2, 16},
    {"RGB 8-bit keyed", 2, 8, false, true},
    {"RGB 16-bit keyed", 2, 16, false, true},
    {"palette 1-bit", 3, 1},
    {"palette 1-bit with tRNS", 3, 1, false, true},
    {"palette 2-bit", 3, 2},
    {"palette 4-bit", 3, 4},
    {"palette 8-bit", 3, 8},
    {"palette 4-bit with tRNS", 3, 4, false, true},
    {"palette 8-bit with tRNS", 3, 8, false, true},
    {"grey+alpha 8-bit", 4, 8},
    {"grey+alpha 16-bit", 4, 16},
    {"RGBA 8-bit", 6, 8},
    {"RGBA 16-bit", 6, 16},
    {"interlaced grey 1-bit", 0, 1, true},
    {"interlaced RGB 8-bit", 2, 8, true},
    {"interlaced palette 2-bit with tRNS", 3, 2, true, true},
    {"interlaced RGBA 16-bit", 6, 16, true},
    {"interlaced RGB 8-bit keyed, 1x1", 2, 8, true, true, 1, 1},
    {"RGBA 8-bit, one column", 6, 8, false, false, 1, 40},
    {"RGB 8-bit, one row", 2, 8, false, false, 300, 1},
};

TEST(PngDecode, EveryColourTypeAndDepthAsStbImageReadsIt) {
    for (const PngCase &s : kPngCases) {
        const Bytes png = WritePng(s);
        EXPECT_TRUE(MatchesStb(png.data(), png.size(), s.name)) << s.name << ": the writer made a bad file";
    }
}

// Compressed files with the encoder's own filter choice per row, as stbi_write_png (and ExportImage) makes them.
TEST(PngDecode, CompressedFilesOfEachChannelCount) {
    for (int channels = 1; channels <= 4; channels++) {
        const int w = 257, h = 129;
        Bytes pixels(size_t(w) * h * channels);
        for (size_t i = 0; i < pixels.size(); i++) pixels[i] = uint8_t((i * i >> 5) + i / 997);
        int len = 0;
        unsigned char *png = stbi_write_png_to_mem(pixels.data(), w * channels, w, h, channels, &len);
        ASSERT_NE(png, nullptr);
        EXPECT_TRUE(MatchesStb(png, size_t(len), std::to_string(channels) + " channels"));
        STBIW_FREE(png);
    }
}

// Offsets of the chunk whose type is `type` (its length field), or npos.
size_t FindChunk(const Bytes &png, const char *type) {
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t len = uint32_t(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
        at += 12 + size_t(len);
    }
    return std::string::npos;
}

// Checksums are not checked, as stb_image never checks them: wrong CRCs or Adler-32 still decode.
TEST(PngDecode, WrongChecksumsAreIgnoredLikeStbImage) {
    const Bytes good = WritePng({"RGBA", 6, 8});
    for (const char *type : {"IHDR", "IDAT", "IEND"}) {
        Bytes png = good;
        const size_t at = FindChunk(png, type);
        ASSERT_NE(at, std::string::npos);
        const uint32_t len = uint32_t(png[at + 2]) << 8 | png[at + 3];
        png[at + 8 + len] ^= 0x5A;  // first CRC byte
        EXPECT_TRUE(MatchesStb(png.data(), png.size(), std::string("bad CRC on ") + type));
    }
    Bytes adler = good;
    adler[FindChunk(adler, "IEND") - 5] ^= 0xFF;  // last byte of the zlib stream, just before IDAT's CRC
    EXPECT_TRUE(MatchesStb(adler.data(), adler.size(), "bad Adler-32"));
}

// Damaged files never crash: either both decoders refuse them (all-zero Image and the warning)
// or both read the same pixels.
TEST(PngDecode, DamagedFilesFailCleanly) {
    // A compressed picture as an encoder makes it, large enough for several deflate blocks.
    Bytes big;
    {
        const int w = 300, h = 300;
        Bytes pixels(size_t(w) * h * 3);
        for (size_t i = 0; i < pixels.size(); i++) pixels[i] = uint8_t((i * i >> 7) + i / 613);
        int len = 0;
        unsigned char *png = stbi_write_png_to_mem(pixels.data(), w * 3, w, h, 3, &len);
        ASSERT_NE(png, nullptr);
        big.assign(png, png + len);
        STBIW_FREE(png);
    }
    std::vector<std::pair<std::string, Bytes>> cases;
    for (size_t cut : {8ul, 20ul, 33ul, 60ul, big.size() / 2, big.size() - 13, big.size() - 1})
        cases.push_back({"cut at " + std::to_string(cut), Bytes(big.begin(), big.begin() + cut)});
    const size_t idat = FindChunk(big, "IDAT");
    for (size_t off : {size_t(8), size_t(9), size_t(40), big.size() / 2}) {  // zlib header, deflate data
        Bytes b = big;
        b[idat + off] ^= 0xA5;
        cases.push_back({"IDAT byte " + std::to_string(off) + " flipped", b});
    }
    Bytes noIdat = big;
    std::memcpy(&noIdat[idat + 4], "IDAx", 4);  // an unknown ancillary chunk instead: no image data
    cases.push_back({"no IDAT", noIdat});
    Bytes garbage(300);
    for (size_t i = 0; i < garbage.size(); i++) garbage[i] = uint8_t(i * 31 + 7);
    cases.push_back({"garbage", garbage});
    std::memcpy(garbage.data(), big.data(), 8);
    cases.push_back({"signature then garbage", garbage});

    // Huge or invalid dimensions in a well-formed IHDR (CRC right), a few bytes of data behind.
    const uint32_t sizes[][2] = {{1u << 24, 1u << 24}, {0x7FFFFFFFu, 1}, {1, 0x7FFFFFFFu},   {50000, 50000},
                                 {0x80000000u, 1},     {0, 10},          {(1u << 24) + 1, 1}};
    for (const auto &wh : sizes) {
        Bytes png(big.begin(), big.begin() + 8);
        Bytes ihdr;
        Put32(ihdr, wh[0]), Put32(ihdr, wh[1]);
        ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
        Chunk(png, "IHDR", ihdr);
        Chunk(png, "IDAT", Zlib(Bytes(64, 0)));
        Chunk(png, "IEND", {});
        cases.push_back({"IHDR " + std::to_string(wh[0]) + "x" + std::to_string(wh[1]), png});
    }
    for (const auto &[name, bytes] : cases) MatchesStb(bytes.data(), bytes.size(), name);
}

// tRNS on a type that has alpha, a bit depth the colour type does not allow.
TEST(PngDecode, InvalidChunksAreJudgedAsStbImageDoes) {
    std::vector<std::pair<std::string, Bytes>> cases;
    for (int type : {4, 6}) {
        Bytes png = WritePng({"alpha", type, 8});
        const size_t idat = FindChunk(png, "IDAT");
        Bytes with;
        Chunk(with, "tRNS", Bytes{0, 5});
        png.insert(png.begin() + long(idat), with.begin(), with.end());
        cases.push_back({"tRNS on colour type " + std::to_string(type), png});
    }
    Bytes depth = WritePng({"RGB", 2, 8});
    depth[24] = 4;  // RGB at 4 bits is not a PNG
    depth[29] = uint8_t(Crc32(&depth[12], 17) >> 24), depth[30] = uint8_t(Crc32(&depth[12], 17) >> 16);
    depth[31] = uint8_t(Crc32(&depth[12], 17) >> 8), depth[32] = uint8_t(Crc32(&depth[12], 17));
    cases.push_back({"RGB 4-bit", depth});
    for (const auto &[name, bytes] : cases) MatchesStb(bytes.data(), bytes.size(), name);
}

}  // namespace
