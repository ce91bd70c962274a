// Which enemy a shot strikes, what a strike and a kill do, and the marker they leave.
#include <gtest/gtest.h>

#include <string>

#include "play_helpers.h"

namespace {

// Zeroed resources with no sounds loaded: these tests check the state a shot leaves, not what is
// heard.
const Recursos semSons = {};

// The player at the centre at eye height, looking along -z.
Jogo JogoMirando() { return JogoEmCurso(true); }

TEST(Shot, StrikesTheNearestOfTwoEnemiesOnTheLineNotTheFirstSlot) {
    Jogo jogo = JogoMirando();
    // Sorted far to near as every play frame leaves the pool.
    PlaceEnemy(jogo, 0, Vector3{0, 2.5f, -20});
    PlaceEnemy(jogo, 1, Vector3{0, 2.5f, -10});

    // The result is the index of the struck slot, or -1 when nothing is hit.
    EXPECT_EQ(AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera)), 1);
    EXPECT_EQ(jogo.inimigos[1].vida, 2);
    EXPECT_EQ(jogo.inimigos[0].vida, 3) << "the far enemy behind is untouched";
    // The marker sits on the near face of the struck box.
    EXPECT_NEAR(jogo.marcador.posicaoMarcador.z, -8.75f, 1e-4f);
    // The ray is level, so it meets the box at eye height and not at the enemy's centre height of
    // 2.5.
    EXPECT_NEAR(jogo.marcador.posicaoMarcador.y, 2.0f, 1e-4f);
}

TEST(Shot, NearestWinsWhateverTheSlotOrder) {
    Jogo jogo = JogoMirando();
    // All three boxes cross the line, with near faces at z = -4.75, -27.5 and -13.75. The slots
    // are deliberately not in depth order, so the choice cannot lean on the sort.
    PlaceEnemy(jogo, 0, Vector3{0.5f, 2.5f, -6});
    PlaceEnemy(jogo, 1, Vector3{0, 3.5f, -30}, 60, true);
    PlaceEnemy(jogo, 2, Vector3{-0.5f, 2.5f, -15});
    EXPECT_EQ(AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera)), 0);
}

TEST(Shot, EqualDistancesGoToTheEarlierSlot) {
    Jogo jogo = JogoMirando();
    // Both near faces lie at z = -8.75, so the hit distances tie and the later slot, not being
    // strictly nearer, does not take over. Slots 0 to 2 stay free, which shows that the result is
    // a pool index and not a rank among active enemies.
    PlaceEnemy(jogo, 3, Vector3{0.3f, 2.5f, -10});
    PlaceEnemy(jogo, 4, Vector3{-0.3f, 2.5f, -10});
    EXPECT_EQ(AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera)), 3);
    EXPECT_EQ(jogo.inimigos[4].vida, 3);
}

struct CasoCaixa {
    const char *nome;
    Vector3 posicao;
    bool boss;
    bool acerta;
};

// GoogleTest finds this by the argument's type and prints the name instead of raw bytes when a
// case fails. It has to stay in the same namespace as the struct.
void PrintTo(const CasoCaixa &caso, std::ostream *saida) { *saida << caso.nome; }

class ShotBox : public ::testing::TestWithParam<CasoCaixa> {};

// An axis-aligned cube of edge 2.5 (boss 5.0) around the enemy's centre.
TEST_P(ShotBox, CubeAroundTheEnemy) {
    const CasoCaixa caso = GetParam();
    Jogo jogo = JogoMirando();
    PlaceEnemy(jogo, 0, caso.posicao, caso.boss ? 60 : 3, caso.boss);
    EXPECT_EQ(AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera)), caso.acerta ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ShotBox,
                         ::testing::Values(CasoCaixa{"normal_edge_inside", Vector3{1.2f, 2.5f, -10}, false, true},
                                           CasoCaixa{"normal_edge_outside", Vector3{1.3f, 2.5f, -10}, false, false},
                                           CasoCaixa{"boss_wide", Vector3{2.4f, 3.5f, -10}, true, true},
                                           CasoCaixa{"boss_outside", Vector3{2.6f, 3.5f, -10}, true, false},
                                           CasoCaixa{"behind_the_player", Vector3{0, 2.5f, 10}, false, false},
                                           CasoCaixa{"player_inside_the_box", Vector3{0.5f, 2.5f, 0.5f}, false, true}),
                         [](const ::testing::TestParamInfo<CasoCaixa> &info) { return std::string(info.param.nome); });

TEST(Shot, FreeSlotsAreNeverStruck) {
    Jogo jogo = JogoMirando();
    // Written directly because PlaceEnemy makes every enemy active. Were it active, this one would
    // be squarely in the line of fire.
    jogo.inimigos[0] = Inimigo{Vector3{0, 2.5f, -5}, false, 3, false};
    const Marcador antes = jogo.marcador;
    EXPECT_EQ(AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera)), -1);
    EXPECT_EQ(jogo.inimigos[0].vida, 3);
    EXPECT_EQ(jogo.marcador.marcadorVisivel, antes.marcadorVisivel);
}

