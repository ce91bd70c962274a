// Packs PNG pictures into one Windows icon (.ico), each stored as the PNG it is, which Windows
// takes at every size since Vista.
//   ico_pack OUTPUT.ico PICTURE.png...      (square pictures of 1 to 256 pixels a side)
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void Put16(Bytes &out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8 & 0xff));
}
void Put32(Bytes &out, std::uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
std::uint32_t BigEndian32(const unsigned char *p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico PICTURE.png...\n", argv[0]);
        return 2;
    }
    std::vector<Bytes> pictures;
    std::vector<unsigned> sides;
    for (int i = 2; i < argc; i++) {
        std::ifstream in(argv[i], std::ios::binary);
        Bytes png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        // The signature, then the IHDR chunk: length, "IHDR", width, height.
        if (png.size() < 24 || std::memcmp(png.data(), kSignature, 8) != 0 || std::memcmp(&png[12], "IHDR", 4) != 0) {
            std::fprintf(stderr, "ico_pack: %s is not a PNG picture\n", argv[i]);
            return 1;
        }
        const std::uint32_t width = BigEndian32(&png[16]), height = BigEndian32(&png[20]);
        if (width != height || width < 1 || width > 256) {
            std::fprintf(stderr, "ico_pack: %s is %ux%u; an icon picture is square, 1 to 256 pixels\n", argv[i], width,
                         height);
            return 1;
        }
        sides.push_back(width);
        pictures.push_back(std::move(png));
    }

    Bytes ico;
    Put16(ico, 0);  // reserved
    Put16(ico, 1);  // an icon (2 would be a cursor)
    Put16(ico, static_cast<unsigned>(pictures.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
    for (size_t i = 0; i < pictures.size(); i++) {
        ico.push_back(static_cast<unsigned char>(sides[i] & 0xff));  // 256 is written as 0
        ico.push_back(static_cast<unsigned char>(sides[i] & 0xff));
        ico.push_back(0);  // no palette
        ico.push_back(0);  // reserved
        Put16(ico, 1);     // colour planes
        Put16(ico, 32);    // bits per pixel
        Put32(ico, static_cast<std::uint32_t>(pictures[i].size()));
        Put32(ico, offset);
        offset += static_cast<std::uint32_t>(pictures[i].size());
    }
    for (const Bytes &png : pictures) ico.insert(ico.end(), png.begin(), png.end());

    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char *>(ico.data()), static_cast<std::streamsize>(ico.size()));
    if (!out) {
        std::fprintf(stderr, "ico_pack: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
