#include "x_driver.h"

#include "shell.h"
#include "x_display.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace ktest {

int XdoStatus(const std::string &arguments) { return Shell("xdotool " + arguments); }

testing::AssertionResult Xdo(const std::string &arguments) {
    if (XdoStatus(arguments) == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "xdotool " << arguments << " failed";
}

int WindowPid(const std::string &window) {
    std::string out;
    if (window.empty() || Shell("xdotool getwindowpid " + window, &out) != 0) return -1;
    return std::atoi(out.c_str());
}

std::optional<WindowArea> AreaOfWindow(const std::string &window) {
    WindowArea a;
    if (window.empty() || !xlib::Area(std::strtoul(window.c_str(), nullptr, 10), a.width, a.height, a.x, a.y))
        return std::nullopt;
    return a;
}

std::string FindWindow(const std::string &title) {
    // xdotool's search ends at once, empty-handed, when another window goes away while it reads
    // the window tree (an X error on a busy display); only its own --sync wait is patient. So a
    // search that comes back empty is made again, until the hang guard.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string found;
    do {
        found = ShellOutput("timeout 60 xdotool search --sync --onlyvisible --name '^" + title +
                            "$' 2>/dev/null | head -n1");
    } while (found.empty() && std::chrono::steady_clock::now() < deadline);
    return found;
}

bool FocusWindow(const std::string &window, int x, int y) {
    return static_cast<bool>(Xdo("windowfocus --sync " + window + " mousemove --window " + window + " " +
                                 std::to_string(x) + " " + std::to_string(y)));
}

bool SendWmDelete(const std::string &window) { return xlib::SendWmDelete(std::strtoul(window.c_str(), nullptr, 10)); }

std::optional<Pixels> GrabWindow(const std::string &window) {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    if (!xlib::Grab(std::strtoul(window.c_str(), nullptr, 10), w, h, rgba)) return std::nullopt;
    Pixels p(w, h);
    std::memcpy(p.px.data(), rgba.data(), rgba.size());
    return p;
}

}  // namespace ktest
