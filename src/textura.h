// Textures from the PNG bytes embedded in the executable.
#pragma once

#include "raylib.h"

// Decodes PNG bytes into a texture whose opaque pure black pixels are transparent.
// Bytes that cannot be decoded give the all-zero texture.
Texture2D CarregarTexturaBinaria(const unsigned char *dados, unsigned int tamanho);
