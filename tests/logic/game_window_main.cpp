// The window the tests of whole play frames share: the shot's ray comes from GetMouseRay, which
// works on the window's size, and the sounds need the audio device. Loaded once, as main loads them.
#include "game_window.h"
#include "raylib.h"
#include "recursos.h"
#include "shared_window.h"

namespace {
Recursos loaded = {};
}

const Recursos &GameResources() { return loaded; }

ktest::WindowWanted ktest::SharedWindow() { return {800, 450, "KIZE logic"}; }

void ktest::SharedWindowOpened() {
    InitAudioDevice();
    loaded = CarregarRecursos();
}

void ktest::SharedWindowClosing() {
    DescarregarSons(loaded);
    CloseAudioDevice();
    DescarregarGraficos(loaded);
}
