// KIZE: start-up, the frame loop with its title frame and play frame, and teardown.
#include <cstdio>

#include "jogo.h"
#include "quadros.h"
#include "raylib.h"
#include "recursos.h"

int main() {
    // Initialisation
    const int larguraTela = 800;
    const int alturaTela = 450;

    SetConfigFlags(FLAG_VSYNC_HINT);
    InitWindow(larguraTela, alturaTela, "KIZE");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "kize: cannot open the game window (no display?)\n");
        return 1;
    }
    InitAudioDevice();  // without an audio device every sound call is a silent no-op

    const Recursos recursos = CarregarRecursos();

    Jogo jogo = {};
    IniciarJogo(jogo, larguraTela, alturaTela);

    SetTargetFPS(60);

    // Main loop
    while (!WindowShouldClose()) {
        if (!jogo.jogando) {
            RodarQuadroDeTitulo(jogo, recursos);
        } else {
            RodarQuadroDeJogo(jogo, recursos);
        }
    }

    // De-initialisation
    DescarregarSons(recursos);
    CloseAudioDevice();
    DescarregarGraficos(recursos);
    CloseWindow();
    return 0;
}
