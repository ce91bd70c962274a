// The gamepad API in a real window under Xvfb, fed by SDL virtual pads: every change goes through
// SDL's event queue and the poll in EndDrawing, as a real pad's does. Pads appear and change in
// the very next poll (the virtual pad is in this process), so the tests count frames exactly.
#include "raylib.h"
#include "frames.h"
#include "virtual_pad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ktest::Frame;
using vpad::Deliver;
using vpad::VirtualPad;

// Plugs, moves and unplugs virtual pads and checks what raylib's gamepad calls answer frame by
// frame. The steps are the same throughout: change a pad, call Frame to poll, then query, with
// Deliver between changes that must arrive separately within one poll. The window is shared by the
// suite, while pads are locals of a test and are gone by the first poll after it ends. Setup
// insists on four empty slots, which is why a test can expect its first pad in slot 0. A test that
// closes the window must open it again for those that follow.
class Gamepad : public testing::Test {
protected:
    static void SetUpTestSuite() {
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(320, 240, "KIZE gamepad");
        SetTargetFPS(60);
    }
    static void TearDownTestSuite() { CloseWindow(); }

    void SetUp() override {
        ASSERT_TRUE(IsWindowReady());
        // This poll notices that the pads of the previous test are gone; without it they would
        // still fill their slots.
        Frame();
        for (int pad = 0; pad < 4; pad++) ASSERT_FALSE(IsGamepadAvailable(pad)) << "a pad left over";
    }
};

