// The title screen: the KIZE logo with its wave of brightness, the reflection, the credit line
// and the pulsing prompt.
#pragma once

#include "jogo.h"

// The whole title screen on black, as it looks at `tempo` seconds after the window opened. The
// wave and the prompt's pulse both use this one value, so a test can pick the moment it draws.
void DesenharTitulo(const Jogo &jogo, float tempo);

// Brightness wave of logo column `coluna` (0..28) at `tempo` seconds: 0..1, single precision.
float OndaDaColuna(float tempo, int coluna);

// Green byte of a lit logo cell for a wave value: 150..255, truncated.
unsigned char VerdeDaOnda(float onda);

// The "PRESS TO PLAY" prompt's opacity at `tempo` seconds: 0..1, single precision.
float PulsoDoConvite(float tempo);
