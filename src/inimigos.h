// The enemies: one record per pool slot, the two kinds (ordinary and boss), and the pool's two
// operations, placing a new enemy and ordering the pool far to near.
#pragma once

#include "raylib.h"

constexpr int MAX_INIMIGOS = 30;

struct Inimigo {
    Vector3 posicao;  // centre of the billboard and of the shot box, at its kind's height
    bool ativo;       // the slot holds a live enemy
    int vida;         // strikes still needed
    bool boss;
};

// What one kind of enemy is, everywhere the game needs it.
struct TipoInimigo {
    float altura;         // y of the centre, world units
    float meiaAresta;     // half the side of the cube that a shot must meet, world units
    float tamanhoSprite;  // billboard height (and width), world units
    float velocidade;     // world units per second
    int vidaMinima;       // strikes, drawn from vidaMinima..vidaMaxima at spawn
    int vidaMaxima;
    int pontos;  // score for the kill
};

constexpr TipoInimigo INIMIGO_NORMAL = {2.5f, 1.25f, 4.0f, 2.5f, 1, 3, 100};
constexpr TipoInimigo INIMIGO_BOSS = {3.5f, 2.5f, 8.0f, 4.5f, 60, 60, 2000};

constexpr const TipoInimigo &TipoDe(const Inimigo &inimigo) { return inimigo.boss ? INIMIGO_BOSS : INIMIGO_NORMAL; }

// Takes the first free slot and puts a new enemy at a random point of the spawn ring (arena.h).
// A full pool changes nothing and draws no random number.
void SpawnInimigo(Inimigo (&inimigos)[MAX_INIMIGOS], bool boss);

// Sorts the pool in place: active enemies first, farthest from posicaoCamera in slot 0,
// free slots after them. Equal distances keep their order.
void OrdenarInimigos(Inimigo (&inimigos)[MAX_INIMIGOS], Vector3 posicaoCamera);
