// A million play frames with random presses, random camera moves and random frame times,
// checking after every frame what must hold between frames.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "play_helpers.h"
#include "game_window.h"
#include "raymath.h"

namespace {

// Empty when everything holds, else what broke.
std::string InvariantesQuebradas(const Jogo &jogo, float maiorTempoFrame) {
    const Vector3 camera = jogo.camera.position;
    if (camera.y != 2.0f) return "camera off eye height";
    if (std::fabs(camera.x) > 48.0f || std::fabs(camera.z) > 48.0f) return "camera outside the arena";

    bool livreVisto = false;
    float distanciaAnterior = INFINITY;
    for (int i = 0; i < MAX_INIMIGOS; i++) {
        const Inimigo &inimigo = jogo.inimigos[i];
        if (!inimigo.ativo) {
            livreVisto = true;
            continue;
        }
        if (livreVisto) return "active slot after a free one at " + std::to_string(i);
        if (inimigo.vida < 1) return "active slot with vida < 1";
        if (inimigo.vida > (inimigo.boss ? 60 : 3)) return "vida above its start value";
        if (inimigo.posicao.y != (inimigo.boss ? 3.5f : 2.5f)) return "enemy off its height";
        const float distancia = Vector3Distance(camera, inimigo.posicao);
        if (distancia > distanciaAnterior) return "pool not far to near at " + std::to_string(i);
        distanciaAnterior = distancia;
    }

    if (jogo.vidas < 1 || jogo.vidas > 3) return "vidas out of 1..3";
    if (jogo.tempoInvencivel > 1.5f) return "tempoInvencivel above 1.5";
    if (jogo.tempoInvencivel < -maiorTempoFrame) return "tempoInvencivel ran on below zero";
    if (jogo.marcador.tempoMarcador > 0.15f) return "tempoMarcador above 0.15";
    if (jogo.marcador.tempoMarcador < -maiorTempoFrame) return "tempoMarcador ran on below zero";
    if (jogo.cooldownTiro < 0 || jogo.cooldownTiro > 9) return "cooldownTiro out of 0..9";
    if (jogo.ultimoKillsBoss < 0 || jogo.ultimoKillsBoss % 20 != 0 || jogo.ultimoKillsBoss > jogo.kills) {
        return "ultimoKillsBoss not a multiple of 20 within kills";
    }
    if (jogo.score < 100 * jogo.kills || jogo.score % 100 != 0) return "score does not match the kills";
    if (jogo.timerSpawn < 0.0f || jogo.timerSpawn >= 2.0f) return "timerSpawn out of [0, 2)";
    return "";
}

// Moves the player to the corner of the arena farthest from every enemy: kept up, this lets
// the pool fill, so that full-pool spawns come up too.
void FugirParaOCantoMaisSeguro(Camera3D &camera, const Jogo &jogo) {
    float melhorFolga = -1.0f;
    Vector3 melhorCanto = camera.position;
    for (float x : {-48.0f, 48.0f}) {
        for (float z : {-48.0f, 48.0f}) {
            float folga = INFINITY;
            for (const Inimigo &inimigo : jogo.inimigos) {
                if (inimigo.ativo) folga = std::fmin(folga, std::hypot(inimigo.posicao.x - x, inimigo.posicao.z - z));
            }
            if (folga > melhorFolga) {
                melhorFolga = folga;
                melhorCanto = Vector3{x, 2.0f, z};
            }
        }
    }
    const Vector3 desvio = Vector3Subtract(melhorCanto, camera.position);
    camera.position = melhorCanto;
    camera.target = Vector3Add(camera.target, desvio);
}

float DistanciaDoMaisProximo(const Jogo &jogo) {
    float menor = INFINITY;
    for (const Inimigo &inimigo : jogo.inimigos) {
        if (!inimigo.ativo) continue;
        menor = std::fmin(
            menor, std::hypot(inimigo.posicao.x - jogo.camera.position.x, inimigo.posicao.z - jogo.camera.position.z));
    }
    return menor;
}

TEST(Soak, AMillionRandomPlayFramesKeepEveryInvariant) {
    constexpr int FRAMES = 1000000;
    constexpr float MAIOR_TEMPO_FRAME = 0.1f;
    SetRandomSeed(20240611);
    std::mt19937 acaso(1234567);  // the test's own input, apart from the game's generator
    std::uniform_real_distribution<float> tempoFrame(0.0f, MAIOR_TEMPO_FRAME);
    std::uniform_real_distribution<float> passo(-1.5f, 1.5f);
    std::uniform_int_distribution<int> escolha(0, 99);

    Jogo jogo = JogoEmCurso();
    int reinicios = 0, mortes = 0, bosses = 0, tiros = 0, cheias = 0;
    for (int frame = 0; frame < FRAMES; frame++) {
        // One frame in five belongs to stretches in which the player flees and holds fire.
        const bool fuga = frame % 200000 >= 160000;

        // Random moves straight onto the camera, as walking and looking would, and beyond.
        const int movimento = escolha(acaso);
        Camera3D &camera = jogo.camera;
        if (fuga) {
            if (DistanciaDoMaisProximo(jogo) < 8.0f) FugirParaOCantoMaisSeguro(camera, jogo);
        } else if (movimento < 20) {
            const Vector3 desvio = {passo(acaso), 0.0f, passo(acaso)};
            camera.position = Vector3Add(camera.position, desvio);
            camera.target = Vector3Add(camera.target, desvio);
        } else if (movimento < 22) {
            const Vector3 desvio = {passo(acaso) * 40.0f, passo(acaso), passo(acaso) * 40.0f};
            camera.position = Vector3Add(camera.position, desvio);
            camera.target = Vector3Add(camera.target, desvio);
        } else if (movimento < 40 && jogo.inimigos[0].ativo) {
            // Aim at one of the enemies, so that shots strike and kill.
            std::uniform_int_distribution<int> slot(0, MAX_INIMIGOS - 1);
            const Inimigo &alvo = jogo.inimigos[slot(acaso)];
            camera.target = alvo.ativo ? alvo.posicao : jogo.inimigos[0].posicao;
        } else if (movimento < 45) {
            camera.target = Vector3Add(camera.position, Vector3{passo(acaso), passo(acaso) * 0.3f, passo(acaso)});
        }

        const bool clique = !fuga && escolha(acaso) < 30;
        const int vidasAntes = jogo.vidas, killsAntes = jogo.kills;
        const int bossesAntes = [&] {
            int n = 0;
            for (const Inimigo &inimigo : jogo.inimigos) n += (inimigo.ativo && inimigo.boss) ? 1 : 0;
            return n;
        }();
        if (clique && jogo.cooldownTiro == 0) tiros++;
        if (CountActive(jogo) == MAX_INIMIGOS) cheias++;

        AtualizarJogo(jogo, GameResources(), tempoFrame(acaso), clique);

        const std::string quebra = InvariantesQuebradas(jogo, MAIOR_TEMPO_FRAME);
        ASSERT_EQ(quebra, "") << "after frame " << frame;
        if (jogo.vidas > vidasAntes) reinicios++;
        if (jogo.kills == killsAntes + 1) mortes++;
        int bossesDepois = 0;
        for (const Inimigo &inimigo : jogo.inimigos) bossesDepois += (inimigo.ativo && inimigo.boss) ? 1 : 0;
        if (bossesDepois > bossesAntes) bosses++;
        ASSERT_LE(jogo.kills, killsAntes + 1) << "at most one kill per frame";
    }
    // The run went through everything it is meant to check.
    EXPECT_GT(reinicios, 10);
    EXPECT_GT(mortes, 1000);
    EXPECT_GT(bosses, 5);
    EXPECT_GT(tiros, 10000);
    EXPECT_GT(cheias, 1000);
    std::printf("soak: %d game overs, %d kills, %d bosses, %d shots, %d frames with a full pool\n", reinicios, mortes,
                bosses, tiros, cheias);
}

// A stalled machine: now and then a frame takes seconds. Enemies then leap a long way at
// once and timers run far below zero, but what holds between frames still holds.
TEST(Soak, FrameTimeSpikesOfSecondsKeepEveryInvariant) {
    constexpr int FRAMES = 50000;
    constexpr float MAIOR_TEMPO_FRAME = 8.0f;
    SetRandomSeed(77);
    std::mt19937 acaso(4242);
    std::uniform_real_distribution<float> normal(0.0f, 0.05f), pico(1.0f, MAIOR_TEMPO_FRAME);
    std::uniform_int_distribution<int> escolha(0, 99);

    Jogo jogo = JogoEmCurso();
    int picos = 0, reinicios = 0;
    for (int frame = 0; frame < FRAMES; frame++) {
        const bool espiga = escolha(acaso) < 3;
        if (espiga) picos++;
        if (escolha(acaso) < 20 && jogo.inimigos[0].ativo) jogo.camera.target = jogo.inimigos[0].posicao;
        const int vidasAntes = jogo.vidas;
        AtualizarJogo(jogo, GameResources(), espiga ? pico(acaso) : normal(acaso), escolha(acaso) < 30);
        if (jogo.vidas > vidasAntes) reinicios++;
        const std::string quebra = InvariantesQuebradas(jogo, MAIOR_TEMPO_FRAME);
        ASSERT_EQ(quebra, "") << "after frame " << frame;
    }
    EXPECT_GT(picos, 1000);
    EXPECT_GT(reinicios, 10);
}

}  // namespace
