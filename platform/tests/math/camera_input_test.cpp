// UpdateCamera and GetMouseRay in a real window under Xvfb: real frame times from the core and
// real X key and pointer events from xdotool. The program steps frames until its input state
// shows the injected events, then runs one camera update and checks it against the frame time.
#include "frames.h"
#include "raylib.h"
#include "raymath.h"
#include "rcamera.h"
#include "x_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using ktest::Frame;
using ktest::StepUntil;

constexpr int kWidth = 800;
constexpr int kHeight = 450;
constexpr const char *kTitle = "KIZE camera input";

std::string windowId;

Camera Player() { return Camera{{0, 2, 4}, {0, 2, 0}, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE}; }

void ExpectVec(Vector3 v, float x, float y, float z, float tol = 1e-4f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

// Yaw of the view direction about +y, 0 when looking down -z, positive to the left.
float Heading(const Camera &c) {
    const Vector3 v = Vector3Subtract(c.target, c.position);
    return std::atan2(-v.x, -v.z);
}

class CameraInput : public testing::Test {
protected:
    static void SetUpTestSuite() {
        windowId = ktest::OpenDrivenWindow(kWidth, kHeight, kTitle, 100, 100);
        MovePointer(100, 100);
    }
    static void TearDownTestSuite() { CloseWindow(); }

    static bool MovePointer(int x, int y) {
        if (windowId.empty()) return false;
        ktest::Xdo("mousemove --window " + windowId + " " + std::to_string(x) + " " + std::to_string(y));
        return StepUntil([&] { return GetMouseX() == x && GetMouseY() == y; });
    }

    // Holds the keys (xdotool names) until all of them read as down; the current frame then
    // has them held, no pointer motion, and a real frame time (whatever this machine took).
    static bool Hold(const std::string &keys, std::initializer_list<int> codes) {
        ktest::Xdo("keydown " + keys);
        return StepUntil([&] {
            for (int k : codes)
                if (!IsKeyDown(k)) return false;
            return GetMouseDelta().x == 0 && GetMouseDelta().y == 0;
        });
    }
    static bool Release(const std::string &keys, std::initializer_list<int> codes) {
        ktest::Xdo("keyup " + keys);
        return StepUntil([&] {
            for (int k : codes)
                if (IsKeyDown(k)) return false;
            return true;
        });
    }

    void SetUp() override {
        ASSERT_TRUE(IsWindowReady());
        ASSERT_FALSE(windowId.empty()) << "xdotool did not find the window";
        ASSERT_EQ(windowId.find('\n'), std::string::npos) << "more than one window: " << windowId;
        Frame();
    }
};

TEST_F(CameraInput, WalkingIsScaledByTheFrameTime) {
    ASSERT_TRUE(Hold("w", {KEY_W}));
    const float dt = GetFrameTime();
    ASSERT_GT(dt, 0.0f);  // the step below is the one this frame time gives, however long it was
    Camera c = Player();
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    ExpectVec(c.position, 0, 2, 4 - 5.4f * dt, 1e-5f);
    ExpectVec(c.target, 0, 2, -5.4f * dt, 1e-5f);
    ExpectVec(c.up, 0, 1, 0, 0);
    ASSERT_TRUE(Release("w", {KEY_W}));
}

TEST_F(CameraInput, WalkingStaysLevelWhileLookingDown) {
    ASSERT_TRUE(Hold("w d", {KEY_W, KEY_D}));
    const float dt = GetFrameTime();
    Camera c = Player();
    c.target = Vector3{0, 0, 2};  // 45° down
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    // Forward and right each a full step in the ground plane; the diagonal is not normalised.
    ExpectVec(c.position, 5.4f * dt, 2, 4 - 5.4f * dt, 1e-5f);
    EXPECT_NEAR(c.target.y, 0.0f, 1e-6f);
    ASSERT_TRUE(Release("w d", {KEY_W, KEY_D}));
}

TEST_F(CameraInput, ArrowKeysTurnByTheFrameTime) {
    ASSERT_TRUE(Hold("Left", {KEY_LEFT}));
    float dt = GetFrameTime();
    Camera c = Player();
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    // A heading is an angle: a long frame (a busy machine) may turn past half a circle.
    EXPECT_NEAR(std::remainder(Heading(c) - 1.8f * dt, 2 * PI), 0.0f, 1e-5f) << "frame time " << dt;
    ExpectVec(c.position, 0, 2, 4, 0);
    ASSERT_TRUE(Release("Left", {KEY_LEFT}));

    ASSERT_TRUE(Hold("Up", {KEY_UP}));
    dt = GetFrameTime();
    c = Player();
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    // A long frame (a busy machine) turns up to the pitch limit, 0.001 rad short of straight up.
    const float limit = 1.5707963f - 0.001f;
    if (1.8f * dt < limit)
        EXPECT_NEAR(std::asin(GetCameraForward(&c).y), 1.8f * dt, 1e-5f) << "frame time " << dt;
    else
        EXPECT_NEAR(std::asin(GetCameraForward(&c).y), limit, 1e-4f) << "frame time " << dt;
    ASSERT_TRUE(Release("Up", {KEY_UP}));
}

TEST_F(CameraInput, QAndEDoNotRollTheFirstPersonCamera) {
    ASSERT_TRUE(Hold("q", {KEY_Q}));
    Camera c = Player();
    for (int i = 0; i < 7; i++) {
        UpdateCamera(&c, CAMERA_FIRST_PERSON);
        Frame();
        ASSERT_TRUE(IsKeyDown(KEY_Q));
    }
    ASSERT_TRUE(Release("q", {KEY_Q}));
    ASSERT_TRUE(Hold("e", {KEY_E}));
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    ASSERT_TRUE(Release("e", {KEY_E}));
    ExpectVec(c.up, 0, 1, 0, 0);
    ExpectVec(c.position, 0, 2, 4, 0);
    ExpectVec(c.target, 0, 2, 0, 0);
}

TEST_F(CameraInput, MouseTurnsByPixelsNotByTime) {
    ASSERT_TRUE(MovePointer(100, 100));
    EXPECT_TRUE(ktest::Xdo("mousemove --window " + windowId + " 110 100"));
    ASSERT_TRUE(StepUntil([] { return GetMouseDelta().x != 0; }));
    ASSERT_EQ(GetMouseDelta().x, 10.0f);
    ASSERT_EQ(GetMouseDelta().y, 0.0f);
    Camera c = Player();
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    EXPECT_NEAR(Heading(c), -0.03f, 1e-6f);  // mouse right turns right
    ExpectVec(c.position, 0, 2, 4, 0);

    // A (200, 150) px jump: yaw -0.6 rad, then pitch -0.45 rad, as raylib measures.
    ASSERT_TRUE(MovePointer(100, 100));
    EXPECT_TRUE(ktest::Xdo("mousemove --window " + windowId + " 300 250"));
    ASSERT_TRUE(StepUntil([] { return GetMouseDelta().x != 0; }));
    ASSERT_EQ(GetMouseDelta().x, 200.0f);
    ASSERT_EQ(GetMouseDelta().y, 150.0f);
    c = Player();
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    ExpectVec(c.target, 2.0337f, 0.2601f, 1.0273f);
    ExpectVec(c.position, 0, 2, 4, 0);
}

TEST_F(CameraInput, MousePitchStopsShortOfStraightDown) {
    ASSERT_TRUE(MovePointer(100, 5));
    EXPECT_TRUE(ktest::Xdo("mousemove --window " + windowId + " 100 445"));
    ASSERT_TRUE(StepUntil([] { return GetMouseDelta().y != 0; }));
    ASSERT_EQ(GetMouseDelta().y, 440.0f);
    Camera c = Player();
    c.target = Vector3{0, 0, 2};  // already 45° down: 1.32 rad more would go past the floor
    UpdateCamera(&c, CAMERA_FIRST_PERSON);
    ExpectVec(GetCameraForward(&c), 0, -1, -0.001f, 2e-5f);
    EXPECT_EQ(c.position.y, 2.0f);
}

TEST_F(CameraInput, MouseRayThroughCentreAndCorners) {
    ASSERT_EQ(GetScreenWidth(), kWidth);
    ASSERT_EQ(GetScreenHeight(), kHeight);
    const Camera c = Player();

    Ray r = GetMouseRay(Vector2{400, 225}, c);
    ExpectVec(r.position, 0, 2, 4, 0);
    ExpectVec(r.direction, 0, 0, -1, 1e-5f);

    r = GetMouseRay(Vector2{0, 0}, c);
    ExpectVec(r.position, 0, 2, 4, 0);
    ExpectVec(r.direction, -0.562494f, 0.316404f, -0.763864f, 2e-5f);

    r = GetMouseRay(Vector2{800, 450}, c);
    ExpectVec(r.direction, 0.562494f, -0.316404f, -0.763864f, 2e-5f);
}

TEST_F(CameraInput, OrthographicMouseRayStartsOnTheNearPlane) {
    Camera c = Player();
    c.projection = CAMERA_ORTHOGRAPHIC;
    c.fovy = 10.0f;  // 10 world units tall
    const Ray r = GetMouseRay(Vector2{0, 0}, c);
    ExpectVec(r.direction, 0, 0, -1, 1e-5f);
    ExpectVec(r.position, -5.0f * kWidth / kHeight, 2 + 5.0f, 4 - 0.01f, 1e-3f);
}

}  // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
