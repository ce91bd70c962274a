// The flat overlay of a play frame.
#pragma once

#include "jogo.h"

// Life icons, the weapon with its recoil, the crosshair, kills and score, the FPS counter.
void DesenharHud(const Jogo &jogo, const Recursos &recursos);
