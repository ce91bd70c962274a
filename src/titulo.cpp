// The title screen: the KIZE logo in green blocks with a wave of brightness running
// through it, its dim upside-down reflection, the credit line and the pulsing prompt.
#include "titulo.h"

#include <cmath>

namespace {

constexpr Color COR_REFLEXO = {0, 50, 0, 100};  // a dim green once blended over black
constexpr const char *TEXTO_CREDITO = "BY KIZE TEAM";

}  // namespace

float OndaDaColuna(float tempo, int coluna) { return (sinf(tempo * 4.0f + (float)coluna * 0.2f) + 1.0f) / 2.0f; }

unsigned char VerdeDaOnda(float onda) { return (unsigned char)(int)(onda * 105.0f + 150.0f); }

float PulsoDoConvite(float tempo) { return (sinf(tempo * 6.0f) + 1.0f) / 2.0f; }

void DesenharTitulo(const Jogo &jogo, float tempo) {
    ClearBackground(BLACK);

    const PontoTela inicio = InicioDoLogo(jogo.larguraTela, jogo.alturaTela);
    const int inicioX = inicio.x;
    const int inicioY = inicio.y;

    for (int i = 0; i < LINHAS_LOGO; i++) {
        for (int j = 0; j < COLUNAS_LOGO; j++) {
            if (LOGO[i][j] != '1') continue;
            const float onda = OndaDaColuna(tempo, j);
            const Color cor = {0, VerdeDaOnda(onda), 0, 255};
            const int x = inicioX + j * TAMANHO_BLOCO;
            const int y = inicioY + i * TAMANHO_BLOCO;
            DrawRectangle(x, y, LADO_CELULA, LADO_CELULA, cor);
            if (onda > 0.7f) DrawRectangleLines(x, y, LADO_CELULA, LADO_CELULA, LIME);
        }
    }

    // The logo again, bottom row highest, squashed to half height.
    for (int i = 0; i < LINHAS_LOGO; i++) {
        for (int j = 0; j < COLUNAS_LOGO; j++) {
            if (LOGO[i][j] != '1') continue;
            DrawRectangle(inicioX + j * TAMANHO_BLOCO, inicioY + DESCIDA_REFLEXO + ((4 - i) * TAMANHO_BLOCO) / 2,
                          LADO_CELULA, LADO_CELULA / 2, COR_REFLEXO);
        }
    }

    DrawText(TEXTO_CREDITO, jogo.larguraTela / 2 - 60, inicioY + DESCIDA_REFLEXO, 20, DARKGREEN);

    const float pulso = PulsoDoConvite(tempo);
    DrawText("PRESS TO PLAY", jogo.larguraTela / 2 - 210, jogo.alturaTela / 2 + 100, 20, Fade(GREEN, pulso));
}
