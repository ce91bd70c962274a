#include "programa.h"

#include "raylib.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kParteDoMonitor = 0.9f;

// raylib opens the window at the size asked for in pixels, whatever the display's scale: on a
// display at 200 % that is a quarter of the area a player expects. A display without a scale is
// left exactly as InitWindow made it (a page scales its canvas itself and says 1).
void AjustarJanelaAEscala(int largura, int altura) {
    const float escala = GetWindowScaleDPI().x;
    if (escala <= 1.0f) return;
    const int monitor = GetCurrentMonitor();
    const int larguraMonitor = GetMonitorWidth(monitor), alturaMonitor = GetMonitorHeight(monitor);
    const TamanhoDaJanela tamanho = TamanhoNaEscala(largura, altura, escala, larguraMonitor, alturaMonitor);
    if (tamanho.largura == GetScreenWidth() && tamanho.altura == GetScreenHeight()) return;
    SetWindowSize(tamanho.largura, tamanho.altura);
    const Vector2 canto = GetMonitorPosition(monitor);
    SetWindowPosition((int)canto.x + (larguraMonitor - tamanho.largura) / 2,
                      (int)canto.y + (alturaMonitor - tamanho.altura) / 2);
}

}  // namespace

TamanhoDaJanela TamanhoNaEscala(int largura, int altura, float escala, int larguraMonitor, int alturaMonitor) {
    if (larguraMonitor > 0 && alturaMonitor > 0) {
        escala = std::min({escala, kParteDoMonitor * (float)larguraMonitor / (float)largura,
                           kParteDoMonitor * (float)alturaMonitor / (float)altura});
    }
    if (!(escala > 1.0f)) return {largura, altura};
    return {(int)std::floor((float)largura * escala + 0.5f), (int)std::floor((float)altura * escala + 0.5f)};
}

bool AbrirJanelaDoJogo(int largura, int altura) {
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(largura, altura, "KIZE");
    if (!IsWindowReady()) return false;
    SetWindowMinSize(largura, altura);
    AjustarJanelaAEscala(largura, altura);
    return true;
}

void EncerrarJogo(const Recursos &recursos, Tela &tela) {
    DescarregarSons(recursos);
    CloseAudioDevice();
    DescarregarGraficos(recursos);
    DescarregarTela(tela);
    CloseWindow();
}
