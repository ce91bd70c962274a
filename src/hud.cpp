// The flat overlay of a play frame: lives, weapon with recoil, crosshair, counts, FPS.
#include "desenho.h"

namespace {
constexpr float escalaVida = 1.0f;
constexpr float escalaArma = 5.0f;
constexpr int recuoPorQuadro = 4;  // pixels the weapon drops per frame of shot cooldown left
}  // namespace

void DesenharHud(const Jogo &jogo, const Recursos &recursos)
{
    const float largura = (float)jogo.larguraTela;
    const float altura = (float)jogo.alturaTela;

    // A row of icons 20 px from the left and bottom edges, 10 px apart.
    for (int i = 0; i < jogo.vidas; i++) {
        const float x = 20.0f + (float)i * (10.0f + (float)recursos.texVida.width * escalaVida);
        const float y = altura - (float)recursos.texVida.height * escalaVida - 20.0f;
        DrawTextureEx(recursos.texVida, {x, y}, 0.0f, escalaVida, WHITE);
    }

    // Centred, its bottom edge on the window's at rest; the cooldown kicks it down.
    const float xArma = largura / 2.0f - (float)recursos.texArma.width * escalaArma / 2.0f;
    const float yArma = (altura - (float)recursos.texArma.height * escalaArma)
                        + (float)(jogo.cooldownTiro * recuoPorQuadro);
    DrawTextureEx(recursos.texArma, {xArma, yArma}, 0.0f, escalaArma, WHITE);

    DrawCircle(jogo.larguraTela / 2, jogo.alturaTela / 2, 3.0f, GREEN);
    DrawText(TextFormat("KILLS: %d  SCORE: %d", jogo.kills, jogo.score), 20, 20, 20, GREEN);
    DrawFPS(jogo.larguraTela - 80, jogo.alturaTela - 30);

    EndDrawing();
}
