// The player's camera and the game's start: every field set, eye height and the arena bound, with
// the view kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "play_helpers.h"
#include "raymath.h"

namespace {

Vector3 Direcao(const Camera3D &camera) { return Vector3Normalize(Vector3Subtract(camera.target, camera.position)); }

void ExpectVector(Vector3 obtido, Vector3 esperado, float tolerancia = 1e-5f) {
    EXPECT_NEAR(obtido.x, esperado.x, tolerancia);
    EXPECT_NEAR(obtido.y, esperado.y, tolerancia);
    EXPECT_NEAR(obtido.z, esperado.z, tolerancia);
}

// Every field of two game records alike (the pool slot by slot).
void ExpectSameGame(const Jogo &a, const Jogo &b) {
    EXPECT_EQ(a.larguraTela, b.larguraTela);
    EXPECT_EQ(a.alturaTela, b.alturaTela);
    EXPECT_EQ(a.jogando, b.jogando);
    EXPECT_EQ(a.vidas, b.vidas);
    EXPECT_EQ(a.tempoInvencivel, b.tempoInvencivel);
    EXPECT_EQ(a.kills, b.kills);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.ultimoKillsBoss, b.ultimoKillsBoss);
    EXPECT_EQ(a.timerSpawn, b.timerSpawn);
    EXPECT_EQ(a.cooldownTiro, b.cooldownTiro);
    for (int i = 0; i < MAX_INIMIGOS; i++) {
        SCOPED_TRACE("slot " + std::to_string(i));
        EXPECT_EQ(a.inimigos[i].ativo, b.inimigos[i].ativo);
        EXPECT_EQ(a.inimigos[i].boss, b.inimigos[i].boss);
        EXPECT_EQ(a.inimigos[i].vida, b.inimigos[i].vida);
        ExpectVector(a.inimigos[i].posicao, b.inimigos[i].posicao, 0.0f);
    }
    EXPECT_EQ(a.marcador.marcadorVisivel, b.marcador.marcadorVisivel);
    EXPECT_EQ(a.marcador.tempoMarcador, b.marcador.tempoMarcador);
    ExpectVector(a.marcador.posicaoMarcador, b.marcador.posicaoMarcador, 0.0f);
    ExpectVector(a.camera.position, b.camera.position, 0.0f);
    ExpectVector(a.camera.target, b.camera.target, 0.0f);
    ExpectVector(a.camera.up, b.camera.up, 0.0f);
    EXPECT_EQ(a.camera.fovy, b.camera.fovy);
    EXPECT_EQ(a.camera.projection, b.camera.projection);
}

// IniciarJogo sets every field: a record full of garbage starts as a zeroed one does (the start
// values themselves are the game's, JogoInicial).
TEST(StartValues, EveryFieldIsSetWhateverTheRecordHeld) {
    Jogo jogo;
    std::memset(static_cast<void *>(&jogo), 0x5a, sizeof jogo);  // garbage everywhere first
    IniciarJogo(jogo, 800, 450);
    ExpectSameGame(jogo, JogoInicial());
}

struct CasoLimite {
    const char *nome;
    Vector3 posicao;
    Vector3 esperado;
};

void PrintTo(const CasoLimite &caso, std::ostream *saida) { *saida << caso.nome; }

class ArenaBound : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(ArenaBound, ClampsThePositionAndKeepsTheViewDirection) {
    const CasoLimite caso = GetParam();
    Camera3D camera = JogoEmCurso().camera;
    camera.position = caso.posicao;
    camera.target = Vector3Add(caso.posicao, Vector3{0.6f, -0.2f, -0.77f});
    const Vector3 direcaoAntes = Direcao(camera);

    ManterCameraNaArena(camera);

    ExpectVector(camera.position, caso.esperado, 0.0f);
    ExpectVector(Direcao(camera), direcaoAntes);
}

INSTANTIATE_TEST_SUITE_P(Positions, ArenaBound,
                         ::testing::Values(CasoLimite{"inside", Vector3{10, 2, -20}, Vector3{10, 2, -20}},
                                           CasoLimite{"exactly_plus_48", Vector3{48, 2, 48}, Vector3{48, 2, 48}},
                                           CasoLimite{"exactly_minus_48", Vector3{-48, 2, -48}, Vector3{-48, 2, -48}},
                                           CasoLimite{"beyond_x", Vector3{48.09f, 2, 3}, Vector3{48, 2, 3}},
                                           CasoLimite{"beyond_minus_z", Vector3{0, 2, -60}, Vector3{0, 2, -48}},
                                           CasoLimite{"beyond_both", Vector3{-55, 2, 49}, Vector3{-48, 2, 48}},
                                           CasoLimite{"eye_height", Vector3{5, 2.7f, 5}, Vector3{5, 2, 5}}),
                         [](const ::testing::TestParamInfo<CasoLimite> &info) { return std::string(info.param.nome); });

// What the player sees: walking diagonally into a wall for many frames, the view does not
// swing outwards. Each frame steps the camera the way raylib's walk does (position and
// target together), then the arena step runs.
TEST(ArenaBound, PressingIntoAWallNeverTurnsTheView) {
    Camera3D camera = JogoEmCurso().camera;
    camera.position = Vector3{47.5f, 2, 0};
    camera.target = Vector3{47.5f + 0.7071f, 1.8f, -0.7071f};
    const Vector3 direcaoAntes = Direcao(camera);
    const Vector3 passo = {0.0636f, 0, -0.0636f};  // about 0.09 along the view, flattened
    for (int frame = 0; frame < 900; frame++) {
        camera.position = Vector3Add(camera.position, passo);
        camera.target = Vector3Add(camera.target, passo);
        ManterCameraNaArena(camera);
        ASSERT_EQ(camera.position.x, std::min(48.0f, camera.position.x));
    }
    EXPECT_EQ(camera.position.x, 48.0f);
    EXPECT_EQ(camera.position.z, -48.0f);
    ExpectVector(Direcao(camera), direcaoAntes, 2e-3f);
    // And the target stays at its distance in front, not left behind outside the arena.
    EXPECT_NEAR(Vector3Distance(camera.position, camera.target), 1.0198f, 1e-2f);
}

TEST(ArenaBound, AFrameWithoutInputLeavesTheCameraAlone) {
    Jogo jogo = JogoEmCurso();
    const Camera3D antes = jogo.camera;
    AtualizarCamera(jogo.camera);
    ExpectVector(jogo.camera.position, antes.position, 0.0f);
    ExpectVector(jogo.camera.target, antes.target, 0.0f);
}

}  // namespace