TEST_F(Gamepad, NothingIsReportedForAPadThatIsNotThere) {
    // Slots run from 0 to 3, so this takes both ends of the range and the number just outside
    // each.
    for (int pad : {-1, 0, 3, 4}) {
        SCOPED_TRACE(pad);
        EXPECT_FALSE(IsGamepadAvailable(pad));
        // A caller must check for null before using the name.
        EXPECT_EQ(GetGamepadName(pad), nullptr);
        EXPECT_EQ(GetGamepadAxisCount(pad), 0);
        EXPECT_EQ(GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X), 0.0f);
        EXPECT_FALSE(IsGamepadButtonDown(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
        // Up is not the opposite of down here: for a missing pad both are false.
        EXPECT_FALSE(IsGamepadButtonUp(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
        EXPECT_FALSE(IsGamepadButtonPressed(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    }
}

TEST_F(Gamepad, PadsArePickedUpAndDroppedWhileRunningEachKeepingItsSlot) {
    VirtualPad first("KIZE Pad One");
    // SDL already knows the pad at this point, but raylib learns of it in the next poll.
    ASSERT_TRUE(first.Plugged());
    EXPECT_FALSE(IsGamepadAvailable(0)) << "seen before the poll";
    Frame();
    ASSERT_TRUE(IsGamepadAvailable(0));
    EXPECT_STREQ(GetGamepadName(0), "KIZE Pad One");
    // Two axes for each stick and one for each trigger.
    EXPECT_EQ(GetGamepadAxisCount(0), 6);

    VirtualPad second("KIZE Pad Two");
    Frame();
    ASSERT_TRUE(IsGamepadAvailable(1));
    EXPECT_STREQ(GetGamepadName(1), "KIZE Pad Two");

    // Slot 0 is freed while slot 1 is in use: the second pad must not move down, or a player would
    // change number in mid-game.
    first.Unplug();
    Frame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_EQ(GetGamepadName(0), nullptr);
    EXPECT_TRUE(IsGamepadAvailable(1)) << "the other pad keeps its slot";
    EXPECT_STREQ(GetGamepadName(1), "KIZE Pad Two");

    VirtualPad third("KIZE Pad Three");
    Frame();
    EXPECT_STREQ(GetGamepadName(0), "KIZE Pad Three") << "a new pad takes the lowest free slot";
    EXPECT_STREQ(GetGamepadName(1), "KIZE Pad Two");

    second.Unplug();
    third.Unplug();
    Frame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadAvailable(1));
}

TEST_F(Gamepad, AFifthPadWaitsForAFreeSlot) {
    // Slots are handed out in the order of plugging in, so b sits in slot 1.
    VirtualPad a("KIZE A"), b("KIZE B"), c("KIZE C"), d("KIZE D");
    Frame();
    for (int pad = 0; pad < 4; pad++) ASSERT_TRUE(IsGamepadAvailable(pad));
    VirtualPad e("KIZE E");
    // A poll with all four slots taken: the fifth pad must be remembered, because it is not
    // plugged in again later.
    Frame();
    b.Unplug();
    Frame();
    // One frame is enough, so the poll that drops b also gives its slot to the waiting pad.
    EXPECT_STREQ(GetGamepadName(1), "KIZE E");
}

// One raw stick or trigger position and the value it must read as.
struct AxisCase {
    // Used both to move the virtual pad and to query raylib, which works because SDL and raylib
    // number these six axes alike.
    int axis;
    Sint16 sdlValue;
    float expected;  // what GetGamepadAxisMovement returns
};

TEST_F(Gamepad, AxesReadInRaylibsRangeWithTheDeadZone) {
    const AxisCase cases[] = {
        {GAMEPAD_AXIS_LEFT_X, 0, 0.0f},
        {GAMEPAD_AXIS_LEFT_X, 32767, 1.0f},
        {GAMEPAD_AXIS_LEFT_X, -32768, -1.0f},
        {GAMEPAD_AXIS_LEFT_Y, 3276, 0.0f},             // 0.09998: inside the dead zone
        {GAMEPAD_AXIS_LEFT_Y, 3310, 3310 / 32767.0f},  // 0.101: just outside
        {GAMEPAD_AXIS_RIGHT_X, -3276, 0.0f},
        {GAMEPAD_AXIS_RIGHT_X, -16384, -0.5f},
        {GAMEPAD_AXIS_RIGHT_Y, 16384, 16384 / 32767.0f},
        {GAMEPAD_AXIS_RIGHT_Y, -32768, -1.0f},
        // Triggers run from -1 (released) to 1 (pulled all the way); half-way is in the dead zone.
        {GAMEPAD_AXIS_LEFT_TRIGGER, SDL_JOYSTICK_AXIS_MIN, -1.0f},
        {GAMEPAD_AXIS_LEFT_TRIGGER, SDL_JOYSTICK_AXIS_MAX, 1.0f},
        {GAMEPAD_AXIS_RIGHT_TRIGGER, SDL_JOYSTICK_AXIS_MIN, -1.0f},
        {GAMEPAD_AXIS_RIGHT_TRIGGER, 0, 0.0f},
        {GAMEPAD_AXIS_RIGHT_TRIGGER, SDL_JOYSTICK_AXIS_MAX, 1.0f},
    };
    VirtualPad pad("KIZE Axes");
    Frame();
    ASSERT_TRUE(IsGamepadAvailable(0));
    // True before the test has moved anything, so a trigger at rest must not be taken for 0, which
    // is half-way.
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_TRIGGER), -1.0f) << "a released trigger";
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X), 0.0f);
    for (const AxisCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " value " << c.sdlValue);
        pad.Axis(c.axis, c.sdlValue);
        Frame();
        // The dead zone gives an exact 0, so no tolerance is allowed: 3276 / 32767 = 0.09998 must
        // not come through as a small value.
        if (c.expected == 0.0f) {
            EXPECT_EQ(GetGamepadAxisMovement(0, c.axis), 0.0f);
        } else {
            // The tolerance covers the choice of divisor: 16384 / 32767 is about 0.500015, while
            // 16384 / 32768 is 0.5.
            EXPECT_NEAR(GetGamepadAxisMovement(0, c.axis), c.expected, 2e-4f);
        }
    }
    // 6 is one past the last axis and -1 lies before the first; both read as a stick at rest.
    EXPECT_EQ(GetGamepadAxisMovement(0, 6), 0.0f);
    EXPECT_EQ(GetGamepadAxisMovement(0, -1), 0.0f);
}

// Pairs the button pressed on the virtual pad with the one raylib must report for it.
struct ButtonCase {
    int sdlButton;
    int button;  // raylib's GamepadButton
};

