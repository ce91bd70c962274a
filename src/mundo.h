// The 3D view of a play frame, as the player's camera sees it.
#pragma once

#include "jogo.h"

// The background with the damage flash, then the 3D world: the floor, the enemy billboards
// far to near, the hit marker.
void DesenharMundo(const Jogo &jogo, const Recursos &recursos);
