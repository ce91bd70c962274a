// The game state's start values, the run reset and the update steps of a play frame.
#include "jogo.h"

#include "arena.h"
#include "controle.h"
#include "raymath.h"
#include "tela.h"

namespace {

constexpr float ALTURA_OLHOS = 2.0f;  // world units
constexpr int VIDAS_INICIAIS = 3;

constexpr float INTERVALO_SPAWN = 2.0f;  // seconds between normal enemies
constexpr int KILLS_POR_BOSS = 20;

constexpr float DISTANCIA_CONTATO = 1.5f;  // horizontal, world units
constexpr float TEMPO_INVENCIVEL = 1.5f;   // seconds after a hurt

constexpr int COOLDOWN_TIRO = 10;        // play frames
constexpr float TEMPO_MARCADOR = 0.15f;  // seconds

}  // namespace

void IniciarJogo(Jogo &jogo, int larguraTela, int alturaTela) {
    jogo.larguraTela = larguraTela;
    jogo.alturaTela = alturaTela;

    jogo.camera = Camera3D{};
    jogo.camera.position = Vector3{0.0f, ALTURA_OLHOS, 0.0f};
    jogo.camera.target = Vector3{0.0f, ALTURA_OLHOS, -1.0f};
    jogo.camera.up = Vector3{0.0f, 1.0f, 0.0f};
    jogo.camera.fovy = 60.0f;
    jogo.camera.projection = CAMERA_PERSPECTIVE;

    jogo.vidas = VIDAS_INICIAIS;
    jogo.tempoInvencivel = 0.0f;
    jogo.kills = 0;
    jogo.score = 0;
    jogo.ultimoKillsBoss = 0;
    jogo.timerSpawn = 0.0f;
    jogo.cooldownTiro = 0;
    for (Inimigo &inimigo : jogo.inimigos) inimigo = Inimigo{};
    jogo.marcador = Marcador{};
    jogo.jogando = false;
}

namespace {
// Any key of this frame but the fullscreen keys (tela.h), which only toggle the window.
bool TeclaDeInicio() {
    bool inicio = false;
    for (int tecla = GetKeyPressed(); tecla > 0; tecla = GetKeyPressed()) inicio = inicio || !TeclaDeTelaCheia(tecla);
    return inicio;
}
}  // namespace

void TransicaoDeInicio(Jogo &jogo, const Recursos &recursos) {
    if (TeclaDeInicio() || IsMouseButtonPressed(MOUSE_BUTTON_LEFT) || BotaoDoControlePressionado()) {
        jogo.jogando = true;
        PlaySound(recursos.somInicio);
        DisableCursor();
    }
}

void AtualizarJogo(Jogo &jogo, const Recursos &recursos, float tempoFrame, bool botaoPressionado) {
    ContarTempos(jogo, tempoFrame);
    AtualizarCamera(jogo.camera);
    PassoSpawn(jogo, tempoFrame);
    PerseguirEContato(jogo, recursos, tempoFrame);
    PassoTiro(jogo, recursos, botaoPressionado);
    ContarCooldown(jogo);
    OrdenarInimigos(jogo.inimigos, jogo.camera.position);
}

void ContarTempos(Jogo &jogo, float tempoFrame) {
    // Neither timer is clamped: each comes to rest a little below zero.
    if (jogo.tempoInvencivel > 0.0f) jogo.tempoInvencivel -= tempoFrame;

    // The frame that runs the marker out still shows it; the next one hides it.
    if (jogo.marcador.tempoMarcador > 0.0f) {
        jogo.marcador.tempoMarcador -= tempoFrame;
    } else {
        jogo.marcador.marcadorVisivel = false;
    }
}

void AtualizarCamera(Camera3D &camera) {
    UpdateCamera(&camera, CAMERA_FIRST_PERSON);
    ManterCameraNaArena(camera);
}

void ManterCameraNaArena(Camera3D &camera) {
    const Vector3 antes = camera.position;
    camera.position.y = ALTURA_OLHOS;
    camera.position.x = Clamp(camera.position.x, -LIMITE_ARENA, LIMITE_ARENA);
    camera.position.z = Clamp(camera.position.z, -LIMITE_ARENA, LIMITE_ARENA);

    // Carrying the target along keeps the view direction; otherwise every step into a wall
    // would leave the target behind outside the arena and slowly turn the view outwards.
    const Vector3 desvio = Vector3Subtract(camera.position, antes);
    camera.target = Vector3Add(camera.target, desvio);
}

void PassoSpawn(Jogo &jogo, float tempoFrame) {
    // Set to zero, not reduced by the interval: the time beyond it is dropped.
    jogo.timerSpawn += tempoFrame;
    if (jogo.timerSpawn >= INTERVALO_SPAWN) {
        SpawnInimigo(jogo.inimigos, false);
        jogo.timerSpawn = 0.0f;
    }

    // ultimoKillsBoss is taken even when the pool is full: that boss is lost for good.
    if (jogo.kills > 0 && jogo.kills % KILLS_POR_BOSS == 0 && jogo.kills != jogo.ultimoKillsBoss) {
        SpawnInimigo(jogo.inimigos, true);
        jogo.ultimoKillsBoss = jogo.kills;
    }
}

