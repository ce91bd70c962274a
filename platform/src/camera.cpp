// The camera module: raylib 5.0's rcamera functions and UpdateCamera.
// Unlike raylib 5.0, walking and key turning are scaled by the frame time (so speed does not
// depend on the frame rate), Q/E do not roll a first-person camera, and a connected gamepad
// adds to the mouse and keyboard instead of switching them off.
#include "internal.h"
#include "raymath.h"
#include "rcamera.h"

namespace {

constexpr float kMoveSpeed = 5.4f;           // world units per second (0.09 per frame at 60 FPS)
constexpr float kKeyTurnSpeed = 1.8f;        // rad per second (0.03 per frame at 60 FPS)
constexpr float kMouseSensitivity = 0.003f;  // rad per pixel, not scaled by the frame time
constexpr float kGamepadTurnSpeed = 0.36f;   // rad per second at full stick (0.006 per frame at 60 FPS)
constexpr float kOrbitalSpeed = 0.5f;        // rad per second
constexpr float kRollSpeed = 1.8f;           // rad per second, free camera only
constexpr float kStickWalk = 0.25f;          // left stick deflection that takes a step
constexpr float kPitchMargin = 0.001f;       // rad kept from straight up or down

void Translate(Camera *camera, Vector3 offset) {
    camera->position = Vector3Add(camera->position, offset);
    camera->target = Vector3Add(camera->target, offset);
}

}  // namespace

