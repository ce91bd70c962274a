// Small helpers shared by the gameplay tests: a game in play and enemies put by hand.
#pragma once

#include "jogo.h"
#include "jogo_de_teste.h"

inline Inimigo &PlaceEnemy(Jogo &game, int slot, Vector3 position, int vida = 3, bool boss = false) {
    Inimigo &enemy = game.inimigos[slot];
    enemy = Inimigo{position, true, vida, boss};
    return enemy;
}

inline int CountActive(const Jogo &game) {
    int active = 0;
    for (const Inimigo &enemy : game.inimigos) active += enemy.ativo ? 1 : 0;
    return active;
}

// The ray of a shot through the centre of the window: from the eye along the line of sight.
Ray LineOfSight(const Camera3D &camera);
