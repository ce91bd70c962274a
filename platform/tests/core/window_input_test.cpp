// A real window under Xvfb, driven by real X input from xdotool. The program itself steps frames
// and waits (frame by frame, a hang guard the only limit) until its input state shows the events.
#include "frames.h"
#include "key_queue.h"
#include "raylib.h"
#include "shell.h"
#include "x_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ktest::Frame;
using ktest::ShellOutput;
using ktest::StepUntil;

// Checks window geometry, keys, mouse, cursor capture, close requests and timing on one window
// that all the tests share. A test sends input through Xdo, lets StepUntil run frames until raylib
// reports it, and then asserts at once, because pressed, released, mouse delta and close requests
// hold for a single frame. The suite setup opens the window, records its state before any frame
// and finds its X id, which the tests put into their commands. Before each test one frame and a
// drained key queue clear what the last one left, and each test must release what it holds down.
constexpr int kWidth = 320;
constexpr int kHeight = 200;
// The window is looked up by this title, so no other window on the display may carry it.
constexpr const char *kTitle = "KIZE core input";

// X id as text, ready to be joined into a command line; empty when the window was not found.
std::string windowId;

// Observed right after InitWindow, before the first frame.
struct {
    // The starting values are ones that FreshWindowIsOpenWithAZeroFrameTime rejects, so a snapshot
    // that was never taken cannot pass.
    bool shouldClose = true;
    float frameTime = -1;
    int fps = -1;
    double time = -1;
} atStart;

class WindowInput : public testing::Test {
protected:
    // Opens the window once for the suite. The order matters: the snapshot comes before the first
    // frame, and the focus can be set only once the id is known.
    static void SetUpTestSuite() {
        InitWindow(kWidth, kHeight, kTitle);
        // Read before any Frame call, which would replace the frame time and the FPS with measured
        // values.
        atStart.shouldClose = WindowShouldClose();
        atStart.frameTime = GetFrameTime();
        atStart.fps = GetFPS();
        atStart.time = GetTime();
        SetTargetFPS(60);
        Frame();
        windowId = ktest::FindWindow(kTitle);
        // No window manager: give the window the keyboard focus and the pointer, as a user would.
        if (!windowId.empty()) ktest::FocusWindow(windowId, 10, 10);
        // Lets the pointer's arrival be polled here, so that it does not turn up as motion in the
        // first test.
        StepUntil([] { return GetMouseX() == 10 && GetMouseY() == 10; });
    }
    // The closed state can be checked only here, since every test needs the window open. A closed
    // window answers that it should close, which ends a loop waiting on that call.
    static void TearDownTestSuite() {
        CloseWindow();
        EXPECT_FALSE(IsWindowReady());
        EXPECT_TRUE(WindowShouldClose());
    }
    // A failed assertion here skips the test body, so the tests can use windowId without checking
    // it again.
    void SetUp() override {
        ASSERT_TRUE(IsWindowReady());
        ASSERT_FALSE(windowId.empty()) << "xdotool did not find the window";
        // The search result has one id per line, so a newline inside it means several matches.
        ASSERT_EQ(windowId.find('\n'), std::string::npos) << "more than one window: " << windowId;
        // The frame comes before the drain: it takes in late events of the previous test and ends
        // its one-frame states, and the drain then removes the keys it queued.
        Frame();
        ktest::DrainKeyQueue();
    }
};

TEST_F(WindowInput, TitleSizePositionAndFixedSize) {
    EXPECT_EQ(GetScreenWidth(), kWidth);
    EXPECT_EQ(GetScreenHeight(), kHeight);
    EXPECT_EQ(GetRenderWidth(), kWidth);
    EXPECT_EQ(GetRenderHeight(), kHeight);

    const std::string info = ShellOutput("xwininfo -id " + windowId);
    EXPECT_NE(info.find(std::string("\"") + kTitle + "\""), std::string::npos) << info;
    // The newline is part of the match, so that a width of 3200 would not pass for 320.
    EXPECT_NE(info.find("Width: 320\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Height: 200\n"), std::string::npos) << info;
    // Centred on the 1280x800 Xvfb screen.
    EXPECT_NE(info.find("Absolute upper-left X:  480\n"), std::string::npos) << info;
    // (1280 - 320) / 2 = 480 across and (800 - 200) / 2 = 300 down.
    EXPECT_NE(info.find("Absolute upper-left Y:  300\n"), std::string::npos) << info;

    // Not resizable: the size hints pin the minimum and the maximum to the window size.
    const std::string hints = ShellOutput("xprop -id " + windowId + " WM_NORMAL_HINTS");
    EXPECT_NE(hints.find("program specified minimum size: 320 by 200"), std::string::npos) << hints;
    EXPECT_NE(hints.find("program specified maximum size: 320 by 200"), std::string::npos) << hints;
}

