// The HUD over a play frame, on real pixels: lives, weapon and recoil, crosshair, counts, FPS.
#include "ambiente.h"
#include "quadros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A whole play frame's drawing, as main runs it.
ktest::Pixels QuadroDeJogo(const Jogo &jogo, const Recursos &recursos) {
    DesenharQuadroDeJogo(jogo, recursos, TelaDeTeste());
    return ktest::ReadScreen();
}

}  // namespace

class HudVidas : public ::testing::TestWithParam<int> {};

// One 64×64 icon per life, from (20, 366), 74 px apart.
TEST_P(HudVidas, UmIconePorVida) {
    Jogo jogo = JogoInicial();
    jogo.vidas = GetParam();
    const ktest::Pixels q = QuadroDeJogo(jogo, RecursosLisos());
    for (int i = 0; i < 3; i++) {
        const int x = 20 + i * 74;
        EXPECT_EQ(q.Count(CorVida, {x, 366, x + 64, 430}), i < jogo.vidas ? 64 * 64 : 0) << "icon " << i;
    }
    const ktest::Box c = q.BoxOf(CorVida);
    EXPECT_EQ(c.x0, 20);
    EXPECT_EQ(c.y0, 366);
    EXPECT_EQ(c.x1, 20 + 74 * (jogo.vidas - 1) + 64);
    EXPECT_EQ(c.y1, 430);
}

INSTANTIATE_TEST_SUITE_P(Vidas, HudVidas, ::testing::Values(1, 2, 3));

struct CasoArma {
    int cooldownTiro;
    int topo;
};

class HudArma : public ::testing::TestWithParam<CasoArma> {};

// 320×320 at the bottom centre; 4 px lower per frame of cooldown, cut off by the window's edge.
TEST_P(HudArma, RecuoDoTiro) {
    Jogo jogo = JogoInicial();
    jogo.cooldownTiro = GetParam().cooldownTiro;
    const ktest::Pixels q = QuadroDeJogo(jogo, RecursosLisos());
    const ktest::Box c = q.BoxOf(CorArma);
    EXPECT_EQ(c.x0, 240);
    EXPECT_EQ(c.x1, 560);
    EXPECT_EQ(c.y0, GetParam().topo);
    EXPECT_EQ(c.y1, 450);
    // All of it is weapon but the crosshair in the middle.
    EXPECT_GT(q.Count(CorArma, {240, c.y0, 560, 450}), 320 * (450 - c.y0) - 60);
}

INSTANTIATE_TEST_SUITE_P(Cooldown, HudArma, ::testing::Values(CasoArma{0, 130}, CasoArma{9, 166}, CasoArma{1, 134}),
                         [](const auto &info) { return "cooldown" + std::to_string(info.param.cooldownTiro); });

