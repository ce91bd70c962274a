// The six embedded PNG pictures: file structure, the pixel rules the game's texture
// loader relies on (pure black is the transparent key), and what each picture holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets.h"
#include "files.h"
#include "pixels.h"

namespace {

// Runs one set of parameterised checks over each row of a picture table, then measures the content
// of single pictures in tests of their own. Bytes come from FindEmbeddedAsset, are decoded to RGBA
// through stb_image, and are then read through packed colour keys, histograms and half-open
// bounding boxes. The skull tests share two pictures decoded once per suite, and a flood fill
// bounded by the outline colour tells skull from surroundings. The content tests read fixed
// coordinates, so the width is checked before any pixel is. Their single key for "transparent"
// relies on the table-wide rule that such pixels have zero colour too.
struct Picture {
    const char *file;
    int width, height, colourType;  // colour type 2 = RGB, 6 = RGBA
};

// Each row yields one instance of every EveryPicture test. The colour type is compared with the
// header byte and also decides the expected channel count, 4 for type 6 and 3 for type 2.
const Picture kPictures[] = {
    {"inimigo.png", 1024, 1024, 2}, {"boss.png", 1024, 1024, 6}, {"arma.png", 64, 64, 6},
    {"vida.png", 64, 64, 6},        {"tiro.png", 1024, 1024, 6}, {"chao.png", 32, 32, 2},
};

// PNG stores its integers big-endian. The bytes 00 00 04 00 give 1024, whatever the byte order of
// the machine.
uint32_t Be32(const unsigned char *p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Bitwise form of the CRC that PNG prescribes: start from all ones, feed the low bit first,
// complement at the end.
uint32_t Crc32(const unsigned char *p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; i++) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied without a branch.
        for (int k = 0; k < 8; k++) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A decoded picture, always as RGBA (RGB pictures get alpha 255), with what stb_image read.
struct Decoded {
    ktest::Pixels px;
    int channels = 0;
    std::string failure;
};

// Four channels are requested so that RGB and RGBA files share one pixel layout; channels still
// tells what the file itself had. When nothing was decoded the copy is skipped and failure carries
// the reason.
Decoded Decode(const unsigned char *data, unsigned int len) {
    const ktest::StbPicture stb = ktest::StbDecode(data, len, 4);
    Decoded d{ktest::Pixels(stb.width, stb.height), stb.channels, stb.failure};
    if (!stb.data.empty()) std::memcpy(d.px.px.data(), stb.data.data(), stb.data.size());
    return d;
}

using ktest::Box;
using ktest::Pixels;

// Packs a colour with red in the top byte and alpha in the lowest, so it can serve as a map or set
// key: opaque red (255, 0, 0, 255) becomes 0xFF0000FF.
uint32_t Key(Color c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }
uint32_t KeyAt(const Pixels &px, int x, int y) { return Key(px.At(x, y)); }
// Alpha takes part in the comparison and defaults to opaque, so a transparent pixel does not match
// a colour given by r, g and b alone.
bool Is(const Pixels &px, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return ktest::SameRgba(px.At(x, y), Color{r, g, b, a});
}

// The embedded picture of that name, decoded; empty when there is none.
Pixels DecodeAsset(const char *file) {
    const EmbeddedAsset *asset = FindEmbeddedAsset(file);
    return asset ? Decode(asset->bytes, asset->length).px : Pixels{};
}

// Bounding box of the pixels at which hit(x, y) holds.
template <typename Hit> Box Extent(const Pixels &px, Hit hit) {
    // Starts inside out, so the first hit sets all four sides. With no hit it stays {width,
    // height, 0, 0}, which fails the position checks rather than passing as a real box.
    Box b{px.width, px.height, 0, 0};
    for (int y = 0; y < px.height; y++)
        for (int x = 0; x < px.width; x++)
            if (hit(x, y)) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                // The far sides are one past the last hit: a single hit at (5, 7) gives 5, 7, 6,
                // 8, and the width is plainly x1 - x0.
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    return b;
}

// The slack applies to each side separately; a slack of 0 demands the exact box.
void ExpectNear(const Box &b, int x0, int y0, int x1, int y1, int slack) {
    EXPECT_NEAR(b.x0, x0, slack);
    EXPECT_NEAR(b.y0, y0, slack);
    EXPECT_NEAR(b.x1, x1, slack);
    EXPECT_NEAR(b.y1, y1, slack);
}

// Counts pixels per packed colour. The number of entries is the number of distinct colours, with
// different alphas counted apart.
std::map<uint32_t, int> Histogram(const Pixels &px) {
    std::map<uint32_t, int> h;
    for (int y = 0; y < px.height; y++)
        for (int x = 0; x < px.width; x++) h[KeyAt(px, x, y)]++;
    return h;
}

// Shorthand for opaque colours, for comparison with KeyAt.
uint32_t Key(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) { return Key(Color{r, g, b, a}); }

// ---------------------------------------------------------------------------------
// Every picture: structure and the transparency rules.

class EveryPicture : public ::testing::TestWithParam<Picture> {
protected:
    // A fatal failure here keeps the test body from running, so the bodies may use asset without a
    // null check.
    void SetUp() override { ASSERT_NE(asset, nullptr) << GetParam().file << " is not embedded"; }
    const EmbeddedAsset *asset = FindEmbeddedAsset(GetParam().file);
};

TEST_P(EveryPicture, HoldsOnlyIhdrIdatIendWithTheRightHeader) {
    const Picture &p = GetParam();
    // The least a PNG can hold: 8 bytes of signature, 25 for IHDR (12 of framing and 13 of data)
    // and 12 for an empty IEND. It also makes the signature comparison stay within the array.
    ASSERT_GE(asset->length, 8u + 25u + 12u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_EQ(std::memcmp(asset->bytes, signature, 8), 0);

    std::vector<std::string> chunks;
    size_t pos = 8;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so at least 12 bytes
    // must remain for one to be read.
    while (pos + 12 <= asset->length) {
        const uint32_t n = Be32(asset->bytes + pos);
        // Must come before the CRC check, which reads at an offset taken from the file's own
        // length field.
        ASSERT_LE(pos + 12 + n, asset->length) << "chunk runs past the end";
        const std::string type(reinterpret_cast<const char *>(asset->bytes + pos + 4), 4);
        // The CRC covers the type and the data but not the length field, hence the start at pos +
        // 4 and the count n + 4.
        EXPECT_EQ(Be32(asset->bytes + pos + 8 + n), Crc32(asset->bytes + pos + 4, n + 4)) << type << " CRC";
        if (type == "IHDR") {
            ASSERT_EQ(n, 13u);
            const unsigned char *h = asset->bytes + pos + 8;
            EXPECT_EQ(Be32(h), uint32_t(p.width));
            EXPECT_EQ(Be32(h + 4), uint32_t(p.height));
            EXPECT_EQ(h[8], 8) << "bit depth";
            EXPECT_EQ(h[9], p.colourType) << "colour type";
            EXPECT_EQ(h[10], 0) << "compression";
            EXPECT_EQ(h[11], 0) << "filter";
            EXPECT_EQ(h[12], 0) << "interlace";
        }
        // A run of IDAT chunks is recorded once, because an encoder may split the pixel data
        // freely. Any other repeated chunk is recorded again and breaks the list comparison below.
        if (chunks.empty() || chunks.back() != type || type != "IDAT") chunks.push_back(type);
        pos += 12 + n;
    }
    // The loop also ends when fewer than 12 bytes are left over; pos then stops short of the
    // length and this catches them.
    EXPECT_EQ(pos, size_t(asset->length)) << "bytes after IEND";
    EXPECT_EQ(chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST_P(EveryPicture, EmbeddedBytesAreTheAssetFile) {
    const Picture &p = GetParam();
    std::vector<unsigned char> file;
    ASSERT_TRUE(ktest::ReadFile(std::string(KIZE_ASSET_DIR) + "/" + p.file, file)) << p.file;
    // Fatal, because std::equal below reads as many embedded bytes as the file has.
    ASSERT_EQ(size_t(asset->length), file.size());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), asset->bytes));
}

TEST_P(EveryPicture, DecodesWithBinaryAlphaAndZeroTransparentPixels) {
    const Picture &p = GetParam();
    const Decoded d = Decode(asset->bytes, asset->length);
    const Pixels &px = d.px;
    ASSERT_FALSE(px.Empty()) << d.failure;
    EXPECT_EQ(px.width, p.width);
    EXPECT_EQ(px.height, p.height);
    EXPECT_EQ(d.channels, p.colourType == 6 ? 4 : 3);
    int badAlpha = 0, dirtyTransparent = 0;
    for (int y = 0; y < px.height; y++)
        for (int x = 0; x < px.width; x++) {
            const Color at = px.At(x, y);
            const uint8_t c[4] = {at.r, at.g, at.b, at.a};
            // Alpha may be only 0 or 255, so edges are hard and no pixel is half transparent.
            badAlpha += c[3] != 0 && c[3] != 255;
            // Transparent pixels must be zero in red, green and blue as well, which makes their
            // packed key exactly 0.
            dirtyTransparent += c[3] == 0 && (c[0] | c[1] | c[2]) != 0;
        }
    EXPECT_EQ(badAlpha, 0);
    EXPECT_EQ(dirtyTransparent, 0);
}

// The game's loader (LoadImageFromMemory, libspng on the desktop) reads each picture byte for byte
// as stb_image does, in the file's own channel count.
TEST_P(EveryPicture, LoaderReadsWhatStbImageReads) {
    // No channel count is passed here, unlike in Decode, so that the pixels can be compared in the
    // file's own layout.
    const ktest::StbPicture stb = ktest::StbDecode(asset->bytes, asset->length);
    ASSERT_FALSE(stb.data.empty()) << stb.failure;
    Image img = LoadImageFromMemory(".png", asset->bytes, int(asset->length));
    ASSERT_NE(img.data, nullptr);
    EXPECT_EQ(img.width, stb.width);
    EXPECT_EQ(img.height, stb.height);
    const int format = stb.channels == 4 ? PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 : PIXELFORMAT_UNCOMPRESSED_R8G8B8;
    EXPECT_EQ(img.format, format);
    // The bytes are compared only when size and format agree; otherwise the two buffers could
    // differ in length and memcmp could read past one.
    if (img.width == stb.width && img.height == stb.height && img.format == format) {
        EXPECT_EQ(std::memcmp(img.data, stb.data.data(), stb.data.size()), 0) << "pixels differ from stb_image's";
    }
    UnloadImage(img);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(kPictures), [](const auto &info) {
    // Drops the four characters of ".png", since a dot is not allowed in a GoogleTest name:
    // "boss.png" becomes "boss".
    return std::string(info.param.file).substr(0, std::strlen(info.param.file) - 4);
});

// ---------------------------------------------------------------------------------
// The skull and the boss.

constexpr uint8_t kLine[3] = {37, 38, 40};  // outlines and creases of both skulls

bool IsLine(const Pixels &px, int x, int y) { return Is(px, x, y, kLine[0], kLine[1], kLine[2]); }
// Two cyans that differ only in blue, 255 and 251, both count as glow.
bool IsCyan(const Pixels &px, int x, int y) { return Is(px, x, y, 0, 255, 255) || Is(px, x, y, 0, 255, 251); }

// The skull proper: every pixel that a flood from the picture's border, crossing
// anything but the dark line-work, cannot reach (so the glow and background are out,
// the eye and nose holes in).
std::vector<bool> Silhouette(const Pixels &px) {
    // One flag per pixel in row-major order: (x, y) is at y * width + x. The callers index the
    // returned vector the same way.
    std::vector<bool> reached(size_t(px.width) * px.height, false);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        // The range tests come first because the lookups after them need valid coordinates. Line
        // pixels are never marked, so they stop the flood.
        if (x < 0 || y < 0 || x >= px.width || y >= px.height || reached[size_t(y) * px.width + x] || IsLine(px, x, y))
            return;
        // Marked when queued, not when taken out, so a pixel enters the list at most once.
        reached[size_t(y) * px.width + x] = true;
        todo.emplace_back(x, y);
    };
    // One index walks all four edges, which fits square pictures such as the two used here.
    // Corners come up twice, and the second visit returns at once.
    for (int i = 0; i < px.width; i++) visit(i, 0), visit(i, px.height - 1), visit(0, i), visit(px.width - 1, i);
    while (!todo.empty()) {
        // x and y are copies, so they stay valid after the pop and while visit grows the vector. A
        // list of its own replaces recursion, which could go hundreds of thousands of calls deep.
        auto [x, y] = todo.back();
        todo.pop_back();
        // Only the four direct neighbours are followed, so a line that advances diagonally still
        // holds the flood back.
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    // After the flip, true means not reached: the line pixels themselves and whatever they
    // enclose.
    reached.flip();
    return reached;
}

class Skulls : public ::testing::Test {
protected:
    // Decoding two 1024 x 1024 pictures is slow, so it is done once for the suite. The tests only
    // read them.
    static void SetUpTestSuite() {
        inimigo = new Pixels(DecodeAsset("inimigo.png"));
        boss = new Pixels(DecodeAsset("boss.png"));
    }
    static void TearDownTestSuite() {
        delete inimigo;
        delete boss;
    }
    void SetUp() override {
        // The tests below loop to a fixed 1024 and index the silhouette with it, so another width
        // has to stop them first.
        ASSERT_EQ(inimigo->width, 1024);
        ASSERT_EQ(boss->width, 1024);
    }
    static inline Pixels *inimigo = nullptr, *boss = nullptr;
};

TEST_F(Skulls, InimigoIsOnPureBlackWithNoOtherNearBlackPixel) {
    int background = 0, nearBlack = 0;
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) {
            const Color at = inimigo->At(x, y);
            const uint8_t c[4] = {at.r, at.g, at.b, at.a};
            // Exact black is counted first, so the near-black branch sees only pixels with at
            // least one channel above 0 and none above 16.
            if (c[0] == 0 && c[1] == 0 && c[2] == 0)
                background++;
            else if (c[0] <= 16 && c[1] <= 16 && c[2] <= 16)
                nearBlack++;
        }
    EXPECT_EQ(nearBlack, 0);
    // Most of the picture, and every corner, is background.
    EXPECT_GT(background, 1024 * 1024 / 2);
    // The bounds are 524,288 and 699,050 pixels, between half and two thirds of the picture.
    EXPECT_LT(background, 1024 * 1024 * 2 / 3);
    for (auto [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 1023}, {1023, 1023}}) EXPECT_TRUE(Is(*inimigo, x, y, 0, 0, 0));
}

