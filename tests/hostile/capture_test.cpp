// F12 and Ctrl+F12 on a hostile desktop: two copies of the game saving into one directory,
// names already taken by links or files, a window resized by another program, and recordings
// whose length must match the time recorded and which must survive the game being closed.
#include "hostile.h"

#include "frames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <regex>
#include <set>
#include <cstring>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Every file the game reported saved, in order.
std::vector<std::string> SavedPaths(const std::string &log) {
    std::vector<std::string> paths;
    static const std::regex saved(R"(INFO: FILEIO: \[([^\]]+)\] File saved successfully)");
    for (std::sregex_iterator it(log.begin(), log.end(), saved), end; it != end; ++it) paths.push_back((*it)[1]);
    return paths;
}

// The second window titled KIZE, once it is mapped.
std::string OtherWindow(const std::string &first) {
    std::string other;
    ktest::WaitUntil(
        [&] {
            std::string ids;
            ktest::Shell("xdotool search --onlyvisible --name '^KIZE$' 2>/dev/null", &ids);
            std::istringstream in(ids);
            for (std::string id; other.empty() && in >> id;)
                if (id != first) other = id;
            return !other.empty();
        },
        60s, 50ms);
    return other;
}

// Two copies of the game in one directory press F12 in the same instant, round after round:
// every picture gets a name of its own, and every name claimed holds a whole picture.
TEST(Screenshots, TwoCopiesInOneDirectoryNeverShareAName) {
    GameProcess first(KIZE_BINARY);
    ASSERT_FALSE(first.Window().empty()) << first.Stderr();
    GameProcess second(Script(first.dir(), "cd \"$(dirname \"$0\")\" && exec \"$KIZE\""));
    const std::string secondWindow = OtherWindow(first.Window());
    ASSERT_FALSE(secondWindow.empty()) << second.Stderr();

    // One xdotool run gives each window the focus in turn and presses F12: the two presses are
    // a few milliseconds apart, well inside the time a screenshot takes to read and encode.
    constexpr int kRounds = 20;
    for (int round = 1; round <= kRounds; round++) {
        first.Xdotool("windowfocus --sync " + first.Window() + " key F12 windowfocus --sync " + secondWindow +
                      " key F12");
        ASSERT_TRUE(first.WaitForOutput("Screenshot taken successfully", round)) << first.Stdout();
        ASSERT_TRUE(second.WaitForOutput("Screenshot taken successfully", round)) << second.Stdout();
    }

    std::vector<std::string> claimed = SavedPaths(first.Stdout());
    const std::vector<std::string> more = SavedPaths(second.Stdout());
    claimed.insert(claimed.end(), more.begin(), more.end());
    ASSERT_EQ(claimed.size(), 2u * kRounds);
    EXPECT_EQ(std::set<std::string>(claimed.begin(), claimed.end()).size(), claimed.size())
        << "a name was claimed twice";
    for (const std::string &path : claimed) {
        const std::optional<Picture> picture = ktest::LoadPixels(path);
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(picture->width, 800) << path;
        EXPECT_EQ(picture->height, 450) << path;
    }

    first.Xdotool("windowfocus --sync " + first.Window() + " key Escape windowfocus --sync " + secondWindow +
                  " key Escape");
    EXPECT_EQ(first.WaitExit(60s), 0);
    EXPECT_EQ(second.WaitExit(60s), 0);
}

enum class Taken { DanglingLink, LinkToAFile, AFile };

struct TakenCase {
    const char *name;
    Taken taken;
};

void PrintTo(const TakenCase &c, std::ostream *out) { *out << c.name; }

class NameTaken : public ::testing::TestWithParam<TakenCase> {};

