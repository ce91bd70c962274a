// Everything loaded at start-up from the embedded assets, owned by main and released at exit.
#pragma once

#include "raylib.h"

struct Recursos {
    Texture2D texInimigo, texBoss, texArma, texVida, texTiro, texChao;
    Sound somInicio, somMorte, somKill;
    Model modeloChao;  // owns the floor mesh; its material shares texChao
};

// Start-up: the six textures, the three sounds and the floor model, in that order.
// Needs the window (and, for sound, the audio device) to be open.
Recursos CarregarRecursos();

// The teardown's two halves: the sounds go before the audio device closes, the pictures and the
// floor before the window closes.

// somInicio, somMorte, somKill.
void DescarregarSons(const Recursos &recursos);

// texChao first, then the other five textures, then the floor model. The model releases its
// mesh but no texture, so texChao is released once although the floor still names it.
void DescarregarGraficos(const Recursos &recursos);
