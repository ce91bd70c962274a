// The game's life at the edges of the desktop: the display taken away in the middle of play,
// started with its standard descriptors closed, started where only Wayland is announced.
#include "hostile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The disk driver runs a real audio thread, mixing all the while.
std::map<std::string, std::string> DiskAudio(const fs::path &file) {
    return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file.string()}};
}

// The game's own stderr lines (SDL's disk driver announces itself there too).
std::vector<std::string> GameErrorLines(const std::string &stderrText) {
    std::vector<std::string> lines;
    std::istringstream in(stderrText);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("CRITICAL: ", 0) != 0) lines.push_back(line);
    return lines;
}

enum class Loss { ClientKilled, WindowDestroyed, ServerStopped };

struct LossCase {
    const char *name;
    Loss loss;
    int runs;
    const char *expected;  // in the one stderr line
};

void PrintTo(const LossCase &c, std::ostream *out) { *out << c.name; }

class DisplayLost : public ::testing::TestWithParam<LossCase> {};

// Losing the display while the audio thread mixes ends the game with one clear line and status
// 1, never a crash. The loss comes at different points of play, after 0 to 3 frames on
// screenshots, over several runs, since the fault it guards against was a race.
TEST_P(DisplayLost, EndsWithOneLineAndStatusOneNeverACrash) {
    const LossCase c = GetParam();
    for (int run = 0; run < c.runs; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::optional<PrivateX> server;
        const fs::path audio = fs::temp_directory_path() / ("kize-hostile-audio-" + std::to_string(getpid()) + ".raw");
        std::map<std::string, std::string> env = DiskAudio(audio);
        if (c.loss == Loss::ServerStopped) {
            server.emplace();
            ASSERT_FALSE(server->display().empty()) << "no private X server";
            env["DISPLAY"] = server->display();
        }
        GameProcess game(KIZE_BINARY, env);

        if (c.loss == Loss::ServerStopped) {
            ASSERT_TRUE(game.WaitForOutput("TIMER: Target time per frame")) << game.Stdout() << game.Stderr();
            server->Stop();
        } else {
            ASSERT_FALSE(game.Window().empty()) << game.Stdout() << game.Stderr();
            game.Xdotool("key space");  // play starts with a sound
            for (int i = 0; i < run % 4; i++) ASSERT_TRUE(game.Screenshot());
            game.Xdotool(std::string(c.loss == Loss::ClientKilled ? "windowkill " : "windowclose ") + game.Window());
        }

        const std::optional<int> status = game.WaitExit(60s);
        ASSERT_TRUE(status) << "still running after the display was lost";
        EXPECT_EQ(*status, 1) << game.Stderr();
        const std::vector<std::string> lines = GameErrorLines(game.Stderr());
        ASSERT_EQ(lines.size(), 1u) << game.Stderr();
        EXPECT_EQ(lines[0].rfind("kize: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
        fs::remove(audio);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DisplayLost,
    ::testing::Values(LossCase{"client_killed", Loss::ClientKilled, 8, "connection to the X display was lost"},
                      LossCase{"window_destroyed", Loss::WindowDestroyed, 4, "refused a request for the game window"},
                      LossCase{"server_stopped", Loss::ServerStopped, 4, "connection to the X display was lost"}),
    [](const ::testing::TestParamInfo<LossCase> &info) { return std::string(info.param.name); });

class ClosedDescriptors : public ::testing::TestWithParam<const char *> {};

// Started with descriptors closed, the game must not hand them to its X connection: it opens
// its window, answers F12 with a real picture, and ends on Escape.
TEST_P(ClosedDescriptors, TheGamePlaysNormally) {
    const fs::path scripts = fs::temp_directory_path() / ("kize-hostile-" + std::to_string(getpid()));
    fs::create_directories(scripts);
    GameProcess game(Script(scripts, std::string("exec \"$KIZE\" ") + GetParam()));

    ASSERT_FALSE(game.Window().empty()) << game.Stderr();
    game.Xdotool("key F12");
    const std::optional<Picture> shot = WaitForPicture(game.dir() / "screenshot000.png");
    ASSERT_TRUE(shot) << "no screenshot: the game does not answer";
    EXPECT_EQ(shot->width, 800);
    int lit = 0;
    for (const Color c : shot->px)
        for (const unsigned char v : {c.r, c.g, c.b, c.a}) lit += v != 0 && v != 255;
    EXPECT_GT(lit, 1000) << "the title screen, not a black window";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(60s), 0);
    fs::remove_all(scripts);
}

INSTANTIATE_TEST_SUITE_P(Redirections, ClosedDescriptors, ::testing::Values(">&-", "<&- >&- 2>&-"));

// No X server, only a Wayland socket name that leads nowhere: the log says what was tried.
TEST(NoDisplay, WaylandOnlySaysWhatWasTried) {
    GameProcess game(KIZE_BINARY, {{"DISPLAY", ""},
                                   {"WAYLAND_DISPLAY", "kize-no-such-compositor"},
                                   {"XDG_RUNTIME_DIR", fs::temp_directory_path().string()}});
    EXPECT_EQ(game.WaitExit(60s), 1);
    EXPECT_NE(game.Stdout().find("WARNING: SYSTEM: Failed to open a window: DISPLAY is not set, and cannot connect "
                                 "to Wayland display kize-no-such-compositor"),
              std::string::npos)
        << game.Stdout();
    EXPECT_NE(game.Stderr().find("kize: cannot open the game window"), std::string::npos) << game.Stderr();
}

}  // namespace
