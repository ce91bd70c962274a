#include "ambiente.h"

#include "recursos.h"

#include <vector>

#ifndef KIZE_SEM_GTEST
#include <gtest/gtest.h>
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

void AbrirJanelaDeTeste() {
    InitWindow(800, 450, "KIZE");
    InitAudioDevice();
    // The game's own loader, as main calls it; if the window failed there is nothing to draw on.
    if (!IsWindowReady()) return;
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

void FecharJanelaDeTeste() {
    if (IsWindowReady()) {
        for (Texture2D t :
             {lisos.texInimigo, lisos.texBoss, lisos.texTiro, lisos.texVida, lisos.texArma, moldura.texInimigo})
            UnloadTexture(t);
        DescarregarSons(reais);
        DescarregarGraficos(reais);
        DescarregarTela(tela);
    }
    CloseAudioDevice();
    CloseWindow();
}

#ifndef KIZE_SEM_GTEST
namespace {
class JanelaDeTeste : public ::testing::Environment {
public:
    void SetUp() override {
        AbrirJanelaDeTeste();
        ASSERT_TRUE(IsWindowReady()) << "no window: every test here needs one";
    }
    void TearDown() override { FecharJanelaDeTeste(); }
};
}  // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JanelaDeTeste);
    return RUN_ALL_TESTS();
}
#endif