// A GREEN dot of radius 3 at (400, 225), over the weapon.
TEST(HudMira, PontoVerdeSobreAArma) {
    const ktest::Pixels q = QuadroDeJogo(JogoInicial(), RecursosLisos());
    int verdes = 0, x0 = 800, x1 = 0, y0 = 450, y1 = 0;
    for (int y = 200; y < 250; y++)
        for (int x = 375; x < 425; x++)
            if (ktest::SameRgb(q.At(x, y), GREEN)) {
                verdes++;
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
    EXPECT_GE(verdes, 20);
    EXPECT_LE(verdes, 36);
    // Centred on the pixel corner (400, 225): 6 px across, 3 on each side.
    EXPECT_EQ(x0, 397);
    EXPECT_EQ(x1, 403);
    EXPECT_EQ(y0, 222);
    EXPECT_EQ(y1, 228);
    EXPECT_TRUE(ktest::SameRgb(q.At(400, 225), GREEN));
    EXPECT_TRUE(ktest::SameRgb(q.At(399, 224), GREEN));
    // The weapon lies all round it.
    EXPECT_TRUE(ktest::SameRgb(q.At(392, 225), CorArma));
    EXPECT_TRUE(ktest::SameRgb(q.At(408, 225), CorArma));
    EXPECT_TRUE(ktest::SameRgb(q.At(400, 217), CorArma));
}

struct CasoTexto {
    int kills, score;
    const char *esperado;
    const char *outro;  // a nearby wrong reading, which must look different
};

class HudTexto : public ::testing::TestWithParam<CasoTexto> {};

// The counts at (20, 20) in GREEN, size 20: the same pixels as the expected line drawn alone.
TEST_P(HudTexto, ContagensNoCanto) {
    const CasoTexto caso = GetParam();
    Jogo jogo = JogoInicial();
    jogo.kills = caso.kills;
    jogo.score = caso.score;
    const ktest::Pixels q = QuadroDeJogo(jogo, RecursosLisos());

    auto sozinho = [](const char *texto) {
        BeginDrawing();
        ClearBackground(BLACK);
        DrawText(texto, 20, 20, 20, GREEN);
        EndDrawing();
        return ktest::ReadScreen();
    };
    const ktest::Pixels esperado = sozinho(caso.esperado);
    const ktest::Pixels outro = sozinho(caso.outro);

    int diferentes = 0, diferentesDoOutro = 0;
    for (int y = 0; y < 60; y++)
        for (int x = 0; x < 700; x++) {
            diferentes += !ktest::SameRgb(q.At(x, y), esperado.At(x, y));
            diferentesDoOutro += !ktest::SameRgb(q.At(x, y), outro.At(x, y));
        }
    EXPECT_EQ(diferentes, 0);
    EXPECT_GT(diferentesDoOutro, 0);

    // Its extent is the measured width of the line, from x 20.
    int xMin = 800, xMax = 0;
    for (int y = 20; y < 40; y++)
        for (int x = 0; x < 700; x++)
            if (ktest::SameRgb(q.At(x, y), GREEN)) xMin = std::min(xMin, x), xMax = std::max(xMax, x + 1);
    const int largura = MeasureText(caso.esperado, 20);
    EXPECT_GE(xMin, 20);
    EXPECT_LE(xMin, 22);
    EXPECT_LE(xMax, 20 + largura);
    EXPECT_GE(xMax, 20 + largura - 4);
}

INSTANTIATE_TEST_SUITE_P(Contagens, HudTexto,
                         ::testing::Values(CasoTexto{0, 0, "KILLS: 0  SCORE: 0", "KILLS: 0 SCORE: 0"},
                                           // Three ordinary kills and one boss: 3 × 100 + 2000.
                                           CasoTexto{4, 2300, "KILLS: 4  SCORE: 2300", "KILLS: 3  SCORE: 2300"}));

// raylib's frame counter at (720, 420), in one of its three colours.
TEST(HudFps, NoCantoInferiorDireito) {
    const ktest::Pixels q = QuadroDeJogo(JogoInicial(), RecursosLisos());
    int x0 = 800, y0 = 450, n = 0;
    for (int y = 0; y < 450; y++)
        for (int x = 0; x < 800; x++) {
            const Color c = q.At(x, y);
            if (ktest::SameRgb(c, LIME) || ktest::SameRgb(c, ORANGE) || ktest::SameRgb(c, RED)) {
                n++;
                x0 = std::min(x0, x), y0 = std::min(y0, y);
            }
        }
    EXPECT_GT(n, 30);
    EXPECT_GE(x0, 720);
    EXPECT_GE(y0, 420);
}

// With the real pictures: the red arrowhead life icons and the plum weapon at their places.
TEST(HudArte, IconesEArmaReais) {
    const Recursos &r = RecursosReais();
    ASSERT_EQ(r.texVida.width, 64);
    ASSERT_EQ(r.texVida.height, 64);
    ASSERT_EQ(r.texArma.width, 64);
    ASSERT_EQ(r.texArma.height, 64);
    const ktest::Pixels q = QuadroDeJogo(JogoInicial(), r);
    const Color vermelho = {172, 50, 50, 255}, ameixa = {69, 40, 60, 255};
    for (int i = 0; i < 3; i++) {
        const int x = 20 + i * 74;
        EXPECT_GT(q.Count(vermelho, {x, 366, x + 64, 430}), 500) << "icon " << i;
    }
    // The weapon's body: rows 39..62 of the picture, five times enlarged from y 130.
    EXPECT_GT(q.Count(ameixa, {240, 130 + 39 * 5, 560, 130 + 63 * 5}), 12000);  // about 600 texels of 25 px
}