TEST_F(Skulls, InimigoIsARedSkullInACyanGlow) {
    const std::vector<bool> skull = Silhouette(*inimigo);
    const Box body = Extent(*inimigo, [&](int x, int y) { return bool(skull[size_t(y) * 1024 + x]); });
    ExpectNear(body, 225, 41, 804, 976, 12);
    // Tall and narrow, centred horizontally.
    EXPECT_GT(body.Height(), body.Width() * 3 / 2);
    // The sum of both sides is twice the centre, so 1024 means centred on column 512, and a slack
    // of 16 allows the centre to be 8 pixels off.
    EXPECT_NEAR(body.x0 + body.x1, 1024, 16);

    const Box glow =
        Extent(*inimigo, [&](int x, int y) { return IsCyan(*inimigo, x, y) && !skull[size_t(y) * 1024 + x]; });
    ExpectNear(glow, 193, 29, 829, 984, 16);
    // The glow hugs the outline: every background pixel right next to the skull is glow.
    int bare = 0;
    // The outermost pixels are left out so that x - 1 and x + 1 stay in the same row.
    for (int y = 1; y < 1023; y++)
        for (int x = 1; x < 1023; x++)
            if (!skull[size_t(y) * 1024 + x] && (skull[size_t(y) * 1024 + x + 1] || skull[size_t(y) * 1024 + x - 1]))
                bare += !IsCyan(*inimigo, x, y);
    EXPECT_EQ(bare, 0);

    // Mostly red bone, in the lit and shaded reds; cyan eye and nose holes inside.
    int lit = 0, shaded = 0, cyanInside = 0, total = 0;
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) {
            if (!skull[size_t(y) * 1024 + x]) continue;
            total++;
            lit += Is(*inimigo, x, y, 204, 42, 53);
            shaded += Is(*inimigo, x, y, 144, 40, 49);
            cyanInside += IsCyan(*inimigo, x, y);
        }
    // The shares are of the silhouette, not of the picture: over 25% lit, 5% shaded and 2.5% cyan.
    EXPECT_GT(lit, total / 4);
    EXPECT_GT(shaded, total / 20);
    EXPECT_GT(cyanInside, total / 40);
    // Eye holes left and right of the centre line, above the nose hole on it.
    EXPECT_TRUE(IsCyan(*inimigo, 512 - 17 * 8, 52 * 8 + 4));
    EXPECT_TRUE(IsCyan(*inimigo, 512 + 17 * 8, 52 * 8 + 4));
    EXPECT_TRUE(IsCyan(*inimigo, 512 - 28, 66 * 8));
    EXPECT_TRUE(IsCyan(*inimigo, 512 + 28, 66 * 8));
}

