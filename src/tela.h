// The player's screen: the game draws its fixed picture into a render texture, and each frame shows
// it as large as the window allows, centred, 16:9 kept, black outside, pixels kept sharp. F11 and
// Alt+Enter put the window in borderless fullscreen and back.
#pragma once

#include "raylib.h"

// A place on the picture, in whole pixels.
struct PontoTela {
    int x, y;
};

struct Tela {
    int largura, altura;       // the picture, pixels
    RenderTexture2D quadro;    // the picture at its own size, made when the window first differs from it
    bool quadroFalhou;         // it could not be made: the picture is drawn straight into the window
    RenderTexture2D ampliado;  // the picture at a whole multiple, for the scales between two
    int multiploAmpliado;      // the multiple `ampliado` holds, 0 before it is first needed
    bool direto;               // this frame is drawn straight into a window of the picture's size
};

// After InitWindow. The render textures are made only once the window has another size than the
// picture, so start-up pays nothing for them.
Tela CarregarTela(int largura, int altura);
void DescarregarTela(Tela &tela);

// The frame's drawing block: BeginDrawing and the render texture, then the picture shown in the
// window and EndDrawing. A window of the picture's own size is drawn into directly: the same
// pixels, without the second pass (which costs far more than nothing on a software renderer).
void ComecarQuadro(Tela &tela);
void ApresentarQuadro(Tela &tela);

// Where the picture goes in a window of that size: the largest whole-pixel rectangle of its
// shape that fits, centred.
Rectangle AreaDaImagem(int larguraJanela, int alturaJanela, int largura, int altura);

// The keys that toggle fullscreen: F11, either Alt, and Enter while an Alt is held. They never
// start play.
bool TeclaDeTelaCheia(int tecla);

// F11, or Alt with either Enter, went down in this frame: borderless fullscreen on or off.
void AlternarTelaCheiaSePedida();
