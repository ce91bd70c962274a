// The game record held by main, its start values, the run reset and the update steps of a
// play frame, one function per step in the order AtualizarJogo runs them. Plain values; the
// steps take the record by reference, and tests also call single steps.
#pragma once

#include "inimigos.h"
#include "raylib.h"
#include "recursos.h"

// The hit marker: where the last striking shot hit, and for how long it still shows.
struct Marcador {
    Vector3 posicaoMarcador;
    float tempoMarcador;  // seconds
    bool marcadorVisivel;
};

struct Jogo {
    int larguraTela;  // pixels
    int alturaTela;   // pixels
    bool jogando;     // false on the title screen, true once play has started
    int vidas;
    float tempoInvencivel;  // seconds
    int kills;
    int score;
    int ultimoKillsBoss;
    float timerSpawn;  // seconds
    int cooldownTiro;  // play frames
    Inimigo inimigos[MAX_INIMIGOS];
    Marcador marcador;
    Camera3D camera;
};

// Start-up: the screen size, the camera at the centre of the arena, then the game state in
// its fixed order (lives, timers, counters, the empty pool, the hidden marker, title screen).
void IniciarJogo(Jogo &jogo, int larguraTela, int alturaTela);

// The start of a title frame: a key, or else a left click, or else a gamepad button starts play
// (from the next frame on) with the start sound and the captured cursor. The mouse is asked
// only when no key came. The fullscreen keys (F11, Alt, Alt+Enter) do not start play.
void TransicaoDeInicio(Jogo &jogo, const Recursos &recursos);

// Every update of a play frame, given the frame time read once at its start and whether the
// left button went down in this frame: ContarTempos, AtualizarCamera, PassoSpawn,
// PerseguirEContato, PassoTiro, ContarCooldown, then the depth sort (OrdenarInimigos).
void AtualizarJogo(Jogo &jogo, const Recursos &recursos, float tempoFrame, bool botaoPressionado);

// The invulnerability and hit-marker countdowns.
void ContarTempos(Jogo &jogo, float tempoFrame);

// raylib's first-person update, then the eye height and the arena bound.
void AtualizarCamera(Camera3D &camera);

// The eye height and the arena bound on the position; the target moves by the same offset,
// so the player keeps looking the same way while pressing into a wall.
void ManterCameraNaArena(Camera3D &camera);

// A normal enemy every spawn interval of play, a boss at each new multiple of the kills per boss.
void PassoSpawn(Jogo &jogo, float tempoFrame);

// Every active enemy walks at the player; a touch costs a life, the last one resets the run
// at once.
void PerseguirEContato(Jogo &jogo, const Recursos &recursos, float tempoFrame);

// What a game over sets: both sounds, full lives, zero counters, an empty pool, the camera
// back at the centre (its target kept).
void ReiniciarPartida(Jogo &jogo, const Recursos &recursos);

// On a press while the cooldown is 0, a shot through the centre of the window.
void PassoTiro(Jogo &jogo, const Recursos &recursos, bool botaoPressionado);

// The strike of one shot along raio: the active enemy whose box the ray meets nearest takes
// it (the earlier slot on a tie). Returns that slot, or -1 for a miss.
int AcertarInimigo(Jogo &jogo, const Recursos &recursos, Ray raio);

// The shot cooldown counts down one frame, the firing frame included.
void ContarCooldown(Jogo &jogo);