TEST_F(WindowInput, HeldKeyIsPressedOnceThenDownThenReleased) {
    EXPECT_TRUE(ktest::Xdo("keydown a"));
    // StepUntil stops in the first frame that has the key down, the one frame in which
    // IsKeyPressed is true as well.
    ASSERT_TRUE(StepUntil([] { return IsKeyDown(KEY_A); }));
    EXPECT_TRUE(IsKeyPressed(KEY_A));
    EXPECT_FALSE(IsKeyUp(KEY_A));
    // Emptying the queue now lets the check after the next frame show that holding the key adds no
    // second entry.
    EXPECT_EQ(ktest::DrainKeyQueue(), std::vector<int>{KEY_A});

    Frame();
    EXPECT_TRUE(IsKeyDown(KEY_A));
    EXPECT_FALSE(IsKeyPressed(KEY_A));
    EXPECT_TRUE(ktest::DrainKeyQueue().empty());

    EXPECT_TRUE(ktest::Xdo("keyup a"));
    ASSERT_TRUE(StepUntil([] { return !IsKeyDown(KEY_A); }));
    EXPECT_TRUE(IsKeyReleased(KEY_A));
    EXPECT_TRUE(IsKeyUp(KEY_A));
    Frame();
    EXPECT_FALSE(IsKeyReleased(KEY_A));
}

TEST_F(WindowInput, QuickTapsAreQueuedInOrderAndEachPressedForOneFrame) {
    // Three taps sent while the program is not polling: press and release land in the same poll.
    EXPECT_TRUE(ktest::Xdo("key b c d"));
    std::vector<int> queue;
    // These count frames, not events, so a state that lasted two frames would show up as 2.
    int pressedFrames[3] = {0, 0, 0}, releasedFrames[3] = {0, 0, 0};
    const int keys[3] = {KEY_B, KEY_C, KEY_D};
    // The condition does the counting as well, since it sees the state of each frame it is asked
    // about. D is the last key sent, so its release ends the wait.
    ASSERT_TRUE(StepUntil([&] {
        for (int k : ktest::DrainKeyQueue()) queue.push_back(k);
        for (int i = 0; i < 3; i++) {
            pressedFrames[i] += IsKeyPressed(keys[i]);
            releasedFrames[i] += IsKeyReleased(keys[i]);
        }
        return releasedFrames[2] > 0;
    }));
    // One more frame: had D's release lasted beyond its own frame, the count below would be 2.
    Frame();
    for (int i = 0; i < 3; i++) {
        releasedFrames[i] += IsKeyReleased(keys[i]);
        EXPECT_EQ(pressedFrames[i], 1) << "key " << keys[i];
        EXPECT_EQ(releasedFrames[i], 1) << "key " << keys[i];
        EXPECT_FALSE(IsKeyDown(keys[i]));
    }
    EXPECT_EQ(queue, (std::vector<int>{KEY_B, KEY_C, KEY_D}));
}

TEST_F(WindowInput, KeysUseUsNamedPhysicalCodes) {
    struct Case {
        const char *xkey;
        int key;
    };
    // X key names on the left, as xdotool takes them, and the raylib code expected for each on the
    // right.
    const Case cases[] = {{"space", KEY_SPACE},      {"Return", KEY_ENTER},
                          {"Left", KEY_LEFT},        {"Up", KEY_UP},
                          {"F12", KEY_F12},          {"Control_L", KEY_LEFT_CONTROL},
                          {"Tab", KEY_TAB},          {"1", KEY_ONE},
                          {"0", KEY_ZERO},           {"minus", KEY_MINUS},
                          {"KP_Enter", KEY_KP_ENTER}};
    for (const Case &c : cases) {
        EXPECT_TRUE(ktest::Xdo(std::string("key ") + c.xkey));
        std::vector<int> queue;
        ASSERT_TRUE(StepUntil([&] {
            queue = ktest::DrainKeyQueue();
            return !queue.empty();
        })) << c.xkey;
        // Compared as a whole list, so a second entry for the same tap fails too.
        EXPECT_EQ(queue, std::vector<int>{c.key}) << c.xkey;
        Frame();  // let the deferred release happen
    }
}

