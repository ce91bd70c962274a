// The game built with an undecodable enemy picture and a truncated kill sound: it says so in
// its log, and plays on with the empty texture, which draws nothing where the skulls would be.
#include "game_process.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Everything above the horizon: the black sky, and the upper half of any skull in sight.
int PixelsAboveTheHorizon(const Picture &picture)
{
    int n = 0;
    for (int y = 60; y < 220; y++)
        for (int x = 0; x < picture.width; x++) {
            Picture::Pixel p = picture.at(x, y);
            if (p.r != 0 || p.g != 0 || p.b != 0) n++;
        }
    return n;
}
}  // namespace

TEST(DamagedAssets, StartAndPlayWithTheEmptyTexture)
{
    GameProcess game(KIZE_DAMAGED_BINARY);
    ASSERT_FALSE(game.Window().empty()) << game.Stdout() << game.Stderr();
    EXPECT_NE(game.Stdout().find("IMAGE: Failed to load image data"), std::string::npos);

    game.Xdotool("key space");
    ASSERT_TRUE(game.Screenshot());

    // Enemies spawn every two seconds of play; for five seconds, look all around.
    auto start = std::chrono::steady_clock::now();
    int shots = 0;
    while (std::chrono::steady_clock::now() - start < 5s) {
        auto picture = game.Screenshot();
        ASSERT_TRUE(picture) << "the game stopped answering";
        shots++;
        EXPECT_EQ(PixelsAboveTheHorizon(*picture), 0) << "screenshot " << shots;
        auto floor = picture->at(700, 330);
        EXPECT_FALSE(floor.r == 0 && floor.g == 0 && floor.b == 0) << "no floor";
        game.Xdotool("mousemove_relative -- 524 0");
    }
    EXPECT_GT(shots, 3);

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}
