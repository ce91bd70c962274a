// What the desktop back end needs of the operating system beyond SDL, one concern a file and one
// file per system, chosen by the build: *_posix.cpp and *_x11.cpp on Linux, *_windows.cpp on
// Windows. Kept free of raylib.h, whose names (Font, Status, ...) clash with Xlib's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace os {

// Standard streams (std_streams_posix.cpp, console_windows.cpp): made usable before the game
// logs, and before anything opens a file that could take a missing stream's place. Also runs
// before main; repeating it does nothing.
void PrepareStandardStreams();

// The clock and the sleep under WaitTime (clock_posix.cpp, clock_windows.cpp).
double MonotonicSeconds();
void SleepSeconds(double seconds);  // may wake a little early, never much late

// The window system (display_x11.cpp, display_windows.cpp; the scale in scale_x11.cpp, scale_windows.cpp).
const char *VideoDrivers();             // the SDL video drivers to try, for SDL_HINT_VIDEODRIVER
std::string WhatWasTried();             // for the line that says no window could be opened
void WatchDisplay(const char *driver);  // once SDL's video is up: losing the display ends the game cleanly
// Whether an OpenGL ES 3.0 context is worth asking for where OpenGL 3.3 core is missing: Mesa and
// the ARM boards' drivers offer one on X11 and Wayland; Windows has none without a translation layer.
bool OffersGles();

// The scaling setting the desktop gives programs for that display, 1 where none is set; for a
// window system whose windows count in pixels (scale_x11.cpp, scale_windows.cpp).
float DisplayScale(const char *driver, int display);

// The SDL under SDL 2's API, where it is another (sdl_version_posix.cpp, sdl_version_windows.cpp):
// " over SDL 3.x.y" when the SDL 2 in use is sdl2-compat over SDL 3, else "". SDL 2's own
// SDL_GetVersion tells only the SDL 2 version it offers.
std::string SdlUnderneath();

// Files the capture keys write (files_posix.cpp, files_windows.cpp). Paths are UTF-8.
using File = std::intptr_t;  // a descriptor, or a Windows handle
constexpr File kNoFile = -1;
std::string WorkingDirectory();  // "." when it cannot be read
bool IsAbsolutePath(const char *path);
// Creates `path` for writing only if nothing is there: never replaces a file, never follows a
// link. kNoFile when it cannot; `taken` then tells whether something had the name, `error` why.
File CreateNewFile(const std::string &path, bool &taken, std::string &error);
// Writes all of `data`, then closes the file; on failure the file is still closed and `error` says why.
bool WriteAndClose(File file, const void *data, std::size_t size, std::string &error);
void RemoveFile(const std::string &path);

}  // namespace os
