// The player's camera: start values, eye height and the arena bound, with the view kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "auxiliar.h"
#include "raymath.h"

namespace {

Vector3 Direcao(const Camera3D &camera) { return Vector3Normalize(Vector3Subtract(camera.target, camera.position)); }

void ExpectVector(Vector3 obtido, Vector3 esperado, float tolerancia = 1e-5f) {
    EXPECT_NEAR(obtido.x, esperado.x, tolerancia);
    EXPECT_NEAR(obtido.y, esperado.y, tolerancia);
    EXPECT_NEAR(obtido.z, esperado.z, tolerancia);
}

TEST(StartValues, EverythingAsTheFirstFrameExpects) {
    Jogo jogo;
    std::memset(static_cast<void *>(&jogo), 0x5a, sizeof jogo);  // garbage everywhere first
    IniciarJogo(jogo, 800, 450);
    EXPECT_EQ(jogo.larguraTela, 800);
    EXPECT_EQ(jogo.alturaTela, 450);
    EXPECT_FALSE(jogo.jogando);
    EXPECT_EQ(jogo.vidas, 3);
    EXPECT_EQ(jogo.tempoInvencivel, 0.0f);
    EXPECT_EQ(jogo.kills, 0);
    EXPECT_EQ(jogo.score, 0);
    EXPECT_EQ(jogo.ultimoKillsBoss, 0);
    EXPECT_EQ(jogo.timerSpawn, 0.0f);
    EXPECT_EQ(jogo.cooldownTiro, 0);
    for (const Inimigo &inimigo : jogo.inimigos) {
        EXPECT_FALSE(inimigo.ativo);
        EXPECT_FALSE(inimigo.boss);
        EXPECT_EQ(inimigo.vida, 0);
        ExpectVector(inimigo.posicao, Vector3{0, 0, 0}, 0.0f);
    }
    EXPECT_FALSE(jogo.marcador.marcadorVisivel);
    EXPECT_EQ(jogo.marcador.tempoMarcador, 0.0f);
    ExpectVector(jogo.camera.position, Vector3{0, 2, 0}, 0.0f);
    ExpectVector(jogo.camera.target, Vector3{0, 2, -1}, 0.0f);
    ExpectVector(jogo.camera.up, Vector3{0, 1, 0}, 0.0f);
    EXPECT_EQ(jogo.camera.fovy, 60.0f);
    EXPECT_EQ(jogo.camera.projection, CAMERA_PERSPECTIVE);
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
