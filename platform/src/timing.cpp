// raylib's frame bookkeeping, the same on every back end: update time (BeginDrawing to
// EndDrawing's start), draw time, the wait after it, GetFrameTime and GetFPS. The back end
// supplies the clock (backend::Clock) and the way it waits or yields for the next frame.
#include "contract/backend.h"
#include "internal.h"

#include <cmath>

namespace {

// GetFPS averaging.
struct FpsState {
    int index = 0;
    float history[30] = {};
    float average = 0, last = 0;
};

struct TimingState {
    double current = 0, previous = 0, update = 0, draw = 0, frame = 0;  // seconds
    double target = 0;                                                  // seconds per frame; 0: no limit
    unsigned long long frameCounter = 0;
    FpsState fps;
};

TimingState state;

}  // namespace

namespace timing {

void Start() {
    state.previous = GetTime();
    state.current = state.update = state.draw = state.frame = 0;
    state.frameCounter = 0;
    state.fps = FpsState{};
}

void Stop() { state.current = state.previous = state.update = state.draw = state.frame = 0; }

// End of the draw, the back end's wait for the next frame, and the frame's total: update + draw + wait.
void EndFrame() {
    state.current = GetTime();
    state.draw = state.current - state.previous;
    state.previous = state.current;
    state.frame = state.update + state.draw;

    if (backend::WaitForFrame(state.target, state.frame)) {
        state.current = GetTime();
        state.frame += state.current - state.previous;
        state.previous = state.current;
    }
    state.frameCounter++;
}

// raylib counts the time away into the frame after it, so every timer of the program jumps by
// the whole pause; a stall while the window shows (update or draw taking long) still counts.
void Resume() {
    state.frame = std::fmax(state.update + state.draw, state.target);
    state.current = state.previous = GetTime();
}

void BeginFrame() {
    state.current = GetTime();
    state.update = state.current - state.previous;
    state.previous = state.current;
}

double Frame() { return state.frame; }
unsigned long long FrameCount() { return state.frameCounter; }

}  // namespace timing

extern "C" {

void ClearBackground(Color color) {
    if (core::Ready()) batch::Clear(color);
}

void SetTargetFPS(int targetFps) {
    state.target = targetFps < 1 ? 0.0 : 1.0 / static_cast<double>(targetFps);
    TraceLog(LOG_INFO, "TIMER: Target time per frame: %02.03f milliseconds", state.target * 1000.0);
}

float GetFrameTime(void) { return static_cast<float>(state.frame); }

int GetFPS(void) {
    constexpr int kSamples = 30;
    constexpr float kStep = 0.5f / kSamples;  // at most one sample per 1/60 s

    const float ft = GetFrameTime();
    if (state.frameCounter == 0) state.fps = FpsState{};
    if (ft == 0.0f) return 0;

    const float now = static_cast<float>(GetTime());
    if (now - state.fps.last > kStep) {
        state.fps.last = now;
        state.fps.index = (state.fps.index + 1) % kSamples;
        state.fps.average -= state.fps.history[state.fps.index];
        state.fps.history[state.fps.index] = ft / kSamples;
        state.fps.average += state.fps.history[state.fps.index];
    }
    return static_cast<int>(std::roundf(1.0f / state.fps.average));
}

}  // extern "C"
