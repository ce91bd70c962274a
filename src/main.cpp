// KIZE: start-up, the frame loop with its title frame and play frame, and teardown.
#include <cstdio>

#include "controle.h"
#include "desenho.h"
#include "jogo.h"
#include "passos.h"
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
        if (jogo.jogando == 0) {
            // Title frame: a key, a left click or a gamepad button starts play from the next frame on.
            TransicaoDeInicio(jogo, recursos);

            BeginDrawing();
            ClearBackground(BLACK);
            DesenharTitulo(jogo);
            EndDrawing();
        } else {
            // Play frame: every update first, with the frame time read once, then the drawing.
            const float tempoFrame = GetFrameTime();
            const bool botaoPressionado = TiroPressionado();
            AtualizarJogo(jogo, recursos, tempoFrame, botaoPressionado);

            DesenharMundo(jogo, recursos);  // opens the drawing block
            DesenharHud(jogo, recursos);    // closes it with EndDrawing
        }
    }

    // De-initialisation
    DescarregarSons(recursos);
    CloseAudioDevice();
    DescarregarGraficos(recursos);
    CloseWindow();
    return 0;
}
