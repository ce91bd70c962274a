// The 3D world on real pixels: damage flash, billboard order and sizes, the hit marker.
// The camera stands at (0, 2, 0) looking along −z with a 60° vertical field of view, so a
// point at depth d and height h above the eye lands 389.7·h/d pixels above row 225.
#include "ambiente.h"
#include "mundo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr float PIXELS_POR_UNIDADE_A_1 = 225.0f / 0.57735027f;  // 389.7

// Screen row of world height h at depth d in front of the camera.
float Linha(float h, float d) { return 225.0f - (h - 2.0f) / d * PIXELS_POR_UNIDADE_A_1; }
float Coluna(float x, float d) { return 400.0f + x / d * PIXELS_POR_UNIDADE_A_1; }

// A play frame without its HUD.
ktest::Pixels SoMundo(const Jogo &jogo, const Recursos &recursos) {
    BeginDrawing();
    DesenharMundo(jogo, recursos);
    EndDrawing();
    return ktest::ReadScreen();
}

Inimigo Vivo(Vector3 p, bool boss) { return Inimigo{p, true, boss ? 60 : 1, boss}; }

}  // namespace

struct CasoFlash {
    float tempoInvencivel;
    Color fundo;
};

class MundoFlash : public ::testing::TestWithParam<CasoFlash> {};

// Maroon only while more than 1.2 s of invulnerability are left, and only behind the floor.
TEST_P(MundoFlash, FundoMudaChaoNao) {
    Jogo jogo = JogoInicial();
    const ktest::Pixels base = SoMundo(jogo, RecursosReais());
    jogo.tempoInvencivel = GetParam().tempoInvencivel;
    const ktest::Pixels q = SoMundo(jogo, RecursosReais());
    ASSERT_EQ(q.width, 800);

    // Above the horizon (and the far edge of the floor, about 16 rows below it) is background.
    EXPECT_EQ(q.Count(GetParam().fundo, {0, 0, 800, 220}), 800 * 220);
    // The near floor is the same as without the flash, and is not the background.
    int diferentes = 0;
    for (int y = 260; y < 450; y++)
        for (int x = 0; x < 800; x++) diferentes += !ktest::SameRgb(q.At(x, y), base.At(x, y));
    EXPECT_EQ(diferentes, 0);
    EXPECT_LT(q.Count(GetParam().fundo, {0, 260, 800, 450}), 800 * 190 / 100) << "floor drawn";
}

INSTANTIATE_TEST_SUITE_P(Tempos, MundoFlash,
                         ::testing::Values(CasoFlash{0.0f, BLACK}, CasoFlash{-0.01f, BLACK}, CasoFlash{1.2f, BLACK},
                                           CasoFlash{1.21f, MAROON}, CasoFlash{1.5f, MAROON}),
                         [](const auto &info) { return "indice" + std::to_string(info.index); });

struct CasoOrdem {
    const char *nome;
    bool moldura;       // the near enemy's sprite is clear in its middle
    bool longeNoSlot0;  // the far boss in slot 0, the near enemy in slot 1 (the sorted order)
    Color centro;       // seen at the middle of the near enemy
};

class MundoOrdem : public ::testing::TestWithParam<CasoOrdem> {};

// A boss 20 units away behind an ordinary enemy 10 units away, both 156 px tall on screen.
TEST_P(MundoOrdem, PertoPorCimaDoLonge) {
    const CasoOrdem caso = GetParam();
    Jogo jogo = JogoInicial();
    const Inimigo longe = Vivo({0.0f, 3.5f, -20.0f}, true);
    const Inimigo perto = Vivo({0.0f, 2.5f, -10.0f}, false);
    jogo.inimigos[0] = caso.longeNoSlot0 ? longe : perto;
    jogo.inimigos[1] = caso.longeNoSlot0 ? perto : longe;
    const ktest::Pixels q = SoMundo(jogo, caso.moldura ? RecursosMoldura() : RecursosLisos());

    const int yCentro = (int)Linha(2.5f, 10.0f);  // 205
    EXPECT_TRUE(ktest::SameRgb(q.At(400, yCentro), caso.centro));
    // The near enemy's opaque edge covers the boss behind it.
    EXPECT_TRUE(ktest::SameRgb(q.At(400 - 60, yCentro), CorInimigo));
    EXPECT_TRUE(ktest::SameRgb(q.At(400 + 60, yCentro), CorInimigo));
    // The boss's top shows above the nearer, lower enemy.
    EXPECT_TRUE(ktest::SameRgb(q.At(400, (int)Linha(7.25f, 20.0f)), CorBoss));
}

INSTANTIATE_TEST_SUITE_P(Casos, MundoOrdem,
                         ::testing::Values(
                             // Opaque sprites: the nearer one wins whatever the order.
                             CasoOrdem{"opacos_longe_primeiro", false, true, CorInimigo},
                             CasoOrdem{"opacos_perto_primeiro", false, false, CorInimigo},
                             // Far first, as the sorted pool gives: the boss shows through the clear middle.
                             CasoOrdem{"moldura_longe_primeiro", true, true, CorBoss},
                             // Drawn in slot order, not re-sorted: near first, its clear texels hide the boss.
                             CasoOrdem{"moldura_perto_primeiro", true, false, BLACK}),
                         [](const auto &info) { return std::string(info.param.nome); });

