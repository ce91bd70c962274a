// The game as a player on another Linux meets it, inside a Debian root that root_session.sh made
// and runs this program in: each game is started there as the root's player (chroot), under the
// test's X server, from the folder it was unpacked into or installed in. Its F12 title is this
// build's picture of the same frame, a key starts play with the start sound (SDL's disk driver),
// and Escape quits with 0. On SDL 3 (Debian sid, whose libSDL2 is sdl2-compat) the whole session a
// player has: the window at the display's scale, the view turned by the mouse, F12 in play, F11 to
// fullscreen and back. Environment (from root_session.sh):
//   KIZE_ROOT            the root's folder         KIZE_ROOT_USER  the player's uid:gid there
//   KIZE_ROOT_RUNS       a folder of the player's, the same path inside the root and out
//   KIZE_TARBALL_GAME    the unpacked tarball's kize, as the player's menu entry starts it
//   KIZE_DEB_GAME        the installed package's kize (sid only)
//   KIZE_SYSTEM_SDL      the root's libSDL2, for SDL_DYNAMIC_API (sid only)
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "shell.h"
#include "title_match.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string Env(const char *name) {
    const char *v = std::getenv(name);
    return v ? v : "";
}

bool Lit(Color p) { return p.r == 0 && p.b == 0 && p.g >= 150; }

// The game's 800×450 picture out of a window `scale` times larger, where every game pixel is an
// exact scale×scale block (a whole scale): one screen pixel of each block.
Picture GamePixels(const Picture &shot, int scale) {
    if (scale == 1) return shot;
    Picture p(shot.width / scale, shot.height / scale);
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) p.Set(x, y, shot.At(x * scale, y * scale));
    return p;
}

int DifferentPixels(const Picture &a, const Picture &b, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = 0; x < a.width; x++) n += ktest::SameRgb(a.At(x, y), b.At(x, y)) ? 0 : 1;
    return n;
}

bool WaitForArea(const std::string &window, int width, int height) {
    return ktest::WaitUntil([&] {
        auto area = AreaOfWindow(window);
        return area && area->width == width && area->height == height;
    });
}

struct Game {
    const char *name;
    const char *exeVariable;  // the environment variable naming the game in the root
    bool systemSdl;           // the tarball put on the root's own SDL (SDL_DYNAMIC_API)
    bool onSdl3;              // what the log must say it runs on: SDL 3 underneath, or SDL 2 itself
};

