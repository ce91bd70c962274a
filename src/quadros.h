// The game's two kinds of frame. Each owns its drawing block from BeginDrawing to EndDrawing, the
// picture drawn into the screen's render texture and shown scaled (tela.h); main runs one of them
// per pass of its loop. Both toggle fullscreen on F11 or Alt+Enter.
#pragma once

#include "jogo.h"
#include "tela.h"

// A title frame: the start transition (a key or a click starts play from the next frame on),
// then the title screen at the window's clock.
void RodarQuadroDeTitulo(Jogo &jogo, const Recursos &recursos, Tela &tela);

// A play frame: every update with the frame time read once, then the drawing.
void RodarQuadroDeJogo(Jogo &jogo, const Recursos &recursos, Tela &tela);

// The drawing of a title frame, with the title screen at `tempo` seconds.
void DesenharQuadroDeTitulo(const Jogo &jogo, float tempo, Tela &tela);

// The drawing of a play frame, in its fixed order: begin, the background with the damage
// flash, the 3D world, the HUD, end.
void DesenharQuadroDeJogo(const Jogo &jogo, const Recursos &recursos, Tela &tela);
