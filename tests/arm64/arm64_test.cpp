// The arm64 game (scripts/arm64.sh), run under qemu-aarch64-static inside the test's Xvfb on the
// sysroot's own Mesa (llvmpipe, like this build's): on OpenGL 3.3 and on the OpenGL ES fallback,
// its F12 title is this build's picture of the same frame, a key starts play with the start sound
// and Escape quits. llvmpipe under qemu is 25-50 times slower: a few frames each.
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "title_match.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kDir = KIZE_ARM64_DIR;  // scripts/arm64.sh --build-dir

std::string Sysroot() {
    std::ifstream in(kDir / "sysroot.txt");
    std::string line;
    std::getline(in, line);
    return line;
}

struct Context {
    const char *name;
    const char *api;  // the log's "API:" line
    std::map<std::string, std::string> env;
};

class Arm64Game : public ::testing::TestWithParam<Context> {};

}  // namespace

TEST_P(Arm64Game, TitleIsThisBuildsPictureAndAKeyStartsPlayWithTheStartSound) {
    const std::string sysroot = Sysroot();
    ASSERT_TRUE(fs::is_directory(sysroot)) << "no sysroot named in " << kDir / "sysroot.txt";
    auto env = DiskAudio("audio.raw");
    env["QEMU_LD_PREFIX"] = sysroot;
    env["LD_PRELOAD"] = "";  // an amd64 library preloaded into the arm64 game's loader
    for (const auto &[k, v] : GetParam().env) env[k] = v;

    const auto started = std::chrono::steady_clock::now();
    GameProcess game({KIZE_QEMU, (kDir / "kize").string()}, env);
    ASSERT_FALSE(game.Window().empty()) << game.Stdout() << game.Stderr();
    EXPECT_TRUE(game.WaitForOutput(std::string("    > API:      ") + GetParam().api)) << game.Stdout();
    ASSERT_TRUE(ktest::WaitUntil([&] {
        auto picture = game.Grab();
        return picture && ShowsLogo(*picture);
    }));
    auto title = game.Screenshot();  // F12: this title frame, and (a key) play starts
    const double bound = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(title) << game.Stdout();
    ASSERT_TRUE(ShowsLogo(*title));

    auto play = game.ScreenshotUntil(ShowsCrosshair);
    ASSERT_TRUE(play) << "no crosshair: F12 did not start play";
    EXPECT_FALSE(IsBlack(play->At(700, 330))) << "floor";
    EXPECT_TRUE(ktest::WaitUntil([&] { return !AllZero(ReadAll(game.dir() / "audio.raw")); }))
        << "the start sound was not heard";
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(300s), 0);

    const TitleMatch match = MatchTitleFrame(*title, bound);
    ASSERT_GE(match.fewest, 0) << match.failure;
    std::printf("%s: title frame at t = %.5f s (of %zu candidate times)\n", GetParam().name,
                static_cast<double>(match.time), match.candidates);
    EXPECT_EQ(match.fewest, 0) << "the arm64 game's title differs from this build's at t = " << match.time << " s in "
                               << match.fewest << " pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, Arm64Game,
    ::testing::Values(Context{"OpenGL 3.3", "OpenGL 3.3 core", {}},
                      Context{"OpenGL ES 3.0 (no 3.3)",
                              "OpenGL ES 3.0",
                              {{"MESA_GL_VERSION_OVERRIDE", "3.0"}, {"MESA_GLSL_VERSION_OVERRIDE", "130"}}}),
    [](const ::testing::TestParamInfo<Context> &info) { return info.index == 0 ? "OpenGl33" : "OpenGlEs"; });
