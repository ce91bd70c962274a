// KIZE: start-up, the frame loop with its title frame and play frame, and teardown.
#include <cstdio>

#include "jogo.h"
#include "programa.h"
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
    if (!AbrirJanelaDoJogo(larguraTela, alturaTela)) {
        std::fprintf(stderr, "kize: cannot open the game window (the log's warning above says why)\n");
        return 1;
    }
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
    EncerrarJogo(recursos, tela);
    return 0;
}
