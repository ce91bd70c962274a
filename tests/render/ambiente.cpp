#include "ambiente.h"

#include "recursos.h"

#include <vector>

#ifndef KIZE_SEM_GTEST
#include "shared_window.h"
#endif

namespace {

Recursos reais{}, lisos{}, moldura{};
Tela tela{};

Texture2D TexturaLisa(Color cor) {
    std::vector<Color> px(64 * 64, cor);
    Image imagem{px.data(), 64, 64, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    return LoadTextureFromImage(imagem);
}

Texture2D TexturaMoldura(Color cor) {
    std::vector<Color> px(64 * 64, BLANK);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
            if (x < 16 || x >= 48 || y < 16 || y >= 48) px[y * 64 + x] = cor;
    Image imagem{px.data(), 64, 64, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    return LoadTextureFromImage(imagem);
}

}  // namespace

const Recursos &RecursosReais() { return reais; }
const Recursos &RecursosLisos() { return lisos; }
const Recursos &RecursosMoldura() { return moldura; }
Tela &TelaDeTeste() { return tela; }

// Everything but the window itself, after it opened (the audio device too, as main has it).
void CarregarAmbiente() {
    InitAudioDevice();
    // The game's own loader, as main calls it.
    tela = CarregarTela(800, 450);
    reais = CarregarRecursos();

    lisos = reais;
    lisos.texInimigo = TexturaLisa(CorInimigo);
    lisos.texBoss = TexturaLisa(CorBoss);
    lisos.texTiro = TexturaLisa(CorTiro);
    lisos.texVida = TexturaLisa(CorVida);
    lisos.texArma = TexturaLisa(CorArma);

    moldura = lisos;
    moldura.texInimigo = TexturaMoldura(CorInimigo);
}

void DescarregarAmbiente() {
    for (Texture2D t :
         {lisos.texInimigo, lisos.texBoss, lisos.texTiro, lisos.texVida, lisos.texArma, moldura.texInimigo})
        UnloadTexture(t);
    DescarregarSons(reais);
    DescarregarGraficos(reais);
    DescarregarTela(tela);
    CloseAudioDevice();
}

void AbrirJanelaDeTeste() {
    InitWindow(800, 450, "KIZE");
    if (IsWindowReady()) CarregarAmbiente();  // if the window failed there is nothing to draw on
}

void FecharJanelaDeTeste() {
    if (!IsWindowReady()) return;
    DescarregarAmbiente();
    CloseWindow();
}

#ifndef KIZE_SEM_GTEST
// The rendered-pixel tests share one window (platform_test_window_main opens it).
ktest::WindowWanted ktest::SharedWindow() { return {800, 450, "KIZE"}; }
void ktest::SharedWindowOpened() { CarregarAmbiente(); }
void ktest::SharedWindowClosing() { DescarregarAmbiente(); }
#endif
