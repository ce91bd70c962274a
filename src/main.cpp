// KIZE: start-up, the frame loop with its title frame and play frame, and teardown.
#include <cstdio>

#include "jogo.h"
#include "quadros.h"
#include "raylib.h"
#include "recursos.h"
#include "tela.h"

int main() {
    // Initialisation
    const int larguraTela = 800;
    const int alturaTela = 450;

    // The window can be resized and made fullscreen; the picture stays larguraTela × alturaTela,
    // shown scaled (tela.h), and the window never gets smaller than it.
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(larguraTela, alturaTela, "KIZE");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "kize: cannot open the game window (no display?)\n");
        return 1;
    }
    SetWindowMinSize(larguraTela, alturaTela);
    Tela tela = CarregarTela(larguraTela, alturaTela);
    InitAudioDevice();  // without an audio device every sound call is a silent no-op

    const Recursos recursos = CarregarRecursos();

    Jogo jogo = {};
    IniciarJogo(jogo, larguraTela, alturaTela);

    SetTargetFPS(60);

    // Main loop
    while (!WindowShouldClose()) {
        if (!jogo.jogando) {
            RodarQuadroDeTitulo(jogo, recursos, tela);
        } else {
            RodarQuadroDeJogo(jogo, recursos, tela);
        }
    }

    // De-initialisation
    DescarregarSons(recursos);
    CloseAudioDevice();
    DescarregarGraficos(recursos);
    DescarregarTela(tela);
    CloseWindow();
    return 0;
}
