// The enemy pool's two operations: placing a new enemy and ordering the pool far to near.
#pragma once

#include "jogo.h"

// Takes the first free slot and puts a new enemy at a random point of the ring of radius
// 30..45 around the world origin. A full pool changes nothing and draws no random number.
void SpawnInimigo(Inimigo (&inimigos)[MAX_INIMIGOS], bool boss);

// Sorts the pool in place: active enemies first, farthest from posicaoCamera in slot 0,
// free slots after them. Equal distances keep their order.
void OrdenarInimigos(Inimigo (&inimigos)[MAX_INIMIGOS], Vector3 posicaoCamera);
