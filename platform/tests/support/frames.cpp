/*
 * Drives a raylib window from tests by drawing frames or sleeping until a condition holds, with a
 * steady clock as the limit so that changes to the system time don't matter.
 */
#include "frames.h"

#include "raylib.h"
#include "x_driver.h"

#include <thread>

namespace ktest {

bool StepUntil(const std::function<void()> &frame, const std::function<bool()> &done, std::chrono::seconds guard) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    // A frame runs before the first check, so done() sees freshly polled input, and even a guard
    // of 0 gives one try.
    do {
        frame();
        if (done()) return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

void Frame() {
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
}

bool StepUntil(const std::function<bool()> &done, std::chrono::seconds guard) { return StepUntil(Frame, done, guard); }

bool WaitUntil(const std::function<bool()> &done, std::chrono::seconds guard, std::chrono::milliseconds every) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        // The deadline is looked at only after done() has failed, so a state already reached
        // passes even with a guard of 0.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(every);
    }
    return true;
}

std::string OpenDrivenWindow(int width, int height, const std::string &title, int pointerX, int pointerY) {
    InitWindow(width, height, title.c_str());
    if (!IsWindowReady()) return {};
    SetTargetFPS(60);
    BeginDrawing();
    EndDrawing();
    const std::string id = FindWindow(title);
    if (!id.empty()) FocusWindow(id, pointerX, pointerY);
    return id;
}

}  // namespace ktest