TEST_F(WindowInput, MouseButtonsMapToRaylibNumbers) {
    struct Case {
        int xbutton;
        int button;
    };
    // X counts left, middle, right as 1, 2, 3, while raylib has left 0, right 1, middle 2.
    // Subtracting one would swap middle and right.
    const Case cases[] = {{1, MOUSE_BUTTON_LEFT}, {2, MOUSE_BUTTON_MIDDLE}, {3, MOUSE_BUTTON_RIGHT}};
    for (const Case &c : cases) {
        EXPECT_TRUE(ktest::Xdo("mousedown " + std::to_string(c.xbutton)));
        ASSERT_TRUE(StepUntil([&] { return IsMouseButtonDown(c.button); })) << "X button " << c.xbutton;
        EXPECT_TRUE(IsMouseButtonPressed(c.button));
        // The other two buttons must stay up, which catches a press that is reported under two
        // numbers.
        for (int other = 0; other < 3; other++) {
            if (other == c.button) continue;
            EXPECT_FALSE(IsMouseButtonDown(other)) << "X button " << c.xbutton;
        }
        Frame();
        EXPECT_TRUE(IsMouseButtonDown(c.button));
        EXPECT_FALSE(IsMouseButtonPressed(c.button));

        EXPECT_TRUE(ktest::Xdo("mouseup " + std::to_string(c.xbutton)));
        ASSERT_TRUE(StepUntil([&] { return !IsMouseButtonDown(c.button); }));
        EXPECT_TRUE(IsMouseButtonReleased(c.button));
        EXPECT_TRUE(IsMouseButtonUp(c.button));
    }
}

TEST_F(WindowInput, QuickClickIsSeenAsOnePress) {
    EXPECT_TRUE(ktest::Xdo("click 1"));
    int pressed = 0, released = 0;
    ASSERT_TRUE(StepUntil([&] {
        pressed += IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
        released += IsMouseButtonReleased(MOUSE_BUTTON_LEFT);
        return released > 0;
    }));
    // Three more frames give a second press or release time to appear before the totals are
    // checked.
    for (int i = 0; i < 3; i++) {
        Frame();
        pressed += IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
        released += IsMouseButtonReleased(MOUSE_BUTTON_LEFT);
    }
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(IsMouseButtonDown(MOUSE_BUTTON_LEFT));
}

// The desktop feeds no touch points: a mouse held down is not touch 0, and every index answers as
// one without a finger (platform/touch.md).
TEST_F(WindowInput, AMouseButtonHeldDownIsNoTouch) {
    // Away from the corner, so that a touch position copied from the mouse would read 120, 70 and
    // not 0, 0.
    EXPECT_TRUE(ktest::Xdo("mousemove --window " + windowId + " 120 70"));
    EXPECT_TRUE(ktest::Xdo("mousedown 1"));
    ASSERT_TRUE(StepUntil([] { return IsMouseButtonDown(MOUSE_BUTTON_LEFT); }));
    EXPECT_EQ(GetTouchPointCount(), 0);
    EXPECT_EQ(GetTouchPointId(0), -1);
    EXPECT_EQ(GetTouchPosition(0).x, 0.0f);
    EXPECT_EQ(GetTouchPosition(0).y, 0.0f);
    EXPECT_EQ(GetTouchX(), 0);
    EXPECT_EQ(GetTouchY(), 0);
    EXPECT_TRUE(ktest::Xdo("mouseup 1"));
    ASSERT_TRUE(StepUntil([] { return !IsMouseButtonDown(MOUSE_BUTTON_LEFT); }));
}

TEST_F(WindowInput, AbsolutePointerPositionAndDelta) {
    // Gives the second move a known start: from 100, 50 to 130, 40 is a delta of 30, -10.
    EXPECT_TRUE(ktest::Xdo("mousemove --window " + windowId + " 100 50"));
    ASSERT_TRUE(StepUntil([] { return GetMouseX() == 100 && GetMouseY() == 50; }));
    EXPECT_TRUE(ktest::Xdo("mousemove --window " + windowId + " 130 40"));
    ASSERT_TRUE(StepUntil([] { return GetMouseX() == 130; }));
    // No Frame may come between the wait and these checks, because the delta belongs to the frame
    // in which the motion arrived.
    EXPECT_EQ(GetMousePosition().y, 40.0f);
    EXPECT_EQ(GetMouseDelta().x, 30.0f);
    EXPECT_EQ(GetMouseDelta().y, -10.0f);
    Frame();
    EXPECT_EQ(GetMouseDelta().x, 0.0f);
    EXPECT_EQ(GetMouseDelta().y, 0.0f);
}

