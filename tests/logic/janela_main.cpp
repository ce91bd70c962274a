// Entry point of the tests that need an open window: the shot's ray comes from GetMouseRay,
// which works on the window's size, and the sounds need the audio device.
#include <gtest/gtest.h>

#include "janela.h"
#include "raylib.h"
#include "recursos.h"

namespace {
Recursos recursosCarregados = {};
}

const Recursos &RecursosDoJogo() { return recursosCarregados; }

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(800, 450, "KIZE logic");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "logic window tests: cannot open a window\n");
        return 1;
    }
    InitAudioDevice();
    recursosCarregados = CarregarRecursos();

    const int resultado = RUN_ALL_TESTS();

    DescarregarSons(recursosCarregados);
    CloseAudioDevice();
    DescarregarGraficos(recursosCarregados);
    CloseWindow();
    return resultado;
}