extern "C" {

Vector3 GetCameraForward(Camera *camera) { return Vector3Normalize(Vector3Subtract(camera->target, camera->position)); }

Vector3 GetCameraUp(Camera *camera) { return Vector3Normalize(camera->up); }

Vector3 GetCameraRight(Camera *camera) { return Vector3CrossProduct(GetCameraForward(camera), GetCameraUp(camera)); }

void CameraMoveForward(Camera *camera, float distance, bool moveInWorldPlane) {
    Vector3 forward = GetCameraForward(camera);
    if (moveInWorldPlane) {
        forward.y = 0.0f;
        forward = Vector3Normalize(forward);
    }
    Translate(camera, Vector3Scale(forward, distance));
}

void CameraMoveUp(Camera *camera, float distance) { Translate(camera, Vector3Scale(GetCameraUp(camera), distance)); }

void CameraMoveRight(Camera *camera, float distance, bool moveInWorldPlane) {
    Vector3 right = GetCameraRight(camera);
    if (moveInWorldPlane) {
        right.y = 0.0f;
        right = Vector3Normalize(right);
    }
    Translate(camera, Vector3Scale(right, distance));
}

void CameraMoveToTarget(Camera *camera, float delta) {
    float distance = Vector3Distance(camera->position, camera->target) + delta;
    if (distance <= 0.0f) distance = 0.001f;
    camera->position = Vector3Add(camera->target, Vector3Scale(GetCameraForward(camera), -distance));
}

void CameraYaw(Camera *camera, float angle, bool rotateAroundTarget) {
    const Vector3 up = GetCameraUp(camera);
    const Vector3 view = Vector3RotateByAxisAngle(Vector3Subtract(camera->target, camera->position), up, angle);
    if (rotateAroundTarget)
        camera->position = Vector3Subtract(camera->target, view);
    else
        camera->target = Vector3Add(camera->position, view);
}

void CameraPitch(Camera *camera, float angle, bool lockView, bool rotateAroundTarget, bool rotateUp) {
    const Vector3 up = GetCameraUp(camera);
    Vector3 view = Vector3Subtract(camera->target, camera->position);

    if (lockView) {
        // Never quite straight up or down, where the right vector (forward x up) would vanish.
        const float maxUp = Vector3Angle(up, view) - kPitchMargin;
        if (angle > maxUp) angle = maxUp;
        const float maxDown = -Vector3Angle(Vector3Negate(up), view) + kPitchMargin;
        if (angle < maxDown) angle = maxDown;
    }

    const Vector3 right = GetCameraRight(camera);
    view = Vector3RotateByAxisAngle(view, right, angle);
    if (rotateAroundTarget)
        camera->position = Vector3Subtract(camera->target, view);
    else
        camera->target = Vector3Add(camera->position, view);

    if (rotateUp) camera->up = Vector3RotateByAxisAngle(camera->up, right, angle);
}

void CameraRoll(Camera *camera, float angle) {
    camera->up = Vector3RotateByAxisAngle(camera->up, GetCameraForward(camera), angle);
}

Matrix GetCameraViewMatrix(Camera *camera) { return MatrixLookAt(camera->position, camera->target, camera->up); }

Matrix GetCameraProjectionMatrix(Camera *camera, float aspect) {
    if (camera->projection == CAMERA_ORTHOGRAPHIC) {
        const double top = camera->fovy / 2.0, right = top * aspect;
        return MatrixOrtho(-right, right, -top, top, CAMERA_CULL_DISTANCE_NEAR, CAMERA_CULL_DISTANCE_FAR);
    }
    return MatrixPerspective(camera->fovy * DEG2RAD, aspect, CAMERA_CULL_DISTANCE_NEAR, CAMERA_CULL_DISTANCE_FAR);
}

void UpdateCamera(Camera *camera, int mode) {
    if (camera == nullptr || mode == CAMERA_CUSTOM) return;

    const Vector2 mouse = GetMouseDelta();
    const float dt = GetFrameTime();

    if (mode == CAMERA_ORBITAL) {
        CameraYaw(camera, kOrbitalSpeed * dt, true);
        CameraMoveToTarget(camera, -GetMouseWheelMove());
        return;
    }

    // First person walks and turns in the horizontal plane; third person orbits its target.
    const bool inWorldPlane = mode == CAMERA_FIRST_PERSON || mode == CAMERA_THIRD_PERSON;
    const bool aroundTarget = mode == CAMERA_THIRD_PERSON;
    const bool lockView = true;
    const bool rotateUp = false;

    const float turn = kKeyTurnSpeed * dt;
    if (IsKeyDown(KEY_DOWN)) CameraPitch(camera, -turn, lockView, aroundTarget, rotateUp);
    if (IsKeyDown(KEY_UP)) CameraPitch(camera, turn, lockView, aroundTarget, rotateUp);
    if (IsKeyDown(KEY_RIGHT)) CameraYaw(camera, -turn, aroundTarget);
    if (IsKeyDown(KEY_LEFT)) CameraYaw(camera, turn, aroundTarget);

    if (mode == CAMERA_FREE) {
        if (IsKeyDown(KEY_Q)) CameraRoll(camera, -kRollSpeed * dt);
        if (IsKeyDown(KEY_E)) CameraRoll(camera, kRollSpeed * dt);
    }

    CameraYaw(camera, -mouse.x * kMouseSensitivity, aroundTarget);
    CameraPitch(camera, -mouse.y * kMouseSensitivity, lockView, aroundTarget, rotateUp);

    // Pad 0 adds its sticks to the mouse and keyboard: the right stick turns, the left one walks.
    const bool pad = IsGamepadAvailable(0);
    const float lx = pad ? GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X) : 0.0f;
    const float ly = pad ? GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y) : 0.0f;
    if (pad) {
        const float stickTurn = kGamepadTurnSpeed * dt;
        CameraYaw(camera, -GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_X) * stickTurn, aroundTarget);
        CameraPitch(camera, -GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_Y) * stickTurn, lockView, aroundTarget,
                    rotateUp);
    }

    // A key and the stick pushed the same way make one step, not two.
    const float step = kMoveSpeed * dt;
    if (IsKeyDown(KEY_W) || ly <= -kStickWalk) CameraMoveForward(camera, step, inWorldPlane);
    if (IsKeyDown(KEY_A) || lx <= -kStickWalk) CameraMoveRight(camera, -step, inWorldPlane);
    if (IsKeyDown(KEY_S) || ly >= kStickWalk) CameraMoveForward(camera, -step, inWorldPlane);
    if (IsKeyDown(KEY_D) || lx >= kStickWalk) CameraMoveRight(camera, step, inWorldPlane);

    if (mode == CAMERA_FREE) {
        if (IsKeyDown(KEY_SPACE)) CameraMoveUp(camera, step);
        if (IsKeyDown(KEY_LEFT_CONTROL)) CameraMoveUp(camera, -step);
    }
    if (mode == CAMERA_THIRD_PERSON || mode == CAMERA_FREE) CameraMoveToTarget(camera, -GetMouseWheelMove());
}

}  // extern "C"
