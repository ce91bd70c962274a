// Whole play frames with the left button: the shot goes through GetMouseRay at the centre
// of the window, as in the game.
#include <gtest/gtest.h>

#include <vector>

#include "play_helpers.h"
#include "game_window.h"
#include "raymath.h"

namespace {

// One frame at 60 Hz. The marker's time is counted in these seconds, while the shot's cooldown is
// counted in whole frames.
constexpr float dt = 1.0f / 60.0f;

// Runs play frames, pressing in the listed frames (1-based); returns the frames in which
// slot 0 lost a point of vida.
std::vector<int> FramesComGolpe(Jogo &jogo, const std::vector<int> &framesComClique, int totalFrames) {
    std::vector<int> golpes;
    for (int frame = 1; frame <= totalFrames; frame++) {
        // Only slot 0 is watched, and any change of its vida counts as a strike, so the caller
        // must keep the same enemy there throughout. An enemy sorted into the slot with another
        // vida would be taken for one.
        const int vidaAntes = jogo.inimigos[0].vida;
        bool clique = false;
        // The order of the list and repeated entries do not matter, and an empty list presses in
        // no frame.
        for (int f : framesComClique) clique = clique || f == frame;
        AtualizarJogo(jogo, GameResources(), dt, clique);
        if (jogo.inimigos[0].vida != vidaAntes) golpes.push_back(frame);
    }
    return golpes;
}

// A target that outlasts a run of shots: 60 vida, and a cube of edge 5 around y = 3.5 that covers
// the eye line at y = 2. The long tempoInvencivel keeps contact from costing a life or resetting
// the run.
Jogo JogoComBossNaFrente() {
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 1000.0f;
    PlaceEnemy(jogo, 0, Vector3{0, 3.5f, -20}, 60, true);
    return jogo;
}

TEST(FrameShot, GetMouseRayAtTheCentreRunsAlongTheLineOfSight) {
    Jogo jogo = JogoEmCurso();
    // Off the origin, turned and tilted, so that a swapped axis or a wrong sign shows up. The
    // offset (0.6, -0.3, -0.8) normalises to about (0.575, -0.287, -0.766).
    jogo.camera.position = Vector3{10, 2, -5};
    jogo.camera.target = Vector3{10.6f, 1.7f, -5.8f};
    // Half of the 800 x 450 window. With another window size this point would no longer be the
    // centre and the two rays would part.
    const Ray raio = GetMouseRay(Vector2{400.0f, 225.0f}, jogo.camera);
    const Ray vista = LineOfSight(jogo.camera);
    EXPECT_NEAR(raio.position.x, vista.position.x, 1e-5f);
    EXPECT_NEAR(raio.position.z, vista.position.z, 1e-5f);
    EXPECT_NEAR(raio.direction.x, vista.direction.x, 1e-4f);
    EXPECT_NEAR(raio.direction.y, vista.direction.y, 1e-4f);
    EXPECT_NEAR(raio.direction.z, vista.direction.z, 1e-4f);
}

TEST(FrameShot, HoldingTheButtonEveryFrameFiresEveryTenthFrame) {
    Jogo jogo = JogoComBossNaFrente();
    std::vector<int> todos;
    for (int f = 1; f <= 31; f++) todos.push_back(f);
    // The shot of frame 1 leaves 9 at the end of that frame and frame 10 ends on 0, so frame 11 is
    // the first that can fire again.
    EXPECT_EQ(FramesComGolpe(jogo, todos, 31), (std::vector<int>{1, 11, 21, 31}));
}

TEST(FrameShot, TheCooldownIsTenAndAlreadyCountsDownInTheFiringFrame) {
    Jogo jogo = JogoComBossNaFrente();
    AtualizarJogo(jogo, GameResources(), dt, true);
    EXPECT_EQ(jogo.cooldownTiro, 9);
    for (int frame = 2; frame <= 10; frame++) AtualizarJogo(jogo, GameResources(), dt, false);
    EXPECT_EQ(jogo.cooldownTiro, 0);
    // One frame more than needed, to show that the count stops at 0 and does not go negative.
    AtualizarJogo(jogo, GameResources(), dt, false);
    EXPECT_EQ(jogo.cooldownTiro, 0);
}

TEST(FrameShot, APressDuringTheCooldownIsLostNotQueued) {
    Jogo jogo = JogoComBossNaFrente();
    // Frame 5 starts with 6 left and frame 10 with 1, so both presses come too early. A queued
    // press would show as a strike in frame 11.
    EXPECT_EQ(FramesComGolpe(jogo, {1, 5, 10}, 30), (std::vector<int>{1}));
    EXPECT_EQ(jogo.inimigos[0].vida, 59);
}

TEST(FrameShot, AMissStillCostsTheCooldownAndLeavesTheMarkerCountingDown) {
    Jogo jogo = JogoEmCurso(true);
    // A marker from an earlier strike. The pool is empty, so the shot has nothing to hit and must
    // leave its position and visibility alone.
    jogo.marcador = Marcador{Vector3{1, 2, 3}, 0.1f, true};
    AtualizarJogo(jogo, GameResources(), dt, true);
    EXPECT_EQ(jogo.cooldownTiro, 9);
    EXPECT_TRUE(jogo.marcador.marcadorVisivel);
    EXPECT_EQ(jogo.marcador.tempoMarcador, 0.1f - dt);
    EXPECT_EQ(jogo.marcador.posicaoMarcador.x, 1.0f);
}

TEST(FrameShot, TheNearestOfTwoEnemiesOnTheLineIsStruck) {
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 1000.0f;
    // Looking diagonally; both enemies stand on the line of sight, the far one in slot 0
    // as the depth order leaves them.
    jogo.camera.target = Vector3{1, 2, -1};
    // Both lie on the direction (1, 0, -1), and their cubes span y from 1.25 to 3.75, around the
    // eye line at 2.
    PlaceEnemy(jogo, 0, Vector3{20, 2.5f, -20}, 3);
    PlaceEnemy(jogo, 1, Vector3{6, 2.5f, -6}, 3);
    AtualizarJogo(jogo, GameResources(), dt, true);
    // The sort at the end of the frame keeps the far one first.
    ASSERT_EQ(jogo.inimigos[0].posicao.x > jogo.inimigos[1].posicao.x, true);
    EXPECT_EQ(jogo.inimigos[0].vida, 3);
    EXPECT_EQ(jogo.inimigos[1].vida, 2);
    EXPECT_TRUE(jogo.marcador.marcadorVisivel);
    // The ray enters the near cube at about (4.75, 2, -4.75), some 1.84 from its centre. No point
    // on a cube of edge 2.5 is farther than 2.17 from the centre, while the other enemy is almost
    // 20 away.
    EXPECT_LT(Vector3Distance(jogo.marcador.posicaoMarcador, jogo.inimigos[1].posicao), 2.2f);
}

TEST(FrameShot, AKillScoresPlaysTheKillSoundAndFreesTheSlotBehindTheOthers) {
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 1000.0f;
    PlaceEnemy(jogo, 0, Vector3{30, 2.5f, 0}, 3);   // off the line
    PlaceEnemy(jogo, 1, Vector3{0, 2.5f, -10}, 1);  // in front
    // The sounds are shared by the whole run, so one still playing from an earlier test would
    // satisfy the check below.
    StopSound(GameResources().somKill);
    AtualizarJogo(jogo, GameResources(), dt, true);
    EXPECT_EQ(jogo.kills, 1);
    EXPECT_EQ(jogo.score, 100);
    EXPECT_TRUE(jogo.inimigos[0].ativo);
    EXPECT_FALSE(jogo.inimigos[1].ativo);
    EXPECT_TRUE(jogo.marcador.marcadorVisivel);
    // The full time, not 0.15 less a frame: unlike the cooldown, the marker's time is not counted
    // down in the frame that sets it.
    EXPECT_EQ(jogo.marcador.tempoMarcador, 0.15f);
    EXPECT_TRUE(IsSoundPlaying(GameResources().somKill));
}

TEST(FrameShot, TheKillThatMakesTwentyBringsTheBossInTheNextFrame) {
    SetRandomSeed(20);
    Jogo jogo = JogoEmCurso(true);
    jogo.tempoInvencivel = 1000.0f;
    jogo.kills = 19;
    PlaceEnemy(jogo, 0, Vector3{0, 2.5f, -10}, 1);
    AtualizarJogo(jogo, GameResources(), dt, true);
    ASSERT_EQ(jogo.kills, 20);
    // The twentieth kill brings nothing in its own frame. The count is acted on only when the next
    // frame runs.
    EXPECT_EQ(CountActive(jogo), 0);
    AtualizarJogo(jogo, GameResources(), dt, false);
    ASSERT_EQ(CountActive(jogo), 1);
    EXPECT_TRUE(jogo.inimigos[0].boss);
    EXPECT_EQ(jogo.ultimoKillsBoss, 20);
}

TEST(FrameShot, AShotInTheFrameOfARunResetStrikesNothingButCostsTheCooldown) {
    Jogo jogo = JogoEmCurso(true);
    jogo.vidas = 1;
    // At a distance of 1.0, inside the 1.5 of contact. The reset empties the pool before the shot
    // looks for a target, so the slot keeps its 3 vida and no marker appears.
    PlaceEnemy(jogo, 0, Vector3{0, 2.5f, -1.0f}, 3);  // touching, and right in the line of fire
    AtualizarJogo(jogo, GameResources(), dt, true);
    EXPECT_EQ(jogo.vidas, 3);
    EXPECT_EQ(jogo.inimigos[0].vida, 3);
    EXPECT_FALSE(jogo.marcador.marcadorVisivel);
    EXPECT_EQ(jogo.cooldownTiro, 9);
}

TEST(FrameShot, TheLastLifeStartsTheDeathAndStartSoundsTogether) {
    // Without a device no sound can be playing, so the test stops here with the reason.
    ASSERT_TRUE(IsAudioDeviceReady()) << "no audio device";
    StopSound(GameResources().somMorte);
    StopSound(GameResources().somInicio);
    Jogo jogo = JogoEmCurso(true);
    jogo.vidas = 1;
    PlaceEnemy(jogo, 0, Vector3{0.5f, 2.5f, 0.0f});
    AtualizarJogo(jogo, GameResources(), dt, false);
    ASSERT_EQ(jogo.vidas, 3);
    EXPECT_TRUE(IsSoundPlaying(GameResources().somMorte));
    EXPECT_TRUE(IsSoundPlaying(GameResources().somInicio));
    // Silenced again, so that later tests sharing these sounds do not find them playing.
    StopSound(GameResources().somMorte);
    StopSound(GameResources().somInicio);
}

}  // namespace