TEST_F(Skulls, BossHasTheSameOutlineAndLineWork) {
    int lineDiffers = 0;
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) lineDiffers += IsLine(*inimigo, x, y) != IsLine(*boss, x, y);
    // Silhouette looks at nothing but size and line pixels, so the comparison after this one
    // follows from it when both pictures are the same size.
    EXPECT_EQ(lineDiffers, 0);
    EXPECT_EQ(Silhouette(*inimigo), Silhouette(*boss));
}

TEST_F(Skulls, BossIsLimeWithRedStrokesAndAWiderGlow) {
    const std::vector<bool> skull = Silhouette(*boss);
    int lime = 0, red = 0, total = 0;
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) {
            if (!skull[size_t(y) * 1024 + x]) continue;
            total++;
            lime += Is(*boss, x, y, 153, 229, 80);
            red += Is(*boss, x, y, 204, 42, 53);
        }
    EXPECT_GT(lime, total / 4);
    EXPECT_GT(red, 0);

    // The boss's silhouette is applied to both pictures, which works because
    // BossHasTheSameOutlineAndLineWork holds their outlines equal.
    auto glowOf = [&](const Pixels &px) {
        return Extent(px, [&](int x, int y) { return IsCyan(px, x, y) && !skull[size_t(y) * 1024 + x]; });
    };
    const Box narrow = glowOf(*inimigo), wide = glowOf(*boss);
    ExpectNear(wide, 140, 20, 873, 1017, 24);
    // The position checks alone would not prove a wider glow: the top edges, 20 with slack 24 and
    // 29 with slack 16, may overlap. Hence a strict comparison on every side.
    EXPECT_LT(wide.x0, narrow.x0);
    EXPECT_LT(wide.y0, narrow.y0);
    EXPECT_GT(wide.x1, narrow.x1);
    EXPECT_GT(wide.y1, narrow.y1);
}

