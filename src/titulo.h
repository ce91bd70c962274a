// The title screen: the KIZE logo with its wave of brightness, the reflection, the credit line
// and the pulsing prompt.
#pragma once

#include "jogo.h"
#include "tela.h"

// The logo: LINHAS_LOGO rows of COLUNAS_LOGO cells, lit where the character is '1'. Every row is
// COLUNAS_LOGO characters, trailing spaces included.
constexpr int LINHAS_LOGO = 5;
constexpr int COLUNAS_LOGO = 29;
constexpr const char *LOGO[LINHAS_LOGO] = {
    "1   1   11111   11111   11111", "1  1      1        1    1    ", "111       1       1     1111 ",
    "1  1      1      1      1    ", "1   1   11111   11111   11111",
};

constexpr int TAMANHO_BLOCO = 15;               // pitch of the logo grid, pixels
constexpr int LADO_CELULA = TAMANHO_BLOCO - 2;  // 2 px of background between cells
constexpr int DESCIDA_REFLEXO = 100;            // pixels from the logo's top to its reflection's

// The logo's top left corner on a picture of that size: (183, 105) on the game's 800×450.
// Integer layout: each division truncates, as the drawing relies on.
constexpr PontoTela InicioDoLogo(int larguraTela, int alturaTela) {
    return {larguraTela / 2 - (TAMANHO_BLOCO * COLUNAS_LOGO) / 2, alturaTela / 2 - 120};
}

// The whole title screen on black, as it looks at `tempo` seconds after the window opened. The
// wave and the prompt's pulse both use this one value, so a test can pick the moment it draws.
void DesenharTitulo(const Jogo &jogo, float tempo);

// Brightness wave of logo column `coluna` (0..28) at `tempo` seconds: 0..1, single precision.
float OndaDaColuna(float tempo, int coluna);

// Green byte of a lit logo cell for a wave value: 150..255, truncated.
unsigned char VerdeDaOnda(float onda);

// The "PRESS TO PLAY" prompt's opacity at `tempo` seconds: 0..1, single precision.
float PulsoDoConvite(float tempo);
