// The title frame and the play frame, each from its updates to EndDrawing.
#include "quadros.h"

#include "controle.h"
#include "hud.h"
#include "mundo.h"
#include "titulo.h"

void RodarQuadroDeTitulo(Jogo &jogo, const Recursos &recursos) {
    TransicaoDeInicio(jogo, recursos);
    DesenharQuadroDeTitulo(jogo, (float)GetTime());
}

void RodarQuadroDeJogo(Jogo &jogo, const Recursos &recursos) {
    const float tempoFrame = GetFrameTime();
    const bool botaoPressionado = TiroPressionado();
    AtualizarJogo(jogo, recursos, tempoFrame, botaoPressionado);
    DesenharQuadroDeJogo(jogo, recursos);
}

void DesenharQuadroDeTitulo(const Jogo &jogo, float tempo) {
    BeginDrawing();
    DesenharTitulo(jogo, tempo);
    EndDrawing();
}

void DesenharQuadroDeJogo(const Jogo &jogo, const Recursos &recursos) {
    BeginDrawing();
    DesenharMundo(jogo, recursos);
    DesenharHud(jogo, recursos);
    EndDrawing();
}
