// GetRayCollisionBox: raylib 5.0's slab test, including the inside and on-face cases.
#include "raylib.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct BoxCase {
    const char *name;
    Ray ray;
    bool hit;
    float distance;         // NAN: not checked (a miss leaves it meaningless)
    Vector3 point, normal;  // checked only on a hit
};

const BoundingBox kUnitBox{{-1, -1, -1}, {1, 1, 1}};

class RayBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RayBox, MatchesRaylib) {
    const BoxCase &c = GetParam();
    const RayCollision r = GetRayCollisionBox(c.ray, kUnitBox);
    EXPECT_EQ(r.hit, c.hit);
    if (!std::isnan(c.distance)) {
        EXPECT_NEAR(r.distance, c.distance, 1e-5f);
    }
    if (!c.hit) return;
    EXPECT_NEAR(r.point.x, c.point.x, 1e-5f);
    EXPECT_NEAR(r.point.y, c.point.y, 1e-5f);
    EXPECT_NEAR(r.point.z, c.point.z, 1e-5f);
    EXPECT_FLOAT_EQ(r.normal.x, c.normal.x);
    EXPECT_FLOAT_EQ(r.normal.y, c.normal.y);
    EXPECT_FLOAT_EQ(r.normal.z, c.normal.z);
}

const float kDiag = 1.0f / std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    UnitBox, RayBox,
    ::testing::Values(
        BoxCase{"front", {{0, 0, 5}, {0, 0, -1}}, true, 4, {0, 0, 1}, {0, 0, 1}},
        // From inside: the exit point along the ray, positive distance, normal pointing back in.
        BoxCase{"inside", {{0, 0, 0}, {0, 0, -1}}, true, 1, {0, 0, -1}, {0, 0, 1}},
        BoxCase{"behind", {{0, 0, 5}, {0, 0, 1}}, false, -6, {}, {}},
        // Starting on a face is not "inside" (strict test): distance -0.
        BoxCase{"on_face", {{0, 0, 1}, {0, 0, -1}}, true, 0, {0, 0, 1}, {0, 0, 1}},
        BoxCase{"side", {{3, 0.5f, 0.2f}, {-1, 0, 0}}, true, 2, {1, 0.5f, 0.2f}, {1, 0, 0}},
        // Into an edge the truncated normal is diagonal.
        BoxCase{"edge", {{3, 3, 0}, {-kDiag, -kDiag, 0}}, true, 2 * std::sqrt(2.0f), {1, 1, 0}, {kDiag, kDiag, 0}},
        BoxCase{"passes_beside", {{3, 2, 0}, {-1, 0, 0}}, false, NAN, {}, {}},
        // Grazing along a face plane: 0·inf is NaN and fmin/fmax drop it, which rules the hit out.
        BoxCase{"grazes_edge", {{5, 1, 0}, {-1, 0, 0}}, false, NAN, {}, {}}),
    [](const ::testing::TestParamInfo<BoxCase> &info) { return std::string(info.param.name); });

TEST(RayBox, OnFaceDistanceIsNegativeZero) {
    const RayCollision r = GetRayCollisionBox(Ray{{0, 0, 1}, {0, 0, -1}}, kUnitBox);
    EXPECT_TRUE(std::signbit(r.distance));
}

TEST(RayBox, EnemyBoxAtEyeHeight) {
    // The game's case: a 2.5 box centred at height 2.5, shot from eye height 2 straight ahead.
    const BoundingBox box{{-1.25f, 1.25f, -11.25f}, {1.25f, 3.75f, -8.75f}};
    const RayCollision r = GetRayCollisionBox(Ray{{0, 2, 0}, {0, 0, -1}}, box);
    EXPECT_TRUE(r.hit);
    EXPECT_FLOAT_EQ(r.distance, 8.75f);
    EXPECT_FLOAT_EQ(r.point.z, -8.75f);
    EXPECT_FLOAT_EQ(r.normal.z, 1.0f);
    // Camera standing inside the box: still a hit.
    EXPECT_TRUE(GetRayCollisionBox(Ray{{0, 2, -10}, {0, 0, -1}}, box).hit);
}

}  // namespace
