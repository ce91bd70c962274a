// The camera module functions (rcamera.h) that UpdateCamera is built from.
#include "raylib.h"
#include "raymath.h"
#include "rcamera.h"

#include <gtest/gtest.h>

namespace {

void ExpectVec(Vector3 v, float x, float y, float z, float tol = 1e-4f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

Camera Player() { return Camera{{0, 2, 4}, {0, 2, 0}, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE}; }

TEST(CameraVectors, ForwardUpAndUnnormalisedRight) {
    Camera c = Player();
    c.up = Vector3{0, 3, 0};
    ExpectVec(GetCameraForward(&c), 0, 0, -1);
    ExpectVec(GetCameraUp(&c), 0, 1, 0);
    ExpectVec(GetCameraRight(&c), 1, 0, 0);
    // Looking 60° up, right = forward × up has length sin(30°).
    c.target = Vector3{0, 2 + sqrtf(3.0f), 3};
    EXPECT_NEAR(Vector3Length(GetCameraRight(&c)), 0.5f, 1e-5f);
}

TEST(CameraPitch, LockStopsJustShortOfStraightUpAndDown) {
    Camera c = Player();
    CameraPitch(&c, 10.0f, true, false, false);
    ExpectVec(GetCameraForward(&c), 0, 1, -0.001f, 2e-5f);
    EXPECT_NEAR(Vector3Length(GetCameraRight(&c)), 0.001f, 2e-5f);
    // The target stays at the same distance; the position does not move.
    ExpectVec(c.position, 0, 2, 4);
    EXPECT_NEAR(Vector3Distance(c.position, c.target), 4.0f, 1e-4f);

    c = Player();
    CameraPitch(&c, -10.0f, true, false, false);
    ExpectVec(GetCameraForward(&c), 0, -1, -0.001f, 2e-5f);

    // Pushing further against the limit does not flip over the top.
    CameraPitch(&c, -1.0f, true, false, false);
    ExpectVec(GetCameraForward(&c), 0, -1, -0.001f, 2e-5f);
}

TEST(CameraPitch, UnlockedTurnsFreely) {
    Camera c = Player();
    CameraPitch(&c, PI / 4, false, false, false);
    ExpectVec(GetCameraForward(&c), 0, sqrtf(0.5f), -sqrtf(0.5f));
}

TEST(CameraYawPitch, StartUpSpikeWorkedNumbers) {
    // What raylib's first-person mouse look does with a (200, 150) px delta at 0.003 rad/px.
    Camera c = Player();
    CameraYaw(&c, -200 * 0.003f, false);
    CameraPitch(&c, -150 * 0.003f, true, false, false);
    ExpectVec(c.target, 2.0337f, 0.2601f, 1.0273f);
    ExpectVec(c.position, 0, 2, 4);
    ExpectVec(c.up, 0, 1, 0);
}

TEST(CameraYaw, AroundTargetMovesThePosition) {
    Camera c = Player();
    CameraYaw(&c, PI / 2, true);
    ExpectVec(c.target, 0, 2, 0);
    ExpectVec(c.position, 4, 2, 0);
}

TEST(CameraMove, WorldPlaneKeepsHeightAndFullStep) {
    Camera c = Player();
    c.target = Vector3{0, 0, 2};  // looking 45° down
    CameraMoveForward(&c, 1.0f, true);
    ExpectVec(c.position, 0, 2, 3);
    ExpectVec(c.target, 0, 0, 1);

    // Near the pitch limit right is ~0.001 long, but flattened and normalised it is a full step.
    c = Player();
    CameraPitch(&c, 10.0f, true, false, false);
    const Vector3 before = c.position;
    CameraMoveRight(&c, 0.09f, true);
    ExpectVec(Vector3Subtract(c.position, before), 0.09f, 0, 0, 1e-5f);

    // Off the plane, forward follows the view.
    c = Player();
    c.target = Vector3{0, 0, 2};
    CameraMoveForward(&c, sqrtf(2.0f), false);
    ExpectVec(c.position, 0, 1, 3);
}

TEST(CameraMove, UpAndToTarget) {
    Camera c = Player();
    c.up = Vector3{0, 2, 0};
    CameraMoveUp(&c, 1.5f);
    ExpectVec(c.position, 0, 3.5f, 4);
    ExpectVec(c.target, 0, 3.5f, 0);
    CameraMoveToTarget(&c, -3.0f);
    ExpectVec(c.position, 0, 3.5f, 1);
    CameraMoveToTarget(&c, -5.0f);  // never through the target
    EXPECT_NEAR(Vector3Distance(c.position, c.target), 0.001f, 1e-5f);
}

TEST(CameraRoll, TurnsUpAboutForward) {
    Camera c = Player();
    CameraRoll(&c, PI / 2);
    ExpectVec(c.up, 1, 0, 0);  // right-hand rule about -z takes +y to +x
    ExpectVec(c.target, 0, 2, 0);
}

TEST(UpdateCamera, WithoutAWindowNothingMoves) {
    // No window: frame time 0 and no input, so no mode may move the camera (or crash).
    for (int mode : {CAMERA_CUSTOM, CAMERA_FREE, CAMERA_ORBITAL, CAMERA_FIRST_PERSON, CAMERA_THIRD_PERSON}) {
        Camera c = Player();
        UpdateCamera(&c, mode);
        ExpectVec(c.position, 0, 2, 4, 0);
        ExpectVec(c.target, 0, 2, 0, 0);
        ExpectVec(c.up, 0, 1, 0, 0);
    }
}

TEST(GetMouseRay, WithoutAWindowRunsAlongTheLineOfSight) {
    Camera c = Player();
    c.target = Vector3{3, 2, 0};
    const Ray r = GetMouseRay(Vector2{400, 225}, c);
    ExpectVec(r.position, 0, 2, 4);
    ExpectVec(r.direction, 0.6f, 0, -0.8f);
}

}  // namespace
