// Small helpers shared by the gameplay tests: a game in play and enemies put by hand.
#pragma once

#include "jogo.h"
#include "jogo_de_teste.h"

inline Inimigo &PorInimigo(Jogo &jogo, int slot, Vector3 posicao, int vida = 3, bool boss = false) {
    Inimigo &inimigo = jogo.inimigos[slot];
    inimigo = Inimigo{posicao, true, vida, boss};
    return inimigo;
}

inline int ContarAtivos(const Jogo &jogo) {
    int ativos = 0;
    for (const Inimigo &inimigo : jogo.inimigos) ativos += inimigo.ativo ? 1 : 0;
    return ativos;
}

// The ray of a shot through the centre of the window: from the eye along the line of sight.
Ray RaioDaVista(const Camera3D &camera);
