#include "programa.h"

#include "raylib.h"

bool AbrirJanelaDoJogo(int largura, int altura) {
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(largura, altura, "KIZE");
    if (!IsWindowReady()) return false;
    SetWindowMinSize(largura, altura);
    return true;
}

void EncerrarJogo(const Recursos &recursos, Tela &tela) {
    DescarregarSons(recursos);
    CloseAudioDevice();
    DescarregarGraficos(recursos);
    DescarregarTela(tela);
    CloseWindow();
}