// At the same depth a boss is twice as wide and tall as an ordinary enemy, and uses its own sprite.
TEST(MundoTamanho, BossDobroDoNormal) {
    Jogo jogo = JogoInicial();
    jogo.inimigos[0] = Vivo({-6.0f, 2.5f, -20.0f}, false);
    jogo.inimigos[1] = Vivo({6.0f, 3.5f, -20.0f}, true);
    const ktest::Pixels q = SoMundo(jogo, RecursosLisos());
    const ktest::Box normal = q.BoxOf(CorInimigo);
    const ktest::Box boss = q.BoxOf(CorBoss);
    ASSERT_FALSE(normal.Empty());
    ASSERT_FALSE(boss.Empty());

    const float lado = 4.0f / 20.0f * PIXELS_POR_UNIDADE_A_1;  // 78 px
    EXPECT_NEAR(normal.Width(), lado, 1.5);
    EXPECT_NEAR(normal.Height(), lado, 1.5);
    EXPECT_NEAR(normal.x0, Coluna(-6.0f, 20.0f) - lado / 2, 1.0);
    EXPECT_NEAR(normal.y0, Linha(4.5f, 20.0f), 1.0);
    EXPECT_NEAR(boss.Width(), 2 * lado, 1.5);
    EXPECT_NEAR(boss.x0, Coluna(6.0f, 20.0f) - lado, 1.0);
    EXPECT_NEAR(boss.y0, Linha(7.5f, 20.0f), 1.0);
    // The boss reaches 0.5 below the floor: that part is hidden, so it ends at the floor line.
    EXPECT_NEAR(boss.y1, Linha(0.0f, 20.0f), 1.5);
}

struct CasoMarcador {
    const char *nome;
    bool inimigoVivo;
    bool visivel;
};

class MundoMarcador : public ::testing::TestWithParam<CasoMarcador> {};

// The marker where the shot struck, 2 units tall, drawn after (over) the enemies.
TEST_P(MundoMarcador, NoPontoAtingido) {
    const CasoMarcador caso = GetParam();
    Jogo jogo = JogoInicial();
    // Slot 0 holds the struck enemy; once it has died its record is stale and inactive.
    jogo.inimigos[0] = Vivo({1.0f, 2.5f, -10.0f}, false);
    jogo.inimigos[0].ativo = caso.inimigoVivo;
    jogo.inimigos[0].vida = caso.inimigoVivo ? 1 : 0;
    jogo.marcador = Marcador{{1.0f, 2.5f, -10.0f}, 0.1f, caso.visivel};
    const ktest::Pixels q = SoMundo(jogo, RecursosLisos());

    const ktest::Box marcador = q.BoxOf(CorTiro);
    const ktest::Box inimigo = q.BoxOf(CorInimigo);
    EXPECT_EQ(inimigo.Empty(), !caso.inimigoVivo);
    if (!caso.visivel) {
        EXPECT_TRUE(marcador.Empty());
        return;
    }
    ASSERT_FALSE(marcador.Empty());
    const float lado = 2.0f / 10.0f * PIXELS_POR_UNIDADE_A_1;  // 78 px
    EXPECT_NEAR(marcador.Width(), lado, 1.5);
    EXPECT_NEAR(marcador.Height(), lado, 1.5);
    EXPECT_NEAR((marcador.x0 + marcador.x1) / 2.0, Coluna(1.0f, 10.0f), 1.0);
    EXPECT_NEAR((marcador.y0 + marcador.y1) / 2.0, Linha(2.5f, 10.0f), 1.0);
    // Solid all over: in the enemy's own plane it is not hidden by the enemy drawn before it.
    EXPECT_EQ(q.Count(CorTiro, {marcador.x0, marcador.y0, marcador.x1, marcador.y1}),
              marcador.Width() * marcador.Height());
}

INSTANTIATE_TEST_SUITE_P(Casos, MundoMarcador,
                         ::testing::Values(CasoMarcador{"inimigo_morto", false, true},
                                           CasoMarcador{"sobre_inimigo_vivo", true, true},
                                           CasoMarcador{"tempo_esgotado", false, false}),
                         [](const auto &info) { return std::string(info.param.nome); });

// With the real pictures a player sees the red skull with its cyan glow, the lime boss and the
// burst: colours straight from the art tables, point-sampled so they reach the screen unchanged.
TEST(MundoArte, SpritesReais) {
    Jogo jogo = JogoInicial();
    jogo.inimigos[0] = Vivo({6.0f, 3.5f, -12.0f}, true);
    jogo.inimigos[1] = Vivo({-3.0f, 2.5f, -8.0f}, false);
    jogo.marcador = Marcador{{0.5f, 2.0f, -5.0f}, 0.1f, true};
    const ktest::Pixels q = SoMundo(jogo, RecursosReais());

    const int xb = (int)Coluna(6.0f, 12.0f), yb = (int)Linha(3.5f, 12.0f), rb = 100;
    const int xn = (int)Coluna(-3.0f, 8.0f), yn = (int)Linha(2.5f, 8.0f), rn = 90;
    EXPECT_GT(q.Count({153, 229, 80, 255}, {xb - rb, yb - rb, xb + rb, yb + rb}), 50) << "boss bone";
    EXPECT_GT(q.Count({0, 255, 255, 255}, {xn - rn, yn - rn, xn + rn, yn + rn}), 50) << "skull glow";
    const int xt = (int)Coluna(0.5f, 5.0f), yt = (int)Linha(2.0f, 5.0f);
    EXPECT_GT(q.Count({251, 242, 54, 255}, {xt - 40, yt - 40, xt + 40, yt + 40}), 50) << "burst core";
}
