// Stepping frames until a state is reached. The only limit is a wall-clock hang guard, far
// beyond what any machine needs, so that a busy or slow machine only makes a test take longer.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace ktest {

constexpr std::chrono::seconds kHangGuard{120};

// Runs frame() and then checks done(), again and again; false only when the hang guard passes.
bool StepUntil(const std::function<void()> &frame, const std::function<bool()> &done,
               std::chrono::seconds guard = kHangGuard);

// One frame that only clears the window: enough for the layer to poll its input.
void Frame();
// Steps such frames until done() holds after a poll; false only when the hang guard passes.
bool StepUntil(const std::function<bool()> &done, std::chrono::seconds guard = kHangGuard);

// Polls done() every `every` (for states that no frame of ours drives: a file growing, a sound
// ending, another program's window); false only when the hang guard passes.
bool WaitUntil(const std::function<bool()> &done, std::chrono::seconds guard = kHangGuard,
               std::chrono::milliseconds every = std::chrono::milliseconds(1));

// A window for tests that drive it with real X input: opened at the given size, title and
// frame rate, found on the X server, focused and with the pointer at (pointerX, pointerY).
// Returns the X window id; empty (and the window may still be open) when it was not found.
std::string OpenDrivenWindow(int width, int height, const std::string &title, int pointerX, int pointerY);

}  // namespace ktest