TEST_F(Skulls, BossHasTwentyOneOpaqueBlackPixelsAmongTheTeeth) {
    const std::vector<bool> skull = Silhouette(*boss);
    int black = 0, outside = 0;
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) {
            // Alpha has to be part of the test, since a transparent pixel is also zero in red,
            // green and blue.
            if (!Is(*boss, x, y, 0, 0, 0, 255)) continue;
            black++;
            outside += !skull[size_t(y) * 1024 + x];
        }
    const Box box = Extent(*boss, [&](int x, int y) { return Is(*boss, x, y, 0, 0, 0, 255); });
    EXPECT_EQ(black, 21);
    EXPECT_EQ(outside, 0);
    // These four bounds only enclose the pixels: columns 635 to 650 and rows 893 to 945.
    EXPECT_GE(box.x0, 635);
    EXPECT_LE(box.x1, 651);
    EXPECT_GE(box.y0, 893);
    EXPECT_LE(box.y1, 946);
}

// ---------------------------------------------------------------------------------
// The small pictures and the burst.

constexpr uint32_t kClear = 0;

TEST(Arma, FourColoursInTheWeaponLayout) {
    const Pixels px = DecodeAsset("arma.png");
    ASSERT_EQ(px.width, 64);
    const uint32_t plum = Key(69, 40, 60), grey = Key(89, 86, 82), dark = Key(43, 41, 39);
    std::set<uint32_t> colours;
    for (auto [k, n] : Histogram(px)) colours.insert(k);
    // Set equality works both ways: a stray shade fails as surely as a missing colour.
    EXPECT_EQ(colours, (std::set<uint32_t>{kClear, plum, grey, dark}));

    const Box shape = Extent(px, [&](int x, int y) { return px.At(x, y).a == 255; });
    // Exact: columns 17 to 45 and rows 26 to 62.
    ExpectNear(shape, 17, 26, 46, 63, 0);
    // Row by row: which colour spans which columns (first, and one past the last).
    auto span = [&](int y, uint32_t colour) {
        // Limits the box to one row by its hit test. A row without the colour gives {64, 0}, which
        // matches none of the spans expected below.
        Box b = Extent(px, [&](int x, int yy) { return yy == y && KeyAt(px, x, yy) == colour; });
        return std::pair{b.x0, b.x1};
    };
    EXPECT_EQ(span(39, plum), (std::pair{17, 46}));  // 29 wide at the top of the body
    EXPECT_EQ(span(62, plum), (std::pair{21, 42}));  // 21 wide at the bottom
    for (int y = 40; y <= 62; y++) {
        const auto above = span(y - 1, plum), here = span(y, plum);
        // Going down, the left edge stays or moves in by one column, and over rows 40 to 62 it
        // goes from 17 to 21.
        EXPECT_TRUE(here.first - above.first == 0 || here.first - above.first == 1) << "row " << y;
        // The end is exclusive, so 17 + 46 and 21 + 42 both make 63. With the left edge checked
        // above, this fixes the right edge too.
        EXPECT_EQ(here.first + here.second, 63) << "row " << y;  // centred on column 31
    }
    for (int y = 31; y <= 38; y++) EXPECT_EQ(span(y, grey), (std::pair{17, 46})) << "row " << y;
    // With 17 at row 31, a start of 18 here and 19 one row higher is one column per row.
    EXPECT_EQ(span(30, grey).first, 18);  // the upper corners cut at 45°
    EXPECT_EQ(span(29, grey).first, 19);
    EXPECT_EQ(KeyAt(px, 31, 26), dark);  // the knob on top
    EXPECT_EQ(KeyAt(px, 31, 29), dark);
    // One past the last dark row, so the knob ends at row 29.
    EXPECT_EQ(Extent(px, [&](int x, int y) { return KeyAt(px, x, y) == dark; }).y1, 30);
}

