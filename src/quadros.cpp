// The title frame and the play frame, each from its updates to EndDrawing.
#include "quadros.h"

#include "controle.h"
#include "hud.h"
#include "mundo.h"
#include "titulo.h"

void RodarQuadroDeTitulo(Jogo &jogo, const Recursos &recursos, Tela &tela) {
    AlternarTelaCheiaSePedida();
    TransicaoDeInicio(jogo, recursos);
    // Still the title when the transition has just started play: main picks the kind of frame at
    // the top of its loop.
    DesenharQuadroDeTitulo(jogo, (float)GetTime(), tela);
}

void RodarQuadroDeJogo(Jogo &jogo, const Recursos &recursos, Tela &tela) {
    AlternarTelaCheiaSePedida();
    const float tempoFrame = GetFrameTime();
    const bool botaoPressionado = TiroPressionado();
    AtualizarJogo(jogo, recursos, tempoFrame, botaoPressionado);
    // Drawn after the updates because the billboards rely on the slot order left by the depth
    // sort.
    DesenharQuadroDeJogo(jogo, recursos, tela);
}

void DesenharQuadroDeTitulo(const Jogo &jogo, float tempo, Tela &tela) {
    // Sets tela.direto, which ApresentarQuadro reads to know whether a texture mode must be ended.
    ComecarQuadro(tela);
    DesenharTitulo(jogo, tempo);
    ApresentarQuadro(tela);
}

void DesenharQuadroDeJogo(const Jogo &jogo, const Recursos &recursos, Tela &tela) {
    ComecarQuadro(tela);
    DesenharMundo(jogo, recursos);
    // After the world, whose ClearBackground would wipe it.
    DesenharHud(jogo, recursos);
    ApresentarQuadro(tela);
}