TEST_F(Gamepad, EachButtonIsPressedDownReleasedAndUpAcrossPolls) {
    // raylib names the face buttons by position, so SDL's A is the lower one and its B the right
    // one.
    const ButtonCase cases[] = {
        {SDL_CONTROLLER_BUTTON_A, GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
        {SDL_CONTROLLER_BUTTON_B, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT},
        {SDL_CONTROLLER_BUTTON_X, GAMEPAD_BUTTON_RIGHT_FACE_LEFT},
        {SDL_CONTROLLER_BUTTON_Y, GAMEPAD_BUTTON_RIGHT_FACE_UP},
        {SDL_CONTROLLER_BUTTON_BACK, GAMEPAD_BUTTON_MIDDLE_LEFT},
        {SDL_CONTROLLER_BUTTON_GUIDE, GAMEPAD_BUTTON_MIDDLE},
        {SDL_CONTROLLER_BUTTON_START, GAMEPAD_BUTTON_MIDDLE_RIGHT},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, GAMEPAD_BUTTON_LEFT_THUMB},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GAMEPAD_BUTTON_RIGHT_THUMB},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GAMEPAD_BUTTON_LEFT_TRIGGER_1},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GAMEPAD_BUTTON_RIGHT_TRIGGER_1},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, GAMEPAD_BUTTON_LEFT_FACE_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GAMEPAD_BUTTON_LEFT_FACE_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GAMEPAD_BUTTON_LEFT_FACE_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT},
    };
    VirtualPad pad("KIZE Buttons");
    Frame();
    ASSERT_TRUE(IsGamepadAvailable(0));
    for (const ButtonCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "SDL button " << c.sdlButton);
        // Also shows that the press of the previous row has not leaked into this button.
        EXPECT_TRUE(IsGamepadButtonUp(0, c.button));

        pad.Button(c.sdlButton, true);
        Frame();
        EXPECT_TRUE(IsGamepadButtonPressed(0, c.button));
        EXPECT_TRUE(IsGamepadButtonDown(0, c.button));
        EXPECT_FALSE(IsGamepadButtonUp(0, c.button));
        EXPECT_EQ(GetGamepadButtonPressed(), c.button);

        Frame();
        EXPECT_FALSE(IsGamepadButtonPressed(0, c.button)) << "pressed for one frame only";
        EXPECT_TRUE(IsGamepadButtonDown(0, c.button));

        pad.Button(c.sdlButton, false);
        // SDL holds a guide release back until 250 ms after its press (some pads send both at
        // once); every other release shows in the next poll.
        int frames = 0;
        // This form of StepUntil takes the step as its own function, so the number of polls until
        // the release can be counted.
        ASSERT_TRUE(ktest::StepUntil(
            [&] {
                Frame();
                frames++;
            },
            [&] { return !IsGamepadButtonDown(0, c.button); }));
        // Just the guide button may take longer; a later release of another one would mean that
        // the poll is late.
        if (c.sdlButton != SDL_CONTROLLER_BUTTON_GUIDE) {
            EXPECT_EQ(frames, 1);
        }
        EXPECT_TRUE(IsGamepadButtonReleased(0, c.button));
        EXPECT_TRUE(IsGamepadButtonUp(0, c.button));
        EXPECT_FALSE(IsGamepadButtonDown(0, c.button));

        Frame();
        EXPECT_FALSE(IsGamepadButtonReleased(0, c.button)) << "released for one frame only";
        EXPECT_EQ(GetGamepadButtonPressed(), c.button) << "the last button pressed is kept";
    }
    // Buttons raylib has no name for, and out of range.
    for (int b : {static_cast<int>(GAMEPAD_BUTTON_UNKNOWN), -1, 32}) EXPECT_FALSE(IsGamepadButtonUp(0, b));
}

