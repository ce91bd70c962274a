// Drawing only: these functions read the game and never change it.
#pragma once

#include "jogo.h"

// The title screen, drawn between the title frame's ClearBackground and EndDrawing.
void DesenharTitulo(const Jogo &jogo);

// BeginDrawing, the background clear with the damage flash, and the 3D world (floor,
// enemy billboards far to near, hit marker). Leaves the drawing block open for the HUD.
void DesenharMundo(const Jogo &jogo, const Recursos &recursos);

// Life icons, weapon with recoil, crosshair, kills and score, FPS counter; ends with EndDrawing.
void DesenharHud(const Jogo &jogo, const Recursos &recursos);
