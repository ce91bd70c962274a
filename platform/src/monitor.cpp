// Monitors, the window's place and size, and the display's scale: raylib's functions over the back
// end's verbs. Before InitWindow, and after CloseWindow, there is no window to ask about.
#include "contract/backend.h"
#include "contract/shared.h"

namespace {

// The monitor's area, or all zeros (the back end has said why).
backend::MonitorArea AreaOf(int monitor) {
    backend::MonitorArea area{};
    if (!core::Ready() || !backend::Monitor(monitor, area)) return backend::MonitorArea{};
    return area;
}

}  // namespace

extern "C" {

int GetMonitorCount(void) { return core::Ready() ? backend::MonitorCount() : 0; }
int GetCurrentMonitor(void) { return core::Ready() ? backend::CurrentMonitor() : 0; }
int GetMonitorWidth(int monitor) { return AreaOf(monitor).width; }
int GetMonitorHeight(int monitor) { return AreaOf(monitor).height; }

Vector2 GetMonitorPosition(int monitor) {
    const backend::MonitorArea area = AreaOf(monitor);
    return Vector2{static_cast<float>(area.x), static_cast<float>(area.y)};
}

Vector2 GetWindowPosition(void) { return core::Ready() ? backend::WindowPosition() : Vector2{0, 0}; }

void SetWindowPosition(int x, int y) {
    if (core::Ready()) backend::SetPosition(x, y);
}

void SetWindowSize(int width, int height) {
    if (core::Ready() && width > 0 && height > 0) backend::SetSize(width, height);
}

Vector2 GetWindowScaleDPI(void) {
    const float scale = core::Ready() ? backend::Scale() : 1.0f;
    return Vector2{scale, scale};
}

}  // extern "C"
