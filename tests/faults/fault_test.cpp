// The game built with an undecodable enemy picture and a truncated kill sound: it says so in
// its log, and plays on with the empty texture, which draws nothing where the skulls would be.
#include "game_process.h"
#include "game_screen.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Everything above the horizon but the sky: the upper half of any skull in sight.
int PixelsAboveTheHorizon(const Picture &picture) {
    int n = 0;
    for (int y = 60; y < 220; y++)
        for (int x = 0; x < picture.width; x++) {
            Color p = picture.At(x, y);
            // The sky is black, or maroon while a hurt flashes (an enemy may reach the player
            // on a slow machine); anything else there would be a skull.
            const bool sky = (p.r == 0 && p.g == 0 && p.b == 0) || (p.r == 190 && p.g == 33 && p.b == 55);
            if (!sky) n++;
        }
    return n;
}
}  // namespace

TEST(DamagedAssets, StartAndPlayWithTheEmptyTexture) {
    GameProcess game(KIZE_DAMAGED_BINARY);
    ASSERT_FALSE(game.Window().empty()) << game.Stdout() << game.Stderr();
    // The pictures load after the window opens: wait for the report.
    EXPECT_TRUE(game.WaitForOutput("IMAGE: Failed to load image data")) << game.Stdout();

    // Play starts a frame or more after the key: the first screenshots may show the title.
    game.Xdotool("key space");
    ASSERT_TRUE(game.ScreenshotUntil(ShowsCrosshair)) << "play never started";

    // Enemies spawn every two seconds of play: look all around (at least two full turns of
    // four quarter turns) for at least five seconds, however few screenshots that allows.
    auto start = std::chrono::steady_clock::now();
    int shots = 0;
    while (shots < 8 || std::chrono::steady_clock::now() - start < 5s) {
        auto picture = game.Screenshot();
        ASSERT_TRUE(picture) << "the game stopped answering";
        shots++;
        EXPECT_EQ(PixelsAboveTheHorizon(*picture), 0) << "screenshot " << shots;
        auto floor = picture->At(700, 330);
        EXPECT_FALSE(floor.r == 0 && floor.g == 0 && floor.b == 0) << "no floor";
        game.Xdotool("mousemove_relative -- 524 0");
    }
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}
