// The player's screen on the real binary, under Xvfb with a window manager (openbox): F11 and
// Alt+Enter go borderless fullscreen and back, and the 800×450 picture is shown scaled, sharp
// and centred. The screen's size comes from the test's registration (tests/e2e/CMakeLists.txt).
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "shell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

using namespace std::chrono_literals;

namespace {

bool Lit(Color p) { return p.r == 0 && p.b == 0 && p.g >= 150; }

// "WxH+X+Y" of the window's inside, as the X server has it.
std::string Geometry(const std::string &window) {
    std::string out;
    ktest::Shell("xwininfo -id " + window, &out);
    std::smatch w, h, x, y;
    if (!std::regex_search(out, w, std::regex(R"(Width: (\d+))")) ||
        !std::regex_search(out, h, std::regex(R"(Height: (\d+))")) ||
        !std::regex_search(out, x, std::regex(R"(Absolute upper-left X: +(-?\d+))")) ||
        !std::regex_search(out, y, std::regex(R"(Absolute upper-left Y: +(-?\d+))")))
        return "";
    return w[1].str() + "x" + h[1].str() + "+" + x[1].str() + "+" + y[1].str();
}

// The screen's size and depth: a video-mode change would show here.
std::string ScreenMode() {
    std::string out;
    ktest::Shell("xdpyinfo", &out);
    std::smatch m;
    return std::regex_search(out, m, std::regex(R"(dimensions: +(\S+ pixels))")) ? m[1].str() : "";
}

bool WaitForGeometry(const std::string &window, const std::string &wanted) {
    return ktest::WaitUntil([&] { return Geometry(window) == wanted; });
}

// The title screen's logo at 800×450, every cell lit or black where the layout puts it.
bool TitleAt800(const Picture &p) {
    if (p.width != 800 || p.height != 450) return false;
    for (int i = 0; i < kLogoRows; i++)
        for (int j = 0; j < kLogoColumns; j++) {
            const Color c = p.At(LogoCellX(j), LogoCellY(i));
            if (kLogo[i][j] == '1' ? !Lit(c) : !IsBlack(c)) return false;
        }
    return true;
}
bool PlayAt800(const Picture &p) { return p.width == 800 && ShowsCrosshair(p); }

// At 1920×1080 the scale is 2.4: nearest to 1600×900, then linear. The screen pixel that shows
// game pixel g unmixed with its neighbours (both texels it samples are g's).
int Pure(int g) { return (int)std::ceil(2.4 * g + 0.1); }

bool TitleAt1920(const Picture &p) {
    if (p.width != 1920 || p.height != 1080) return false;
    for (int i = 0; i < kLogoRows; i++)
        for (int j = 0; j < kLogoColumns; j++) {
            const Color c = p.At(Pure(LogoCellX(j)), Pure(LogoCellY(i)));
            if (kLogo[i][j] == '1' ? !Lit(c) : !IsBlack(c)) return false;
        }
    return true;
}

// Waits until the window shows a frame that `shows` accepts; the hang guard only stops a hang.
std::optional<Picture> GrabUntil(GameProcess &game, const std::function<bool(const Picture &)> &shows) {
    std::optional<Picture> p;
    if (!ktest::WaitUntil([&] {
            p = game.Grab();
            return p && shows(*p);
        }))
        return std::nullopt;
    return p;
}

// The title on screen and the window focused: the window manager may give the new window the
// keyboard only after its first frames are shown.
std::optional<Picture> TitleFocused(GameProcess &game) {
    auto title = GrabUntil(game, TitleAt800);
    if (title && game.Xdotool("windowactivate --sync " + game.Window()) != 0) return std::nullopt;
    return title;
}

}  // namespace

class Fullscreen : public ::testing::TestWithParam<const char *> {};

// The key goes fullscreen on the whole 1920×1080 screen and back to the same 800×450 window at
// the same place; on the title screen it never starts play.
TEST_P(Fullscreen, TogglesAndComesBackToTheWindowWithoutStartingPlay) {
    GameProcess game(KIZE_BINARY);
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Stderr();
    ASSERT_TRUE(TitleFocused(game)) << "the title never showed";
    const std::string before = Geometry(window), mode = ScreenMode();
    ASSERT_EQ(before.substr(0, 8), "800x450+") << before;

    game.Xdotool(std::string("key ") + GetParam());
    ASSERT_TRUE(WaitForGeometry(window, "1920x1080+0+0")) << Geometry(window) << "\n" << game.Stdout();
    EXPECT_TRUE(GrabUntil(game, TitleAt1920)) << "no scaled title screen";

    game.Xdotool(std::string("key ") + GetParam());
    ASSERT_TRUE(WaitForGeometry(window, before)) << Geometry(window);
    // Frames later than both toggles: had a key started play, the play screen would show.
    auto back = GrabUntil(game, [](const Picture &p) { return TitleAt800(p) || PlayAt800(p); });
    ASSERT_TRUE(back);
    EXPECT_TRUE(TitleAt800(*back)) << "a fullscreen key started play";
    EXPECT_EQ(ScreenMode(), mode);

    game.Xdotool("key space");  // every other key still starts play
    EXPECT_TRUE(GrabUntil(game, PlayAt800)) << "space did not start play";
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, Fullscreen, ::testing::Values("F11", "alt+Return", "Alt_R+KP_Enter"),
                         [](const auto &info) { return std::to_string(info.index); });

