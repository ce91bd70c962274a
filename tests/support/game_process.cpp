/*
 * Starts a program with its standard output and error on pipes, collects what it prints on a
 * reader thread, and drives its window with X events. The constructor forks the child and starts
 * the reader, which gathers text until both pipes close and then reaps the child. The reader and
 * the callers share the text, the hold flags and the exit status under one mutex, and a condition
 * variable announces changes. Screenshots hang on that text: a key press makes the game log a file
 * name, which is found by counting reports and then loaded. Holding the output must come before
 * freezing and sending input, and releasing it must follow.
 */
#include "game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "frames.h"
#include "shell.h"
#include "x_driver.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The path is made absolute because the child changes directory before execve, which would
// otherwise resolve a relative path from the new directory.
GameProcess::GameProcess(const fs::path &exe, const std::map<std::string, std::string> &env)
    : GameProcess(std::vector<std::string>{fs::absolute(exe).string()}, env) {}

GameProcess::GameProcess(const std::vector<std::string> &command, const std::map<std::string, std::string> &env,
                         const fs::path &workDir) {
    if (workDir.empty()) {
        // mkdtemp overwrites the X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kize-e2e-XXXXXX";
        dir_ = mkdtemp(pattern);
    } else {
        dir_ = workDir;
        ownDir_ = false;
    }

    std::map<std::string, std::string> all;
    for (char **e = environ; *e; e++) {
        std::string kv = *e;
        size_t eq = kv.find('=');
        if (eq != std::string::npos) all[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto &[k, v] : env) {
        if (v.empty())
            all.erase(k);  // an empty value removes the variable
        else
            all[k] = v;
    }
    std::vector<std::string> strings;
    for (const auto &[k, v] : all) strings.push_back(k + "=" + v);
    // envp points into the buffers of `strings`, so that vector must be complete before this and
    // stay unchanged until execve.
    std::vector<char *> envp;
    for (auto &s : strings) envp.push_back(s.data());
    envp.push_back(nullptr);

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    std::vector<std::string> args = command;
    std::vector<char *> argv;
    for (auto &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        if (chdir(dir_.c_str()) != 0) _exit(127);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // The parent drops its copies of the write ends; while it kept them open, the reader would
    // never see end of file.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    reader_ = std::thread([this] { ReadOutput(); });
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !WaitExit(0s)) {
        kill(pid_, SIGKILL);
        WaitExit(10s);
    }
    // The reader still uses both descriptors, so they are closed only after it has ended.
    if (reader_.joinable()) reader_.join();
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
    std::error_code ec;
    if (ownDir_ && !getenv("KIZE_E2E_KEEP")) fs::remove_all(dir_, ec);
}

void GameProcess::ReadOutput() {
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        {
            // While the output is held, read nothing: the pipe stays full.
            std::unique_lock lock(mutex_);
            if (holding_) {
                parked_ = true;
                changed_.notify_all();
                changed_.wait(lock, [&] { return !holding_; });
                parked_ = false;
                // Polls again after a hold, since the earlier results are out of date by then.
                continue;
            }
        }
        for (int i = 0; i < 2; i++) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            std::lock_guard lock(mutex_);
            if (n > 0) {
                // The game never writes NUL bytes; they are the filler of a held pipe.
                for (ssize_t k = 0; k < n; k++)
                    if (buffer[k] != '\0') (i == 0 ? out_ : err_).push_back(buffer[k]);
            } else {
                // poll skips negative descriptors, so a finished pipe no longer wakes the loop
                // while the other is still being read.
                fds[i].fd = -1;
                open--;
            }
            changed_.notify_all();
        }
    }
    int status = 0;
    // Waits without the mutex, so the collected text stays readable if the child closes its pipes
    // before it exits.
    waitpid(pid_, &status, 0);
    std::lock_guard lock(mutex_);
    closed_ = true;
    // Exit code 3 gives 3; death by SIGKILL, signal 9, gives 128 + 9 = 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    changed_.notify_all();
}

static int Count(const std::string &text, const std::string &needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) n++;
    return n;
}

bool GameProcess::WaitForOutput(const std::string &needle, int count, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    // The end of the process also stops the wait, so the count is checked again to tell success
    // from an early exit or a time-out.
    return changed_.wait_for(lock, timeout, [&] { return Count(out_, needle) >= count || closed_; }) &&
           Count(out_, needle) >= count;
}

std::string GameProcess::Stdout() {
    std::lock_guard lock(mutex_);
    return out_;
}

std::string GameProcess::Stderr() {
    std::lock_guard lock(mutex_);
    return err_;
}

std::optional<int> GameProcess::WaitExit(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return closed_; });
    // Still empty after a time-out, because the reader sets the status together with closed_.
    return status_;
}

std::string GameProcess::Window() {
    if (!window_.empty()) return window_;
    window_ = ktest::FindWindow("KIZE");
    if (!window_.empty()) ktest::FocusWindow(window_, 400, 225);
    return window_;
}

