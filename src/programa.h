// The game's window, opened as main opens it, and its teardown in main's order: the programs
// that measure the game open and close theirs the same way.
#pragma once

#include "recursos.h"
#include "tela.h"

// A resizable window with vsync, titled KIZE, never made smaller than the picture (largura ×
// altura), at the picture's size times the display's scale, centred on its monitor. False when
// no window opened (no display).
bool AbrirJanelaDoJogo(int largura, int altura);

struct TamanhoDaJanela {
    int largura, altura;
};

// The window for the picture on a display at `escala` (1.25 at 125 %): the picture times the
// scale, within 90 % of each side of the monitor, whose panels and the window's title bar take
// part of it (raylib gives only the whole monitor; 0 when unknown: no bound), the picture's shape
// kept, and never smaller than the picture.
TamanhoDaJanela TamanhoNaEscala(int largura, int altura, float escala, int larguraMonitor, int alturaMonitor);

// Teardown, once the loop has ended: the sounds before the audio device closes, the pictures, the
// floor and the screen's render texture before the window (and its graphics context) closes.
// Safe with recursos never loaded.
void EncerrarJogo(const Recursos &recursos, Tela &tela);
