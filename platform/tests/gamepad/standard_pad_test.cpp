// The desktop's mapping against the table both back ends share (standard_pad_cases.txt): each
// setting is played on an SDL virtual controller, through a real window's poll, and every button
// and axis raylib reports is compared with the table's rows.
#include "raylib.h"
#include "frames.h"
#include "virtual_pad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kTolerance = 1e-3f;  // SDL carries axes as 16-bit integers

// raylib's names, as the table writes them.
#define NAMED(x) std::pair<const std::string, int>(#x, x)
// The keys must match the table's spelling exactly. The test also walks this whole map, so a
// button left out here is rejected when the table names it and goes unchecked otherwise.
const std::map<std::string, int> kButtons = {
    NAMED(GAMEPAD_BUTTON_LEFT_FACE_UP),    NAMED(GAMEPAD_BUTTON_LEFT_FACE_RIGHT),
    NAMED(GAMEPAD_BUTTON_LEFT_FACE_DOWN),  NAMED(GAMEPAD_BUTTON_LEFT_FACE_LEFT),
    NAMED(GAMEPAD_BUTTON_RIGHT_FACE_UP),   NAMED(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT),
    NAMED(GAMEPAD_BUTTON_RIGHT_FACE_DOWN), NAMED(GAMEPAD_BUTTON_RIGHT_FACE_LEFT),
    NAMED(GAMEPAD_BUTTON_LEFT_TRIGGER_1),  NAMED(GAMEPAD_BUTTON_LEFT_TRIGGER_2),
    NAMED(GAMEPAD_BUTTON_RIGHT_TRIGGER_1), NAMED(GAMEPAD_BUTTON_RIGHT_TRIGGER_2),
    NAMED(GAMEPAD_BUTTON_MIDDLE_LEFT),     NAMED(GAMEPAD_BUTTON_MIDDLE),
    NAMED(GAMEPAD_BUTTON_MIDDLE_RIGHT),    NAMED(GAMEPAD_BUTTON_LEFT_THUMB),
    NAMED(GAMEPAD_BUTTON_RIGHT_THUMB),
};
const std::map<std::string, int> kAxes = {
    NAMED(GAMEPAD_AXIS_LEFT_X),  NAMED(GAMEPAD_AXIS_LEFT_Y),       NAMED(GAMEPAD_AXIS_RIGHT_X),
    NAMED(GAMEPAD_AXIS_RIGHT_Y), NAMED(GAMEPAD_AXIS_LEFT_TRIGGER), NAMED(GAMEPAD_AXIS_RIGHT_TRIGGER),
};
#undef NAMED

