// Driving windows on the test's X server as a user and a window manager would: xdotool for
// input, window search and focus, the close button's WM_DELETE_WINDOW, and reading back what
// a window shows without sending it anything.
#pragma once

#include "pixels.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ktest {

// xdotool with the given arguments: EXPECT_TRUE(Xdo("key a")) names the command that failed.
testing::AssertionResult Xdo(const std::string &arguments);
int XdoStatus(const std::string &arguments);  // the same, for its exit status

// The process id of the program that owns a window, as it announces it (_NET_WM_PID); -1 if none.
int WindowPid(const std::string &window);

// The inside of a window as the X server has it: its size, and its place on the screen.
struct WindowArea {
    int width = 0, height = 0, x = 0, y = 0;
};
std::optional<WindowArea> AreaOfWindow(const std::string &window);

// The id (decimal, as xdotool prints it) of the first visible window titled exactly `title`,
// waiting for it to be mapped (a hang guard of a minute); empty if none appeared.
std::string FindWindow(const std::string &title);

// No window manager runs under Xvfb: gives the window the keyboard focus and puts the pointer
// at (x, y) inside it, as a user's click into the window would.
bool FocusWindow(const std::string &window, int x, int y);

// The WM_DELETE_WINDOW client message a window manager sends for the close button.
bool SendWmDelete(const std::string &window);

// What the window shows on the X server right now.
std::optional<Pixels> GrabWindow(const std::string &window);

}  // namespace ktest
