// The Linux build's own picture of given title frames: opens the game's 800×450 window, draws
// the title screen at each time given, exactly as the game's title frame does, and saves what the
// window shows with the layer's screenshot (F12's encoder).
//   title_frame OUT_PREFIX TIME...      writes OUT_PREFIX0.png, OUT_PREFIX1.png, ...
#include "jogo_de_teste.h"
#include "quadros.h"
#include "raylib.h"
#include "tela.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_PREFIX TIME...\n", argv[0]);
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(800, 450, "title frame");
    if (!IsWindowReady()) return 1;
    Tela tela = CarregarTela(800, 450);
    const Jogo jogo = JogoInicial();
    for (int i = 2; i < argc; i++) {
        DesenharQuadroDeTitulo(jogo, std::strtof(argv[i], nullptr), tela);
        TakeScreenshot((std::string(argv[1]) + std::to_string(i - 2) + ".png").c_str());
    }
    DescarregarTela(tela);
    CloseWindow();
    return 0;
}