// The physical controls in SDL's game-controller terms.
struct Control {
    // Needed because SDL's button and axis numbers overlap: SDL_CONTROLLER_BUTTON_A and
    // SDL_CONTROLLER_AXIS_LEFTX are both 0.
    bool axis;
    int sdl;  // SDL_GameControllerButton or SDL_GameControllerAxis
};
const std::map<std::string, Control> kControls = {
    {"south", {false, SDL_CONTROLLER_BUTTON_A}},
    {"east", {false, SDL_CONTROLLER_BUTTON_B}},
    {"west", {false, SDL_CONTROLLER_BUTTON_X}},
    {"north", {false, SDL_CONTROLLER_BUTTON_Y}},
    {"dpad_up", {false, SDL_CONTROLLER_BUTTON_DPAD_UP}},
    {"dpad_right", {false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
    {"dpad_down", {false, SDL_CONTROLLER_BUTTON_DPAD_DOWN}},
    {"dpad_left", {false, SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
    {"left_shoulder", {false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}},
    {"right_shoulder", {false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}},
    {"back", {false, SDL_CONTROLLER_BUTTON_BACK}},
    {"guide", {false, SDL_CONTROLLER_BUTTON_GUIDE}},
    {"start", {false, SDL_CONTROLLER_BUTTON_START}},
    {"left_stick", {false, SDL_CONTROLLER_BUTTON_LEFTSTICK}},
    {"right_stick", {false, SDL_CONTROLLER_BUTTON_RIGHTSTICK}},
    {"left_x", {true, SDL_CONTROLLER_AXIS_LEFTX}},
    {"left_y", {true, SDL_CONTROLLER_AXIS_LEFTY}},
    {"right_x", {true, SDL_CONTROLLER_AXIS_RIGHTX}},
    {"right_y", {true, SDL_CONTROLLER_AXIS_RIGHTY}},
    {"left_trigger", {true, SDL_CONTROLLER_AXIS_TRIGGERLEFT}},
    {"right_trigger", {true, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}},
};

// Triggers differ from sticks twice here: in how a level is scaled, and in resting at the axis
// minimum instead of at 0.
bool IsTrigger(int sdlAxis) {
    return sdlAxis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || sdlAxis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// A physical level as the virtual joystick's 16-bit value; a trigger spans the whole range.
Sint16 JoystickValue(int sdlAxis, float level) {
    // Level 0 gives -32768, 0.5 gives 32768 - 32768 = 0, and 1 gives 65535 - 32768 = 32767.
    if (IsTrigger(sdlAxis)) return static_cast<Sint16>(std::lround(level * 65535.0f) - 32768);
    // The two halves scale differently because Sint16 is lopsided: -1 reaches -32768, while 1
    // times 32768 would not fit and so stops at 32767.
    return static_cast<Sint16>(std::lround(level < 0 ? level * 32768.0f : level * 32767.0f));
}

struct Reading {
    std::string name;
    float value;
};
// One physical control held at one level, with the table rows that describe what raylib then
// reports.
struct Setting {
    std::string control;
    float level;
    std::vector<Reading> readings;
    std::string lines;  // as the table has them, for the failure message
};

// A file that cannot be opened gives an empty list, not an error; the caller's minimum on the
// number of settings catches it.
std::vector<Setting> ReadTable(const char *path) {
    std::vector<Setting> settings;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string control, name;
        float level, value;
        // A row without two numbers in the right places is dropped silently; anything after the
        // fourth field is ignored.
        if (!(fields >> control >> level >> name >> value)) continue;
        // Only neighbouring rows are merged, since the comparison is with the last setting alone.
        // Two rows for one control and level must therefore stand together: split apart, they
        // become two settings, and each would expect the other's reading to be at rest. Comparing
        // floats exactly works because equal text parses to equal values.
        if (settings.empty() || settings.back().control != control || settings.back().level != level)
            settings.push_back(Setting{control, level, {}, {}});
        settings.back().readings.push_back(Reading{name, value});
        settings.back().lines += "\n  " + line;
    }
    return settings;
}

void Frame() {
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
}

TEST(StandardPad, EveryRowOfTheSharedTableReadsTheSameOnTheDesktop) {
    const std::vector<Setting> settings = ReadTable(KIZE_STANDARD_PAD_CASES);
    // Without this floor an unreadable table would leave the loop below with nothing to do, and
    // the test would pass.
    ASSERT_GE(settings.size(), 25u) << "the table at " << KIZE_STANDARD_PAD_CASES << " was not read";

    SetTraceLogLevel(LOG_WARNING);
    InitWindow(320, 240, "KIZE standard pad");
    ASSERT_TRUE(IsWindowReady());
    SetTargetFPS(60);
    {
        // The inner block ends the pad's life before CloseWindow runs.
        vpad::VirtualPad pad("KIZE Standard Pad");
        ASSERT_TRUE(pad.Plugged());
        // One frame lets the poll notice the new pad before its availability is checked.
        Frame();
        ASSERT_TRUE(IsGamepadAvailable(0));

        for (const Setting &s : settings) {
            SCOPED_TRACE("the rows" + s.lines);
            const auto control = kControls.find(s.control);
            ASSERT_NE(control, kControls.end()) << "no such control: " << s.control;
            // These hold only what the table lists for this setting; whatever is absent from them
            // is expected to be at rest.
            std::map<int, bool> down;
            std::map<int, float> axes;
            for (const Reading &r : s.readings) {
                if (kButtons.count(r.name))
                    down[kButtons.at(r.name)] = r.value != 0.0f;
                else if (kAxes.count(r.name))
                    axes[kAxes.at(r.name)] = r.value;
                else
                    FAIL() << "no such raylib button or axis: " << r.name;
            }
            const Control c = control->second;
            if (c.axis)
                pad.Axis(c.sdl, JoystickValue(c.sdl, s.level));
            else
                pad.Button(c.sdl, s.level != 0.0f);
            Frame();

            for (const auto &[name, button] : kButtons) {
                // Unlisted buttons must be up, so a control that presses an extra button fails as
                // surely as one that presses none.
                const bool expected = down.count(button) && down[button];
                EXPECT_EQ(IsGamepadButtonDown(0, button), expected) << name;
            }
            for (const auto &[name, axis] : kAxes) {
                const bool trigger = axis == GAMEPAD_AXIS_LEFT_TRIGGER || axis == GAMEPAD_AXIS_RIGHT_TRIGGER;
                // An axis the table does not list must read its rest value: -1 for a trigger, 0
                // for a stick.
                const float expected = axes.count(axis) ? axes[axis] : trigger ? -1.0f : 0.0f;
                // Zero must be exact, so a resting stick shows no drift. Other values need the
                // tolerance: 0.5 is sent as 16384, and 16384/32767 is about 0.50002.
                if (expected == 0.0f)
                    EXPECT_EQ(GetGamepadAxisMovement(0, axis), 0.0f) << name;
                else
                    EXPECT_NEAR(GetGamepadAxisMovement(0, axis), expected, kTolerance) << name;
            }

            // Back to rest. SDL holds a guide release back for a quarter second.
            if (c.axis)
                pad.Axis(c.sdl, IsTrigger(c.sdl) ? SDL_JOYSTICK_AXIS_MIN : 0);
            else
                pad.Button(c.sdl, false);
            // All settings share one pad, so a button still held here would count as an unexpected
            // press in the next one. The wait looks at buttons only.
            ASSERT_TRUE(ktest::StepUntil(Frame, [] {
                for (const auto &[name, button] : kButtons)
                    if (IsGamepadButtonDown(0, button)) return false;
                return true;
            }));
        }
    }
    CloseWindow();
}

}  // namespace