int GameProcess::Xdotool(const std::string &arguments) { return ktest::XdoStatus(arguments); }

void GameProcess::HoldOutput() {
    // A second write end of the game's own stdout pipe, filled to the brim with NUL bytes.
    holdFd_ = open(("/proc/" + std::to_string(pid_) + "/fd/1").c_str(), O_WRONLY | O_NONBLOCK);
    if (holdFd_ < 0) return;
    {
        std::unique_lock lock(mutex_);
        holding_ = true;
    }
    const char wake = '\0';
    (void)!write(holdFd_, &wake, 1);  // lets a reader blocked in poll() see the hold
    {
        std::unique_lock lock(mutex_);
        // The filler may go in only once the reader is parked, or it would drain the pipe as fast
        // as it is filled.
        changed_.wait(lock, [&] { return parked_ || closed_; });
    }
    const std::vector<char> filler(4096, '\0');
    // Whole blocks go in until one no longer fits, then single bytes take up the remaining room.
    // This end is non-blocking, so a full pipe ends each loop with an error instead of a hang.
    while (write(holdFd_, filler.data(), filler.size()) > 0) {}
    while (write(holdFd_, filler.data(), 1) > 0) {}
}

bool GameProcess::WaitHeldOnOutput() {
    // /proc/PID/syscall names the call the main thread is blocked in: write (1) to fd 1.
    const std::string file = "/proc/" + std::to_string(pid_) + "/syscall";
    return ktest::WaitUntil([&] {
        std::ifstream in(file);
        std::string call, fd;
        in >> call >> fd;
        return call == std::to_string(SYS_write) && fd == "0x1";
    });
}

void GameProcess::ReleaseOutput() {
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
        changed_.notify_all();
    }
    // The pipe reaches end of file only when every write end is closed, this one included.
    if (holdFd_ >= 0) close(holdFd_);
    holdFd_ = -1;
}

std::optional<Picture> GameProcess::FrameAfter(const std::string &input, std::string &failure) {
    HoldOutput();
    Freeze();
    Xdotool(input + " key F12");
    Thaw();
    const bool held = WaitHeldOnOutput();
    Xdotool("key F12");
    ReleaseOutput();
    if (!held) {
        failure = "the game never wrote its report";
        return std::nullopt;
    }
    // This picture is dropped, but taking it advances screenshots_, so the next call reads the
    // second F12's report.
    if (!Screenshot(false)) {
        failure = "no screenshot of the frame of the input";
        return std::nullopt;
    }
    auto next = Screenshot(false);
    if (!next) failure = "no screenshot of the frame after the input";
    return next;
}

void GameProcess::Freeze() {
    // The check matters: kill with pid -1 would signal every process this user may signal.
    if (pid_ > 0) kill(pid_, SIGSTOP);
}

void GameProcess::Thaw() {
    if (pid_ > 0) kill(pid_, SIGCONT);
}

// A path as the game wrote it, as this machine names it: under Wine, drive Z: is the root of
// the file system (Z:\\tmp\\x is /tmp/x).
fs::path GameProcess::HostPath(const std::string &logged) {
    if (logged.size() < 3 || (logged[0] != 'Z' && logged[0] != 'z') || logged[1] != ':') return logged;
    std::string path = logged.substr(2);
    for (char &c : path)
        if (c == '\\') c = '/';
    return path;
}

std::optional<Picture> GameProcess::Screenshot(bool press) {
    const std::string taken = "Screenshot taken successfully";
    if (Window().empty()) return std::nullopt;
    if (press) Xdotool("key F12");
    if (!WaitForOutput(taken, screenshots_ + 1)) return std::nullopt;
    screenshots_++;
    // The report of this screenshot: the n-th, where a later one may already be there too.
    const std::string out = Stdout();
    size_t line = out.find(taken);
    // With screenshots_ at 2, one step leads from the first report to the second.
    for (int n = 1; n < screenshots_ && line != std::string::npos; n++) line = out.find(taken, line + 1);
    if (line == std::string::npos) return std::nullopt;
    // The file name stands in the last pair of brackets before the message.
    size_t open = out.rfind('[', line), close = out.rfind(']', line);
    if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
    fs::path file = HostPath(out.substr(open + 1, close - open - 1));
    if (file.is_relative()) file = dir_ / file;
    return ktest::LoadPixels(file);
}

std::optional<Picture> GameProcess::ScreenshotUntil(const std::function<bool(const Picture &)> &shows) {
    std::optional<Picture> shot;
    ktest::WaitUntil([&] {
        shot = Screenshot();
        // A failed screenshot ends the wait too, instead of being retried.
        return !shot || shows(*shot);
    });
    return shot && shows(*shot) ? shot : std::nullopt;
}

std::optional<Picture> GameProcess::Grab() {
    if (Window().empty()) return std::nullopt;
    return ktest::GrabWindow(window_);
}
