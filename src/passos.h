// The game's start values and the updates of a play frame, one function per step, in the
// order a play frame runs them. main runs them all through AtualizarJogo; tests also call
// single steps.
#pragma once

#include "jogo.h"

// Start-up: the screen size, the camera at the centre of the arena, then the game state in
// its fixed order (lives, timers, counters, the empty pool, the hidden marker, title screen).
void IniciarJogo(Jogo &jogo, int larguraTela, int alturaTela);

// The start of a title frame: a key, or else a left click, or else a gamepad button starts play
// (from the next frame on) with the start sound and the captured cursor. The mouse is asked
// only when no key came.
void TransicaoDeInicio(Jogo &jogo, const Recursos &recursos);

// Steps 2 to 10 of a play frame, given the frame time read once at its start and whether the
// left button went down in this frame.
void AtualizarJogo(Jogo &jogo, const Recursos &recursos, float tempoFrame, bool botaoPressionado);

// Steps 2 and 3: the invulnerability and hit-marker countdowns.
void ContarTempos(Jogo &jogo, float tempoFrame);

// Step 4: raylib's first-person update, then the eye height and the arena bound.
void AtualizarCamera(Camera3D &camera);

// The eye height and the arena bound on the position; the target moves by the same offset,
// so the player keeps looking the same way while pressing into a wall.
void ManterCameraNaArena(Camera3D &camera);

// Steps 5 and 6: a normal enemy every 2 s of play, a boss at each new multiple of 20 kills.
void PassoSpawn(Jogo &jogo, float tempoFrame);

// Step 7: every active enemy walks at the player; a touch costs a life, the last one resets
// the run at once.
void PerseguirEContato(Jogo &jogo, const Recursos &recursos, float tempoFrame);

// What a game over sets: both sounds, three lives, zero counters, an empty pool, the camera
// back at the centre (its target kept).
void ReiniciarPartida(Jogo &jogo, const Recursos &recursos);

// Step 8: on a press while the cooldown is 0, a shot through the centre of the window.
void PassoTiro(Jogo &jogo, const Recursos &recursos, bool botaoPressionado);

// The strike of one shot along raio: the active enemy whose box the ray meets nearest takes
// it (the earlier slot on a tie). Returns that slot, or -1 for a miss.
int AcertarInimigo(Jogo &jogo, const Recursos &recursos, Ray raio);

// Step 9: the shot cooldown counts down one frame, the firing frame included.
void ContarCooldown(Jogo &jogo);
