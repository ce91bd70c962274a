// A stall in the middle of play (a suspended laptop, a debugger, SIGSTOP): the frame after it
// carries the whole stalled time. The clock the game reads is made to jump by a preloaded
// shim and then stand still, so the pictures show exactly the frame after the stall.
#include "hostile.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>

using namespace std::chrono_literals;

namespace {

bool Maroon(Color p) { return p.r == 190 && p.g == 33 && p.b == 55; }

class Stall : public ::testing::TestWithParam<const char *> {};

// Every enemy, and the one spawned by the long frame itself, walks at most up to the player:
// the stall ends in contact (one life lost, the damage flash), not with skulls beyond the player.
TEST_P(Stall, EndsInContactNotWithEnemiesPassingThroughThePlayer) {
    std::string preload = CLOCK_JUMP_LIBRARY;
    if (const char *already = std::getenv("LD_PRELOAD")) preload = std::string(already) + ":" + preload;
    GameProcess game(KIZE_BINARY, {{"LD_PRELOAD", preload}, {"KIZE_CLOCK_JUMP_SECONDS", GetParam()}});
    ASSERT_FALSE(game.Window().empty()) << game.Stdout() << game.Stderr();

    game.Xdotool("key space");
    std::optional<Picture> play;
    for (int i = 0; i < 10 && !(play && LivesShown(*play) > 0); i++) play = game.Screenshot();
    ASSERT_TRUE(play);
    ASSERT_EQ(LivesShown(*play), 3) << "play did not start";

    const int pid = WindowPid(game.Window());
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGUSR1), 0);
    ASSERT_TRUE(game.WaitForOutput("CLOCK: jumped")) << game.Stdout();

    // The frame that took the jump may still be the one on screen; the next one shows its outcome,
    // and the stopped clock keeps it there.
    std::optional<Picture> after;
    for (int i = 0; i < 3 && !(after && LivesShown(*after) == 2); i++) after = game.Screenshot();
    ASSERT_TRUE(after);
    EXPECT_EQ(LivesShown(*after), 2) << "no contact after the stall";
    EXPECT_TRUE(Maroon(after->At(400, 60))) << "no damage flash";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(60s), 0);
}

// Seconds stalled: a minute (as reported), and an hour.
INSTANTIATE_TEST_SUITE_P(Lengths, Stall, ::testing::Values("60", "3600"));

}  // namespace