TEST(Vida, ThreeColourArrowheadWithPlumOutline) {
    const Pixels px = DecodeAsset("vida.png");
    ASSERT_EQ(px.width, 64);
    const uint32_t red = Key(172, 50, 50), plum = Key(69, 40, 60);
    std::set<uint32_t> colours;
    for (auto [k, n] : Histogram(px)) colours.insert(k);
    EXPECT_EQ(colours, (std::set<uint32_t>{kClear, red, plum}));

    EXPECT_EQ(KeyAt(px, 3, 7), plum);  // upper corners
    EXPECT_EQ(KeyAt(px, 60, 7), plum);
    const Box shape = Extent(px, [&](int x, int y) { return px.At(x, y).a == 255; });
    ExpectNear(shape, 3, 7, 61, 63, 0);
    // Together with the next check this makes the tip two pixels wide, columns 31 and 32.
    EXPECT_EQ(Extent(px, [&](int x, int y) { return y == 62 && px.At(x, y).a == 255; }).x0, 31);  // tip
    EXPECT_EQ(Extent(px, [&](int x, int y) { return y == 62 && px.At(x, y).a == 255; }).x1, 33);
    // The first opaque row in column 31 is 17, ten below the upper corners at row 7.
    EXPECT_EQ(Extent(px, [&](int x, int y) { return x == 31 && px.At(x, y).a == 255; }).y0, 17);  // notch
    // The edge is plum all round and the inside red; the picture is mirror-symmetric.
    int wrong = 0, asymmetric = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            // Column x is mirrored at 63 - x, so 3 pairs with 60. A differing pair is counted from
            // both sides.
            asymmetric += KeyAt(px, x, y) != KeyAt(px, 63 - x, y);
            if (px.At(x, y).a == 0) continue;
            // Outside the picture counts as clear, so a shape touching the border would have its
            // edge there. The range tests must precede At.
            auto clear = [&](int a, int b) { return a < 0 || b < 0 || a > 63 || b > 63 || px.At(a, b).a == 0; };
            const bool edge = clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1);
            // An opaque pixel with a clear direct neighbour must be plum and any other must be
            // red, so the outline is one pixel thick.
            wrong += KeyAt(px, x, y) != (edge ? plum : red);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(asymmetric, 0);
}

