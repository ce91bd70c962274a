// The flat overlay of a play frame: lives, weapon with recoil, crosshair, counts, FPS.
#include "hud.h"

namespace {
constexpr float ESCALA_VIDA = 1.0f;
constexpr float ESCALA_ARMA = 5.0f;
constexpr int RECUO_POR_QUADRO = 4;    // pixels the weapon drops per frame of shot cooldown left
constexpr float MARGEM = 20.0f;        // pixels from the window's edges to the life icons and the counts
constexpr float ESPACO_VIDAS = 10.0f;  // pixels between two life icons
}  // namespace

void DesenharHud(const Jogo &jogo, const Recursos &recursos) {
    const float largura = (float)jogo.larguraTela;
    const float altura = (float)jogo.alturaTela;

    // A row of icons in the bottom left corner.
    for (int i = 0; i < jogo.vidas; i++) {
        const float x = MARGEM + (float)i * (ESPACO_VIDAS + (float)recursos.texVida.width * ESCALA_VIDA);
        const float y = altura - (float)recursos.texVida.height * ESCALA_VIDA - MARGEM;
        DrawTextureEx(recursos.texVida, {x, y}, 0.0f, ESCALA_VIDA, WHITE);
    }

    // Centred, its bottom edge on the window's at rest; the cooldown kicks it down.
    const float xArma = largura / 2.0f - (float)recursos.texArma.width * ESCALA_ARMA / 2.0f;
    const float yArma =
        (altura - (float)recursos.texArma.height * ESCALA_ARMA) + (float)(jogo.cooldownTiro * RECUO_POR_QUADRO);
    DrawTextureEx(recursos.texArma, {xArma, yArma}, 0.0f, ESCALA_ARMA, WHITE);

    DrawCircle(jogo.larguraTela / 2, jogo.alturaTela / 2, 3.0f, GREEN);
    DrawText(TextFormat("KILLS: %d  SCORE: %d", jogo.kills, jogo.score), (int)MARGEM, (int)MARGEM, 20, GREEN);
    DrawFPS(jogo.larguraTela - 80, jogo.alturaTela - 30);
}
