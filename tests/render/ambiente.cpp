#include "ambiente.h"

#include "recursos.h"

#include <cstdlib>
#include <cstring>

#ifndef KIZE_SEM_GTEST
#include <gtest/gtest.h>
#endif

int Quadro::Contar(Color cor, int x0, int y0, int x1, int y1) const
{
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) n += MesmaCor(Em(x, y), cor);
    return n;
}

bool MesmaCor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

Quadro LerQuadro()
{
    Image imagem = LoadImageFromScreen();
    Quadro q;
    if (imagem.data == nullptr || imagem.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        UnloadImage(imagem);
        return q;
    }
    q.largura = imagem.width;
    q.altura = imagem.height;
    q.pixels.resize((size_t)q.largura * q.altura);
    std::memcpy(q.pixels.data(), imagem.data, q.pixels.size() * sizeof(Color));
    UnloadImage(imagem);
    return q;
}

Caixa CaixaDaCor(const Quadro &q, Color cor)
{
    Caixa c{q.largura, q.altura, 0, 0};
    for (int y = 0; y < q.altura; y++)
        for (int x = 0; x < q.largura; x++)
            if (MesmaCor(q.Em(x, y), cor)) {
                if (x < c.x0) c.x0 = x;
                if (y < c.y0) c.y0 = y;
                if (x + 1 > c.x1) c.x1 = x + 1;
                if (y + 1 > c.y1) c.y1 = y + 1;
            }
    return c;
}

Jogo JogoInicial()
{
    Jogo jogo{};
    jogo.larguraTela = 800;
    jogo.alturaTela = 450;
    jogo.vidas = 3;
    jogo.camera.position = {0.0f, 2.0f, 0.0f};
    jogo.camera.target = {0.0f, 2.0f, -1.0f};
    jogo.camera.up = {0.0f, 1.0f, 0.0f};
    jogo.camera.fovy = 60.0f;
    jogo.camera.projection = CAMERA_PERSPECTIVE;
    return jogo;
}

namespace {

Recursos reais{}, lisos{}, moldura{};

Texture2D TexturaLisa(Color cor)
{
    std::vector<Color> px(64 * 64, cor);
    Image imagem{px.data(), 64, 64, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    return LoadTextureFromImage(imagem);
}

Texture2D TexturaMoldura(Color cor)
{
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

void AbrirJanelaDeTeste()
{
    InitWindow(800, 450, "KIZE");
    InitAudioDevice();
    // The game's own loader, as main calls it; if the window failed there is nothing to draw on.
    if (!IsWindowReady()) return;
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

void FecharJanelaDeTeste()
{
    if (IsWindowReady()) {
        for (Texture2D t : {lisos.texInimigo, lisos.texBoss, lisos.texTiro, lisos.texVida, lisos.texArma,
                            moldura.texInimigo})
            UnloadTexture(t);
        DescarregarSons(reais);
        DescarregarGraficos(reais);
    }
    CloseAudioDevice();
    CloseWindow();
}

#ifndef KIZE_SEM_GTEST
namespace {
class JanelaDeTeste : public ::testing::Environment {
public:
    void SetUp() override
    {
        AbrirJanelaDeTeste();
        ASSERT_TRUE(IsWindowReady()) << "no window: every test here needs one";
    }
    void TearDown() override { FecharJanelaDeTeste(); }
};
}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JanelaDeTeste);
    return RUN_ALL_TESTS();
}
#endif