TEST(Shot, ANormalEnemyDiesOnItsVidaThStrikeAndScoresOneHundred) {
    for (int vida = 1; vida <= 3; vida++) {
        Jogo jogo = JogoMirando();
        PlaceEnemy(jogo, 0, Vector3{0, 2.5f, -10}, vida);
        // Gives all strikes but the last: none for vida 1, two for vida 3. Calling AcertarInimigo
        // directly bypasses the cooldown, so strikes can follow at once.
        for (int golpe = 1; golpe < vida; golpe++) {
            AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera));
            ASSERT_TRUE(jogo.inimigos[0].ativo) << "vida " << vida << ", strike " << golpe;
        }
        AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera));
        EXPECT_FALSE(jogo.inimigos[0].ativo) << "vida " << vida;
        EXPECT_EQ(jogo.kills, 1);
        EXPECT_EQ(jogo.score, 100);
    }
}

TEST(Shot, ABossDiesOnTheSixtiethStrikeAndScoresTwoThousand) {
    Jogo jogo = JogoMirando();
    PlaceEnemy(jogo, 0, Vector3{0, 3.5f, -12}, 60, true);
    // Nothing moves between these calls, so each one lands and 60 - 59 leaves 1.
    for (int golpe = 1; golpe <= 59; golpe++) AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera));
    EXPECT_TRUE(jogo.inimigos[0].ativo);
    EXPECT_EQ(jogo.inimigos[0].vida, 1);
    EXPECT_EQ(jogo.kills, 0);
    AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera));
    EXPECT_FALSE(jogo.inimigos[0].ativo);
    // A boss counts as a single kill, whatever its score.
    EXPECT_EQ(jogo.kills, 1);
    EXPECT_EQ(jogo.score, 2000);
}

TEST(Shot, TwentyNormalKillsMakeTwentyKillsAndTwoThousandPoints) {
    Jogo jogo = JogoMirando();
    for (int i = 0; i < 20; i++) {
        // The kill has freed slot 0, so each round refills it. Twenty times 100 gives exactly
        // 2000: reaching twenty adds no bonus.
        PlaceEnemy(jogo, 0, Vector3{0, 2.5f, -10}, 1);
        AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera));
    }
    EXPECT_EQ(jogo.kills, 20);
    EXPECT_EQ(jogo.score, 2000);
}

TEST(Shot, TheKillingStrikeStillPlacesTheMarkerForFifteenHundredthsOfASecond) {
    Jogo jogo = JogoMirando();
    PlaceEnemy(jogo, 0, Vector3{0, 2.5f, -10}, 1);
    AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera));
    ASSERT_FALSE(jogo.inimigos[0].ativo);
    EXPECT_TRUE(jogo.marcador.marcadorVisivel);
    EXPECT_EQ(jogo.marcador.tempoMarcador, 0.15f);
    EXPECT_NEAR(jogo.marcador.posicaoMarcador.z, -8.75f, 1e-4f);

    // Shown in every frame that starts with time left, hidden by the first that finds none.
    int framesVisivel = 0;
    for (int frame = 0; frame < 30; frame++) {
        ContarTempos(jogo, 1.0f / 60.0f);
        if (jogo.marcador.marcadorVisivel) framesVisivel++;
    }
    // 0.15 s is nine frames of 1/60 s. Rounding may leave a sliver after the ninth, which then
    // shows the marker for a tenth.
    EXPECT_GE(framesVisivel, 9);
    EXPECT_LE(framesVisivel, 10);
    EXPECT_LE(jogo.marcador.tempoMarcador, 0.0f);
    // The countdown stops once the time is used up. Had it run through all 30 frames, it would
    // stand near -0.35.
    EXPECT_GT(jogo.marcador.tempoMarcador, -1.0f / 60.0f);
}

TEST(Shot, ANewStrikeMovesTheMarkerAndRestartsItsTime) {
    Jogo jogo = JogoMirando();
    jogo.marcador = Marcador{Vector3{5, 5, 5}, 0.05f, true};
    PlaceEnemy(jogo, 0, Vector3{0, 2.5f, -4});
    AcertarInimigo(jogo, semSons, LineOfSight(jogo.camera));
    // The time is replaced, not added to the 0.05 that was left, which would give 0.20.
    EXPECT_EQ(jogo.marcador.tempoMarcador, 0.15f);
    // The near face of the new target: -4 + 1.25.
    EXPECT_NEAR(jogo.marcador.posicaoMarcador.z, -2.75f, 1e-4f);
}

}  // namespace
