// Runs the real game binary as a user would, under the test's X server, and talks to it the
// way a user does: X events through xdotool, screenshots through the game's own F12 key.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top-down
    struct Pixel { int r, g, b, a; };
    Pixel at(int x, int y) const;
};

std::optional<Picture> LoadPicture(const std::filesystem::path &file);

// Runs a shell command; returns its exit status and, if asked, its standard output.
int RunCommand(const std::string &command, std::string *output = nullptr);

class GameProcess {
public:
    // Starts `exe` in a fresh working directory, with extra environment variables.
    GameProcess(const std::filesystem::path &exe, const std::map<std::string, std::string> &env = {});
    ~GameProcess();

    const std::filesystem::path &dir() const { return dir_; }

    // Waits until the game's standard output holds `needle` at least `count` times.
    bool WaitForOutput(const std::string &needle, int count = 1,
                       std::chrono::seconds timeout = std::chrono::seconds(60));
    std::string Stdout();
    std::string Stderr();

    // Waits for the process to end; returns its exit status (128+signal if killed by one).
    std::optional<int> WaitExit(std::chrono::seconds timeout = std::chrono::seconds(30));

    // The X window titled "KIZE" (decimal id), found once it is mapped; empty if none appeared.
    std::string Window();
    // xdotool with the given arguments, aimed at the game's window where it takes one.
    int Xdotool(const std::string &arguments);

    // Presses F12 and waits for the game to report the file; returns the decoded picture.
    // Note that F12, like any key, also starts play when the title screen is showing.
    std::optional<Picture> Screenshot();
    // What the window shows right now, read from the X server without touching the game.
    std::optional<Picture> Grab();
    int screenshots() const { return screenshots_; }

private:
    void ReadOutput();

    std::filesystem::path dir_;
    int pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string out_, err_;
    bool closed_ = false;
    std::optional<int> status_;
    std::string window_;
    int screenshots_ = 0;
    int grabs_ = 0;
};
