// The window the tests of whole play frames share: the shot's ray comes from GetMouseRay, which
// works on the window's size, and the sounds need the audio device. Loaded once, as main loads them.
#include "janela.h"
#include "raylib.h"
#include "recursos.h"
#include "shared_window.h"

namespace {
Recursos recursosCarregados = {};
}

const Recursos &RecursosDoJogo() { return recursosCarregados; }

ktest::WindowWanted ktest::SharedWindow() { return {800, 450, "KIZE logic"}; }

void ktest::SharedWindowOpened() {
    InitAudioDevice();
    recursosCarregados = CarregarRecursos();
}

void ktest::SharedWindowClosing() {
    DescarregarSons(recursosCarregados);
    CloseAudioDevice();
    DescarregarGraficos(recursosCarregados);
}
