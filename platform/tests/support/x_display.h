// The Xlib side of the X driver, kept apart from raylib.h (whose Font, Color... clash with Xlib).
#pragma once

#include <string>
#include <vector>

namespace ktest::xlib {

bool SendWmDelete(unsigned long window);
// The window's inside: its size, and its upper-left corner on the root window.
bool Area(unsigned long window, int &width, int &height, int &x, int &y);
// The window's contents as RGBA (alpha 255), top row first.
bool Grab(unsigned long window, int &width, int &height, std::vector<unsigned char> &rgba);

}  // namespace ktest::xlib
