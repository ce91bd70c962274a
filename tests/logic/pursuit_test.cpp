// Enemies walking at the player, touching, hurting, and the run reset of the last life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "play_helpers.h"

namespace {

const Recursos semSons = {};

struct CasoVelocidade {
    bool boss;
    float distancia;  // horizontal, to the player
};

class Pursuit : public ::testing::TestWithParam<CasoVelocidade> {};

// The direction is normalised in 3D and only x and z are applied, so the ground speed is
// speed * h / sqrt(h^2 + dy^2): practically full far away, slower close in.
TEST_P(Pursuit, GroundSpeedFollowsTheThreeDimensionalDirection) {
    const CasoVelocidade caso = GetParam();
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 100.0f;  // keep contact out of the picture
    const float altura = caso.boss ? 3.5f : 2.5f;
    PlaceEnemy(jogo, 0, Vector3{caso.distancia * 0.6f, altura, -caso.distancia * 0.8f}, 3, caso.boss);

    const float dt = 0.01f;
    const Vector3 antes = jogo.inimigos[0].posicao;
    PerseguirEContato(jogo, semSons, dt);
    const Vector3 depois = jogo.inimigos[0].posicao;

    const double velocidade = caso.boss ? 4.5 : 2.5;
    const double dy = altura - 2.0;
    const double h = caso.distancia;
    const double esperado = velocidade * h / std::sqrt(h * h + dy * dy);
    const double andado = std::hypot(depois.x - antes.x, depois.z - antes.z) / dt;
    EXPECT_NEAR(andado, esperado, esperado * 1e-3);
    EXPECT_EQ(depois.y, altura) << "height never changes";
    // Straight at the player: the remaining offset keeps its bearing.
    EXPECT_NEAR(std::atan2(depois.z, depois.x), std::atan2(antes.z, antes.x), 1e-5);
    EXPECT_LT(std::hypot(depois.x, depois.z), std::hypot(antes.x, antes.z));
}

INSTANTIATE_TEST_SUITE_P(NearAndFar, Pursuit,
                         ::testing::Values(CasoVelocidade{false, 30.0f}, CasoVelocidade{true, 30.0f},
                                           CasoVelocidade{false, 1.5f}, CasoVelocidade{true, 1.5f},
                                           CasoVelocidade{false, 0.2f}));

struct CasoParada {
    const char *nome;
    float tempoFrame;  // seconds: the length of the frame after a stall
    bool boss;
    float distancia;  // horizontal, to the player
};

void PrintTo(const CasoParada &caso, std::ostream *saida) { *saida << caso.nome; }

class LongFrame : public ::testing::TestWithParam<CasoParada> {};

// A process stopped for a while (suspend, debugger) comes back with one frame time of that
// length. The enemy may cover at most the way to the player: it ends on the near side or on
// the player, never beyond, and so inside the arena; reaching the player is a touch.
TEST_P(LongFrame, AStepNeverCarriesAnEnemyPastThePlayer) {
    const CasoParada caso = GetParam();
    Jogo jogo = JogoEmCurso(true);
    jogo.camera.position = Vector3{10.0f, 2.0f, -5.0f};
    const float altura = caso.boss ? 3.5f : 2.5f;
    const Vector3 antes = {10.0f + caso.distancia * 0.6f, altura, -5.0f - caso.distancia * 0.8f};
    PlaceEnemy(jogo, 0, antes, 3, caso.boss);

    PerseguirEContato(jogo, semSons, caso.tempoFrame);

    const Vector3 depois = jogo.inimigos[0].posicao;
    const float ax = antes.x - 10.0f, az = antes.z + 5.0f;
    const float dx = depois.x - 10.0f, dz = depois.z + 5.0f;
    EXPECT_GE(ax * dx + az * dz, 0.0f) << "the enemy ended on the far side of the player";
    EXPECT_LE(std::hypot(dx, dz), caso.distancia);
    EXPECT_LE(std::fabs(depois.x), 48.0f);
    EXPECT_LE(std::fabs(depois.z), 48.0f);

    // Far enough to reach the player in this frame (in 3D, the height difference included)?
    const double dy = altura - 2.0;
    const bool alcanca = (caso.boss ? 4.5 : 2.5) * caso.tempoFrame >= std::hypot(caso.distancia, dy);
    if (alcanca) {
        EXPECT_EQ(dx, 0.0f);
        EXPECT_EQ(dz, 0.0f);
    }
    const bool toca = std::hypot(dx, dz) < 1.5f;
    EXPECT_EQ(jogo.vidas, toca ? 2 : 3);
    if (alcanca) {
        EXPECT_EQ(jogo.vidas, 2) << "reaching the player is a touch";
    }
}

INSTANTIATE_TEST_SUITE_P(Stalls, LongFrame,
                         ::testing::Values(CasoParada{"ordinary_frame", 1.0f / 60.0f, false, 30.0f},
                                           CasoParada{"five_seconds_far", 5.0f, false, 30.0f},
                                           CasoParada{"five_seconds_near", 5.0f, false, 4.0f},
                                           CasoParada{"one_minute_far", 60.0f, false, 45.0f},
                                           CasoParada{"one_minute_boss", 60.0f, true, 30.0f},
                                           CasoParada{"one_minute_already_touching", 60.0f, false, 0.3f},
                                           CasoParada{"just_short_of_the_player", 1.0f, false, 2.5f},
                                           CasoParada{"an_hour_boss", 3600.0f, true, 44.0f}),
                         [](const ::testing::TestParamInfo<CasoParada> &info) { return std::string(info.param.nome); });

// After a stall the whole play frame runs as usual: the timers count the long frame down,
// the enemy lands on the player and the player loses a life, and play goes on.
TEST(LongFrame, AMinuteStallEndsInContact) {
    Jogo jogo = JogoEmCurso(true);
    PlaceEnemy(jogo, 0, Vector3{-30.0f, 2.5f, 20.0f});
    PlaceEnemy(jogo, 1, Vector3{25.0f, 3.5f, 25.0f}, 60, true);
    AtualizarJogo(jogo, semSons, 60.0f, false);
    EXPECT_EQ(jogo.vidas, 2);
    EXPECT_EQ(jogo.tempoInvencivel, 1.5f);
    EXPECT_EQ(CountActive(jogo), 2);
    for (const Inimigo &inimigo : jogo.inimigos) {
        if (!inimigo.ativo) continue;
        EXPECT_EQ(inimigo.posicao.x, 0.0f);
        EXPECT_EQ(inimigo.posicao.z, 0.0f);
    }
}

struct CasoContato {
    const char *nome;
    Vector3 posicao;  // the player stands at (0, 2, 0)
    bool boss;
    bool toca;
};

void PrintTo(const CasoContato &caso, std::ostream *saida) { *saida << caso.nome; }

class Contact : public ::testing::TestWithParam<CasoContato> {};

// A frame time of 0 keeps the enemy where the test put it.
TEST_P(Contact, CountsOnlyBelowOnePointFiveInTheHorizontalPlane) {
    const CasoContato caso = GetParam();
    Jogo jogo = JogoEmCurso(true);
    PlaceEnemy(jogo, 0, caso.posicao, 3, caso.boss);
    PerseguirEContato(jogo, semSons, 0.0f);
    EXPECT_EQ(jogo.vidas, caso.toca ? 2 : 3);
    EXPECT_EQ(jogo.tempoInvencivel, caso.toca ? 1.5f : 0.0f);
    EXPECT_TRUE(jogo.inimigos[0].ativo) << "a touching enemy is neither removed nor pushed back";
}

INSTANTIATE_TEST_SUITE_P(Distances, Contact,
                         ::testing::Values(CasoContato{"exactly_1_5", Vector3{1.5f, 2.5f, 0.0f}, false, false},
                                           CasoContato{"just_inside", Vector3{0.0f, 2.5f, -1.499f}, false, true},
                                           CasoContato{"diagonal_inside", Vector3{1.0f, 2.5f, 1.0f}, false, true},
                                           CasoContato{"diagonal_outside", Vector3{1.1f, 2.5f, 1.1f}, false, false},
                                           CasoContato{"boss_same_distance", Vector3{0.0f, 3.5f, 1.499f}, true, true},
                                           CasoContato{"boss_exactly_1_5", Vector3{0.0f, 3.5f, -1.5f}, true, false}),
                         [](const ::testing::TestParamInfo<CasoContato> &info) {
                             return std::string(info.param.nome);
                         });

TEST(Contact, TwoEnemiesTouchingInOneFrameCostOneLife) {
    Jogo jogo = JogoEmCurso(true);
    PlaceEnemy(jogo, 0, Vector3{0.5f, 2.5f, 0.0f});
    PlaceEnemy(jogo, 1, Vector3{-0.5f, 3.5f, 0.0f}, 60, true);
    PerseguirEContato(jogo, semSons, 0.0f);
    EXPECT_EQ(jogo.vidas, 2);
    EXPECT_EQ(jogo.tempoInvencivel, 1.5f);
}

TEST(Contact, NoHurtWhileInvulnerable) {
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 0.01f;
    PlaceEnemy(jogo, 0, Vector3{0.5f, 2.5f, 0.0f});
    PerseguirEContato(jogo, semSons, 0.0f);
    EXPECT_EQ(jogo.vidas, 3);
    EXPECT_EQ(jogo.tempoInvencivel, 0.01f);
}

TEST(Contact, AnEnemyStayingOnThePlayerCostsALifeEveryOnePointFiveSeconds) {
    Jogo jogo = JogoEmCurso(true);
    PlaceEnemy(jogo, 0, Vector3{0.3f, 2.5f, 0.0f});
    std::vector<int> framesDeDano;
    int vidasAntes = jogo.vidas;
    for (int frame = 1; frame <= 14; frame++) {
        AtualizarJogo(jogo, semSons, 0.25f, false);
        if (jogo.vidas != vidasAntes) framesDeDano.push_back(frame);
        vidasAntes = jogo.vidas;
    }
    // Hurt at once (tempoInvencivel starts at 0), then each time the countdown reaches 0.
    EXPECT_EQ(framesDeDano, (std::vector<int>{1, 7, 13}));
    EXPECT_EQ(jogo.vidas, 3) << "the third hurt was the last life: the run has started again";
}

TEST(RunReset, TheFrameThatTakesTheLastLifeEndsOnTheNewRun) {
    Jogo jogo = JogoEmCurso();
    jogo.vidas = 1;
    jogo.kills = 37;
    jogo.score = 5700;
    jogo.ultimoKillsBoss = 20;
    jogo.timerSpawn = 0.5f;
    jogo.cooldownTiro = 6;
    jogo.marcador = Marcador{Vector3{3, 2, 4}, 0.1f, true};
    jogo.camera.position = Vector3{40, 2, 40};
    jogo.camera.target = Vector3{40, 2, 39};
    PlaceEnemy(jogo, 0, Vector3{10, 2.5f, 10});
    PlaceEnemy(jogo, 1, Vector3{40.5f, 2.5f, 40});            // touching
    PlaceEnemy(jogo, 2, Vector3{40, 3.5f, 39.5f}, 60, true);  // touching too, after the reset

    AtualizarJogo(jogo, semSons, 0.02f, false);

    EXPECT_EQ(jogo.vidas, 3);
    EXPECT_EQ(jogo.kills, 0);
    EXPECT_EQ(jogo.score, 0);
    EXPECT_EQ(jogo.ultimoKillsBoss, 0);
    EXPECT_EQ(CountActive(jogo), 0);
    EXPECT_EQ(jogo.camera.position.x, 0.0f);
    EXPECT_EQ(jogo.camera.position.y, 2.0f);
    EXPECT_EQ(jogo.camera.position.z, 0.0f);
    // Kept: the camera's target (the new run looks at the old aim point), the 1.5 s of the
    // last hurt, the spawn timer, the cooldown (still counting) and the marker.
    EXPECT_EQ(jogo.camera.target.x, 40.0f);
    EXPECT_EQ(jogo.camera.target.y, 2.0f);
    EXPECT_EQ(jogo.camera.target.z, 39.0f);
    EXPECT_EQ(jogo.tempoInvencivel, 1.5f);
    EXPECT_FLOAT_EQ(jogo.timerSpawn, 0.52f);
    EXPECT_EQ(jogo.cooldownTiro, 5);
    EXPECT_TRUE(jogo.marcador.marcadorVisivel);
    EXPECT_EQ(jogo.marcador.tempoMarcador, 0.1f - 0.02f);
    EXPECT_EQ(jogo.marcador.posicaoMarcador.x, 3.0f);
    EXPECT_TRUE(jogo.jogando);

    // The next spawn of the new run takes slot 0.
    SetRandomSeed(4);
    jogo.timerSpawn = 2.0f;
    PassoSpawn(jogo, 0.0f);
    EXPECT_TRUE(jogo.inimigos[0].ativo);
    EXPECT_EQ(CountActive(jogo), 1);
}

TEST(RunReset, TheNewRunIsSafeForOnePointFiveSeconds) {
    Jogo jogo = JogoEmCurso(true);
    jogo.vidas = 1;
    PlaceEnemy(jogo, 0, Vector3{0.5f, 2.5f, 0.0f});
    PerseguirEContato(jogo, semSons, 0.0f);
    ASSERT_EQ(jogo.vidas, 3);
    // An enemy put right on the player in the new run does nothing until the 1.5 s run out.
    PlaceEnemy(jogo, 0, Vector3{0.5f, 2.5f, 0.0f});
    float tempo = 0.0f;
    while (jogo.vidas == 3 && tempo < 3.0f) {
        AtualizarJogo(jogo, semSons, 0.1f, false);
        tempo += 0.1f;
    }
    EXPECT_GE(tempo, 1.5f - 1e-4f);
    EXPECT_LE(tempo, 1.6f + 1e-4f);
    EXPECT_EQ(jogo.vidas, 2);
}

}  // namespace
