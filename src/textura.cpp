#include "textura.h"

Texture2D CarregarTexturaBinaria(const unsigned char *dados, unsigned int tamanho) {
    Image imagem = LoadImageFromMemory(".png", dados, (int)tamanho);
    if (imagem.data == nullptr) return Texture2D{};

    ImageFormat(&imagem, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    // Pure black is the transparent key of every picture, with or without an alpha channel.
    ImageColorReplace(&imagem, BLACK, BLANK);
    Texture2D textura = LoadTextureFromImage(imagem);
    UnloadImage(imagem);
    return textura;
}
