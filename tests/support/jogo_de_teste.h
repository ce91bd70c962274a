// The game's start values, always from the game's own IniciarJogo: no test restates them.
#pragma once

#include "jogo.h"

// The game as main sets it up: 800×450, on the title screen.
inline Jogo JogoInicial() {
    Jogo jogo = {};
    IniciarJogo(jogo, 800, 450);
    return jogo;
}

// A game as the first play frame finds it. The spawn timer can be held back so that no
// enemy but the test's own turns up.
inline Jogo JogoEmCurso(bool semSpawns = false) {
    Jogo jogo = JogoInicial();
    jogo.jogando = true;
    if (semSpawns) jogo.timerSpawn = -1.0e6f;
    return jogo;
}
