// raymath helpers the camera and picking are built on.
#include "raymath.h"

#include <gtest/gtest.h>

namespace {

void ExpectVec(Vector3 v, float x, float y, float z, float tol = 1e-5f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// The tolerance is absolute and the same for each element, so a large element gets no more slack
// than one near 0.
void ExpectMatrixNear(Matrix a, Matrix b, float tol) {
    float fa[16], fb[16];
    MatrixToArray_(a, fa);
    MatrixToArray_(b, fb);
    for (int i = 0; i < 16; i++) EXPECT_NEAR(fa[i], fb[i], tol) << "element m" << i;
}

TEST(Vector3Normalize, ZeroVectorComesBackUnchanged) {
    // Dividing by a length of 0 would give NaN, so the zero vector must skip the division; the
    // compare is exact because nothing may be computed.
    const Vector3 r = Vector3Normalize(Vector3{0.0f, 0.0f, 0.0f});
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    ExpectVec(Vector3Normalize(Vector3{3.0f, 0.0f, -4.0f}), 0.6f, 0.0f, -0.8f);
}

TEST(Vector3Angle, CoversZeroToPi) {
    EXPECT_NEAR(Vector3Angle(Vector3{1, 0, 0}, Vector3{2, 0, 0}), 0.0f, 1e-6f);
    // The lengths differ on purpose: only direction may count, so 1 against 5 at right angles is
    // still PI / 2.
    EXPECT_NEAR(Vector3Angle(Vector3{1, 0, 0}, Vector3{0, 0, 5}), PI / 2, 1e-6f);
    EXPECT_NEAR(Vector3Angle(Vector3{1, 0, 0}, Vector3{-1, 0, 0}), PI, 1e-6f);
    EXPECT_NEAR(Vector3Angle(Vector3{0, 1, 0}, Vector3{1, 1, 0}), PI / 4, 1e-6f);
}

TEST(Vector3RotateByAxisAngle, RightHandRuleAndAxisLength) {
    // +90° about +y takes +x to -z; the axis need not be unit length.
    ExpectVec(Vector3RotateByAxisAngle(Vector3{1, 0, 0}, Vector3{0, 5, 0}, PI / 2), 0, 0, -1);
    // A negative angle about +y swings -z towards +x: 4 * sin(0.6) is about 2.259 and -4 *
    // cos(0.6) about -3.301, with the length still 4.
    ExpectVec(Vector3RotateByAxisAngle(Vector3{0, 0, -4}, Vector3{0, 1, 0}, -0.6f), 4 * sinf(0.6f), 0, -4 * cosf(0.6f));
    // A zero axis is taken as length 1, so nothing blows up and v stays put.
    ExpectVec(Vector3RotateByAxisAngle(Vector3{1, 2, 3}, Vector3{0, 0, 0}, 1.0f), 1, 2, 3);
}

TEST(MatrixLookAt, MapsEyeToOriginAndLooksDownMinusZ) {
    const Vector3 eye{0, 2, 4}, target{0, 2, 0}, up{0, 1, 0};
    const Matrix v = MatrixLookAt(eye, target, up);
    ExpectVec(Vector3Transform(eye, v), 0, 0, 0);
    // The target is 4 units ahead of the eye, and ahead is -z in view space, hence -4.
    ExpectVec(Vector3Transform(target, v), 0, 0, -4);
    ExpectVec(Vector3Transform(Vector3{1, 2, 4}, v), 1, 0, 0);  // world +x is view right
    // up need not be unit length or perpendicular to the view.
    const Matrix skewed = MatrixLookAt(eye, target, Vector3{0, 3, 1});
    // Crossing up (0,3,1) with the backward axis (0,0,1) gives (3,0,0), which normalises to the
    // same right vector (1,0,0) as before.
    ExpectMatrixNear(skewed, v, 1e-6f);
}

TEST(MatrixPerspective, IsTheFrustumOfFovyAndAspect) {
    const double fovy = 45.0 * DEG2RAD, aspect = 800.0 / 450.0, n = 0.01, f = 1000.0;
    const Matrix p = MatrixPerspective(fovy, aspect, n, f);
    // Half the near plane's height is 0.01 * tan(22.5°), about 0.00414, so m5 comes to about 2.414
    // and m0, divided by the aspect, to about 1.358.
    const double top = n * tan(fovy / 2), right = top * aspect;
    EXPECT_NEAR(p.m0, n / right, 1e-4);
    EXPECT_NEAR(p.m5, n / top, 1e-4);
    EXPECT_NEAR(p.m10, -(f + n) / (f - n), 1e-6);
    // This -1 copies -z into w, so the later divide by w shrinks things by their distance ahead.
    EXPECT_EQ(p.m11, -1.0f);
    EXPECT_NEAR(p.m14, -2 * f * n / (f - n), 1e-6);
    EXPECT_EQ(p.m15, 0.0f);
    EXPECT_EQ(p.m8, 0.0f);
    EXPECT_EQ(p.m12, 0.0f);
}

TEST(MatrixMultiply, AppliesLeftFirst) {
    // Scale then translate: (1,0,0) -> (2,0,0) -> (2,0,5).
    const Matrix m = MatrixMultiply(MatrixScale(2, 2, 2), MatrixTranslate(0, 0, 5));
    ExpectVec(Vector3Transform(Vector3{1, 0, 0}, m), 2, 0, 5);
}

TEST(MatrixInvert, RoundTripsToIdentity) {
    const Matrix view = MatrixLookAt(Vector3{3, 2, -7}, Vector3{-1, 0.5f, 2}, Vector3{0, 1, 0});
    const Matrix proj = MatrixPerspective(60.0 * DEG2RAD, 4.0 / 3.0, 0.1, 100.0);
    // Each matrix here must be invertible; the scale, for one, has determinant 2 * 3 * 4 = 24.
    for (Matrix m :
         {view, proj, MatrixMultiply(view, proj), MatrixMultiply(MatrixScale(2, 3, 4), MatrixTranslate(1, -2, 3))}) {
        ExpectMatrixNear(MatrixMultiply(m, MatrixInvert(m)), MatrixIdentity(), 1e-4f);
        ExpectMatrixNear(MatrixMultiply(MatrixInvert(m), m), MatrixIdentity(), 1e-4f);
    }
}

TEST(Vector3Unproject, NearAndFarPlanesOfTheCentreRay) {
    const Matrix view = MatrixLookAt(Vector3{0, 2, 4}, Vector3{0, 2, 0}, Vector3{0, 1, 0});
    const Matrix proj = MatrixPerspective(45.0 * DEG2RAD, 800.0 / 450.0, 0.01, 1000.0);
    // Depth -1 is the near plane, 0.01 ahead of the eye at z = 4, so z is 3.99.
    ExpectVec(Vector3Unproject(Vector3{0, 0, -1}, proj, view), 0, 2, 4 - 0.01f, 1e-4f);
    const Vector3 far = Vector3Unproject(Vector3{0, 0, 1}, proj, view);
    // Far is 100000 times near, which magnifies float rounding at this end, so the check around
    // -996 allows a whole unit.
    EXPECT_NEAR(far.z, 4 - 1000, 1.0f);
}

}  // namespace
