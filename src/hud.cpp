// The flat overlay of a play frame: lives, weapon with recoil, crosshair, counts, FPS.
#include "hud.h"

namespace {
constexpr float ESCALA_VIDA = 1.0f;
constexpr float MARGEM = 20.0f;        // pixels from the window's edges to the life icons and the counts
constexpr float ESPACO_VIDAS = 10.0f;  // pixels between two life icons
}  // namespace

void DesenharHud(const Jogo &jogo, const Recursos &recursos) {
    const float altura = (float)jogo.alturaTela;

    // A row of icons in the bottom left corner.
    for (int i = 0; i < jogo.vidas; i++) {
        const float x = MARGEM + (float)i * (ESPACO_VIDAS + (float)recursos.texVida.width * ESCALA_VIDA);
        const float y = altura - (float)recursos.texVida.height * ESCALA_VIDA - MARGEM;
        DrawTextureEx(recursos.texVida, {x, y}, 0.0f, ESCALA_VIDA, WHITE);
    }

    const Vector2 arma = PosicaoDaArma(jogo.larguraTela, jogo.alturaTela, recursos.texArma.width,
                                       recursos.texArma.height, jogo.cooldownTiro);
    DrawTextureEx(recursos.texArma, arma, 0.0f, ESCALA_ARMA, WHITE);

    const PontoTela mira = CentroDaMira(jogo.larguraTela, jogo.alturaTela);
    DrawCircle(mira.x, mira.y, RAIO_MIRA, COR_MIRA);
    DrawText(TextFormat("KILLS: %d  SCORE: %d", jogo.kills, jogo.score), (int)MARGEM, (int)MARGEM, 20, GREEN);
    DrawFPS(jogo.larguraTela - 80, jogo.alturaTela - 30);
}
