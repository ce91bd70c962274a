// Runs the real game binary as a user would, under the test's X server, and talks to it the
// way a user does: X events through xdotool, screenshots through the game's own F12 key.
#pragma once

#include "pixels.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// What the game showed: its own F12 screenshots and windows grabbed from the X server.
using Picture = ktest::Pixels;

class GameProcess {
public:
    // Starts `exe` in a fresh working directory, with extra environment variables.
    GameProcess(const std::filesystem::path &exe, const std::map<std::string, std::string> &env = {});
    // Starts a command line (a launcher and the game, say: wine kize.exe) in `workDir`, which
    // is left in place, or in a fresh working directory when it is empty.
    GameProcess(const std::vector<std::string> &command, const std::map<std::string, std::string> &env,
                const std::filesystem::path &workDir = {});
    ~GameProcess();

    const std::filesystem::path &dir() const { return dir_; }

    // Waits until the game's standard output holds `needle` at least `count` times.
    bool WaitForOutput(const std::string &needle, int count = 1,
                       std::chrono::seconds timeout = std::chrono::seconds(120));
    std::string Stdout();
    std::string Stderr();

    // Waits for the process to end; returns its exit status (128+signal if killed by one).
    // The time-out is a hang guard only.
    std::optional<int> WaitExit(std::chrono::seconds timeout = std::chrono::seconds(120));

    // Stops the game process (SIGSTOP) and lets it go on (SIGCONT). X events sent in between
    // wait in its queue, so that one input poll of the game sees them all, however busy the
    // machine is.
    void Freeze();
    void Thaw();

    // Catching a given frame: HoldOutput fills the game's output pipe, so that its next log
    // line (F12's report, written after that frame's input poll) blocks it until ReleaseOutput.
    // WaitHeldOnOutput returns once the game's main thread is blocked in that write.
    void HoldOutput();
    bool WaitHeldOnOutput();
    void ReleaseOutput();

    // The X window titled "KIZE" (decimal id), found once it is mapped; empty if none appeared.
    std::string Window();
    // The game shows inside another X window (a nested Wayland compositor's output): keys go
    // there, and Grab reads it.
    void ShowsIn(const std::string &window) { window_ = window; }
    // xdotool with the given arguments, aimed at the game's window where it takes one.
    int Xdotool(const std::string &arguments);

    // Presses F12 and waits for the game to report the file; returns the decoded picture.
    // Note that F12, like any key, also starts play when the title screen is showing.
    // With press false, F12 was already sent: only waits for the game's file and reads it.
    std::optional<Picture> Screenshot(bool press = true);
    // The frame after the one whose input poll saw `input` (xdotool words, such as "mousedown 1"):
    // the input and an F12 reach the game in one poll (it is held still while they are sent), and
    // its report of that F12 holds it on a full output pipe while a second F12 is sent, so the
    // second screenshot is of the very next frame, however busy the machine is. nullopt when a
    // step fails (`failure` says which).
    std::optional<Picture> FrameAfter(const std::string &input, std::string &failure);
    // Takes screenshots until one shows what `shows` looks for (a hang guard only); returns
    // that one, or nullopt when a screenshot fails.
    std::optional<Picture> ScreenshotUntil(const std::function<bool(const Picture &)> &shows);
    // What the window shows right now, read from the X server without touching the game.
    std::optional<Picture> Grab();
    int screenshots() const { return screenshots_; }

    // A path from the game's log as this machine names it (Wine's Z:\ is /); others as they are.
    static std::filesystem::path HostPath(const std::string &logged);

private:
    void ReadOutput();

    std::filesystem::path dir_;
    bool ownDir_ = true;
    int pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string out_, err_;
    bool closed_ = false;
    bool holding_ = false, parked_ = false;
    int holdFd_ = -1;
    std::optional<int> status_;
    std::string window_;
    int screenshots_ = 0;
};