// Whatever holds the first name is left as it is, and the picture goes to the next number.
TEST_P(NameTaken, IsLeftAloneAndTheNextNumberUsed) {
    GameProcess game(KIZE_BINARY);
    ASSERT_FALSE(game.Window().empty()) << game.Stderr();
    const fs::path name = game.dir() / "screenshot000.png";
    const fs::path target = game.dir() / "elsewhere.png";
    switch (GetParam().taken) {
        case Taken::DanglingLink: fs::create_symlink(target, name); break;
        case Taken::LinkToAFile:
            std::ofstream(target) << "someone else's";
            fs::create_symlink(target, name);
            break;
        case Taken::AFile: std::ofstream(name) << "someone else's"; break;
    }

    ASSERT_TRUE(game.Screenshot()) << game.Stdout();
    EXPECT_EQ(SavedPaths(game.Stdout()), std::vector<std::string>{(game.dir() / "screenshot001.png").string()});
    if (GetParam().taken == Taken::AFile) {
        EXPECT_EQ(fs::file_size(name), 14u);
    } else {
        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_EQ(fs::exists(target), GetParam().taken == Taken::LinkToAFile) << "written through the link";
        if (fs::exists(target)) {
            EXPECT_EQ(fs::file_size(target), 14u);
        }
    }

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(60s), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, NameTaken,
                         ::testing::Values(TakenCase{"dangling_link", Taken::DanglingLink},
                                           TakenCase{"link_to_a_file", Taken::LinkToAFile},
                                           TakenCase{"a_file", Taken::AFile}),
                         [](const ::testing::TestParamInfo<TakenCase> &info) { return std::string(info.param.name); });

std::string Geometry(const std::string &window) {
    const std::optional<ktest::WindowArea> area = ktest::AreaOfWindow(window);
    return area ? std::to_string(area->width) + "x" + std::to_string(area->height) : "";
}

// Pixels that differ between two pictures, leaving out the horizon band where skulls walk
// and the FPS counter: what remains does not change while the player stands still.
int StillPixelsDiffering(const Picture &a, const Picture &b) {
    int n = 0;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++) {
            if ((y >= 150 && y < 280) || (x >= 700 && y >= 400)) continue;
            const Color p = a.At(x, y), q = b.At(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return n;
}

// Ctrl+F12, held until the game has answered, so both keys are down in the same poll.
bool ToggleRecording(GameProcess &game, const std::string &answer) {
    game.Xdotool("keydown Control_L keydown F12");
    const bool answered = game.WaitForOutput(answer);
    game.Xdotool("keyup F12 keyup Control_L");
    return answered;
}

struct Resize {
    const char *to;    // the size another program gives the window
    const char *kept;  // the size it then has
    int x, y, w, h;    // where the 800×450 picture shows in it
};

class OutsideResize : public ::testing::TestWithParam<Resize> {};

// With no window manager another program can resize the window. A bigger window shows the
// picture scaled to fit, centred; one smaller than 800×450 is put back to it. F12 then saves the
// frame the window shows, nothing that was never drawn.
TEST_P(OutsideResize, ThePictureFitsTheWindowAndF12SavesTheFrame) {
    const Resize r = GetParam();
    GameProcess game(KIZE_BINARY);
    ASSERT_FALSE(game.Window().empty()) << game.Stderr();
    game.Xdotool("key space");
    ASSERT_TRUE(game.Screenshot());

    std::istringstream size(r.to);
    int width = 0, height = 0;
    char by = 0;
    size >> width >> by >> height;
    game.Xdotool("windowsize " + game.Window() + " " + std::to_string(width) + " " + std::to_string(height));
    if (std::string(r.to) != r.kept) {
        // The game notices at its next input poll and puts the window back.
        ASSERT_TRUE(game.WaitForOutput("Window resized from outside to " + std::to_string(width) + " x " +
                                       std::to_string(height)))
            << game.Stdout();
    }
    ktest::WaitUntil([&] { return Geometry(game.Window()) == r.kept; }, 60s, 50ms);
    ASSERT_EQ(Geometry(game.Window()), r.kept);

    // Screenshots until one has the window's size and the crosshair where the scale puts it.
    const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    const std::optional<Picture> shot = game.ScreenshotUntil([&](const Picture &p) {
        const Color c = p.At(std::min(cx, p.width - 1), std::min(cy, p.height - 1));
        return p.width * 1000 + p.height == std::stoi(r.kept) * 1000 + std::stoi(std::strchr(r.kept, 'x') + 1) &&
               c.r == 0 && c.g == 228 && c.b == 48;
    });
    const std::optional<Picture> shown = game.Grab();
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width, shot->width);
    ASSERT_EQ(shown->height, shot->height);
    // Black bars outside the picture, the floor inside it.
    auto black = [](Color p) { return p.r == 0 && p.g == 0 && p.b == 0; };
    const ktest::Box whole = shot->Whole(), picture{r.x, r.y, r.x + r.w, r.y + r.h};
    EXPECT_EQ(shot->CountIf([&](Color p) { return !black(p); }, whole),
              shot->CountIf([&](Color p) { return !black(p); }, picture))
        << "something drawn outside the picture";
    EXPECT_FALSE(black(shot->At(r.x + r.w * 7 / 8, r.y + r.h * 3 / 4))) << "no floor";
    if (shot->width == 800) {
        EXPECT_EQ(StillPixelsDiffering(*shot, *shown), 0);
    }

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(60s), 0);
}

