// The game as a native Wayland program (SDL_VIDEODRIVER=wayland, no DISPLAY) under weston
// (with-weston.sh), at the output scale of the registration: it draws at the output's real
// pixels, so that F12 saves 800×450 at scale 1 and 1600×900 at scale 2, a key starts play, and
// Escape quits with 0. EGL on Wayland does not promise to keep a buffer's contents once it is
// shown, and F12 reads the frame after it is: a frame saved while the view turns is held against
// what the compositor shows, so a stale picture cannot pass. Weston, like GNOME, leaves the
// window's decorations to the program: where libdecor's cairo plugin is installed, the game's
// window is the decorated one a desktop player gets, drawn by that plugin.
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "x_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

int OutputScale() {
    const char *scale = std::getenv("KIZE_WESTON_SCALE");
    return scale ? std::atoi(scale) : 1;
}
std::string Weston() {
    const char *window = std::getenv("KIZE_WESTON_WINDOW");
    return window ? window : "";
}

bool Lit(Color p) { return p.r == 0 && p.b == 0 && p.g >= 150; }

bool ShowsTitle(const Picture &p, int s) {
    for (int i = 0; i < kLogoRows; i++)
        for (int j = 0; j < kLogoColumns; j++) {
            const Color c = p.At(s * LogoCellX(j), s * LogoCellY(i));
            if (kLogo[i][j] == '1' ? !Lit(c) : !IsBlack(c)) return false;
        }
    return true;
}

// The logo on the output at the picture's full size: its lit cells span 433 game pixels (a frame
// drawn before the window's new size reached the game shows it smaller).
bool WholeLogo(const Picture &p, int s) {
    int left = p.width, right = -1;
    for (int y = 0; y < p.height; y += 2)
        for (int x = 0; x < p.width; x++)
            if (Lit(p.At(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1 >= (kLogoColumns * kLogoPitch - 2) * s - 2 * s;
}

// Pixels that differ between two play frames across the floor, below the horizon.
int FloorDiffering(const Picture &a, const Picture &b, int s) {
    int n = 0;
    for (int y = 240 * s; y < 330 * s; y++)
        for (int x = 0; x < a.width; x++) n += !ktest::SameRgb(a.At(x, y), b.At(x, y));
    return n;
}

// Whether `picture` is shown, pixel for pixel, somewhere on the compositor's output.
bool ShownOn(const Picture &output, const Picture &picture) {
    for (int oy = 0; oy + picture.height <= output.height; oy++)
        for (int ox = 0; ox + picture.width <= output.width; ox++) {
            bool same = true;
            for (int k = 0; k < 64 && same; k++) {  // a quick look at a few pixels first
                const int x = (k * 97) % picture.width, y = (k * 61) % picture.height;
                same = ktest::SameRgb(output.At(ox + x, oy + y), picture.At(x, y));
            }
            for (int y = 0; y < picture.height && same; y++)
                for (int x = 0; x < picture.width && same; x++)
                    same = ktest::SameRgb(output.At(ox + x, oy + y), picture.At(x, y));
            if (same) return true;
        }
    return false;
}

std::string ReadFile(const std::filesystem::path &file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The memory map (/proc/<pid>/maps) of the game: this test's child running KIZE_BINARY.
std::string GameMaps() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator("/proc", ec)) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = ReadFile(entry.path() / "stat");  // pid (comm) state ppid ...
        const auto paren = stat.rfind(')');
        if (paren == std::string::npos) continue;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + paren + 1, " %*c %d", &ppid) != 1 || ppid != getpid()) continue;
        if (fs::equivalent(entry.path() / "exe", KIZE_BINARY, ec)) return ReadFile(entry.path() / "maps");
    }
    return "";
}