// A run of one game in the root: the title, play with the start sound, and with `wholeSession`
// the mouse, F12 in play, the display's scale and F11 (a window manager and a 1920×1080 screen).
void Play(const Game &g, bool wholeSession) {
    const std::string root = Env("KIZE_ROOT"), user = Env("KIZE_ROOT_USER"), runs = Env("KIZE_ROOT_RUNS");
    const std::string exe = Env(g.exeVariable);
    ASSERT_FALSE(root.empty() || user.empty() || runs.empty() || exe.empty())
        << "run by root_session.sh, which names the root, its player and " << g.exeVariable;
    // A fresh folder of the player's: the game's working directory, where F12 and the sound go.
    const std::string inner = runs + "/" + g.name;
    const fs::path host = inner;
    ASSERT_EQ(ktest::Shell("chroot --userspec=" + user + " '" + root + "' mkdir -p '" + inner + "'"), 0);

    const int scale = wholeSession ? 2 : 1;
    const std::string dpi = wholeSession ? "echo 'Xft.dpi: 192' | xrdb -merge" : "xrdb -remove";
    ASSERT_EQ(ktest::Shell(dpi), 0) << dpi;

    auto env = DiskAudio("audio.raw");
    env["HOME"] = "/home/player";
    if (g.systemSdl) env["SDL_DYNAMIC_API"] = Env("KIZE_SYSTEM_SDL");
    const auto started = std::chrono::steady_clock::now();
    GameProcess game(
        {"/usr/sbin/chroot", "--userspec=" + user, root, "/bin/sh", "-c", "cd \"$0\" && exec \"$1\"", inner, exe}, env,
        host);
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Stdout() << game.Stderr();
    // The log names the SDL the game runs on.
    ASSERT_TRUE(game.WaitForOutput("    > SDL:")) << game.Stdout();
    const std::string out = game.Stdout();
    const size_t at = out.find("    > SDL:");
    const std::string sdlLine = out.substr(at, out.find('\n', at) - at);
    std::printf("%s: %s\n", g.name, sdlLine.c_str());
    EXPECT_EQ(sdlLine.find("over SDL 3") != std::string::npos, g.onSdl3) << sdlLine;

    // The title as a player sees it, at the display's scale.
    ASSERT_TRUE(ktest::WaitUntil([&] {
        auto p = game.Grab();
        return p && p->width == 800 * scale && Lit(p->At((183 + 6) * scale, (105 + 6) * scale));
    })) << "no title "
        << 800 * scale << " pixels wide\n"
        << game.Stdout();
    auto area = AreaOfWindow(window);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->width, 800 * scale);
    EXPECT_EQ(area->height, 450 * scale);
    if (wholeSession) ASSERT_EQ(game.Xdotool("windowactivate --sync " + window), 0);

    auto title = game.Screenshot();  // F12: this title frame, and (a key) play starts
    const double bound = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(title) << game.Stdout();
    ASSERT_EQ(title->width, 800 * scale) << "F12 saves the whole window";
    auto play = game.ScreenshotUntil([&](const Picture &p) { return Is(p.At(400 * scale, 225 * scale), 0, 228, 48); });
    ASSERT_TRUE(play) << "no crosshair: F12 did not start play\n" << game.Stdout() << game.Stderr();
    EXPECT_FALSE(IsBlack(play->At(700 * scale, 330 * scale))) << "floor";
    EXPECT_TRUE(ktest::WaitUntil([&] { return !AllZero(ReadAll(host / "audio.raw")); }))
        << "the start sound was not heard";

    if (wholeSession) {
        game.Xdotool("mousemove_relative -- 150 0");
        game.Screenshot();
        auto turned = game.Screenshot();
        ASSERT_TRUE(turned) << "F12 in play saved nothing";
        EXPECT_GT(DifferentPixels(GamePixels(*play, scale), GamePixels(*turned, scale), 240, 360), 2000)
            << "the mouse did not turn the view";

        game.Xdotool("key F11");
        EXPECT_TRUE(WaitForArea(window, 1920, 1080)) << "F11 did not fill the screen\n" << game.Stdout();
        game.Xdotool("key F11");
        EXPECT_TRUE(WaitForArea(window, 800 * scale, 450 * scale)) << "F11 did not bring the window back";
    }
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0) << game.Stdout() << game.Stderr();

    // Once the game is gone: this build draws its own title frames on the same display.
    const TitleMatch match = MatchTitleFrame(GamePixels(*title, scale), bound);
    ASSERT_GE(match.fewest, 0) << match.failure;
    EXPECT_EQ(match.fewest, 0) << g.name << ": the title differs from this build's at t = " << match.time << " s in "
                               << match.fewest << " pixels";
}

}  // namespace

// Debian 12 with no SDL, libspng, libmpg123, giflib or libepoxy: the tarball alone.
TEST(Bookworm, TheTarballPlaysFromItsMenuEntry) { Play({"tarball", "KIZE_TARBALL_GAME", false, false}, false); }

class Sid : public ::testing::TestWithParam<Game> {};

// Debian sid, whose libSDL2 is sdl2-compat over SDL 3: the package on it, the tarball on it
// through SDL_DYNAMIC_API, and the tarball on its own SDL 2 beside them.
TEST_P(Sid, AWholeSessionAtTheDisplaysScale) { Play(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(Games, Sid,
                         ::testing::Values(Game{"deb", "KIZE_DEB_GAME", false, true},
                                           Game{"tarball_on_sdl3", "KIZE_TARBALL_GAME", true, true},
                                           Game{"tarball", "KIZE_TARBALL_GAME", false, false}),
                         [](const auto &info) { return std::string(info.param.name); });
