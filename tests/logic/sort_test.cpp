// The far-to-near order of the pool that drawing relies on.
#include <gtest/gtest.h>

#include <cstring>

#include "play_helpers.h"
#include "inimigos.h"
#include "raymath.h"

namespace {

// Fills pools of enemy records by hand or through SpawnInimigo, runs OrdenarInimigos from a given
// eye point and reads the new slot order back. The order expected is active records first,
// farthest to nearest, then free ones as they stood. Most checks follow vida, which the sort
// carries along with its record. The last test compares distances instead, since its positions
// come from the seeded generator.
const Vector3 centro = {0, 2, 0};

// vida doubles as a label so a test can follow a record through the sort.
Inimigo Ativo(Vector3 posicao, int rotulo) { return Inimigo{posicao, true, rotulo, false}; }
Inimigo Livre(Vector3 posicao, int rotulo) { return Inimigo{posicao, false, rotulo, false}; }

TEST(Sort, ActiveFarToNearThenFreeSlotsInTheirOldOrder) {
    Inimigo inimigos[MAX_INIMIGOS] = {};
    // Free slots sit 100 or more units out, farther than the active four, so a sort that ignored
    // ativo would put them first.
    for (int i = 0; i < MAX_INIMIGOS; i++) inimigos[i] = Livre(Vector3{float(100 + i), 0, 0}, 100 + i);
    inimigos[2] = Ativo(Vector3{5, 2.5f, 0}, 1);
    inimigos[9] = Ativo(Vector3{0, 2.5f, -30}, 2);
    inimigos[17] = Ativo(Vector3{-12, 3.5f, 3}, 3);
    inimigos[29] = Ativo(Vector3{40, 2.5f, 20}, 4);

    OrdenarInimigos(inimigos, centro);

    // Distances from centro are about 5.0, 30.0, 12.5 and 44.7 for labels 1 to 4, hence 4, 2, 3,
    // 1.
    const int esperado[4] = {4, 2, 3, 1};
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(inimigos[i].ativo);
        EXPECT_EQ(inimigos[i].vida, esperado[i]) << "slot " << i;
    }
    // Free slots keep their relative order, however far their stale positions are.
    int anterior = 0;
    for (int i = 4; i < MAX_INIMIGOS; i++) {
        EXPECT_FALSE(inimigos[i].ativo);
        // Labels were given in slot order, so strictly rising values prove that no two free
        // records swapped.
        EXPECT_GT(inimigos[i].vida, anterior);
        anterior = inimigos[i].vida;
    }
}

TEST(Sort, DistanceCountsHeight) {
    Inimigo inimigos[MAX_INIMIGOS] = {};
    // Same horizontal distance; the boss stands higher above the eye, so it is farther.
    inimigos[0] = Ativo(Vector3{10, 2.5f, 0}, 1);
    // The height differences are 0.5 and 1.5, giving about 10.01 against 10.11. Ignoring height
    // would make a tie and leave label 1 in front.
    inimigos[1] = Inimigo{Vector3{0, 3.5f, 10}, true, 2, true};
    OrdenarInimigos(inimigos, centro);
    EXPECT_EQ(inimigos[0].vida, 2);
    EXPECT_EQ(inimigos[1].vida, 1);
}

// Labels 1, 3 and 4 are all the same distance away, about 8.02, so they must stay in that order
// behind label 2 at about 20.
TEST(Sort, EqualDistancesKeepTheirOrder) {
    Inimigo inimigos[MAX_INIMIGOS] = {};
    inimigos[0] = Ativo(Vector3{0, 2.5f, 8}, 1);
    inimigos[1] = Ativo(Vector3{0, 2.5f, -20}, 2);
    inimigos[2] = Ativo(Vector3{0, 2.5f, -8}, 3);
    inimigos[3] = Ativo(Vector3{8, 2.5f, 0}, 4);
    OrdenarInimigos(inimigos, centro);
    EXPECT_EQ(inimigos[0].vida, 2);
    EXPECT_EQ(inimigos[1].vida, 1);
    EXPECT_EQ(inimigos[2].vida, 3);
    EXPECT_EQ(inimigos[3].vida, 4);
}

TEST(Sort, OneActiveEnemyMovesToSlotZero) {
    Inimigo inimigos[MAX_INIMIGOS] = {};
    for (int i = 0; i < MAX_INIMIGOS; i++) inimigos[i] = Livre(Vector3{0, 0, 0}, i);
    inimigos[21] = Ativo(Vector3{1, 2.5f, 1}, 99);
    OrdenarInimigos(inimigos, centro);
    EXPECT_EQ(inimigos[0].vida, 99);
    // Slots 0 to 20 shift down by one to make room, so slot 21 now holds label 20, while slot 22
    // onwards is untouched.
    for (int i = 1; i < MAX_INIMIGOS; i++) EXPECT_EQ(inimigos[i].vida, i <= 21 ? i - 1 : i);
}

TEST(Sort, AnAllFreePoolIsLeftExactlyAsItWas) {
    Inimigo inimigos[MAX_INIMIGOS] = {};
    for (int i = 0; i < MAX_INIMIGOS; i++) inimigos[i] = Livre(Vector3{float(i * 7 % 11), 2.5f, float(-i)}, i);
    Inimigo copia[MAX_INIMIGOS];
    // A byte copy lets memcmp compare whole records, including any padding between fields.
    std::memcpy(copia, inimigos, sizeof inimigos);
    OrdenarInimigos(inimigos, centro);
    EXPECT_EQ(std::memcmp(copia, inimigos, sizeof inimigos), 0);
}

TEST(Sort, AFullPoolComesOutFarToNear) {
    SetRandomSeed(11);
    Inimigo inimigos[MAX_INIMIGOS] = {};
    for (int i = 0; i < MAX_INIMIGOS; i++) SpawnInimigo(inimigos, i % 7 == 0);
    // An eye away from the origin makes the order differ from a plain sort by spawn radius.
    const Vector3 camera = {12, 2, -7};
    OrdenarInimigos(inimigos, camera);
    for (int i = 1; i < MAX_INIMIGOS; i++) {
        EXPECT_GE(Vector3Distance(camera, inimigos[i - 1].posicao), Vector3Distance(camera, inimigos[i].posicao));
    }
}

}  // namespace
