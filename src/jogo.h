// The game record held by main: the enemy pool, the scalar state, the camera, and the
// loaded pictures, sounds and floor model. Plain values; the step functions take them by reference.
#pragma once

#include "raylib.h"

constexpr int MAX_INIMIGOS = 30;

struct Inimigo {
    Vector3 posicao;  // centre of the billboard and of the shot box; y is 2.5, or 3.5 for a boss
    bool ativo;       // the slot holds a live enemy
    int vida;         // strikes still needed
    bool boss;
};

// The hit marker: where the last striking shot hit, and for how long it still shows.
struct Marcador {
    Vector3 posicaoMarcador;
    float tempoMarcador;   // seconds
    bool marcadorVisivel;
};

// Everything loaded at start-up, owned by main and released once at exit.
struct Recursos {
    Texture2D texInimigo, texBoss, texArma, texVida, texTiro, texChao;
    Sound somInicio, somMorte, somKill;
    Model modeloChao;  // owns the floor mesh; its material shares texChao
};

struct Jogo {
    int larguraTela;          // pixels, 800
    int alturaTela;           // pixels, 450
    int jogando;              // 0 on the title screen, 1 once play has started
    int vidas;
    float tempoInvencivel;    // seconds
    int kills;
    int score;
    int ultimoKillsBoss;
    float timerSpawn;         // seconds
    int cooldownTiro;         // play frames
    Inimigo inimigos[MAX_INIMIGOS];
    Marcador marcador;
    Camera3D camera;
};

// Start-up: the six textures, the three sounds and the floor model, in that order.
// Needs the window (and, for sound, the audio device) to be open.
Recursos CarregarRecursos();
