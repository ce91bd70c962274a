// Draws the six pictures and writes them as PNG files into the given folder.
// Usage: assetgen_pictures ASSET_DIR
#include <cstdio>
#include <string>

#include "pictures.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSET_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const struct {
        const char *name;
        Canvas (*draw)();
    } pictures[] = {
        {"inimigo.png", DrawInimigo}, {"boss.png", DrawBoss}, {"arma.png", DrawArma},
        {"vida.png", DrawVida},       {"tiro.png", DrawTiro}, {"chao.png", DrawChao},
    };
    for (const auto &p : pictures) {
        if (!WritePng(p.draw(), dir + p.name)) {
            std::fprintf(stderr, "assetgen_pictures: cannot write %s%s\n", dir.c_str(), p.name);
            return 1;
        }
        std::printf("wrote %s%s\n", dir.c_str(), p.name);
    }
    return 0;
}