TEST_F(WindowInput, RelativeMotionAfterDisableCursorIsUnbounded) {
    DisableCursor();
    EXPECT_TRUE(IsCursorHidden());
    // Disabling the cursor puts the reported position at the centre, 160, 100, at once. The jump
    // must not count as motion, neither now nor after the next frame.
    EXPECT_EQ(GetMouseX(), kWidth / 2);
    EXPECT_EQ(GetMouseY(), kHeight / 2);
    EXPECT_EQ(GetMouseDelta().x, 0.0f);
    Frame();
    EXPECT_EQ(GetMouseDelta().x, 0.0f);
    EXPECT_EQ(GetMouseDelta().y, 0.0f);

    // The -- ends the options, so that -20 is read as a distance.
    EXPECT_TRUE(ktest::Xdo("mousemove_relative -- 30 -20"));
    float sumX = 0, sumY = 0;
    // The motion may be spread over several frames, so the deltas are added up until they reach
    // the full distance.
    ASSERT_TRUE(StepUntil([&] {
        sumX += GetMouseDelta().x;
        sumY += GetMouseDelta().y;
        return sumX == 30 && sumY == -20;
    })) << "relative motion seen: "
        << sumX << ", " << sumY;
    EXPECT_EQ(GetMouseX(), kWidth / 2 + 30);
    EXPECT_EQ(GetMouseY(), kHeight / 2 - 20);

    // Far past the window's left edge: the virtual position keeps going.
    EXPECT_TRUE(ktest::Xdo("mousemove_relative -- -400 0"));
    // 160 + 30 - 400 = -210, which a position held inside the window could not reach.
    ASSERT_TRUE(StepUntil([] { return GetMouseX() == kWidth / 2 + 30 - 400; })) << "x stopped at " << GetMouseX();

    EnableCursor();
    EXPECT_FALSE(IsCursorHidden());
    EXPECT_EQ(GetMouseX(), kWidth / 2);
    EXPECT_EQ(GetMouseY(), kHeight / 2);
    Frame();
}

TEST_F(WindowInput, ExitKeyRequestsCloseForOneFrame) {
    EXPECT_FALSE(WindowShouldClose());
    EXPECT_TRUE(ktest::Xdo("key Escape"));
    std::vector<int> queue;
    ASSERT_TRUE(StepUntil([&] {
        // Keys are collected over all the frames waited, since Escape must also reach the queue
        // and not be swallowed as the exit key.
        for (int k : ktest::DrainKeyQueue()) queue.push_back(k);
        return WindowShouldClose();
    }));
    EXPECT_EQ(queue, std::vector<int>{KEY_ESCAPE});
    Frame();
    EXPECT_FALSE(WindowShouldClose());

    // Another exit key: Escape no longer closes, Q does.
    SetExitKey(KEY_Q);
    EXPECT_TRUE(ktest::Xdo("key Escape"));
    bool closedByEscape = false;
    // Waiting for the release makes sure the frame with the press has gone by, and the flag
    // remembers a close request from any frame on the way.
    ASSERT_TRUE(StepUntil([&] {
        closedByEscape |= WindowShouldClose();
        return IsKeyReleased(KEY_ESCAPE);
    }));
    EXPECT_FALSE(closedByEscape);
    EXPECT_TRUE(ktest::Xdo("key q"));
    // Kept in a variable and checked last, so that Escape is the exit key again for later tests
    // even if Q did not work.
    bool closed = StepUntil([] { return WindowShouldClose(); });
    SetExitKey(KEY_ESCAPE);
    EXPECT_TRUE(closed);
}

TEST_F(WindowInput, CloseRequestFromTheWindowManager) {
    EXPECT_FALSE(WindowShouldClose());
    ASSERT_TRUE(ktest::SendWmDelete(windowId));
    ASSERT_TRUE(StepUntil([] { return WindowShouldClose(); }));
    // The request lasts one frame and the window stays open: closing it is left to the program.
    Frame();
    EXPECT_FALSE(WindowShouldClose());
    EXPECT_TRUE(IsWindowReady());
}

TEST_F(WindowInput, FreshWindowIsOpenWithAZeroFrameTime) {
    // Compares what the suite setup recorded, as by now frames have run and the live values have
    // changed.
    EXPECT_FALSE(atStart.shouldClose);
    EXPECT_EQ(atStart.frameTime, 0.0f);
    EXPECT_EQ(atStart.fps, 0);
    EXPECT_GE(atStart.time, 0.0);
    EXPECT_LT(atStart.time, GetTime());
}

TEST_F(WindowInput, FrameTimeAndClockAdvance) {
    const double t0 = GetTime();
    // Several frames, so that the frame time and the FPS come from measured frames.
    for (int i = 0; i < 5; i++) Frame();
    EXPECT_GT(GetTime(), t0);
    EXPECT_GT(GetFrameTime(), 0.0f);
    EXPECT_GT(GetFPS(), 0);
}

}  // namespace
