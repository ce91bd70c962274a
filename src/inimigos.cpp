// Spawning an enemy on the ring, and the far-to-near ordering of the pool.
#include "inimigos.h"

#include <cmath>

#include "raymath.h"

namespace {

constexpr int RAIO_MINIMO = 30;            // world units
constexpr int RAIO_MAXIMO = 45;            // world units, inside the arena bound of 48
constexpr float GRAUS_PARA_RADIANOS = 0.017453292f;
constexpr float ALTURA_INIMIGO = 2.5f;
constexpr float ALTURA_BOSS = 3.5f;
constexpr int VIDA_BOSS = 60;

// A free slot ranks below every active one, whatever stale position it holds.
float ChaveProfundidade(const Inimigo &inimigo, Vector3 posicaoCamera) {
    const float distancia = Vector3Distance(posicaoCamera, inimigo.posicao);
    return inimigo.ativo ? distancia : -1.0f;
}

}  // namespace

void SpawnInimigo(Inimigo (&inimigos)[MAX_INIMIGOS], bool boss) {
    for (Inimigo &inimigo : inimigos) {
        if (inimigo.ativo) continue;

        // The draws come in a fixed order: radius, angle, then (normal enemy only) vida.
        const float raio = static_cast<float>(GetRandomValue(RAIO_MINIMO, RAIO_MAXIMO));
        const float angulo = static_cast<float>(GetRandomValue(0, 360)) * GRAUS_PARA_RADIANOS;
        const float altura = boss ? ALTURA_BOSS : ALTURA_INIMIGO;

        // The point is worked out in double and only then narrowed.
        const float x = static_cast<float>(std::cos(static_cast<double>(angulo)) * static_cast<double>(raio));
        const float z = static_cast<float>(std::sin(static_cast<double>(angulo)) * static_cast<double>(raio));

        inimigo.posicao = Vector3{x, altura, z};
        inimigo.ativo = true;
        inimigo.boss = boss;
        inimigo.vida = boss ? VIDA_BOSS : GetRandomValue(1, 3);
        return;
    }
}

void OrdenarInimigos(Inimigo (&inimigos)[MAX_INIMIGOS], Vector3 posicaoCamera) {
    // A fixed 29 passes with no early exit, so every call costs the same 435 comparisons;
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
