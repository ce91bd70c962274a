// A window closed and opened again in the same run starts as the program configured it, not as
// the closed one ended: borderless fullscreen, its missing decorations and its always-on-top are
// gone, and the first toggle turns it on again.
#include "frames.h"
#include "raylib.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned int kBorderless = FLAG_BORDERLESS_WINDOWED_MODE;
constexpr unsigned int kItsLook = FLAG_WINDOW_UNDECORATED | FLAG_WINDOW_TOPMOST;

}  // namespace

TEST(Reopen, AWindowOpenedAgainAfterBorderlessFullscreenIsAnOrdinaryWindow) {
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    InitWindow(320, 200, "KIZE core reopen");
    ASSERT_TRUE(IsWindowReady());
    ktest::Frame();
    ToggleBorderlessWindowed();
    ktest::Frame();
    ASSERT_TRUE(IsWindowState(kBorderless)) << "borderless fullscreen did not start";
    ASSERT_TRUE(IsWindowState(kItsLook));
    CloseWindow();

    InitWindow(320, 200, "KIZE core reopen");
    ASSERT_TRUE(IsWindowReady());
    ktest::Frame();
    EXPECT_FALSE(IsWindowState(kBorderless));
    EXPECT_FALSE(IsWindowState(FLAG_WINDOW_UNDECORATED)) << "the window came back without its decorations";
    EXPECT_FALSE(IsWindowState(FLAG_WINDOW_TOPMOST)) << "the window came back always on top";
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_RESIZABLE)) << "what the program configured is kept";
    EXPECT_EQ(GetScreenWidth(), 320);
    EXPECT_EQ(GetScreenHeight(), 200);

    ToggleBorderlessWindowed();  // the first toggle turns it on, as in a window never closed
    ktest::Frame();
    EXPECT_TRUE(IsWindowState(kBorderless));
    ToggleBorderlessWindowed();
    ktest::Frame();
    EXPECT_FALSE(IsWindowState(kBorderless));
    CloseWindow();
}
