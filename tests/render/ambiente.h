// Shared set-up of the rendered-pixel tests: one 800×450 window for the whole run, the
// game's real assets and a few solid-colour stand-ins. Frames are read with ktest::ReadScreen.
#pragma once

#include "jogo.h"
#include "jogo_de_teste.h"
#include "pixels.h"
#include "tela.h"

// The real assets, loaded by the game's own CarregarRecursos.
const Recursos &RecursosReais();

// The real floor with flat stand-in sprites, so geometry is measured without depending on art:
// texInimigo solid CorInimigo, texBoss solid CorBoss, texTiro solid CorTiro (all 64×64),
// texVida 64×64 CorVida, texArma 64×64 CorArma.
const Recursos &RecursosLisos();
// Like RecursosLisos, but texInimigo is a 64×64 frame of CorInimigo, 16 px wide, clear inside.
const Recursos &RecursosMoldura();

constexpr Color CorInimigo = {0, 0, 255, 255};
constexpr Color CorBoss = {255, 0, 0, 255};
constexpr Color CorTiro = {255, 0, 255, 255};
constexpr Color CorVida = {255, 255, 0, 255};
constexpr Color CorArma = {0, 255, 255, 255};

// The game's screen in the test window, as main makes it: frames go through its render texture.
Tela &TelaDeTeste();

// Opens the window and loads everything; closes it at the end.
void AbrirJanelaDeTeste();
void FecharJanelaDeTeste();
