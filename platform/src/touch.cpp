// Touch points in raylib's polling model, the same on every back end (the contract is
// platform/touch.md). A back end with a touch surface feeds each finger through touch::Down, Move
// and Up between two polls (web/touch_web.cpp); the desktop feeds nothing, so no point is ever
// down there.
// Points are listed in the order their fingers came down. A finger put down and lifted again
// inside one poll is still listed for that one poll, as a quick key tap is still seen pressed.
#include "internal.h"

namespace {

struct Point {
    int id;
    Vector2 position;
    bool fresh;      // down since the last poll
    bool liftLater;  // lifted in the poll that put it down: listed until the next poll
};

struct TouchState {
    Point points[touch::kMaxPoints];
    int count;
};

TouchState state{};

int Find(int id) {
    for (int i = 0; i < state.count; i++)
        if (state.points[i].id == id) return i;
    return -1;
}

void Remove(int index) {
    for (int i = index + 1; i < state.count; i++) state.points[i - 1] = state.points[i];
    state.count--;
}

bool Listed(int index) { return index >= 0 && index < state.count; }

}  // namespace

namespace touch {

void Reset() { state = TouchState{}; }

void BeginPoll() {
    for (int i = 0; i < state.count;) {
        if (state.points[i].liftLater) {
            Remove(i);
        } else {
            state.points[i].fresh = false;
            i++;
        }
    }
}

void Down(int id, Vector2 position) {
    const int i = Find(id);
    if (i >= 0) {  // the same id again before the poll took its lift: one point, still down
        state.points[i].position = position;
        state.points[i].liftLater = false;
        return;
    }
    if (state.count == kMaxPoints) return;
    state.points[state.count++] = Point{id, position, true, false};
}

void Move(int id, Vector2 position) {
    const int i = Find(id);
    if (i >= 0 && !state.points[i].liftLater) state.points[i].position = position;
}

void Up(int id) {
    const int i = Find(id);
    if (i < 0) return;
    if (state.points[i].fresh)
        state.points[i].liftLater = true;
    else
        Remove(i);
}

void ReleaseAll() { state.count = 0; }

}  // namespace touch

extern "C" {

int GetTouchPointCount(void) { return state.count; }

int GetTouchPointId(int index) { return Listed(index) ? state.points[index].id : -1; }

Vector2 GetTouchPosition(int index) { return Listed(index) ? state.points[index].position : Vector2{0.0f, 0.0f}; }

int GetTouchX(void) { return static_cast<int>(GetTouchPosition(0).x); }

int GetTouchY(void) { return static_cast<int>(GetTouchPosition(0).y); }

}  // extern "C"
