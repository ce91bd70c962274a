// F12 screenshots and Ctrl+F12 GIF recordings, driven by real X key events (xdotool) on a
// real window under Xvfb. The program steps its own frames until it sees the keys arrive.
#include "files.h"
#include "frames.h"
#include "gif_file.h"
#include "pixels.h"
#include "raylib.h"
#include "shell.h"
#include "x_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr const char *kTitle = "KIZE capture test";
// A known drawing: an orange square on a background that encodes the frame number.
constexpr int kSquareX = 200, kSquareY = 40, kSquareSize = 60;
constexpr Color kSquare = {255, 140, 0, 255};

std::string windowId;
int frameNumber = 0;

Color Background(int frame) {
    return {static_cast<unsigned char>(frame % 256), static_cast<unsigned char>((frame / 256) % 256), 60, 255};
}

void Frame() {
    frameNumber++;
    BeginDrawing();
    ClearBackground(Background(frameNumber));
    DrawRectangle(kSquareX, kSquareY, kSquareSize, kSquareSize, kSquare);
    EndDrawing();
}

bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

// Presses F12 (with Left-Ctrl held when asked) and steps until the layer has seen it;
// returns the stdout of the frame in which the hot key ran (that frame's number goes to
// *keyFrame). The keys are then released.
std::string PressF12(bool withCtrl, int *keyFrame = nullptr) {
    if (withCtrl) {
        EXPECT_TRUE(ktest::Xdo("keydown Control_L"));
        EXPECT_TRUE(ktest::StepUntil(Frame, [] { return IsKeyDown(KEY_LEFT_CONTROL); }));
    }
    EXPECT_TRUE(ktest::Xdo("keydown F12"));
    std::string log;
    const bool seen = ktest::StepUntil(
        [&] {
            testing::internal::CaptureStdout();
            Frame();
            log = testing::internal::GetCapturedStdout();
        },
        [] { return IsKeyPressed(KEY_F12); });
    if (keyFrame) *keyFrame = frameNumber;
    EXPECT_TRUE(seen) << "F12 never arrived";
    EXPECT_TRUE(ktest::Xdo("keyup F12"));
    if (withCtrl) {
        EXPECT_TRUE(ktest::Xdo("keyup Control_L"));
    }
    EXPECT_TRUE(ktest::StepUntil(Frame, [] { return !IsKeyDown(KEY_F12) && !IsKeyDown(KEY_LEFT_CONTROL); }));
    return log;
}

void ExpectColor(Color got, Color want, int tolerance, const char *what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
    EXPECT_EQ(got.a, want.a) << what;
}

// Each suite runs in a fresh working directory of its own, taken as the session's directory.
class CaptureWindow : public testing::Test {
protected:
    static std::string dir;
    static void OpenWindowIn(const std::string &name) {
        dir = testing::TempDir() + name + "_" + std::to_string(getpid());
        mkdir(dir.c_str(), 0755);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        InitWindow(kWidth, kHeight, kTitle);
        ASSERT_TRUE(IsWindowReady());
        SetTargetFPS(60);
        Frame();
        windowId = ktest::FindWindow(kTitle);
        ASSERT_FALSE(windowId.empty()) << "xdotool did not find the window";
        ktest::Xdo("windowfocus --sync " + windowId);
        Frame();
    }
    static void TearDownTestSuite() {
        CloseWindow();
        ktest::Shell("rm -rf '" + dir + "'");
    }
    static std::string Path(const std::string &file) { return dir + "/" + file; }
};
std::string CaptureWindow::dir;

class Capture : public CaptureWindow {
protected:
    static void SetUpTestSuite() { OpenWindowIn("kize_capture"); }
};

