// Image decoding and CPU conversions: work without a window.
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// The pixels are allocated with malloc because the image owns them and UnloadImage frees them.
// Nothing checks the byte count against size and format, so the caller must pass exactly what they
// require.
Image Make(int w, int h, int format, std::vector<unsigned char> bytes) {
    Image img{std::malloc(bytes.size()), w, h, 1, format};
    std::memcpy(img.data, bytes.data(), bytes.size());
    return img;
}

// An Image does not store its size in bytes, so the caller works out n from the format it expects;
// too large an n reads past the buffer.
std::vector<unsigned char> Bytes(const Image &img, size_t n) {
    const auto *p = static_cast<const unsigned char *>(img.data);
    return std::vector<unsigned char>(p, p + n);
}

// Rows are tightly packed, so the stride is w * channels. The encoder's buffer is copied into a
// vector and released with the library's own STBIW_FREE, leaving the caller nothing to free.
std::vector<unsigned char> Png(int w, int h, int channels, const std::vector<unsigned char> &pixels) {
    int len = 0;
    unsigned char *png = stbi_write_png_to_mem(pixels.data(), w * channels, w, h, channels, &len);
    std::vector<unsigned char> out(png, png + len);
    STBIW_FREE(png);
    return out;
}

}  // namespace

TEST(ImageFormat, ConversionTable) {
    struct Case {
        int from;
        std::vector<unsigned char> in;
        int to;
        std::vector<unsigned char> out;
    } cases[] = {
        // RGB -> RGBA: alpha 255.
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8, {10, 20, 30}, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {10, 20, 30, 255}},
        // RGBA stays exact through the float round trip.
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {1, 128, 254, 7}, PIXELFORMAT_UNCOMPRESSED_R8G8B8, {1, 128, 254}},
        // Grey: (0.299r + 0.587g + 0.114b)·255 truncated; 100,150,200 -> 140.75 -> 140.
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {100, 150, 200, 50}, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, {140}},
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {100, 150, 200, 50}, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, {140, 50}},
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {255, 255, 255, 255}, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, {255}},
        {PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, {77}, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {77, 77, 77, 255}},
        {PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, {77, 9}, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, {77, 77, 77, 9}},
        // Packed 16-bit: red 255 -> 31 in the top five bits (little-endian bytes).
        {PIXELFORMAT_UNCOMPRESSED_R8G8B8, {255, 0, 0}, PIXELFORMAT_UNCOMPRESSED_R5G6B5, {0x00, 0xF8}},
    };
    for (const Case &c : cases) {
        Image img = Make(1, 1, c.from, c.in);
        // The conversion works in place and may replace img.data, so the bytes are fetched again
        // afterwards and no earlier pointer is kept.
        ImageFormat(&img, c.to);
        EXPECT_EQ(img.format, c.to) << c.from << "->" << c.to;
        EXPECT_EQ(Bytes(img, c.out.size()), c.out) << c.from << "->" << c.to;
        UnloadImage(img);
    }
}

TEST(ImageFormat, AllByteValuesSurviveRgbaToRgbAndBack) {
    std::vector<unsigned char> in(256 * 4);
    // Pixel i is the grey (i, i, i). Alpha has to be 255: the RGB step drops it and the way back
    // fills in 255, so another value could not survive.
    for (int i = 0; i < 256; i++) in[i * 4] = in[i * 4 + 1] = in[i * 4 + 2] = (unsigned char)i, in[i * 4 + 3] = 255;
    Image img = Make(256, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, in);
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    EXPECT_EQ(Bytes(img, in.size()), in);
    UnloadImage(img);
}