// Twenty toggles as fast as the game takes them, without waiting for the window manager: the
// screen's mode and the window's final size and place are what they were.
TEST(QuickFullscreen, TwentyTogglesLeaveEverythingAsItWas) {
    GameProcess game(KIZE_BINARY);
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Stderr();
    ASSERT_TRUE(TitleFocused(game));
    const std::string before = Geometry(window), mode = ScreenMode();

    // Each press is sent once the game has taken the previous one (its log line), so every one
    // lands in a frame of its own whatever the machine's speed; the window manager is not awaited.
    for (int n = 1; n <= 20; n++) {
        game.Xdotool("key F11");
        ASSERT_TRUE(game.WaitForOutput("Borderless fullscreen", n)) << "toggle " << n << "\n" << game.Stdout();
    }
    EXPECT_TRUE(WaitForGeometry(window, before)) << Geometry(window);
    EXPECT_EQ(ScreenMode(), mode);
    EXPECT_TRUE(GrabUntil(game, TitleAt800)) << "the window does not show the 800×450 title again";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

// Fullscreen on 1920×1080: the picture fills it (16:9, no bars), the logo's cells and the HUD's
// icons where the 2.4 scale puts them, and every edge sharp: between a pure pixel of one game
// pixel and a pure pixel of the next, at most one screen pixel mixes the two.
TEST(Screen1920, ThePictureFillsTheScreenSharp) {
    GameProcess game(KIZE_BINARY);
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Stderr();
    ASSERT_TRUE(TitleFocused(game));
    game.Xdotool("key F11");
    ASSERT_TRUE(WaitForGeometry(window, "1920x1080+0+0")) << Geometry(window);
    const auto title = GrabUntil(game, TitleAt1920);
    ASSERT_TRUE(title) << "no scaled title screen";

    // The reflection of the logo's top row (the lowest, clear of the credit line): a still
    // colour, one box per lit cell.
    const int y = Pure(kReflectionTop + (kLogoRows - 1) * kLogoPitch / 2 + 3);
    for (int j = 0; j < kLogoColumns; j++) {
        if (kLogo[0][j] != '1') continue;
        const int x0 = kLogoAt.x + j * kLogoPitch, x1 = x0 + kLogoCell;
        const Color cell = title->At(Pure(x0 + 6), y);
        EXPECT_TRUE(cell.r == 0 && cell.b == 0 && cell.g >= 18 && cell.g <= 22) << "cell " << j << " " << cell;
        for (auto [outside, inside] : {std::pair{x0 - 1, x0}, std::pair{x1, x1 - 1}}) {
            const int a = Pure(outside), b = Pure(inside);
            EXPECT_TRUE(IsBlack(title->At(a, y))) << "cell " << j << " at " << a;
            EXPECT_TRUE(Is(title->At(b, y), cell.r, cell.g, cell.b)) << "cell " << j << " at " << b;
            int mixed = 0;
            for (int x = std::min(a, b) + 1; x < std::max(a, b); x++) {
                const Color p = title->At(x, y);
                mixed += !IsBlack(p) && !Is(p, cell.r, cell.g, cell.b);
            }
            EXPECT_LE(mixed, 1) << "cell " << j << ": an edge blurred over " << mixed << " pixels";
        }
    }

    // Play, saved with the game's own F12: the whole screen, the HUD scaled with it.
    game.Xdotool("key space");
    auto play = game.ScreenshotUntil(
        [](const Picture &p) { return ktest::SameRgb(p.At(Pure(kCrosshairAt.x), Pure(kCrosshairAt.y)), kCrosshair); });
    ASSERT_TRUE(play);
    ASSERT_EQ(play->width, 1920);
    ASSERT_EQ(play->height, 1080);
    for (int x : {20, 94, 168})
        EXPECT_TRUE(Is(play->At(Pure(x + 32), Pure(366 + 25)), 172, 50, 50)) << "life icon at " << x;
    EXPECT_FALSE(Is(play->At(Pure(242 + 32), Pure(366 + 25)), 172, 50, 50)) << "a fourth life icon";
    EXPECT_FALSE(IsBlack(play->At(Pure(700), Pure(330)))) << "floor";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

// On a 1600×900 screen fullscreen is exactly twice 800×450: each game pixel a 2×2 block, and the
// picture the same as the window's at 800×450 wherever the title screen stands still.
TEST(Screen1600, ThePictureIsDoubledPixelForPixel) {
    GameProcess game(KIZE_BINARY);
    const std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Stderr();
    const auto small = TitleFocused(game);
    ASSERT_TRUE(small);
    game.Xdotool("key F11");
    ASSERT_TRUE(WaitForGeometry(window, "1600x900+0+0")) << Geometry(window);
    const auto big = GrabUntil(game, [](const Picture &p) {
        if (p.width != 1600 || p.height != 900) return false;
        for (int j = 0; j < kLogoColumns; j++)
            if (kLogo[0][j] == '1' && !Lit(p.At(2 * LogoCellX(j), 2 * LogoCellY(0)))) return false;
        return true;
    });
    ASSERT_TRUE(big);

    int blocksBroken = 0, stillDiffering = 0, logoDiffering = 0;
    for (int y = 0; y < 450; y++)
        for (int x = 0; x < 800; x++) {
            const Color p = big->At(2 * x, 2 * y);
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                blocksBroken += !ktest::SameRgb(big->At(2 * x + dx, 2 * y + dy), p);
            // The logo's greens and the prompt's fade follow the clock; the rest stands still.
            const bool logo = x >= kLogoAt.x && x < kLogoAt.x + kLogoColumns * kLogoPitch && y >= kLogoAt.y &&
                              y < kLogoAt.y + kLogoRows * kLogoPitch;
            const bool prompt = y >= 320 && y < 350;
            if (logo)
                logoDiffering += IsBlack(p) != IsBlack(small->At(x, y));
            else if (!prompt)
                stillDiffering += !ktest::SameRgb(p, small->At(x, y));
        }
    EXPECT_EQ(blocksBroken, 0);
    EXPECT_EQ(stillDiffering, 0);
    EXPECT_EQ(logoDiffering, 0);

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}
