// Shared set-up of the rendered-pixel tests: one 800×450 window for the whole run, the
// game's real assets, a few solid-colour stand-ins, and frames read back from the screen.
#pragma once

#include "jogo.h"

#include <cstddef>
#include <vector>

// One frame as read back after EndDrawing: RGBA, top row first.
struct Quadro {
    int largura = 0, altura = 0;
    std::vector<Color> pixels;
    Color Em(int x, int y) const { return pixels[(std::size_t)y * largura + x]; }
    // Pixels of exactly this colour (alpha ignored) inside [x0, x1) × [y0, y1).
    int Contar(Color cor, int x0, int y0, int x1, int y1) const;
};

// The frame just presented.
Quadro LerQuadro();

// Smallest rectangle [x0, x1) × [y0, y1) holding every pixel of exactly this colour; empty when none.
struct Caixa {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Vazia() const { return x1 <= x0 || y1 <= y0; }
    int Largura() const { return x1 - x0; }
    int Altura() const { return y1 - y0; }
};
Caixa CaixaDaCor(const Quadro &q, Color cor);

bool MesmaCor(Color a, Color b);  // r, g and b equal; alpha ignored (the screen's alpha is not ours)

// The game as main sets it up: 800×450, title screen flags, camera at the centre looking along −z.
Jogo JogoInicial();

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

// Opens the window and loads everything; closes it at the end.
void AbrirJanelaDeTeste();
void FecharJanelaDeTeste();