TEST(Tiro, FourFlatColoursNestedLikeABurst) {
    const Pixels px = DecodeAsset("tiro.png");
    ASSERT_EQ(px.width, 1024);
    const uint32_t orange = Key(223, 113, 38), red = Key(172, 50, 50), yellow = Key(251, 242, 54);
    std::set<uint32_t> colours;
    for (auto [k, n] : Histogram(px)) colours.insert(k);
    EXPECT_EQ(colours, (std::set<uint32_t>{kClear, orange, red, yellow}));

    auto of = [&](uint32_t c) { return Extent(px, [&](int x, int y) { return KeyAt(px, x, y) == c; }); };
    ExpectNear(of(orange), 64, 52, 981, 921, 12);
    // Red's box lies well inside orange's, and yellow's inside red's, even with the slack of 12 on
    // each side.
    ExpectNear(of(red), 248, 204, 757, 753, 12);
    ExpectNear(of(yellow), 348, 336, 641, 653, 12);
    // Yellow touches only yellow or red, red never touches the transparent outside.
    int leaks = 0;
    for (int y = 1; y < 1023; y++)
        for (int x = 1; x < 1023; x++) {
            const uint32_t c = KeyAt(px, x, y);
            for (uint32_t n : {KeyAt(px, x + 1, y), KeyAt(px, x - 1, y), KeyAt(px, x, y + 1), KeyAt(px, x, y - 1)}) {
                // Yellow next to orange or to a clear pixel is a leak. Red may touch orange, and
                // orange may touch anything.
                leaks += c == yellow && n != yellow && n != red;
                leaks += c == red && n == kClear;
            }
        }
    EXPECT_EQ(leaks, 0);
}