void PerseguirEContato(Jogo &jogo, const Recursos &recursos, float tempoFrame) {
    for (Inimigo &inimigo : jogo.inimigos) {
        if (!inimigo.ativo) continue;

        // Normalised in 3D but applied on x and z only, so an enemy slows down as it closes
        // in (its height differs from the eye's).
        const Vector3 rumo = Vector3Subtract(jogo.camera.position, inimigo.posicao);
        const Vector3 direcao = Vector3Normalize(rumo);
        const float velocidade = TipoDe(inimigo).velocidade;
        // The ground step is speed × time × h / |rumo|, so it reaches the player (h) exactly
        // when speed × time reaches |rumo|. A longer one (a stall, a suspended process) would
        // carry the enemy straight through the player and out of the arena: it stops on the
        // player instead, and touches.
        if (velocidade * tempoFrame >= Vector3Length(rumo)) {
            inimigo.posicao.x = jogo.camera.position.x;
            inimigo.posicao.z = jogo.camera.position.z;
        } else {
            inimigo.posicao.x += direcao.x * velocidade * tempoFrame;
            inimigo.posicao.z += direcao.z * velocidade * tempoFrame;
        }

        const float distancia = Vector2Distance(Vector2{jogo.camera.position.x, jogo.camera.position.z},
                                                Vector2{inimigo.posicao.x, inimigo.posicao.z});
        if (distancia < DISTANCIA_CONTATO && jogo.tempoInvencivel <= 0.0f) {
            jogo.vidas -= 1;
            jogo.tempoInvencivel = TEMPO_INVENCIVEL;
            // Every slot is free after the reset, so the rest of the loop does nothing.
            if (jogo.vidas <= 0) ReiniciarPartida(jogo, recursos);
        }
    }
}

void ReiniciarPartida(Jogo &jogo, const Recursos &recursos) {
    PlaySound(recursos.somMorte);
    PlaySound(recursos.somInicio);
    jogo.vidas = VIDAS_INICIAIS;
    jogo.kills = 0;
    jogo.score = 0;
    jogo.ultimoKillsBoss = 0;
    for (Inimigo &inimigo : jogo.inimigos) inimigo.ativo = false;
    // The timers, the cooldown, the marker and the camera's target are kept.
    jogo.camera.position = Vector3{0.0f, ALTURA_OLHOS, 0.0f};
}

void PassoTiro(Jogo &jogo, const Recursos &recursos, bool botaoPressionado) {
    // A press during the cooldown is lost, not queued.
    if (!botaoPressionado || jogo.cooldownTiro != 0) return;

    // Set before the ray is cast: a miss costs the same cooldown as a strike.
    jogo.cooldownTiro = COOLDOWN_TIRO;

    // Every shot goes through the centre of the picture, where the crosshair is drawn. The picture
    // is shown centred in the window, and the ray is cast in window units, whatever its size.
    const Vector2 mira = {static_cast<float>(GetScreenWidth()) / 2.0f, static_cast<float>(GetScreenHeight()) / 2.0f};
    const Ray raio = GetMouseRay(mira, jogo.camera);
    AcertarInimigo(jogo, recursos, raio);
}

int AcertarInimigo(Jogo &jogo, const Recursos &recursos, Ray raio) {
    // The pool is ordered far to near for drawing, so every active slot is tried and the
    // nearest box along the ray wins, not the first one in slot order.
    int atingido = -1;
    RayCollision colisaoAtingida = {};
    for (int i = 0; i < MAX_INIMIGOS; i++) {
        const Inimigo &inimigo = jogo.inimigos[i];
        if (!inimigo.ativo) continue;

        const float h = TipoDe(inimigo).meiaAresta;
        const Vector3 meiaAresta = {h, h, h};
        const BoundingBox caixa = {Vector3Subtract(inimigo.posicao, meiaAresta),
                                   Vector3Add(inimigo.posicao, meiaAresta)};
        const RayCollision colisao = GetRayCollisionBox(raio, caixa);
        if (!colisao.hit) continue;
        if (atingido < 0 || colisao.distance < colisaoAtingida.distance) {
            atingido = i;
            colisaoAtingida = colisao;
        }
    }
    if (atingido < 0) return -1;

    Inimigo &alvo = jogo.inimigos[atingido];
    alvo.vida -= 1;
    jogo.marcador.posicaoMarcador = colisaoAtingida.point;
    jogo.marcador.tempoMarcador = TEMPO_MARCADOR;
    jogo.marcador.marcadorVisivel = true;

    if (alvo.vida <= 0) {
        PlaySound(recursos.somKill);
        alvo.ativo = false;
        jogo.kills += 1;
        jogo.score += TipoDe(alvo).pontos;
    }
    return atingido;
}

void ContarCooldown(Jogo &jogo) {
    if (jogo.cooldownTiro > 0) jogo.cooldownTiro -= 1;
}
