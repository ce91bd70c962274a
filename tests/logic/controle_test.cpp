// A game played with a gamepad: an SDL virtual pad in this process, its presses polled by real
// frames, then the game's own start and fire checks and AtualizarJogo, as main runs them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "play_helpers.h"
#include "controle.h"
#include "frames.h"
#include "game_window.h"
#include "raylib.h"
#include "virtual_pad.h"

namespace {

using ktest::Frame;
using vpad::VirtualPad;

constexpr float dt = 1.0f / 60.0f;

// One way to press: a button in SDL's order, or (button < 0) the right trigger pulled all the way.
struct Prensa {
    const char *nome;
    int botaoSdl;
};

void Apertar(VirtualPad &pad, const Prensa &p, bool baixo) {
    if (p.botaoSdl >= 0)
        pad.Button(p.botaoSdl, baixo);
    else
        pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, baixo ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
}

constexpr int GATILHO_DIREITO = -1;

class Controle : public testing::Test {
protected:
    void SetUp() override {
        Frame();  // pads are taken from the first poll after InitWindow on
        pad = std::make_unique<VirtualPad>("KIZE Game Pad");
        Frame();
        ASSERT_TRUE(IsGamepadAvailable(0));
    }
    void TearDown() override {
        pad.reset();
        Frame();
        EnableCursor();  // the start transition captured it
    }
    std::unique_ptr<VirtualPad> pad;
};

TEST_F(Controle, ATitleFrameStartsPlayOnAnyPadButtonWithTheStartSound) {
    ASSERT_TRUE(IsAudioDeviceReady()) << "run with SDL_AUDIODRIVER=dummy";
    const Prensa prensas[] = {{"A", SDL_CONTROLLER_BUTTON_A},
                              {"Start", SDL_CONTROLLER_BUTTON_START},
                              {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP},
                              {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
                              {"right trigger", GATILHO_DIREITO}};
    for (const Prensa &p : prensas) {
        SCOPED_TRACE(p.nome);
        Jogo jogo = {};
        IniciarJogo(jogo, 800, 450);
        StopSound(GameResources().somInicio);

        Frame();
        TransicaoDeInicio(jogo, GameResources());
        EXPECT_EQ(jogo.jogando, 0) << "nothing pressed";

        Apertar(*pad, p, true);
        Frame();
        TransicaoDeInicio(jogo, GameResources());
        EXPECT_EQ(jogo.jogando, 1);
        EXPECT_TRUE(IsSoundPlaying(GameResources().somInicio));
        EXPECT_TRUE(IsCursorHidden());

        // The press that started play is held, not new, in the first play frame: no shot.
        Frame();
        EXPECT_FALSE(TiroPressionado());

        Apertar(*pad, p, false);
        Frame();
        EnableCursor();
    }
    StopSound(GameResources().somInicio);
}

TEST_F(Controle, AButtonOnASecondPadAlsoStartsPlay) {
    VirtualPad segundo("KIZE Second Pad");
    Frame();
    ASSERT_TRUE(IsGamepadAvailable(1));
    Jogo jogo = {};
    IniciarJogo(jogo, 800, 450);
    segundo.Button(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    TransicaoDeInicio(jogo, GameResources());
    EXPECT_EQ(jogo.jogando, 1);
    StopSound(GameResources().somInicio);
}

// Play frames with the pad scripted frame by frame (true: held down in that frame); returns the
// frames (1-based) in which the boss ahead lost a point of vida.
std::vector<int> FramesComGolpe(VirtualPad &pad, const Prensa &p, const std::vector<bool> &segurado) {
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 1000.0f;
    PlaceEnemy(jogo, 0, Vector3{0, 3.5f, -20}, 60, true);
    std::vector<int> golpes;
    for (size_t i = 0; i < segurado.size(); i++) {
        Apertar(pad, p, segurado[i]);
        Frame();
        const int vidaAntes = jogo.inimigos[0].vida;
        AtualizarJogo(jogo, GameResources(), dt, TiroPressionado());
        if (jogo.inimigos[0].vida != vidaAntes) golpes.push_back(static_cast<int>(i) + 1);
    }
    Apertar(pad, p, false);
    Frame();
    return golpes;
}

TEST_F(Controle, TheRightTriggerOrTheRightFaceButtonFiresLikeTheLeftMouseButton) {
    // Held 1-3, pressed again at 7 (cooldown 4 left: lost) and held on, pressed again at 15.
    std::vector<bool> script(20, false);
    for (int f : {1, 2, 3, 7, 8, 9, 10, 11, 12, 15, 16}) script[f - 1] = true;

    const Prensa atiram[] = {{"right trigger", GATILHO_DIREITO}, {"B", SDL_CONTROLLER_BUTTON_B}};
    for (const Prensa &p : atiram) {
        SCOPED_TRACE(p.nome);
        EXPECT_EQ(FramesComGolpe(*pad, p, script), (std::vector<int>{1, 15}));
    }
    const Prensa naoAtiram[] = {{"A", SDL_CONTROLLER_BUTTON_A},
                                {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}};
    for (const Prensa &p : naoAtiram) {
        SCOPED_TRACE(p.nome);
        EXPECT_EQ(FramesComGolpe(*pad, p, script), std::vector<int>{});
    }
}

TEST_F(Controle, AQuickTriggerPullBetweenTwoFramesStillFiresOnce) {
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 1000.0f;
    PlaceEnemy(jogo, 0, Vector3{0, 3.5f, -20}, 60, true);
    pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    vpad::Deliver();
    pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    vpad::Deliver();
    Frame();
    AtualizarJogo(jogo, GameResources(), dt, TiroPressionado());
    EXPECT_EQ(jogo.inimigos[0].vida, 59);
    EXPECT_EQ(jogo.cooldownTiro, 9);
    Frame();
    EXPECT_FALSE(TiroPressionado());
}

}  // namespace
