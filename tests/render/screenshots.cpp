// Writes title.png and jogo.png into the working directory: the title screen and a play frame
// with the real art (enemies, a boss, a hit marker, two lives, recoil), for a person to look at.
#include "ambiente.h"
#include "quadros.h"

int main() {
    AbrirJanelaDeTeste();

    Jogo jogo = JogoInicial();
    DesenharQuadroDeTitulo(jogo, 0.3f, TelaDeTeste());
    Image titulo = LoadImageFromScreen();
    ExportImage(titulo, "title.png");
    UnloadImage(titulo);

    jogo.jogando = true;
    jogo.vidas = 2;
    jogo.kills = 4;
    jogo.score = 2300;
    jogo.cooldownTiro = 5;
    jogo.camera.target = {0.3f, 2.0f, -1.0f};
    // Far to near, as the depth sort leaves them.
    jogo.inimigos[0] = Inimigo{{-12.0f, 3.5f, -30.0f}, true, 60, true};
    jogo.inimigos[1] = Inimigo{{10.0f, 2.5f, -25.0f}, true, 2, false};
    jogo.inimigos[2] = Inimigo{{-4.0f, 2.5f, -15.0f}, true, 3, false};
    jogo.inimigos[3] = Inimigo{{3.0f, 2.5f, -9.0f}, true, 1, false};
    jogo.marcador = Marcador{{3.0f, 3.0f, -8.6f}, 0.1f, true};
    DesenharQuadroDeJogo(jogo, RecursosReais(), TelaDeTeste());
    Image quadro = LoadImageFromScreen();
    ExportImage(quadro, "jogo.png");
    UnloadImage(quadro);

    FecharJanelaDeTeste();
    return 0;
}
