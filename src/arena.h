// The arena, in world units: a square floor centred on the origin, the bound that keeps the
// player on it, and the ring on which enemies appear.
#pragma once

constexpr float LADO_CHAO = 100.0f;    // side of the floor plane
constexpr float LIMITE_ARENA = 48.0f;  // the player's bound on x and z, short of the floor's edge
constexpr int RAIO_SPAWN_MINIMO = 30;  // the spawn ring, around the origin
constexpr int RAIO_SPAWN_MAXIMO = 45;

static_assert(RAIO_SPAWN_MINIMO < RAIO_SPAWN_MAXIMO && RAIO_SPAWN_MAXIMO < LIMITE_ARENA,
              "enemies appear inside the player's bound");
static_assert(LIMITE_ARENA < LADO_CHAO / 2.0f, "the player stays on the floor");
