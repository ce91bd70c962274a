// The window at the display's scale on X11, with the real binary: the Xft.dpi resource (set with
// xrdb, as GNOME and KDE set it from their scaling setting) decides the size the game opens at,
// centred on the screen, within the screen. Xvfb runs with -noreset (with-xvfb.sh), so the
// resource stays when xrdb, the server's only other client, leaves. No window manager: the place
// asked for is the place the window gets. The screen's size comes from the registration.
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "shell.h"

#include <gtest/gtest.h>

namespace {

bool Lit(Color p) { return p.r == 0 && p.b == 0 && p.g >= 150; }

// 0: no resource at all, as on a desktop that never set one.
void SetXftDpi(int dpi) {
    const std::string command = dpi == 0 ? "xrdb -remove" : "echo 'Xft.dpi: " + std::to_string(dpi) + "' | xrdb -merge";
    ASSERT_EQ(ktest::Shell(command), 0) << command;
}

struct ScaledWindow {
    Picture title;  // F12 on the title screen
    WindowArea area;
};

// The game at that Xft.dpi: once the window shows the title `width` pixels wide (as a player
// sees it before pressing a key: a key in the very poll that brings the new size would save the
// frame drawn before it), its title saved by F12 (the frame that takes the key still shows the
// title), and the window's inside as the X server has it then.
std::optional<ScaledWindow> OpenAtScale(int dpi, int width) {
    SetXftDpi(dpi);
    GameProcess game(KIZE_BINARY);
    if (game.Window().empty()) return std::nullopt;
    const double s = width / double(kPictureWidth);
    const bool shown = ktest::WaitUntil([&] {
        auto p = game.Grab();
        return p && p->width == width && Lit(p->At(int(LogoCellX(0) * s), int(LogoCellY(0) * s)));
    });
    auto title = shown ? game.Screenshot() : std::nullopt;
    auto area = AreaOfWindow(game.Window());
    game.Xdotool("key Escape");
    if (!title || !area || game.WaitExit() != 0) return std::nullopt;
    return ScaledWindow{*title, *area};
}

struct Case {
    int dpi;
    WindowArea expected;
};

class Scale1920 : public ::testing::TestWithParam<Case> {};

}  // namespace

// On 1920×1080: without a scale exactly as always, else the picture times the scale, centred.
TEST_P(Scale1920, TheWindowOpensAtTheScaledSizeCentred) {
    const Case c = GetParam();
    const auto window = OpenAtScale(c.dpi, c.expected.width);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->area.width, c.expected.width);
    EXPECT_EQ(window->area.height, c.expected.height);
    EXPECT_EQ(window->area.x, c.expected.x);
    EXPECT_EQ(window->area.y, c.expected.y);
    EXPECT_EQ(window->title.width, c.expected.width) << "F12 saves the whole window";
    EXPECT_EQ(window->title.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(XftDpi, Scale1920,
                         ::testing::Values(Case{0, {800, 450, 560, 315}}, Case{96, {800, 450, 560, 315}},
                                           Case{144, {1200, 675, 360, 202}}, Case{192, {1600, 900, 160, 90}}),
                         [](const auto &info) { return "dpi" + std::to_string(info.param.dpi); });

// At 192 every game pixel is an exact 2×2 block, and the title is the 800×450 one doubled wherever
// it stands still; the logo's cells (whose greens follow the clock) lit or black alike.
TEST(Scale1920Title, At192TheTitleIsThe96OneDoubledPixelForPixel) {
    const auto at96 = OpenAtScale(96, 800);
    const auto at192 = OpenAtScale(192, 1600);
    ASSERT_TRUE(at96 && at192);
    const Picture &small = at96->title, &big = at192->title;
    ASSERT_EQ(small.width, 800);
    ASSERT_EQ(big.width, 1600);
    ASSERT_EQ(big.height, 900);
    int blocksBroken = 0, stillDiffering = 0, logoDiffering = 0, logoLit = 0;
    for (int y = 0; y < 450; y++)
        for (int x = 0; x < 800; x++) {
            const Color p = big.At(2 * x, 2 * y);
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                blocksBroken += !ktest::SameRgb(big.At(2 * x + dx, 2 * y + dy), p);
            const bool logo = x >= kLogoAt.x && x < kLogoAt.x + kLogoColumns * kLogoPitch && y >= kLogoAt.y &&
                              y < kLogoAt.y + kLogoRows * kLogoPitch;
            const bool prompt = y >= 320 && y < 350;  // the prompt's fade follows the clock
            if (logo) {
                logoDiffering += IsBlack(p) != IsBlack(small.At(x, y));
                logoLit += !IsBlack(p);
            } else if (!prompt) {
                stillDiffering += !ktest::SameRgb(p, small.At(x, y));
            }
        }
    EXPECT_EQ(blocksBroken, 0);
    EXPECT_EQ(stillDiffering, 0);
    EXPECT_EQ(logoDiffering, 0);
    EXPECT_GT(logoLit, 1000) << "no logo in the picture";
}

// A screen smaller than the picture at 200 %: the largest 16:9 window within 90 % of each side,
// centred, so that it fits with room for a desktop's panels and a title bar.
TEST(Scale1280, At192TheWindowFitsTheScreen) {
    const auto window = OpenAtScale(192, 1152);
    ASSERT_TRUE(window);
    const WindowArea a = window->area;
    EXPECT_EQ(a.width, 1152);
    EXPECT_EQ(a.height, 648);
    EXPECT_EQ(a.x, 64);
    EXPECT_EQ(a.y, 36);
    EXPECT_EQ(window->title.width, 1152);
    EXPECT_EQ(window->title.height, 648);
}