TEST(Chao, OpaqueStoneMottleWithoutPureBlack) {
    const Pixels px = DecodeAsset("chao.png");
    ASSERT_EQ(px.width, 32);
    int dark = 0, light = 0, grey = 0;
    // The lowest value of each channel, tracked separately, so the three minima need not come from
    // one pixel.
    uint8_t lo[3] = {255, 255, 255};
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            const Color at = px.At(x, y);
            const uint8_t c[4] = {at.r, at.g, at.b, at.a};
            EXPECT_FALSE(c[0] == 0 && c[1] == 0 && c[2] == 0) << x << "," << y;
            for (int k = 0; k < 3; k++) lo[k] = std::min(lo[k], c[k]);
            if (c[0] < 65)
                dark++;
            else if (c[0] > 115 && c[2] < c[0] - 15)
                light++;
            else
                grey++;
        }
    EXPECT_EQ(lo[0], 38);  // the darkest plum-black
    EXPECT_EQ(lo[1], 27);
    EXPECT_EQ(lo[2], 35);
    // Integer percentages, rounded down: 563 grey pixels give 54, and 47 to 63 passes.
    EXPECT_NEAR(grey * 100 / 1024, 55, 8);
    EXPECT_NEAR(dark * 100 / 1024, 35, 8);
    EXPECT_NEAR(light * 100 / 1024, 10, 5);
    EXPECT_GT(Histogram(px).size(), 100u);  // fine grain, not flat patches
}

}  // namespace