// The 8-bit layouts go to RGBA8 by bytes; the float path, reached through RGBA32F (which reads
// back exactly the floats the 8-bit source gives), must agree on every byte value.
TEST(ImageFormat, ByteLayoutsToRgbaMatchTheFloatPathForAllValues) {
    const struct {
        int format, channels;
    } sources[] = {{PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, 1},
                   {PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, 2},
                   {PIXELFORMAT_UNCOMPRESSED_R8G8B8, 3},
                   {PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 4}};
    for (const auto &src : sources) {
        // 256 pixels whose channels run through all byte values, each channel shifted.
        std::vector<unsigned char> in(256 * src.channels);
        // The shift of 85 gives the channels of a pixel different values, so a swapped channel
        // shows up. Pixel 200 of an RGBA source is 200, 29, 114, 199, the sums wrapping at 256.
        for (int i = 0; i < 256; i++)
            for (int c = 0; c < src.channels; c++) in[i * src.channels + c] = (unsigned char)(i + 85 * c);
        Image fast = Make(16, 16, src.format, in);
        ImageFormat(&fast, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        // Starts from the same bytes as the direct conversion, so a difference can come only from
        // the route taken.
        Image general = Make(16, 16, src.format, in);
        ImageFormat(&general, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32);
        ImageFormat(&general, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        // These stop the test before the comparison: if a conversion were refused, the grey buffer
        // would hold only 256 bytes and reading 1024 would run past it.
        ASSERT_EQ(fast.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        ASSERT_EQ(general.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        EXPECT_EQ(Bytes(fast, 256 * 4), Bytes(general, 256 * 4)) << "from format " << src.format;
        UnloadImage(fast);
        UnloadImage(general);
    }
}

// Every level of a mip chain is converted, not just the first.
TEST(ImageFormat, ByteLayoutsConvertTheWholeMipChain) {
    // Ten bytes are four two-byte pixels for the 2x2 level followed by one for the 1x1 level.
    Image img = Make(2, 2, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});  // 2x2 + 1x1
    // Make describes a single level, so the second one is declared here, before the conversion.
    img.mipmaps = 2;
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    // Five pixels of four bytes each; the last four bytes are the 1x1 level.
    EXPECT_EQ(Bytes(img, 20),
              (std::vector<unsigned char>{1, 1, 1, 2, 3, 3, 3, 4, 5, 5, 5, 6, 7, 7, 7, 8, 9, 9, 9, 10}));
    UnloadImage(img);
}

TEST(ImageFormat, NoOpCases) {
    Image empty{};
    ImageFormat(&empty, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    EXPECT_EQ(empty.data, nullptr);
    EXPECT_EQ(empty.format, 0);
    Image img = Make(1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8, {1, 2, 3});
    // An unchanged pointer shows that the buffer was left in place, which comparing the bytes
    // alone could not tell.
    void *before = img.data;
    // 0 is not a pixel format, so the request must leave the image as it is.
    ImageFormat(&img, 0);
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    EXPECT_EQ(img.data, before);
    EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    ImageFormat(&img, PIXELFORMAT_COMPRESSED_DXT1_RGB);  // only a warning
    EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    UnloadImage(img);
}

TEST(ImageColorReplace, ExactMatchOnAllFourChannels) {
    // The first and last pixels are opaque black and must change. The second and third each miss
    // by one step in one channel, alpha 254 and red 1; the fourth is black with alpha 0, already
    // equal to the replacement.
    Image img = Make(5, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8,
                     {0, 0, 0, 255, 0, 0, 0, 254, 1, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 255});
    ImageColorReplace(&img, BLACK, BLANK);
    EXPECT_EQ(Bytes(img, 20),
              (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0, 254, 1, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    UnloadImage(img);
}

TEST(ImageColorReplace, ReturnsToTheOriginalFormat) {
    // RGB pixels read as alpha 255, so only an opaque search colour can match.
    Image img = Make(2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8, {10, 20, 30, 40, 50, 60});
    // Alpha 254 differs from the implied 255, so although the colour matches, no pixel may change.
    ImageColorReplace(&img, Color{10, 20, 30, 254}, RED);
    EXPECT_EQ(Bytes(img, 6), (std::vector<unsigned char>{10, 20, 30, 40, 50, 60}));
    // The replacement's alpha of 0 has no place in an RGB image, so only 1, 2, 3 remains of it.
    ImageColorReplace(&img, Color{10, 20, 30, 255}, Color{1, 2, 3, 0});
    EXPECT_EQ(img.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    EXPECT_EQ(Bytes(img, 6), (std::vector<unsigned char>{1, 2, 3, 40, 50, 60}));
    UnloadImage(img);
    Image empty{};
    ImageColorReplace(&empty, BLACK, BLANK);  // nothing to do
    EXPECT_EQ(empty.data, nullptr);
}

TEST(LoadImageFromMemory, ChannelCountsMapToFormats) {
    struct Case {
        int channels;
        int format;
    } cases[] = {{1, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE},
                 {2, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA},
                 {3, PIXELFORMAT_UNCOMPRESSED_R8G8B8},
                 {4, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}};
    for (const Case &c : cases) {
        std::vector<unsigned char> pixels(3 * 2 * c.channels);
        // Multiplying by an odd number modulo 256 keeps these bytes, 24 at most, all different, so
        // a misplaced one is noticed.
        for (size_t i = 0; i < pixels.size(); i++) pixels[i] = (unsigned char)(i * 17);
        std::vector<unsigned char> png = Png(3, 2, c.channels, pixels);
        // The type is accepted in all lower or all upper case; the failure test below covers mixed
        // case.
        for (const char *type : {".png", ".PNG"}) {
            // Log lines go to stdout, so the capture wraps just the load and ends before the
            // checks, one of which can leave the test early.
            testing::internal::CaptureStdout();
            Image img = LoadImageFromMemory(type, png.data(), (int)png.size());
            std::string log = testing::internal::GetCapturedStdout();
            // Has to stop the test, since Bytes below reads through this pointer.
            ASSERT_NE(img.data, nullptr) << c.channels;
            EXPECT_EQ(img.width, 3);
            EXPECT_EQ(img.height, 2);
            EXPECT_EQ(img.mipmaps, 1);
            EXPECT_EQ(img.format, c.format);
            EXPECT_EQ(Bytes(img, pixels.size()), pixels);
            if (c.channels == 3) {
                EXPECT_NE(log.find("INFO: IMAGE: Data loaded successfully (3x2 | R8G8B8 | 1 mipmaps)"),
                          std::string::npos)
                    << log;
            }
            UnloadImage(img);
        }
    }
}

TEST(LoadImageFromMemory, FailuresGiveAnAllZeroImage) {
    std::vector<unsigned char> good = Png(4, 4, 3, std::vector<unsigned char>(48, 200));
    std::vector<unsigned char> garbage(200);
    // The first byte is 7, so this cannot pass for a PNG signature.
    for (size_t i = 0; i < garbage.size(); i++) garbage[i] = (unsigned char)(i * 31 + 7);
    // Twenty bytes are the 8-byte signature, the header chunk's length and type, and the width;
    // the height is already cut off.
    std::vector<unsigned char> truncatedHeader(good.begin(), good.begin() + 20);
    // The 20 bytes removed are the 12-byte end chunk, the data chunk's 4-byte checksum and the
    // last 4 bytes of the compressed data.
    std::vector<unsigned char> truncatedData(good.begin(), good.end() - 20);
    std::vector<unsigned char> badSignature = good;
    // Spoils only the second signature byte, the letter P; the rest of the file stays valid.
    badSignature[1] ^= 0xFF;

    // The pointers borrow from the vectors above, which must outlive the loop. The last four rows
    // carry a complete PNG: the first of them must fail for its size of 0, the other three for
    // their type string.
    struct Case {
        const char *type;
        const unsigned char *data;
        int size;
    } cases[] = {
        {".png", garbage.data(), (int)garbage.size()},
        {".png", truncatedHeader.data(), (int)truncatedHeader.size()},
        {".png", truncatedData.data(), (int)truncatedData.size()},
        {".png", badSignature.data(), (int)badSignature.size()},
        {".png", nullptr, 0},
        {".png", good.data(), 0},
        {".Png", good.data(), (int)good.size()},  // mixed case is not recognised
        {"png", good.data(), (int)good.size()},   // nor a type without the dot
        {".jpg", good.data(), (int)good.size()},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStdout();
        Image img = LoadImageFromMemory(c.type, c.data, c.size);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(img.data, nullptr) << c.type << " " << c.size;
        // Every field is checked, not just data, so a caller never sees the dimensions of an image
        // that failed to decode.
        EXPECT_EQ(img.width, 0);
        EXPECT_EQ(img.height, 0);
        EXPECT_EQ(img.mipmaps, 0);
        EXPECT_EQ(img.format, 0);
        EXPECT_NE(log.find("WARNING: IMAGE: Failed to load image data"), std::string::npos) << c.type << " " << log;
        // The failed image, with its null data, goes through UnloadImage just like a loaded one.
        UnloadImage(img);
    }
}
