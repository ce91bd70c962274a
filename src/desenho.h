// Drawing only: these functions read the game and never change it.
#pragma once

#include "jogo.h"

// The title screen, drawn between the title frame's ClearBackground and EndDrawing.
// Reads GetTime once and draws the screen at that moment with DesenharTituloNoTempo.
void DesenharTitulo(const Jogo &jogo);

// The title screen as it looks at `tempo` seconds after the window opened. The wave and
// the prompt's pulse both use this one value, so a test can pick the moment it draws.
void DesenharTituloNoTempo(const Jogo &jogo, float tempo);

// Brightness wave of logo column `coluna` (0..28) at `tempo` seconds: 0..1, single precision.
float OndaDaColuna(float tempo, int coluna);

// Green byte of a lit logo cell for a wave value: 150..255, truncated.
unsigned char VerdeDaOnda(float onda);

// The "PRESS TO PLAY" prompt's opacity at `tempo` seconds: 0..1, single precision.
float PulsoDoConvite(float tempo);

// BeginDrawing, the background clear with the damage flash, and the 3D world (floor,
// enemy billboards far to near, hit marker). Leaves the drawing block open for the HUD.
void DesenharMundo(const Jogo &jogo, const Recursos &recursos);

// Life icons, weapon with recoil, crosshair, kills and score, FPS counter; ends with EndDrawing.
void DesenharHud(const Jogo &jogo, const Recursos &recursos);
