// Makes the game's icons from the embedded enemy skull: the picture is decoded and its black
// keyed out exactly as the game loads it, cropped to a square around the skull and its glow, and
// scaled down to each icon size.
//   kize_icon <hicolor folder> <icon name> <size>...
//       the desktop's: <hicolor folder>/<size>x<size>/apps/<icon name>.png for every size
//   kize_icon --png <file.png> <size>
//       one icon as the desktop's, for the web page's manifest
//   kize_icon --maskable <file.png> <size>
//       the web page's maskable icon: the skull on the page's black, shrunk to fit the circle that a
//       home screen's mask of any shape keeps (40% of the side in radius)
#include "assets.h"

#include <raylib.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The skull as every icon starts from: a square of side `lado`, RGBA, clear around it.
struct Cranio {
    std::vector<unsigned char> px;
    int lado = 0;
};

bool CarregarCranio(Cranio &cranio) {
    Image imagem = LoadImageFromMemory(".png", inimigo_png, static_cast<int>(inimigo_png_len));
    if (imagem.data == nullptr) {
        std::fprintf(stderr, "kize_icon: the embedded skull picture did not decode\n");
        return false;
    }
    ImageFormat(&imagem, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    ImageColorReplace(&imagem, BLACK, BLANK);  // the game's transparent key

    const Caixa caixa = CaixaOpaca(imagem);
    if (caixa.x1 < 0) {
        std::fprintf(stderr, "kize_icon: the skull picture has no opaque pixel\n");
        UnloadImage(imagem);
        return false;
    }
    cranio.lado = std::max(caixa.x1 - caixa.x0, caixa.y1 - caixa.y0) + 1;
    cranio.px = Quadrado(imagem, caixa, cranio.lado);
    UnloadImage(imagem);
    return true;
}

// The skull scaled down to `tamanho`, alpha-weighted so the keyed-out black does not darken its edges.
std::vector<unsigned char> Reduzido(const Cranio &cranio, int tamanho) {
    std::vector<unsigned char> icone(static_cast<size_t>(tamanho) * tamanho * 4);
    stbir_resize_uint8_srgb(cranio.px.data(), cranio.lado, cranio.lado, 0, icone.data(), tamanho, tamanho, 0, 4, 3, 0);
    return icone;
}

// Farthest any opaque pixel's outer corner lies from the square's centre, in the square's pixels.
double RaioOpaco(const Cranio &cranio) {
    const double centro = cranio.lado / 2.0;
    double raio = 0;
    for (int y = 0; y < cranio.lado; y++) {
        for (int x = 0; x < cranio.lado; x++) {
            if (cranio.px[(static_cast<size_t>(y) * cranio.lado + x) * 4 + 3] == 0) continue;
            const double dx = std::max(std::abs(x - centro), std::abs(x + 1 - centro));
            const double dy = std::max(std::abs(y - centro), std::abs(y + 1 - centro));
            raio = std::max(raio, std::hypot(dx, dy));
        }
    }
    return raio;
}

// A maskable icon: opaque (a mask cuts it to any shape, so nothing may show through), the skull
// centred and small enough that all of it lies inside the safe circle.
std::vector<unsigned char> Mascaravel(const Cranio &cranio, int tamanho) {
    constexpr double kRaioSeguro = 0.4;  // of the icon's side: the circle every mask keeps
    // Two pixels short of it: the resampling filter spreads an edge by one, centring moves it by half.
    const double raio = kRaioSeguro * tamanho - 2;
    const int lado = std::clamp(static_cast<int>(std::floor(cranio.lado * raio / RaioOpaco(cranio))), 1, tamanho);
    const std::vector<unsigned char> cranioReduzido = Reduzido(cranio, lado);
    std::vector<unsigned char> icone(static_cast<size_t>(tamanho) * tamanho * 4, 0);
    const int margem = (tamanho - lado) / 2;
    for (int y = 0; y < tamanho; y++) {
        for (int x = 0; x < tamanho; x++) {
            unsigned char *saida = icone.data() + (static_cast<size_t>(y) * tamanho + x) * 4;
            saida[3] = 255;  // the page's black behind the skull
            const int sx = x - margem, sy = y - margem;
            if (sx < 0 || sy < 0 || sx >= lado || sy >= lado) continue;
            const unsigned char *px = cranioReduzido.data() + (static_cast<size_t>(sy) * lado + sx) * 4;
            for (int c = 0; c < 3; c++) saida[c] = static_cast<unsigned char>((px[c] * px[3] + 127) / 255);
        }
    }
    return icone;
}

bool Escrever(std::vector<unsigned char> &icone, int tamanho, const std::string &arquivo) {
    Image saida{icone.data(), tamanho, tamanho, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    if (!ExportImage(saida, arquivo.c_str())) {
        std::fprintf(stderr, "kize_icon: could not write %s\n", arquivo.c_str());
        return false;
    }
    return true;
}

// An icon size: at least one pixel and no bigger than the skull, which is only ever scaled down.
int Tamanho(const char *texto, const Cranio &cranio) {
    const int tamanho = std::atoi(texto);
    if (tamanho < 1 || tamanho > cranio.lado) {
        std::fprintf(stderr, "kize_icon: bad icon size '%s'\n", texto);
        return 0;
    }
    return tamanho;
}

}  // namespace

int main(int argc, char **argv) {
    const bool umArquivo = argc > 1 && (std::strcmp(argv[1], "--png") == 0 || std::strcmp(argv[1], "--maskable") == 0);
    if (umArquivo ? argc != 4 : argc < 4) {
        std::fprintf(stderr,
                     "usage: %s <hicolor folder> <icon name> <size>...\n"
                     "       %s --png | --maskable <file.png> <size>\n",
                     argv[0], argv[0]);
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);

    Cranio cranio;
    if (!CarregarCranio(cranio)) return 1;

    if (umArquivo) {
        const int tamanho = Tamanho(argv[3], cranio);
        if (tamanho == 0) return 2;
        std::vector<unsigned char> icone =
            std::strcmp(argv[1], "--maskable") == 0 ? Mascaravel(cranio, tamanho) : Reduzido(cranio, tamanho);
        return Escrever(icone, tamanho, argv[2]) ? 0 : 1;
    }

    int falhas = 0;
    for (int i = 3; i < argc; i++) {
        const int tamanho = Tamanho(argv[i], cranio);
        if (tamanho == 0) return 2;
        std::vector<unsigned char> icone = Reduzido(cranio, tamanho);
        const std::filesystem::path pasta =
            std::filesystem::path(argv[1]) / (std::to_string(tamanho) + "x" + std::to_string(tamanho)) / "apps";
        std::filesystem::create_directories(pasta);
        if (!Escrever(icone, tamanho, (pasta / (std::string(argv[2]) + ".png")).string())) falhas++;
    }
    return falhas == 0 ? 0 : 1;
}
