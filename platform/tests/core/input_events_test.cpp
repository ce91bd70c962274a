// The polling model on synthetic SDL events, for the cases real X input cannot pin down
// (many events inside one poll, auto-repeat, wheel details, side buttons).
#include "internal.h"
#include "key_queue.h"
#include "sdl/sdl.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Key, Button and Wheel build zeroed SDL events with just the fields set that a test needs, and
// Poll opens a new poll and feeds them to the SDL handler in order. The tests then ask the public
// raylib calls what the game would see, so one Poll stands for one frame. Key, button and queue
// state carries over from poll to poll, which is why many tests insert an empty Poll({}) to move
// time on. No window is opened.
SDL_Event Key(Uint32 type, SDL_Scancode sc, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    return e;
}

SDL_Event Wheel(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// One poll as EndDrawing runs it.
void Poll(const std::vector<SDL_Event> &events) {
    input::BeginPoll();
    for (const SDL_Event &e : events) sdl::HandleInputEvent(e);
}

class InputEvents : public testing::Test {
protected:
    // The input state outlives a single test, so each starts from a reset. The exit key is set
    // again because one test leaves it at KEY_NULL.
    void SetUp() override {
        input::Reset();
        SetExitKey(KEY_ESCAPE);
    }
};

TEST_F(InputEvents, QueueKeepsTheFirstSixteenPressesAndEmptiesAtTheNextPoll) {
    std::vector<SDL_Event> events;
    for (int i = 0; i < 20; i++) {
        // Scancodes and key codes both run in alphabetical order, so i = 0 to 19 gives A to T. A
        // to P fill the queue and Q to T are dropped; the releases in between take no place in it.
        events.push_back(Key(SDL_KEYDOWN, static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)));
        events.push_back(Key(SDL_KEYUP, static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)));
    }
    Poll(events);
    std::vector<int> expected;
    for (int i = 0; i < 16; i++) expected.push_back(KEY_A + i);
    EXPECT_EQ(ktest::DrainKeyQueue(), expected);
    EXPECT_EQ(GetKeyPressed(), 0);

    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_Z)});
    Poll({});
    EXPECT_EQ(GetKeyPressed(), 0) << "unread keys are dropped at the next poll";
}

TEST_F(InputEvents, TapInsideOnePollIsPressedThenReleasedInTheNextFrames) {
    // Both events arrive before the game can look, so the release is held back one poll; otherwise
    // the key would already be up and the tap lost.
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_W), Key(SDL_KEYUP, SDL_SCANCODE_W)});
    EXPECT_TRUE(IsKeyPressed(KEY_W));
    EXPECT_TRUE(IsKeyDown(KEY_W));
    Poll({});
    EXPECT_FALSE(IsKeyDown(KEY_W));
    EXPECT_TRUE(IsKeyReleased(KEY_W));
    Poll({});
    EXPECT_FALSE(IsKeyReleased(KEY_W));
    EXPECT_TRUE(IsKeyUp(KEY_W));
}

TEST_F(InputEvents, SecondQuickTapInTheNextPollIsAnotherPress) {
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_F12), Key(SDL_KEYUP, SDL_SCANCODE_F12)});
    EXPECT_TRUE(IsKeyPressed(KEY_F12));
    // The release held back from the first tap and the new press meet in this poll. The key was
    // down in the previous frame as well, yet this must still count as a press.
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_F12), Key(SDL_KEYUP, SDL_SCANCODE_F12)});
    EXPECT_TRUE(IsKeyPressed(KEY_F12));
    Poll({});
    EXPECT_FALSE(IsKeyDown(KEY_F12));

    Poll({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    Poll({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
}

TEST_F(InputEvents, ReleaseAndPressOfAHeldKeyInOnePollIsANewPress) {
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_S)});
    Poll({});
    // The key is down both before and after this poll, so comparing only those two states would
    // miss the new press.
    Poll({Key(SDL_KEYUP, SDL_SCANCODE_S), Key(SDL_KEYDOWN, SDL_SCANCODE_S)});
    EXPECT_TRUE(IsKeyPressed(KEY_S));
    EXPECT_TRUE(IsKeyDown(KEY_S));
}

