// When enemies come, where they stand and what the random generator is asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "play_helpers.h"
#include "inimigos.h"

namespace {

// The next few values of the generator, to tell whether anything drew from it.
std::vector<int> ProximosValores() {
    // Reading these values advances the generator, so both sides of a comparison must be reseeded
    // first. With the same seed, one extra draw beforehand shifts the whole sequence.
    std::vector<int> valores;
    for (int i = 0; i < 4; i++) valores.push_back(GetRandomValue(0, 1000000));
    return valores;
}

TEST(Spawn, FirstNormalEnemyComesOnceTwoSecondsOfPlayHaveGathered) {
    SetRandomSeed(1);
    Jogo jogo = JogoEmCurso();
    // 0.5 is exact in binary, so the sums are exactly 0.5, 1.0 and 1.5, and the fourth step tests
    // the limit itself: reaching 2.0 is enough.
    for (int frame = 1; frame <= 3; frame++) {
        PassoSpawn(jogo, 0.5f);
        EXPECT_EQ(CountActive(jogo), 0) << "frame " << frame;
    }
    PassoSpawn(jogo, 0.5f);  // 2.0 s exactly
    EXPECT_EQ(CountActive(jogo), 1);
    EXPECT_TRUE(jogo.inimigos[0].ativo);
    EXPECT_EQ(jogo.timerSpawn, 0.0f);
}

TEST(Spawn, TimerGoesBackToZeroAndDropsTheTimeBeyondTwoSeconds) {
    SetRandomSeed(1);
    Jogo jogo = JogoEmCurso();
    jogo.timerSpawn = 1.9f;
    PassoSpawn(jogo, 0.3f);
    EXPECT_EQ(CountActive(jogo), 1);
    EXPECT_EQ(jogo.timerSpawn, 0.0f);  // not 0.2
    // So the next one needs a full two seconds again.
    PassoSpawn(jogo, 1.9f);
    // Had the 0.2 s left over been kept, the timer would stand at 2.1 here and a second enemy
    // would already have come.
    EXPECT_EQ(CountActive(jogo), 1);
    // In float, 1.9f + 0.1f rounds to exactly 2.0f, so this step just reaches the limit.
    PassoSpawn(jogo, 0.1f);
    EXPECT_EQ(CountActive(jogo), 2);
}

TEST(Spawn, WholePlayFramesAtSixtyPerSecondBringTheFirstEnemyAtTwoSeconds) {
    SetRandomSeed(2);
    Jogo jogo = JogoEmCurso();
    const Recursos recursos = {};
    int frame = 0;
    // The cap of 1000 frames ends the loop if no enemy ever comes, and the upper bound below then
    // fails.
    while (CountActive(jogo) == 0 && frame < 1000) {
        AtualizarJogo(jogo, recursos, 1.0f / 60.0f, false);
        frame++;
    }
    // Float sums of 1/60 reach 2.0 at frame 120 or 121.
    EXPECT_GE(frame, 120);
    EXPECT_LE(frame, 121);
}

struct CasoBoss {
    int kills;
    // Kill count recorded when the boss rule last fired; the same count must not fire it again.
    int ultimoKillsBoss;
    bool vemBoss;
};

class BossRule : public ::testing::TestWithParam<CasoBoss> {};

TEST_P(BossRule, ComesAtEachNewMultipleOfTwentyKills) {
    const CasoBoss caso = GetParam();
    SetRandomSeed(3);
    Jogo jogo = JogoEmCurso(true);
    jogo.kills = caso.kills;
    jogo.ultimoKillsBoss = caso.ultimoKillsBoss;
    // A step of zero seconds adds nothing to the timer, so an enemy counted here comes from the
    // kill rule.
    PassoSpawn(jogo, 0.0f);
    EXPECT_EQ(CountActive(jogo), caso.vemBoss ? 1 : 0);
    if (caso.vemBoss) {
        EXPECT_TRUE(jogo.inimigos[0].boss);
        EXPECT_EQ(jogo.inimigos[0].vida, 60);
        EXPECT_EQ(jogo.inimigos[0].posicao.y, 3.5f);
        // The count is stored as the boss comes, which is what stops the next frame from bringing
        // another.
        EXPECT_EQ(jogo.ultimoKillsBoss, caso.kills);
    } else {
        EXPECT_EQ(jogo.ultimoKillsBoss, caso.ultimoKillsBoss);
    }
}

// The cases cover zero kills, a count already used (20 after 20), counts between multiples (19,
// 21, 39), and a jump from 20 to 60, which still brings a single boss.
INSTANTIATE_TEST_SUITE_P(Kills, BossRule,
                         ::testing::Values(CasoBoss{0, 0, false}, CasoBoss{20, 0, true}, CasoBoss{20, 20, false},
                                           CasoBoss{21, 20, false}, CasoBoss{39, 20, false}, CasoBoss{40, 20, true},
                                           CasoBoss{19, 0, false}, CasoBoss{60, 20, true}));

TEST(Spawn, NoSecondBossWhileKillsStayAtTwenty) {
    SetRandomSeed(3);
    Jogo jogo = JogoEmCurso(true);
    jogo.kills = 20;
    // Five frames add up to 0.08 s, far short of a normal spawn, so the one enemy is the boss from
    // the first frame.
    for (int frame = 0; frame < 5; frame++) PassoSpawn(jogo, 0.016f);
    EXPECT_EQ(CountActive(jogo), 1);
}

TEST(Spawn, FullPoolDropsBothSpawnsWithoutDrawingRandomNumbers) {
    Jogo jogo = JogoEmCurso();
    for (int i = 0; i < MAX_INIMIGOS; i++) PlaceEnemy(jogo, i, Vector3{float(i), 2.5f, 40.0f}, 2);
    // The copy is taken before the timer and kill fields change; just its enemies are compared
    // later.
    const Jogo antes = jogo;
    // 1.99 + 0.05 passes two seconds and 40 is a new multiple of twenty, so both rules are due in
    // the same step.
    jogo.timerSpawn = 1.99f;
    jogo.kills = 40;
    jogo.ultimoKillsBoss = 20;

    SetRandomSeed(77);
    PassoSpawn(jogo, 0.05f);
    // These values are read straight after the step, then the same seed is replayed without it.
    // Equal lists mean the step left the generator where it was.
    const std::vector<int> depois = ProximosValores();
    SetRandomSeed(77);
    EXPECT_EQ(depois, ProximosValores()) << "a full pool must not draw from the generator";

    // The timer restarts even though nothing was placed, so the next attempt is a full two seconds
    // away.
    EXPECT_EQ(jogo.timerSpawn, 0.0f);
    EXPECT_EQ(jogo.ultimoKillsBoss, 40) << "the boss is lost for good";
    for (int i = 0; i < MAX_INIMIGOS; i++) {
        EXPECT_EQ(jogo.inimigos[i].posicao.x, antes.inimigos[i].posicao.x);
        EXPECT_EQ(jogo.inimigos[i].vida, antes.inimigos[i].vida);
        EXPECT_FALSE(jogo.inimigos[i].boss);
    }
}

TEST(Spawn, BothRulesInOneFramePlaceTheNormalEnemyFirstWithDrawsInOrder) {
    Jogo jogo = JogoEmCurso();
    // The timer already stands at the limit, so a step of zero seconds is enough to trigger the
    // normal spawn.
    jogo.timerSpawn = 2.0f;
    jogo.kills = 20;

    // What the two spawns should draw: radius, angle, vida for the normal one; radius,
    // angle for the boss.
    SetRandomSeed(2024);
    // Declarators in one declaration are initialised from left to right, so these draws happen in
    // the order written. Changing that order would change which value each name receives.
    const int raio1 = GetRandomValue(30, 45), grau1 = GetRandomValue(0, 360), vida1 = GetRandomValue(1, 3);
    const int raio2 = GetRandomValue(30, 45), grau2 = GetRandomValue(0, 360);
    // The values that follow the five expected draws; the step must leave the generator at this
    // same point.
    const std::vector<int> seguintes = ProximosValores();

    SetRandomSeed(2024);
    PassoSpawn(jogo, 0.0f);
    EXPECT_EQ(ProximosValores(), seguintes) << "a normal spawn draws three values, a boss two";

    // The positions are compared for exact equality, so this has to round as the spawn does: the
    // angle in float, cosine and sine in double, and the product narrowed to float at the end. For
    // radius 30 and 90 degrees it gives x near 0 and z near 30.
    auto esperado = [](int raio, int grau, float altura) {
        const float angulo = float(grau) * 0.017453292f;
        return Vector3{float(std::cos(double(angulo)) * raio), altura, float(std::sin(double(angulo)) * raio)};
    };
    // Slot 0 for the normal enemy and slot 1 for the boss show which spawn ran first.
    const Inimigo &normal = jogo.inimigos[0];
    const Inimigo &boss = jogo.inimigos[1];
    const Vector3 p1 = esperado(raio1, grau1, 2.5f), p2 = esperado(raio2, grau2, 3.5f);
    EXPECT_TRUE(normal.ativo);
    EXPECT_FALSE(normal.boss);
    EXPECT_EQ(normal.vida, vida1);
    EXPECT_EQ(normal.posicao.x, p1.x);
    EXPECT_EQ(normal.posicao.y, 2.5f);
    EXPECT_EQ(normal.posicao.z, p1.z);
    EXPECT_TRUE(boss.ativo);
    EXPECT_TRUE(boss.boss);
    EXPECT_EQ(boss.vida, 60);
    EXPECT_EQ(boss.posicao.x, p2.x);
    EXPECT_EQ(boss.posicao.y, 3.5f);
    EXPECT_EQ(boss.posicao.z, p2.z);
    EXPECT_EQ(jogo.ultimoKillsBoss, 20);
    EXPECT_EQ(jogo.timerSpawn, 0.0f);
}

TEST(Spawn, OneFreeSlotGoesToTheNormalEnemyAndTheBossIsLost) {
    SetRandomSeed(5);
    Jogo jogo = JogoEmCurso();
    // Leaves just the last slot free while both rules are due.
    for (int i = 0; i < MAX_INIMIGOS - 1; i++) PlaceEnemy(jogo, i, Vector3{0, 2.5f, 40.0f}, 1);
    jogo.timerSpawn = 2.5f;
    jogo.kills = 20;
    PassoSpawn(jogo, 0.0f);
    EXPECT_EQ(CountActive(jogo), MAX_INIMIGOS);
    EXPECT_FALSE(jogo.inimigos[MAX_INIMIGOS - 1].boss);
    // The count is recorded although the boss found no room, so it is not tried again at 20 kills.
    EXPECT_EQ(jogo.ultimoKillsBoss, 20);
}

TEST(Spawn, TakesTheSlotRightAfterTheLastActiveEnemy) {
    SetRandomSeed(6);
    Jogo jogo = JogoEmCurso();
    for (int i = 0; i < 7; i++) PlaceEnemy(jogo, i, Vector3{0, 2.5f, 40.0f}, 1);
    // A stale record in a free slot is rewritten in full.
    jogo.inimigos[7] = Inimigo{Vector3{9, 9, 9}, false, 0, true};
    SpawnInimigo(jogo.inimigos, false);
    EXPECT_TRUE(jogo.inimigos[7].ativo);
    // The stale record had boss set, so a spawn that wrote just the position, vida and ativo would
    // fail here.
    EXPECT_FALSE(jogo.inimigos[7].boss);
    EXPECT_EQ(jogo.inimigos[7].posicao.y, 2.5f);
    EXPECT_GE(jogo.inimigos[7].vida, 1);
    EXPECT_FALSE(jogo.inimigos[8].ativo);
}

TEST(Spawn, PointsLieOnTheRingAtWholeDegreesAndEveryBoundOccurs) {
    SetRandomSeed(99);
    std::set<int> raios, graus, vidas;
    bool anguloZero = false, anguloTrezentosSessenta = false;
    for (int n = 0; n < 20000; n++) {
        // A fresh pool on each pass keeps the new enemy in slot 0 and the pool from filling up.
        Inimigo inimigos[MAX_INIMIGOS] = {};
        SpawnInimigo(inimigos, false);
        const Inimigo &inimigo = inimigos[0];
        const double x = inimigo.posicao.x, z = inimigo.posicao.z;

        const double raio = std::sqrt(x * x + z * z);
        // The coordinates are floats, so the radius is whole only to within rounding. ASSERT stops
        // at the first bad point instead of reporting thousands.
        ASSERT_NEAR(raio, std::round(raio), 1e-4);
        raios.insert(int(std::round(raio)));

        double grau = std::atan2(z, x) * 180.0 / std::numbers::pi;
        // atan2 returns -180 to 180 degrees, so a bearing of -90 becomes 270.
        if (grau < 0.0) grau += 360.0;
        ASSERT_NEAR(grau, std::round(grau), 1e-3);
        // The remainder folds 360 into 0, which is why 360 distinct bearings are expected rather
        // than 361.
        graus.insert(int(std::round(grau)) % 360);
        // 0 and 360 degrees share a bearing, but only 0 gives z exactly 0.
        if (std::round(grau) == 0.0 || std::round(grau) == 360.0) {
            (z == 0.0 ? anguloZero : anguloTrezentosSessenta) = true;
        }
        vidas.insert(inimigo.vida);
        ASSERT_EQ(inimigo.posicao.y, 2.5f);
    }
    // Radii 30 to 45 with both ends included make 16 values. About 55 spawns fall on each degree
    // on average, enough for each bearing to turn up.
    EXPECT_EQ(raios.size(), 16u);
    EXPECT_EQ(*raios.begin(), 30);
    EXPECT_EQ(*raios.rbegin(), 45);
    EXPECT_EQ(graus.size(), 360u);
    EXPECT_TRUE(anguloZero);
    EXPECT_TRUE(anguloTrezentosSessenta);
    EXPECT_EQ(vidas, (std::set<int>{1, 2, 3}));
}

TEST(Spawn, RingIsCentredOnTheWorldNotOnThePlayer) {
    SetRandomSeed(8);
    Jogo jogo = JogoEmCurso();
    // The camera is about 56.6 units from the origin, beyond the outer radius of 45, so a ring
    // drawn round the player would put points outside the limits below.
    jogo.camera.position = Vector3{40, 2, -40};
    jogo.camera.target = Vector3{40, 2, -41};
    // Alternates boss and normal spawns, so the ring is checked for both kinds.
    for (int i = 0; i < 20; i++) SpawnInimigo(jogo.inimigos, i % 2 == 0);
    for (int i = 0; i < 20; i++) {
        const Vector3 p = jogo.inimigos[i].posicao;
        const float raio = std::sqrt(p.x * p.x + p.z * p.z);
        // The small margin allows for float rounding at radii of exactly 30 and 45.
        EXPECT_GE(raio, 30.0f - 1e-3f);
        EXPECT_LE(raio, 45.0f + 1e-3f);
    }
}

}  // namespace
