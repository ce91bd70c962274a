// Spawning an enemy on the ring, and the far-to-near ordering of the pool.
#include "inimigos.h"

#include <cmath>

#include "arena.h"
#include "raymath.h"

namespace {

constexpr float GRAUS_PARA_RADIANOS = 0.017453292f;

// A free slot ranks below every active one, whatever stale position it holds.
float ChaveProfundidade(const Inimigo &inimigo, Vector3 posicaoCamera) {
    const float distancia = Vector3Distance(posicaoCamera, inimigo.posicao);
    return inimigo.ativo ? distancia : -1.0f;
}

}  // namespace

void SpawnInimigo(Inimigo (&inimigos)[MAX_INIMIGOS], bool boss) {
    for (Inimigo &inimigo : inimigos) {
        if (inimigo.ativo) continue;

        const TipoInimigo &tipo = boss ? INIMIGO_BOSS : INIMIGO_NORMAL;

        // The draws come in a fixed order: radius, angle, then vida (a kind whose vida is
        // fixed, the boss, draws none).
        const float raio = static_cast<float>(GetRandomValue(RAIO_SPAWN_MINIMO, RAIO_SPAWN_MAXIMO));
        const float angulo = static_cast<float>(GetRandomValue(0, 360)) * GRAUS_PARA_RADIANOS;

        // The point is worked out in double and only then narrowed.
        const float x = static_cast<float>(std::cos(static_cast<double>(angulo)) * static_cast<double>(raio));
        const float z = static_cast<float>(std::sin(static_cast<double>(angulo)) * static_cast<double>(raio));

        inimigo.posicao = Vector3{x, tipo.altura, z};
        inimigo.ativo = true;
        inimigo.boss = boss;
        inimigo.vida =
            tipo.vidaMinima == tipo.vidaMaxima ? tipo.vidaMinima : GetRandomValue(tipo.vidaMinima, tipo.vidaMaxima);
        return;
    }
}

void OrdenarInimigos(Inimigo (&inimigos)[MAX_INIMIGOS], Vector3 posicaoCamera) {
    // A fixed number of passes with no early exit, so every call costs the same comparisons;
    // the keys are recomputed at each comparison rather than stored.
    for (int passo = 0; passo < MAX_INIMIGOS - 1; passo++) {
        for (int j = 0; j < MAX_INIMIGOS - 1 - passo; j++) {
            const float chaveAtual = ChaveProfundidade(inimigos[j], posicaoCamera);
            const float chaveSeguinte = ChaveProfundidade(inimigos[j + 1], posicaoCamera);
            if (chaveSeguinte > chaveAtual) {
                const Inimigo temporario = inimigos[j];
                inimigos[j] = inimigos[j + 1];
                inimigos[j + 1] = temporario;
            }
        }
    }
}