// 1000×600 fits the picture at 1.25: 1000×563, 18 pixels of bar above and below.
INSTANTIATE_TEST_SUITE_P(Sizes, OutsideResize,
                         ::testing::Values(Resize{"500x300", "800x450", 0, 0, 800, 450},
                                           Resize{"1000x600", "1000x600", 0, 18, 1000, 563}),
                         [](const auto &info) { return std::to_string(info.index); });

// A recording's frames are shown for as long as the game took between them, so the GIF plays
// for the time recorded. The bounds come from the test's own clock around the two key presses
// and the game's replies, so they hold however fast or busy the machine is.
TEST(Recording, PlaysForTheTimeRecorded) {
    using Clock = std::chrono::steady_clock;
    GameProcess game(KIZE_BINARY);
    ASSERT_FALSE(game.Window().empty()) << game.Stderr();

    const auto beforeStart = Clock::now();
    ASSERT_TRUE(ToggleRecording(game, "Start animated GIF recording")) << game.Stdout();
    const auto started = Clock::now();
    std::this_thread::sleep_for(3s);  // the length of the recording, not a wait for a state
    const auto beforeStop = Clock::now();
    ASSERT_TRUE(ToggleRecording(game, "Finish animated GIF recording")) << game.Stdout();
    const auto stopped = Clock::now();

    const std::vector<std::string> saved = SavedPaths(game.Stdout());
    ASSERT_EQ(saved.size(), 1u);
    const std::optional<std::vector<int>> delays = GifDelays(saved[0]);
    ASSERT_TRUE(delays) << saved[0];
    ASSERT_FALSE(delays->empty());
    const double played = std::accumulate(delays->begin(), delays->end(), 0) / 100.0;
    const double atLeast = std::chrono::duration<double>(beforeStop - started).count();
    const double atMost = std::chrono::duration<double>(stopped - beforeStart).count();
    EXPECT_GE(played, atLeast - 0.01) << delays->size() << " frames";
    EXPECT_LE(played, atMost + 0.01) << delays->size() << " frames";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(60s), 0);
}

class ClosedWhileRecording : public ::testing::TestWithParam<const char *> {};

// Escape or the close button during a recording: the game finishes and saves it, then ends.
TEST_P(ClosedWhileRecording, SavesTheRecording) {
    GameProcess game(KIZE_BINARY);
    ASSERT_FALSE(game.Window().empty()) << game.Stderr();
    ASSERT_TRUE(ToggleRecording(game, "Start animated GIF recording: screenrec001.gif")) << game.Stdout();
    ASSERT_TRUE(game.Screenshot());  // a few frames into the recording

    if (std::string(GetParam()) == "escape")
        game.Xdotool("key Escape");
    else
        ktest::SendWmDelete(game.Window());
    ASSERT_EQ(game.WaitExit(60s), 0);

    const fs::path gif = game.dir() / "screenrec001.gif";
    const std::vector<std::string> saved = SavedPaths(game.Stdout());
    EXPECT_NE(std::find(saved.begin(), saved.end(), gif.string()), saved.end()) << game.Stdout();
    const std::optional<std::vector<int>> delays = GifDelays(gif);
    ASSERT_TRUE(delays) << "no readable recording";
    EXPECT_GE(delays->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosedWhileRecording, ::testing::Values("escape", "close_button"));

}  // namespace