TEST_F(Gamepad, TriggersAlsoReadAsTheirButtons) {
    VirtualPad pad("KIZE Triggers");
    Frame();
    // The SDL axis that is moved and the raylib button that must follow it.
    struct {
        int sdlAxis, button;
    } const triggers[] = {{SDL_CONTROLLER_AXIS_TRIGGERLEFT, GAMEPAD_BUTTON_LEFT_TRIGGER_2},
                          {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GAMEPAD_BUTTON_RIGHT_TRIGGER_2}};
    for (const auto &t : triggers) {
        SCOPED_TRACE(t.button);
        pad.Axis(t.sdlAxis, 0);  // half-way: 0.0, not beyond 0.1
        Frame();
        EXPECT_FALSE(IsGamepadButtonDown(0, t.button));
        // 8000 / 32767 is about 0.244, past the 0.1 at which the trigger starts to count as
        // pressed.
        pad.Axis(t.sdlAxis, 8000);  // about 0.24
        Frame();
        EXPECT_TRUE(IsGamepadButtonPressed(0, t.button));
        pad.Axis(t.sdlAxis, SDL_JOYSTICK_AXIS_MAX);
        Frame();
        EXPECT_TRUE(IsGamepadButtonDown(0, t.button));
        EXPECT_FALSE(IsGamepadButtonPressed(0, t.button)) << "pulling further is no new press";
        // Back at rest the axis is below 0.1 again, which must read as a release.
        pad.Axis(t.sdlAxis, SDL_JOYSTICK_AXIS_MIN);
        Frame();
        EXPECT_TRUE(IsGamepadButtonReleased(0, t.button));
    }
}

TEST_F(Gamepad, APressAndReleaseBetweenTwoPollsStillCounts) {
    VirtualPad pad("KIZE Quick");
    Frame();
    // A plain button and a trigger, because a trigger's press is derived from an axis value and
    // must be remembered between polls just the same.
    const ButtonCase quick[] = {{SDL_CONTROLLER_BUTTON_A, GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
                                {-1, GAMEPAD_BUTTON_RIGHT_TRIGGER_2}};  // -1: the right trigger
    for (const ButtonCase &c : quick) {
        SCOPED_TRACE(c.button);
        // Hides the difference between the two kinds, so that the steps below are written once.
        const auto set = [&](bool down) {
            if (c.sdlButton >= 0)
                pad.Button(c.sdlButton, down);
            else
                pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, down ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
        };
        set(true);
        // Hands the press over before the release is set; otherwise the second change could
        // replace the first and the poll would see none.
        Deliver();
        set(false);
        Deliver();
        // One poll takes in both changes. It shows the press, with the button down although it is
        // already up on the pad, and the release is kept for the next frame.
        Frame();
        EXPECT_TRUE(IsGamepadButtonPressed(0, c.button));
        EXPECT_TRUE(IsGamepadButtonDown(0, c.button));
        Frame();
        EXPECT_TRUE(IsGamepadButtonReleased(0, c.button));
        Frame();
        EXPECT_TRUE(IsGamepadButtonUp(0, c.button));
        EXPECT_FALSE(IsGamepadButtonReleased(0, c.button));

        // Released and pressed again between two polls while held: a second press.
        set(true);
        Frame();
        ASSERT_TRUE(IsGamepadButtonPressed(0, c.button));
        set(false);
        // The button was down in the last frame and is down again after this poll, so comparing
        // the two frames alone would miss the second press.
        Deliver();
        set(true);
        Deliver();
        Frame();
        EXPECT_TRUE(IsGamepadButtonPressed(0, c.button));
        set(false);
        // The first frame shows the release and the second ends it, so the next row starts with
        // nothing pending.
        Frame();
        Frame();
    }
}

TEST_F(Gamepad, APadPulledOutMidPressLeavesNothingHeld) {
    VirtualPad pad("KIZE Yanked");
    Frame();
    // Holds a button, a stick and a trigger, the three kinds of state that could be left behind in
    // the slot.
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frame();
    ASSERT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    ASSERT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));

    pad.Unplug();
    Frame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X), 0.0f);

    // The next pad in that slot starts from its own state, not the old one's.
    VirtualPad next("KIZE Fresh");
    Frame();
    ASSERT_TRUE(IsGamepadAvailable(0));
    EXPECT_TRUE(IsGamepadButtonUp(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonUp(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));
    // The old pad's held button must not turn into a release on the new one.
    EXPECT_FALSE(IsGamepadButtonReleased(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X), 0.0f);
    // The old trigger was pulled all the way to 1; the new one has to read as released.
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_TRIGGER), -1.0f);
}

