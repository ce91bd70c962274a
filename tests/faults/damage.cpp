// Makes a damaged copy of an asset for the bad-input build of the game.
//   damage garble IN OUT    keeps the first 64 bytes (a PNG keeps its signature and header)
//                           and overwrites the rest with a fixed pattern: undecodable
//   damage truncate IN OUT  keeps the first half
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char **argv) {
    if (argc != 4 || (std::strcmp(argv[1], "garble") != 0 && std::strcmp(argv[1], "truncate") != 0)) {
        std::fprintf(stderr, "usage: %s garble|truncate IN OUT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && !in) return 1;
    if (std::strcmp(argv[1], "garble") == 0) {
        for (size_t i = 64; i < bytes.size(); i++) bytes[i] = 0x5a;
    } else {
        bytes.resize(bytes.size() / 2);
    }
    std::ofstream out(argv[3], std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return out ? 0 : 1;
}