// Where libdecor looks for its cairo plugin: LIBDECOR_PLUGIN_DIR, or by default its plugins-1
// directory beside the libdecor the game mapped. Empty when the game did not load libdecor.
std::filesystem::path CairoPlugin(const std::string &maps) {
    namespace fs = std::filesystem;
    fs::path dir;
    if (const char *env = std::getenv("LIBDECOR_PLUGIN_DIR")) {
        dir = env;
    } else {
        const auto lib = maps.find("/libdecor-0.so");
        if (lib == std::string::npos) return {};
        const auto start = maps.rfind(' ', lib) + 1;
        dir = fs::path(maps.substr(start, lib - start)) / "libdecor" / "plugins-1";
    }
    return fs::weakly_canonical(dir / "libdecor-cairo.so");  // as the kernel names a mapped file
}

}  // namespace

TEST(Wayland, PlaysAtTheOutputsPixelsAndF12SavesWhatIsSeen) {
    const int s = OutputScale();
    ASSERT_FALSE(Weston().empty()) << "not run under with-weston.sh";
    GameProcess game(KIZE_BINARY, {{"DISPLAY", ""}, {"SDL_VIDEODRIVER", "wayland"}});
    game.ShowsIn(Weston());
    ASSERT_TRUE(ktest::FocusWindow(Weston(), 8, 8));
    // On the output at its full size, and given the keyboard (weston gives it to a new window).
    ASSERT_TRUE(ktest::WaitUntil([&] {
        auto output = game.Grab();
        return output && WholeLogo(*output, s);
    })) << game.Stdout()
        << game.Stderr();

    // Decorated as on a desktop: the cairo plugin, where it is installed, is what draws them.
    const std::string maps = GameMaps();
    ASSERT_FALSE(maps.empty()) << "the game's process was not found";
    const auto cairo = CairoPlugin(maps);
    if (!cairo.empty() && std::filesystem::exists(cairo)) {
        EXPECT_TRUE(maps.find(cairo.string()) != std::string::npos) << cairo << " is installed but not loaded";
    }

    // The title, at the output's real pixels: every game pixel an exact s×s block.
    const auto title = game.Screenshot();  // F12, like any key, also starts play
    ASSERT_TRUE(title) << game.Stdout() << game.Stderr();
    EXPECT_EQ(title->width, 800 * s);
    EXPECT_EQ(title->height, 450 * s);
    EXPECT_TRUE(ShowsTitle(*title, s));
    int blocksBroken = 0;
    for (int y = 0; y + s <= title->height; y += s)
        for (int x = 0; x + s <= title->width; x += s)
            for (int dy = 0; dy < s; dy++)
                for (int dx = 0; dx < s; dx++)
                    blocksBroken += !ktest::SameRgb(title->At(x + dx, y + dy), title->At(x, y));
    EXPECT_EQ(blocksBroken, 0);

    const auto crosshair = [s](const Picture &p) {
        return ktest::SameRgb(p.At(kCrosshairAt.x * s, kCrosshairAt.y * s), kCrosshair);
    };
    const auto play = game.ScreenshotUntil(crosshair);
    ASSERT_TRUE(play) << "the key did not start play";
    EXPECT_EQ(play->width, 800 * s);

    // The view turning (the right arrow held): each frame differs from the one before it.
    game.Xdotool("keydown Right");
    const auto turned = game.ScreenshotUntil([&](const Picture &p) { return FloorDiffering(p, *play, s) > 2000 * s; });
    ASSERT_TRUE(turned) << "the view did not turn";
    EXPECT_TRUE(crosshair(*turned)) << "not a play frame";
    // F12's report blocks the game on its output: the frame it saved is the last one shown.
    game.HoldOutput();
    game.Xdotool("key F12");
    const bool held = game.WaitHeldOnOutput();
    char name[32];
    std::snprintf(name, sizeof name, "screenshot%03d.png", game.screenshots());
    const auto saved = ktest::LoadPixels((game.dir() / name).string());
    const bool seen = held && saved && ktest::WaitUntil([&] {
                          auto output = game.Grab();
                          return output && ShownOn(*output, *saved);
                      });
    game.ReleaseOutput();
    game.Xdotool("keyup Right");
    ASSERT_TRUE(held) << "the game never wrote its report";
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 800 * s);
    EXPECT_TRUE(seen) << "F12 saved another picture than the compositor shows";
    ASSERT_TRUE(game.Screenshot(false));

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0) << game.Stderr();
}