TEST_F(InputEvents, ReleaseOfAHeldKeyIsImmediate) {
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_S)});
    Poll({});
    // Unlike a tap, the press was already visible in earlier polls, so the release need not wait
    // for the next one.
    Poll({Key(SDL_KEYUP, SDL_SCANCODE_S)});
    EXPECT_FALSE(IsKeyDown(KEY_S));
    EXPECT_TRUE(IsKeyReleased(KEY_S));
}

TEST_F(InputEvents, AutoRepeatNeitherQueuesNorPressesNorCloses) {
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_D)});
    // Removes the D queued by the real press, so the zero from GetKeyPressed below shows that the
    // repeat added nothing.
    ktest::DrainKeyQueue();
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_D, 1), Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1)});
    EXPECT_TRUE(IsKeyDown(KEY_D));
    EXPECT_FALSE(IsKeyPressed(KEY_D));
    EXPECT_EQ(GetKeyPressed(), 0);
    EXPECT_FALSE(input::ExitRequested());
}

TEST_F(InputEvents, ExitKeyCountsOnlyInThePollThatSawIt) {
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)});
    EXPECT_TRUE(input::ExitRequested());
    EXPECT_EQ(ktest::DrainKeyQueue(), std::vector<int>{KEY_ESCAPE});
    Poll({});
    EXPECT_FALSE(input::ExitRequested());

    // With KEY_NULL no key requests an exit, so the same Escape press is now an ordinary key.
    SetExitKey(KEY_NULL);
    Poll({Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)});
    EXPECT_FALSE(input::ExitRequested());
}

TEST_F(InputEvents, OutOfRangeKeysAreNeverDown) {
    for (int key : {-1, 0, 512, 100000}) {
        EXPECT_FALSE(IsKeyDown(key)) << key;
        EXPECT_FALSE(IsKeyPressed(key)) << key;
        EXPECT_FALSE(IsKeyReleased(key)) << key;
    }
    EXPECT_FALSE(IsMouseButtonDown(8));
    EXPECT_FALSE(IsMouseButtonPressed(-1));
}

TEST_F(InputEvents, SideButtonsAndQuickClick) {
    struct Case {
        Uint8 sdl;
        int button;
    };
    // SDL numbers these buttons 4 and 5, raylib 3 and 4, so the handler has to translate them.
    for (const Case &c : {Case{SDL_BUTTON_X1, MOUSE_BUTTON_SIDE}, Case{SDL_BUTTON_X2, MOUSE_BUTTON_EXTRA}}) {
        Poll({Button(SDL_MOUSEBUTTONDOWN, c.sdl), Button(SDL_MOUSEBUTTONUP, c.sdl)});
        EXPECT_TRUE(IsMouseButtonPressed(c.button));
        Poll({});
        EXPECT_TRUE(IsMouseButtonReleased(c.button));
        EXPECT_FALSE(IsMouseButtonDown(c.button));
    }
}

TEST_F(InputEvents, WheelTakesTheLastEventAndTheLargerAxisAndResetsEachPoll) {
    // The last event replaces the earlier one: 1 then -2 reads -2, not the sum -1. In the next
    // poll x = 3 beats y = -1 because its magnitude is larger.
    Poll({Wheel(0, 1), Wheel(0, -2)});
    EXPECT_EQ(GetMouseWheelMove(), -2.0f);
    Poll({Wheel(3, -1)});
    EXPECT_EQ(GetMouseWheelMove(), 3.0f);
    Poll({});
    EXPECT_EQ(GetMouseWheelMove(), 0.0f);
}

TEST_F(InputEvents, MotionSetsPositionAndDeltaAndSetMousePositionZeroesTheDelta) {
    SDL_Event m{};
    // Only the position is filled in and xrel and yrel stay 0, so the delta of 200 has to come
    // from the change in position.
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 200;
    m.motion.y = 150;
    Poll({m});
    EXPECT_EQ(GetMouseDelta().x, 200.0f) << "the first motion jumps from (0,0), as in raylib";
    EXPECT_EQ(GetMouseY(), 150);
    SetMousePosition(10, 20);
    EXPECT_EQ(GetMousePosition().x, 10.0f);
    EXPECT_EQ(GetMouseDelta().x, 0.0f);
    EXPECT_EQ(GetMouseDelta().y, 0.0f);
}

}  // namespace
