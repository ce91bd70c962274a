// Releasing what CarregarRecursos (jogo.h) loaded, in the teardown's two halves: the sounds
// go before the audio device closes, the pictures and the floor before the window closes.
#pragma once

#include "jogo.h"

// somInicio, somMorte, somKill.
void DescarregarSons(const Recursos &recursos);

// texChao first, then the other five textures, then the floor model. The model releases its
// mesh but no texture, so texChao is released once although the floor still names it.
void DescarregarGraficos(const Recursos &recursos);
