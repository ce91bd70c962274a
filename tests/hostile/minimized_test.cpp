// A window minimized during play, under a window manager (openbox): the game pauses, as raylib
// pauses a minimized window, and the first frame back has an ordinary frame time. The time away
// is stood in for by the clock-jump shim: while the game waits minimized, its clock jumps an hour
// ahead and then stands still. Had the game run while minimized, or had the frame after the
// restore counted the time away, every skull would walk the whole way at once and a life would
// be lost (the stall test shows that outcome for a stall in a visible window).
#include "hostile.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>

using namespace std::chrono_literals;

namespace {

bool Maroon(Color p) { return p.r == 190 && p.g == 33 && p.b == 55; }

int KillsTextPixels(const Picture &p) {  // the counts' GREEN text, top left
    return p.Count(Color{0, 228, 48, 255}, {20, 20, 400, 40});
}

}  // namespace

TEST(Minimized, PausesAndTheFirstFrameBackHasAnOrdinaryFrameTime) {
    std::string preload = CLOCK_JUMP_LIBRARY;
    if (const char *already = std::getenv("LD_PRELOAD")) preload = std::string(already) + ":" + preload;
    GameProcess game(KIZE_BINARY, {{"LD_PRELOAD", preload}, {"KIZE_CLOCK_JUMP_SECONDS", "3600"}});
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Stdout() << game.Stderr();

    // The window manager may give the new window the keyboard only after it shows.
    ASSERT_EQ(game.Xdotool("windowactivate --sync " + window), 0);
    game.Xdotool("key space");
    std::optional<Picture> before;
    for (int i = 0; i < 10 && !(before && LivesShown(*before) > 0); i++) before = game.Screenshot();
    ASSERT_TRUE(before);
    ASSERT_EQ(LivesShown(*before), 3) << "play did not start";

    game.Xdotool("windowminimize --sync " + window);
    ASSERT_TRUE(game.WaitForOutput("Window minimized: paused until it is restored")) << game.Stdout();
    // The game is waiting for the window to come back: the hour passes now.
    const int pid = WindowPid(window);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGUSR1), 0);
    game.Xdotool("windowactivate --sync " + window);
    ASSERT_TRUE(game.WaitForOutput("Window restored")) << game.Stdout();
    ASSERT_TRUE(game.WaitForOutput("CLOCK: jumped")) << game.Stdout();

    // The clock stands still from the restore on: what these frames show is the outcome of the
    // first frame back, held.
    const auto after = game.Screenshot();
    ASSERT_TRUE(after);
    EXPECT_EQ(LivesShown(*after), 3) << "a life was lost for the time away";
    EXPECT_FALSE(Maroon(after->At(400, 60))) << "damage flash after the time away";
    EXPECT_EQ(KillsTextPixels(*after), KillsTextPixels(*before)) << "the counts changed";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(60s), 0);
}