TEST_F(Capture, F12SavesNumberedScreenshotsOfTheFrameOnScreenWithoutOverwriting) {
    // Two presses: screenshot000.png, then screenshot001.png, each holding the frame just shown.
    for (const char *file : {"screenshot000.png", "screenshot001.png"}) {
        SCOPED_TRACE(file);
        int shownFrame = 0;  // the frame drawn in the step that saw the key
        const std::string log = PressF12(false, &shownFrame);
        ASSERT_TRUE(Exists(Path(file))) << log;
        EXPECT_NE(log.find("INFO: SYSTEM: [" + Path(file) + "] Screenshot taken successfully\n"), std::string::npos)
            << log;
        const auto loaded = ktest::LoadPixels(Path(file));
        ASSERT_TRUE(loaded);
        const ktest::Pixels &shot = *loaded;
        EXPECT_EQ(shot.width, kWidth);
        EXPECT_EQ(shot.height, kHeight);
        ExpectColor(shot.At(kSquareX + 5, kSquareY + 5), kSquare, 0, "square");
        ExpectColor(shot.At(kSquareX + kSquareSize + 5, kSquareY), Background(shownFrame), 0,
                    "background of the frame shown");
        // The frames before and after have other backgrounds: the file holds the one shown.
        ExpectColor(shot.At(5, kHeight - 5), Background(shownFrame), 0, "bottom-left corner");
    }

    // Files that already exist are skipped, not overwritten.
    std::ofstream(Path("screenshot002.png")) << "not mine";
    std::ofstream(Path("screenshot003.png")) << "not mine either";
    const std::string log = PressF12(false);
    EXPECT_EQ(ktest::ReadText(Path("screenshot002.png")), "not mine");
    EXPECT_EQ(ktest::ReadText(Path("screenshot003.png")), "not mine either");
    ASSERT_TRUE(Exists(Path("screenshot004.png"))) << log;
    const auto shot = ktest::LoadPixels(Path("screenshot004.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, kWidth);
}

TEST_F(Capture, CtrlF12TwiceRecordsAGifOfEveryTenthFrameWithoutTheIndicator) {
    int startFrame = 0;
    const double beforeStart = GetTime();
    const std::string start = PressF12(true, &startFrame);
    const double afterStart = GetTime();
    const size_t at = start.find("INFO: SYSTEM: Start animated GIF recording: screenrec");
    ASSERT_NE(at, std::string::npos) << start;
    // The counter is shared and counted up before a recording: after screenshot004 comes 006.
    const std::string file = start.substr(at + std::string("INFO: SYSTEM: Start animated GIF recording: ").size(), 16);
    EXPECT_EQ(file, "screenrec006.gif");

    // While recording, the blinking indicator is on screen in frames 15 to 29 of the recording.
    bool indicatorShown = false;
    for (int i = 0; i < 50; i++) {
        Frame();
        Image screen = LoadImageFromScreen();
        ASSERT_NE(screen.data, nullptr);
        const unsigned char *p = static_cast<unsigned char *>(screen.data) + 4 * ((kHeight - 20) * kWidth + 30);
        indicatorShown |= p[0] == MAROON.r && p[1] == MAROON.g && p[2] == MAROON.b;
        UnloadImage(screen);
    }
    EXPECT_TRUE(indicatorShown);
    EXPECT_FALSE(Exists(Path(file))) << "written before the recording stopped";

    int stopFrame = 0;
    const double beforeStop = GetTime();
    const std::string stop = PressF12(true, &stopFrame);
    const double afterStop = GetTime();
    ASSERT_TRUE(Exists(Path(file))) << stop;
    EXPECT_NE(stop.find("INFO: FILEIO: [" + Path(file) + "] File saved successfully\n"), std::string::npos) << stop;
    EXPECT_NE(stop.find("INFO: SYSTEM: Finish animated GIF recording\n"), std::string::npos) << stop;

    std::string failure;
    const std::optional<ktest::GifFile> gif = ktest::ReadGif(Path(file), &failure);
    ASSERT_TRUE(gif) << failure;
    EXPECT_EQ(gif->width, kWidth);
    EXPECT_EQ(gif->height, kHeight);
    const int frames = static_cast<int>(gif->frames.size());
    // 50 frames plus the key steps were recorded (however many those took): one capture in ten.
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, (stopFrame - startFrame) / 10);
    int totalDelayCs = 0;
    for (int i = 0; i < frames; i++) {
        SCOPED_TRACE("GIF frame " + std::to_string(i));
        const ktest::GifFrame &frame = gif->frames[i];
        ASSERT_EQ(frame.pixels.width, kWidth);
        ASSERT_EQ(frame.pixels.height, kHeight);
        ASSERT_TRUE(frame.delayCs) << "no graphics control block";
        EXPECT_GT(*frame.delayCs, 0);
        totalDelayCs += *frame.delayCs;
        auto pixel = [&](int x, int y) { return frame.pixels.At(x, y); };
        // Recording frame 10, 20, … after the start: the background tells which frame it was.
        ExpectColor(pixel(kSquareX + kSquareSize + 5, kSquareY), Background(startFrame + 10 * (i + 1)), 0,
                    "the background of every tenth frame");
        ExpectColor(pixel(kSquareX + 5, kSquareY + 5), kSquare, 0, "square");
        const Color indicator = pixel(30, kHeight - 20);
        ExpectColor(indicator, Background(startFrame + 10 * (i + 1)), 0, "no recording indicator in the GIF");
    }
    // Each frame is shown for as long as the game took to the next capture, so the GIF plays
    // for the time recorded, whatever the frame rate: between the clock readings around the
    // two key presses, give or take the rounding to centiseconds.
    EXPECT_GE(totalDelayCs, (beforeStop - afterStart) * 100.0 - 1.0);
    EXPECT_LE(totalDelayCs, (afterStop - beforeStart) * 100.0 + 1.0);
}

// Files left by an earlier run keep their content; the numbering moves past them.
class CaptureOverExisting : public CaptureWindow {
protected:
    static void SetUpTestSuite() { OpenWindowIn("kize_capture_existing"); }
};

TEST_F(CaptureOverExisting, EarlierFilesAreSkippedNotOverwritten) {
    std::ofstream(Path("screenshot000.png")) << "earlier shot";
    std::ofstream(Path("screenrec003.gif")) << "earlier recording";

    PressF12(false);
    EXPECT_EQ(ktest::ReadText(Path("screenshot000.png")), "earlier shot");
    EXPECT_TRUE(Exists(Path("screenshot001.png")));

    // The counter, now 2, goes to 3 as the recording starts; 003 is taken, so it becomes 004.
    const std::string start = PressF12(true);
    EXPECT_NE(start.find("INFO: SYSTEM: Start animated GIF recording: screenrec004.gif\n"), std::string::npos) << start;
    for (int i = 0; i < 12; i++) Frame();
    PressF12(true);
    EXPECT_EQ(ktest::ReadText(Path("screenrec003.gif")), "earlier recording");
    std::string failure;
    const std::optional<ktest::GifFile> gif = ktest::ReadGif(Path("screenrec004.gif"), &failure);
    ASSERT_TRUE(gif) << failure;
    EXPECT_GE(gif->frames.size(), 1u);
}

// The session's directory disappears: saving fails with one log line that says why, and a
// recording is refused when it would start, not after it was made.
class CaptureUnwritable : public CaptureWindow {
protected:
    static void SetUpTestSuite() {
        OpenWindowIn("kize_capture_gone");
        ASSERT_EQ(rmdir(dir.c_str()), 0);
    }
};

TEST_F(CaptureUnwritable, ScreenshotAndGifFailWithOneLineEachSayingWhy) {
    const std::string shot = PressF12(false);
    EXPECT_THAT(shot, testing::MatchesRegex("WARNING: SYSTEM: \\[" + dir +
                                            "/screenshot[0-9]{3}\\.png\\] Screenshot could not be saved: "
                                            "No such file or directory\n"));

    const std::string start = PressF12(true);
    EXPECT_THAT(start, testing::MatchesRegex("WARNING: SYSTEM: \\[" + dir +
                                             "/screenrec[0-9]{3}\\.gif\\] Animated GIF recording could not be "
                                             "started: No such file or directory\n"));
    // No recording runs: its indicator would show in frames 15 to 29.
    for (int i = 0; i < 35; i++) {
        Frame();
        Image screen = LoadImageFromScreen();
        ASSERT_NE(screen.data, nullptr);
        const unsigned char *p = static_cast<unsigned char *>(screen.data) + 4 * ((kHeight - 20) * kWidth + 30);
        const bool indicator = p[0] == MAROON.r && p[1] == MAROON.g && p[2] == MAROON.b;
        EXPECT_FALSE(indicator) << "frame " << i;
        UnloadImage(screen);
    }

    for (int i = 0; i < 5; i++) Frame();  // still running
    EXPECT_TRUE(IsWindowReady());
    EXPECT_FALSE(Exists(dir));
}

}  // namespace
