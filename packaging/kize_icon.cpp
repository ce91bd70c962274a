// Makes the desktop icons from the embedded enemy skull: the picture is decoded and its black
// keyed out exactly as the game loads it, cropped to a square around the skull and its glow, and
// scaled down to each icon size.
//   kize_icon <hicolor folder> <icon name> <size>...
// writes <hicolor folder>/<size>x<size>/apps/<icon name>.png for every size.
#include "assets.h"

#include <raylib.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Caixa {
    int x0, y0, x1, y1;
};  // inclusive pixel bounds

// The smallest box holding every opaque pixel.
Caixa CaixaOpaca(const Image &imagem) {
    const auto *px = static_cast<const unsigned char *>(imagem.data);
    Caixa c{imagem.width, imagem.height, -1, -1};
    for (int y = 0; y < imagem.height; y++) {
        for (int x = 0; x < imagem.width; x++) {
            if (px[(y * imagem.width + x) * 4 + 3] == 0) continue;
            c.x0 = std::min(c.x0, x);
            c.y0 = std::min(c.y0, y);
            c.x1 = std::max(c.x1, x);
            c.y1 = std::max(c.y1, y);
        }
    }
    return c;
}

// The pixels of a square of side `lado` centred on `c`; what falls outside the picture is clear.
std::vector<unsigned char> Quadrado(const Image &imagem, const Caixa &c, int lado) {
    const auto *px = static_cast<const unsigned char *>(imagem.data);
    const int x0 = (c.x0 + c.x1 + 1 - lado) / 2, y0 = (c.y0 + c.y1 + 1 - lado) / 2;
    std::vector<unsigned char> saida(static_cast<size_t>(lado) * lado * 4, 0);
    for (int y = 0; y < lado; y++) {
        for (int x = 0; x < lado; x++) {
            const int sx = x0 + x, sy = y0 + y;
            if (sx < 0 || sy < 0 || sx >= imagem.width || sy >= imagem.height) continue;
            std::copy_n(px + (sy * imagem.width + sx) * 4, 4, saida.data() + (y * lado + x) * 4);
        }
    }
    return saida;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <hicolor folder> <icon name> <size>...\n", argv[0]);
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);

    Image imagem = LoadImageFromMemory(".png", inimigo_png, static_cast<int>(inimigo_png_len));
    if (imagem.data == nullptr) {
        std::fprintf(stderr, "kize_icon: the embedded skull picture did not decode\n");
        return 1;
    }
    ImageFormat(&imagem, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    ImageColorReplace(&imagem, BLACK, BLANK);  // the game's transparent key

    const Caixa caixa = CaixaOpaca(imagem);
    if (caixa.x1 < 0) {
        std::fprintf(stderr, "kize_icon: the skull picture has no opaque pixel\n");
        UnloadImage(imagem);
        return 1;
    }
    const int lado = std::max(caixa.x1 - caixa.x0, caixa.y1 - caixa.y0) + 1;
    const std::vector<unsigned char> fonte = Quadrado(imagem, caixa, lado);
    UnloadImage(imagem);

    int falhas = 0;
    for (int i = 3; i < argc; i++) {
        const int tamanho = std::atoi(argv[i]);
        if (tamanho < 1 || tamanho > lado) {
            std::fprintf(stderr, "kize_icon: bad icon size '%s'\n", argv[i]);
            return 2;
        }
        std::vector<unsigned char> icone(static_cast<size_t>(tamanho) * tamanho * 4);
        // Alpha-weighted, so the keyed-out black does not darken the skull's edges.
        stbir_resize_uint8_srgb(fonte.data(), lado, lado, 0, icone.data(), tamanho, tamanho, 0, 4, 3, 0);
        const std::filesystem::path pasta =
            std::filesystem::path(argv[1]) / (std::to_string(tamanho) + "x" + std::to_string(tamanho)) / "apps";
        std::filesystem::create_directories(pasta);
        const std::string arquivo = (pasta / (std::string(argv[2]) + ".png")).string();
        Image saida{icone.data(), tamanho, tamanho, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
        if (!ExportImage(saida, arquivo.c_str())) {
            std::fprintf(stderr, "kize_icon: could not write %s\n", arquivo.c_str());
            falhas++;
        }
    }
    return falhas == 0 ? 0 : 1;
}
