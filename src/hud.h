// The flat overlay of a play frame.
#pragma once

#include "jogo.h"
#include "tela.h"

// The crosshair: a dot at the picture's centre, where a shot goes (PassoTiro): (400, 225) on the
// game's 800×450.
constexpr Color COR_MIRA = GREEN;
constexpr float RAIO_MIRA = 3.0f;  // pixels
constexpr PontoTela CentroDaMira(int larguraTela, int alturaTela) { return {larguraTela / 2, alturaTela / 2}; }

// The weapon: its picture drawn ESCALA_ARMA times its size, centred, its bottom edge on the
// picture's at rest; each frame of shot cooldown left kicks it RECUO_POR_QUADRO pixels down.
constexpr float ESCALA_ARMA = 5.0f;
constexpr int RECUO_POR_QUADRO = 4;

// The top left corner of a weapon picture `larguraArma` × `alturaArma` pixels with
// `cooldownTiro` frames of cooldown left. At rest on the game's 800×450 the 64-pixel picture
// starts at y 130, and the top of its slide (its row 26) shows at 130 + 26 * 5.
constexpr Vector2 PosicaoDaArma(int larguraTela, int alturaTela, int larguraArma, int alturaArma, int cooldownTiro) {
    return {(float)larguraTela / 2.0f - (float)larguraArma * ESCALA_ARMA / 2.0f,
            ((float)alturaTela - (float)alturaArma * ESCALA_ARMA) + (float)(cooldownTiro * RECUO_POR_QUADRO)};
}

// Life icons, the weapon with its recoil, the crosshair, kills and score, the FPS counter.
void DesenharHud(const Jogo &jogo, const Recursos &recursos);
