// UpdateCamera in first person with a virtual pad's sticks, in a real window under Xvfb: each
// case steps one frame so the stick reaches the layer, reads the frame time that frame left for
// the camera, and checks the walk (5.4 units/s) or turn (0.36 rad/s at full stick) against it.
// Real keys from xdotool show that the keyboard keeps working beside a pad.
#include "raylib.h"
#include "virtual_pad.h"
#include "frames.h"
#include "x_driver.h"
#include "raymath.h"
#include "rcamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using ktest::Frame;
using ktest::StepUntil;
using vpad::VirtualPad;

constexpr const char *kTitle = "KIZE gamepad camera";
constexpr float kWalk = 5.4f;        // world units per second
constexpr float kStickTurn = 0.36f;  // rad per second at full deflection

// Steps at least one frame (so the pad's latest change is polled) and until no stray pointer
// motion is in the frame, so that only the stick turns the camera.
bool StepWithoutPointerMotion() {
    return StepUntil([] { return GetMouseDelta().x == 0 && GetMouseDelta().y == 0; });
}

Camera Player() { return Camera{{0, 2, 4}, {0, 2, 0}, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE}; }

// Yaw of the view about +y, 0 when looking down -z, positive to the left.
float Heading(const Camera &c) {
    const Vector3 v = Vector3Subtract(c.target, c.position);
    return std::atan2(-v.x, -v.z);
}

float Pitch(Camera &c) { return std::asin(GetCameraForward(&c).y); }

class CameraSticks : public testing::Test {
protected:
    static void SetUpTestSuite() {
        SetTraceLogLevel(LOG_WARNING);
        windowId = ktest::OpenDrivenWindow(320, 240, kTitle, 160, 120);
    }
    static void TearDownTestSuite() { CloseWindow(); }

    void SetUp() override {
        ASSERT_TRUE(IsWindowReady());
        pad = std::make_unique<VirtualPad>("KIZE Sticks");
        Frame();
        ASSERT_TRUE(IsGamepadAvailable(0));
    }
    void TearDown() override {
        pad.reset();
        Frame();
    }

    static std::string windowId;
    std::unique_ptr<VirtualPad> pad;
};

std::string CameraSticks::windowId;

struct StickCase {
    const char *what;
    int axis;
    Sint16 value;
    float forwardSteps, rightSteps;  // in units of kWalk·dt
    float yawTurns, pitchTurns;      // in units of kStickTurn·dt, positive left / up
};

TEST_F(CameraSticks, LeftStickWalksAndRightStickTurnsByTheFrameTime) {
    const StickCase cases[] = {
        {"left stick forward", SDL_CONTROLLER_AXIS_LEFTY, -32768, 1, 0, 0, 0},
        {"left stick back", SDL_CONTROLLER_AXIS_LEFTY, 32767, -1, 0, 0, 0},
        {"left stick left", SDL_CONTROLLER_AXIS_LEFTX, -32768, 0, -1, 0, 0},
        {"left stick right, half way", SDL_CONTROLLER_AXIS_LEFTX, 16384, 0, 1, 0, 0},
        {"left stick barely pushed", SDL_CONTROLLER_AXIS_LEFTY, -7000, 0, 0, 0, 0},  // 0.21 < 0.25
        {"right stick right", SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0, 0, -1, 0},
        {"right stick half left", SDL_CONTROLLER_AXIS_RIGHTX, -16384, 0, 0, 0.5f, 0},
        {"right stick down", SDL_CONTROLLER_AXIS_RIGHTY, 32767, 0, 0, 0, -1},
        {"right stick up", SDL_CONTROLLER_AXIS_RIGHTY, -32768, 0, 0, 0, 1},
        {"right stick in the dead zone", SDL_CONTROLLER_AXIS_RIGHTX, 3000, 0, 0, 0, 0},
    };
    for (const StickCase &c : cases) {
        SCOPED_TRACE(c.what);
        pad->Axis(c.axis, c.value);
        ASSERT_TRUE(StepWithoutPointerMotion());
        const float dt = GetFrameTime();
        ASSERT_GT(dt, 0.0f);
        Camera cam = Player();
        UpdateCamera(&cam, CAMERA_FIRST_PERSON);
        const float step = kWalk * dt, turn = kStickTurn * dt;
        EXPECT_NEAR(cam.position.x, c.rightSteps * step, 1e-5f);
        EXPECT_NEAR(cam.position.z, 4 - c.forwardSteps * step, 1e-5f);
        EXPECT_EQ(cam.position.y, 2.0f);
        EXPECT_NEAR(Heading(cam), c.yawTurns * turn, 1e-5f);
        EXPECT_NEAR(Pitch(cam), c.pitchTurns * turn, 1e-5f);
        pad->Axis(c.axis, 0);
        Frame();
    }
}

TEST_F(CameraSticks, WalksTheWayTheViewFacesAfterThisFramesTurn) {
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    pad->Axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    ASSERT_TRUE(StepWithoutPointerMotion());
    const float dt = GetFrameTime();
    Camera cam = Player();
    UpdateCamera(&cam, CAMERA_FIRST_PERSON);
    const float heading = kStickTurn * dt;
    EXPECT_NEAR(Heading(cam), heading, 1e-5f);
    EXPECT_NEAR(cam.position.x, -std::sin(heading) * kWalk * dt, 1e-5f);
    EXPECT_NEAR(cam.position.z, 4 - std::cos(heading) * kWalk * dt, 1e-5f);
}

TEST_F(CameraSticks, KeysStillWalkBesideAPadAndAKeyWithTheStickIsOneStep) {
    ASSERT_FALSE(windowId.empty()) << "xdotool did not find the window";
    ASSERT_TRUE(ktest::Xdo("keydown d"));
    ASSERT_TRUE(StepUntil([] { return IsKeyDown(KEY_D) && GetMouseDelta().x == 0 && GetMouseDelta().y == 0; }));
    float dt = GetFrameTime();
    Camera cam = Player();
    UpdateCamera(&cam, CAMERA_FIRST_PERSON);
    EXPECT_NEAR(cam.position.x, kWalk * dt, 1e-5f) << "D walks right with a pad connected";
    ASSERT_TRUE(ktest::Xdo("keyup d"));
    ASSERT_TRUE(StepUntil([] { return !IsKeyDown(KEY_D); }));

    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    ASSERT_TRUE(ktest::Xdo("keydown w"));
    ASSERT_TRUE(StepUntil([] { return IsKeyDown(KEY_W) && GetMouseDelta().x == 0 && GetMouseDelta().y == 0; }));
    ASSERT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y), -1.0f);
    dt = GetFrameTime();
    cam = Player();
    UpdateCamera(&cam, CAMERA_FIRST_PERSON);
    EXPECT_NEAR(cam.position.z, 4 - kWalk * dt, 1e-5f) << "W and the stick together walk at one speed";
    ASSERT_TRUE(ktest::Xdo("keyup w"));
    ASSERT_TRUE(StepUntil([] { return !IsKeyDown(KEY_W); }));
}

}  // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
