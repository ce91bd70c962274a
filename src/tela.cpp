// The picture drawn off screen and shown scaled: nearest to the largest whole multiple that fits,
// then linear for what is left, so each game pixel is a sharp block and an edge is blurred over
// one screen pixel at most.
#include "tela.h"

#include <cmath>

namespace {

// The picture is stored bottom-up (OpenGL's origin): a negative height shows it upright.
Rectangle FonteDe(const RenderTexture2D &alvo) {
    return {0.0f, 0.0f, (float)alvo.texture.width, -(float)alvo.texture.height};
}

// Copies onto black: the sum keeps each pixel's colour whatever alpha the drawing left in it.
void Copiar(const RenderTexture2D &origem, Rectangle destino) {
    BeginBlendMode(BLEND_ADD_COLORS);
    DrawTexturePro(origem.texture, FonteDe(origem), destino, {0.0f, 0.0f}, 0.0f, WHITE);
    EndBlendMode();
}

// The whole multiple, drawn with nearest texels, made again only when the multiple changes.
void PrepararAmpliado(Tela &tela, int multiplo) {
    if (tela.multiploAmpliado == multiplo && tela.ampliado.id != 0) return;
    UnloadRenderTexture(tela.ampliado);
    tela.ampliado = LoadRenderTexture(tela.largura * multiplo, tela.altura * multiplo);
    SetTextureFilter(tela.ampliado.texture, TEXTURE_FILTER_BILINEAR);
    SetTextureWrap(tela.ampliado.texture, TEXTURE_WRAP_CLAMP);  // no texel from the far edge
    tela.multiploAmpliado = multiplo;
}

}  // namespace

Tela CarregarTela(int largura, int altura) {
    Tela tela = {};
    tela.largura = largura;
    tela.altura = altura;
    return tela;
}

void DescarregarTela(Tela &tela) {
    UnloadRenderTexture(tela.ampliado);
    UnloadRenderTexture(tela.quadro);
    tela = {};
}

Rectangle AreaDaImagem(int larguraJanela, int alturaJanela, int largura, int altura) {
    const float escala = std::fmin((float)larguraJanela / (float)largura, (float)alturaJanela / (float)altura);
    const float w = std::floor((float)largura * escala + 0.5f);
    const float h = std::floor((float)altura * escala + 0.5f);
    const float x = std::floor(((float)larguraJanela - w) / 2.0f);
    const float y = std::floor(((float)alturaJanela - h) / 2.0f);
    return {x, y, w, h};
}

void ComecarQuadro(Tela &tela) {
    BeginDrawing();
    const bool tamanhoProprio = GetScreenWidth() == tela.largura && GetScreenHeight() == tela.altura;
    if (!tamanhoProprio && tela.quadro.id == 0 && !tela.quadroFalhou) {
        tela.quadro = LoadRenderTexture(tela.largura, tela.altura);
        tela.quadroFalhou = tela.quadro.id == 0;
    }
    tela.direto = tamanhoProprio || tela.quadro.id == 0;
    if (!tela.direto) BeginTextureMode(tela.quadro);
}

void ApresentarQuadro(Tela &tela) {
    if (tela.direto) {
        EndDrawing();
        return;
    }
    EndTextureMode();
    ClearBackground(BLACK);  // the bars, and the black the picture is added onto
    const Rectangle destino = AreaDaImagem(GetScreenWidth(), GetScreenHeight(), tela.largura, tela.altura);
    const int multiplo = destino.width >= (float)tela.largura ? (int)(destino.width / (float)tela.largura) : 1;
    if (destino.width == (float)(tela.largura * multiplo)) {
        Copiar(tela.quadro, destino);  // nearest texels: each game pixel an exact block
    } else {
        PrepararAmpliado(tela, multiplo);
        BeginTextureMode(tela.ampliado);
        ClearBackground(BLACK);
        Copiar(tela.quadro, {0.0f, 0.0f, (float)tela.ampliado.texture.width, (float)tela.ampliado.texture.height});
        EndTextureMode();
        Copiar(tela.ampliado, destino);
    }
    EndDrawing();
}

namespace {

// An Alt down at any time since the last frame: a quick Alt+Enter may let Alt go within the same
// frame as Enter goes down, and input is read once a frame.
bool AltSegurado() {
    return IsKeyDown(KEY_LEFT_ALT) || IsKeyDown(KEY_RIGHT_ALT) || IsKeyReleased(KEY_LEFT_ALT) ||
           IsKeyReleased(KEY_RIGHT_ALT);
}

}  // namespace

bool TeclaDeTelaCheia(int tecla) {
    const bool alt = AltSegurado();
    return tecla == KEY_F11 || tecla == KEY_LEFT_ALT || tecla == KEY_RIGHT_ALT ||
           (alt && (tecla == KEY_ENTER || tecla == KEY_KP_ENTER));
}

void AlternarTelaCheiaSePedida() {
    const bool alt = AltSegurado();
    if (IsKeyPressed(KEY_F11) || (alt && (IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER)))) {
        ToggleBorderlessWindowed();
    }
}