TEST_F(Gamepad, AMappingTurnsAPlainJoystickIntoAGamepad) {
    // Without a mapping SDL sees a joystick but no gamepad, so it is plugged in and still takes no
    // slot.
    VirtualPad stick("KIZE Plain Stick", false);
    ASSERT_TRUE(stick.Plugged());
    Frame();
    ASSERT_FALSE(IsGamepadAvailable(0)) << "a joystick without a mapping is no gamepad";

    // The result is the number of mappings accepted: none for text that cannot be read as one, and
    // 1 for the line below.
    EXPECT_EQ(SetGamepadMappings("this is not a mapping"), 0);
    // The GUID ties the mapping to this stick. Buttons a and b are crossed on purpose, so the
    // checks below can tell that the mapping is in use.
    const std::string mapping = stick.Guid() + ",KIZE Mapped Pad,a:b1,b:b0,leftx:a0,lefty:a1,rightx:a2,righty:a3,"
                                               "lefttrigger:a4,righttrigger:a5,";
    EXPECT_EQ(SetGamepadMappings(mapping.c_str()), 1);
    // The stick is not plugged in again: the next poll must find that it has become a gamepad.
    Frame();
    ASSERT_TRUE(IsGamepadAvailable(0));
    EXPECT_STREQ(GetGamepadName(0), "KIZE Mapped Pad");

    stick.Button(0, true);  // joystick button 0 is "b" in this mapping
    stick.Axis(1, SDL_JOYSTICK_AXIS_MIN);
    Frame();
    // Button 0 is SDL's b, raylib's right face button. Without the crossing it would have been the
    // lower one.
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT));
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y), -1.0f);
}

TEST_F(Gamepad, PadsAndMappingsFromBeforeTheWindowOpensAreThereFromTheFirstFrame) {
    // The pads have to exist before InitWindow runs, so the suite's window is closed first.
    CloseWindow();
    // SDL counts the users of a subsystem, so this hold lets pads exist with no window open. It is
    // given back at the end of the test.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);  // the test's own hold on the pads
    {
        VirtualPad pad("KIZE Early Pad");
        VirtualPad stick("KIZE Early Stick", false);
        ASSERT_TRUE(stick.Plugged());
        const std::string mapping = stick.Guid() + ",KIZE Early Mapped,a:b0,leftx:a0,lefty:a1,";
        EXPECT_EQ(SetGamepadMappings(mapping.c_str()), 1);

        // Besides finding the early pads, this gives the later tests their window back.
        InitWindow(320, 240, "KIZE gamepad");
        ASSERT_TRUE(IsWindowReady());
        Frame();
        ASSERT_TRUE(IsGamepadAvailable(0));
        ASSERT_TRUE(IsGamepadAvailable(1));
        // Either order is accepted, since the test makes no demand on which of the two gets slot
        // 0.
        const std::string names = std::string(GetGamepadName(0)) + "|" + GetGamepadName(1);
        EXPECT_TRUE(names == "KIZE Early Pad|KIZE Early Mapped" || names == "KIZE Early Mapped|KIZE Early Pad")
            << names;
    }
    // Both pads went with the block above, before the hold on the joystick subsystem is released,
    // and this poll empties their slots.
    Frame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

// A button already held when the pad is found reads pressed for one frame, as any press: the
// same for a pad there before the window opens (found at the first poll) and one plugged in later.
TEST_F(Gamepad, AButtonHeldAsThePadIsFoundIsPressedOnce) {
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "there at start" : "plugged in while running");
        // Only the first pass closes the window; the one it opens again serves the second pass.
        if (atStart) CloseWindow();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);  // the test's own hold on the pads
        {
            VirtualPad pad("KIZE Held Pad");
            ASSERT_TRUE(pad.Plugged());
            pad.Button(SDL_CONTROLLER_BUTTON_A, true);
            // The press must have reached SDL before raylib finds the pad, so that no button
            // change arrives after it.
            Deliver();
            if (atStart) {
                InitWindow(320, 240, "KIZE gamepad");
                ASSERT_TRUE(IsWindowReady());
            }
            Frame();
            ASSERT_TRUE(IsGamepadAvailable(0));
            EXPECT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
            // There was no earlier frame with the button up, yet the first sight of it has to
            // count as a press.
            EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
            Frame();
            EXPECT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
            EXPECT_FALSE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN)) << "pressed for one frame only";
        }
        Frame();
        EXPECT_FALSE(IsGamepadAvailable(0));
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

}  // namespace

int main(int argc, char **argv) {
    // Takes googletest's own options out of the arguments, so it has to come before the tests run.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
