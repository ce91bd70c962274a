// The game where the display has no OpenGL 3.3 (a Raspberry Pi's V3D stops at 3.1): Mesa is told
// to offer OpenGL 3.0 only, and the game runs on OpenGL ES 3.0 instead, drawing the same pictures.
// Where ES is missing too, it stops with the real reason and writes nothing.
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "shell.h"
#include "title_match.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// What the display offers, as Mesa is told: OpenGL 3.0 (GLSL 1.30), and with `gles` false no
// OpenGL ES 3 either.
std::map<std::string, std::string> OldGl(bool gles, std::map<std::string, std::string> env = {}) {
    env["MESA_GL_VERSION_OVERRIDE"] = "3.0";
    env["MESA_GLSL_VERSION_OVERRIDE"] = "130";
    if (!gles) env["MESA_GLES_VERSION_OVERRIDE"] = "2.0";
    return env;
}
std::string Shell(const std::map<std::string, std::string> &env) {
    std::string line;
    for (const auto &[k, v] : env) line += k + "=" + v + " ";
    return line;
}

// Outside the FPS counter (from (720, 420) to the corner), whose number is the machine's speed.
int DifferentPixels(const Picture &a, const Picture &b) {
    int n = 0;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++)
            if (x < 720 || y < 420) n += ktest::SameRgb(a.At(x, y), b.At(x, y)) ? 0 : 1;
    return n;
}

struct Folder {
    Folder() {
        char pattern[] = "/tmp/kize-gles-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

}  // namespace

// The real game: its F12 title is OpenGL 3.3's picture of the same frame; F12, a key, starts play
// with the start sound; a click shoots; Escape quits.
TEST(OpenGlEs, TheGamePlaysAndItsTitleIsOpenGl33s) {
    const auto started = std::chrono::steady_clock::now();
    GameProcess game(KIZE_BINARY, OldGl(true, DiskAudio("audio.raw")));
    ASSERT_FALSE(game.Window().empty()) << game.Stdout() << game.Stderr();
    // The window shows before its context is made: the log may still be on its way.
    EXPECT_TRUE(game.WaitForOutput("    > API:      OpenGL ES 3.0")) << game.Stdout();
    EXPECT_NE(game.Stdout().find("DISPLAY: OpenGL ES 3.0 context: no OpenGL 3.3 core context"), std::string::npos);
    EXPECT_EQ(game.Stdout().find("WARNING: SYSTEM"), std::string::npos) << game.Stdout();
    ASSERT_TRUE(ktest::WaitUntil([&] {
        auto picture = game.Grab();
        return picture && ShowsLogo(*picture);
    }));
    auto title = game.Screenshot();
    const double bound = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(title) << game.Stdout();
    ASSERT_TRUE(ShowsLogo(*title));

    auto play = game.ScreenshotUntil(ShowsCrosshair);
    ASSERT_TRUE(play) << "no crosshair: F12 did not start play";
    EXPECT_FALSE(IsBlack(play->At(700, 330))) << "floor";
    EXPECT_TRUE(ktest::WaitUntil([&] { return !AllZero(ReadAll(game.dir() / "audio.raw")); }))
        << "the start sound was not heard";
    // A click shoots: the weapon kicks back in the frame after the press.
    const int rest = WeaponTop(*play);
    std::string failure;
    auto shot = game.FrameAfter("mousedown 1", failure);
    game.Xdotool("mouseup 1");
    ASSERT_TRUE(shot) << failure;
    EXPECT_GT(WeaponTop(*shot), rest) << "no recoil: the click did not shoot";
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);

    const TitleMatch match = MatchTitleFrame(*title, bound);
    ASSERT_GE(match.fewest, 0) << match.failure;
    EXPECT_EQ(match.fewest, 0) << "the title on OpenGL ES differs from OpenGL 3.3's at t = " << match.time << " s in "
                               << match.fewest << " pixels";
}

// The art of a title and a play frame (enemies, a boss, the hit marker, the HUD), drawn once on
// each: the very same pixels, but for the FPS counter's number.
TEST(OpenGlEs, TitleAndPlayFrameAreOpenGl33sPixels) {
    Folder gl33, es;
    std::string log;
    ASSERT_EQ(ktest::Shell("cd '" + gl33.path.string() + "' && " + KIZE_RENDER_SCREENSHOTS + " 2>&1", &log), 0) << log;
    ASSERT_EQ(log.find("OpenGL ES"), std::string::npos) << log;
    ASSERT_EQ(ktest::Shell("cd '" + es.path.string() + "' && " + Shell(OldGl(true)) + KIZE_RENDER_SCREENSHOTS + " 2>&1",
                           &log),
              0)
        << log;
    ASSERT_NE(log.find("    > API:      OpenGL ES 3.0"), std::string::npos) << log;
    for (const char *name : {"title.png", "jogo.png"}) {
        auto ours = ktest::LoadPixels((gl33.path / name).string());
        auto theirs = ktest::LoadPixels((es.path / name).string());
        ASSERT_TRUE(ours && theirs) << name;
        ASSERT_EQ(theirs->width, ours->width);
        ASSERT_EQ(theirs->height, ours->height);
        EXPECT_EQ(DifferentPixels(*ours, *theirs), 0) << name;
    }
}

// Neither OpenGL 3.3 nor OpenGL ES 3: the log names both, the game's line does not guess at the
// display, it exits 1 and leaves its folder empty.
TEST(OpenGlEs, NeitherContextStopsTheGameWithTheRealReason) {
    GameProcess game(KIZE_BINARY, OldGl(false));
    EXPECT_EQ(game.WaitExit(), 1);
    EXPECT_NE(game.Stdout().find("WARNING: SYSTEM: Failed to open a window: no OpenGL 3.3 core context ("),
              std::string::npos)
        << game.Stdout();
    EXPECT_NE(game.Stdout().find(", nor OpenGL ES 3.0 context ("), std::string::npos) << game.Stdout();
    const std::string err = game.Stderr();
    EXPECT_EQ(err, "kize: cannot open the game window (the log's warning above says why)\n");
    EXPECT_EQ(err.find("display"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(game.dir()));
}
