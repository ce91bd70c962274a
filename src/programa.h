// The game's window, opened as main opens it, and its teardown in main's order: the programs
// that measure the game open and close theirs the same way.
#pragma once

#include "recursos.h"
#include "tela.h"

// A resizable largura × altura window with vsync, titled KIZE, never made smaller than the
// picture. False when no window opened (no display).
bool AbrirJanelaDoJogo(int largura, int altura);

// Teardown, once the loop has ended: the sounds before the audio device closes, the pictures, the
// floor and the screen's render texture before the window (and its graphics context) closes.
// Safe with recursos never loaded.
void EncerrarJogo(const Recursos &recursos, Tela &tela);
