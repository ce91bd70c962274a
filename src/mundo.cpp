// The 3D view of a play frame: background with the damage flash, the floor, the enemy
// billboards and the hit marker, as the player's camera sees them.
#include "mundo.h"

namespace {
constexpr float LIMIAR_FLASH = 1.2f;      // seconds of invulnerability left above which the background is maroon
constexpr float TAMANHO_MARCADOR = 2.0f;  // billboard height, world units
}  // namespace

void DesenharMundo(const Jogo &jogo, const Recursos &recursos) {
    ClearBackground(BLACK);
    if (jogo.tempoInvencivel > LIMIAR_FLASH) ClearBackground(MAROON);

    BeginMode3D(jogo.camera);
    DrawModel(recursos.modeloChao, {0.0f, 0.0f, 0.0f}, 1.0f, WHITE);

    BeginBlendMode(BLEND_ALPHA);
    // Slot order is far to near after the frame's depth sort. Billboards write depth even
    // where they are transparent, so drawing them in this order is what lets a farther
    // enemy show through the clear parts of a nearer one.
    for (const Inimigo &inimigo : jogo.inimigos) {
        if (!inimigo.ativo) continue;
        DrawBillboard(jogo.camera, inimigo.boss ? recursos.texBoss : recursos.texInimigo, inimigo.posicao,
                      TipoDe(inimigo).tamanhoSprite, WHITE);
    }
    // The marker comes last, so it shows even where it lies in the plane of the enemy it struck.
    if (jogo.marcador.marcadorVisivel)
        DrawBillboard(jogo.camera, recursos.texTiro, jogo.marcador.posicaoMarcador, TAMANHO_MARCADOR, WHITE);
    EndBlendMode();

    EndMode3D();
}
