// raylib's frame bookkeeping, the same on every back end: update time (BeginDrawing to
// EndDrawing's start), draw time, the wait after it, GetFrameTime and GetFPS. Each back end
// supplies the clock (GetTime) and the way it waits or yields in EndDrawing.
#include "internal.h"

#include <cmath>

namespace {

struct TimingState {
    double current = 0, previous = 0, update = 0, draw = 0, frame = 0;  // seconds
    double target = 0;  // seconds per frame; 0: no limit
    unsigned long long frameCounter = 0;
};

TimingState t;

// GetFPS averaging state.
struct FpsState {
    int index = 0;
    float history[30] = {};
    float average = 0, last = 0;
};
FpsState fps;

}  // namespace

namespace timing {

void Start() {
    t.previous = GetTime();
    t.current = t.update = t.draw = t.frame = 0;
    t.frameCounter = 0;
    fps = FpsState{};
}

void Stop() { t.current = t.previous = t.update = t.draw = t.frame = 0; }

double EndDraw() {
    t.current = GetTime();
    t.draw = t.current - t.previous;
    t.previous = t.current;
    t.frame = t.update + t.draw;
    return t.draw;
}

void AddWait() {
    t.current = GetTime();
    t.frame += t.current - t.previous;
    t.previous = t.current;
}

void Limit() {
    if (t.frame < t.target) {
        WaitTime(t.target - t.frame);
        AddWait();
    }
}

double Target() { return t.target; }
double Frame() { return t.frame; }
unsigned long long FrameCount() { return t.frameCounter; }
void NextFrame() { t.frameCounter++; }

}  // namespace timing

extern "C" {

void ClearBackground(Color color) {
    if (core::Ready()) rl::Clear(color);
}

void BeginDrawing(void) {
    if (!core::Ready()) return;
    t.current = GetTime();
    t.update = t.current - t.previous;
    t.previous = t.current;
    rl::BeginFrame();
}

void SetTargetFPS(int targetFps) {
    t.target = targetFps < 1 ? 0.0 : 1.0 / static_cast<double>(targetFps);
    TraceLog(LOG_INFO, "TIMER: Target time per frame: %02.03f milliseconds", t.target * 1000.0);
}

float GetFrameTime(void) { return static_cast<float>(t.frame); }

int GetFPS(void) {
    constexpr int kSamples = 30;
    constexpr float kStep = 0.5f / kSamples;  // at most one sample per 1/60 s

    const float ft = GetFrameTime();
    if (t.frameCounter == 0) fps = FpsState{};
    if (ft == 0.0f) return 0;

    const float now = static_cast<float>(GetTime());
    if (now - fps.last > kStep) {
        fps.last = now;
        fps.index = (fps.index + 1) % kSamples;
        fps.average -= fps.history[fps.index];
        fps.history[fps.index] = ft / kSamples;
        fps.average += fps.history[fps.index];
    }
    return static_cast<int>(std::roundf(1.0f / fps.average));
}

}  // extern "C"
