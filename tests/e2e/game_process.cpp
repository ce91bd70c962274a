/*
 * Starts the game in its own temporary directory with its output piped back, and lets a test drive
 * it and look at it. A background thread gathers both streams and then reaps the process, so the
 * output, the exit status and the closed flag are shared under one mutex, and waiting calls sleep
 * until that thread signals a change. Input and window lookup go through xdotool in a shell.
 * Pictures come either from the file the game reports after F12 or from a helper that reads the
 * window, and both are decoded to RGBA.
 */
#include "game_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_PNM
#include "stb_image.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

Picture::Pixel Picture::at(int x, int y) const
{
    // Widening to size_t comes before the multiplication. At width 800, pixel (2, 1) starts at
    // byte (800 + 2) * 4 = 3208. The coordinates must lie inside the picture.
    const unsigned char *p = &rgba[(size_t(y)*width + x)*4];
    return { p[0], p[1], p[2], p[3] };
}

std::optional<Picture> LoadPicture(const fs::path &file)
{
    // stb_image reads the binary PPM that grab_window writes as well as PNG.
    int w, h, n;
    // The 4 asks for RGBA whatever the file holds, which the indexing in at() relies on; n only
    // receives the file's own channel count.
    unsigned char *data = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    Picture p;
    p.width = w;
    p.height = h;
    p.rgba.assign(data, data + size_t(w)*h*4);
    stbi_image_free(data);
    return p;
}

int RunCommand(const std::string &command, std::string *output)
{
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    // Drained even when no output is wanted, so the command cannot block on a full pipe.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        if (output) output->append(buffer, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

GameProcess::GameProcess(const fs::path &exe, const std::map<std::string, std::string> &env)
{
    char pattern[] = "/tmp/kize-e2e-XXXXXX";
    dir_ = mkdtemp(pattern);

    std::map<std::string, std::string> all;
    for (char **e = environ; *e; e++) {
        std::string kv = *e;
        size_t eq = kv.find('=');
        if (eq != std::string::npos) all[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto &[k, v] : env) {
        if (v.empty()) all.erase(k);  // an empty value removes the variable
        else all[k] = v;
    }
    std::vector<std::string> strings;
    for (const auto &[k, v] : all) strings.push_back(k + "=" + v);
    std::vector<char *> envp;
    // These pointers lead into `strings`, which must stay unchanged until execve.
    for (auto &s : strings) envp.push_back(s.data());
    envp.push_back(nullptr);

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    // Made absolute before the child's chdir, or a relative path would be looked up in the
    // temporary directory.
    std::string exePath = fs::absolute(exe).string();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]); close(out[1]); close(err[0]); close(err[1]);
        if (chdir(dir_.c_str()) != 0) _exit(127);
        char *argv[] = { exePath.data(), nullptr };
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    // While the parent held a write end, the reader would never see end of file.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    reader_ = std::thread([this] { ReadOutput(); });
}

GameProcess::~GameProcess()
{
    if (pid_ > 0 && !WaitExit(0s)) {
        kill(pid_, SIGKILL);
        WaitExit(10s);
    }
    // Joined before the descriptors are closed, since the reader still polls them.
    if (reader_.joinable()) reader_.join();
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
    std::error_code ec;
    if (!getenv("KIZE_E2E_KEEP")) fs::remove_all(dir_, ec);
}

void GameProcess::ReadOutput()
{
    // Both pipes are polled together, so a full stderr cannot stall the game while stdout is
    // quiet.
    pollfd fds[2] = { { outFd_, POLLIN, 0 }, { errFd_, POLLIN, 0 } };
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; i++) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            std::lock_guard lock(mutex_);
            if (n > 0) {
                (i == 0 ? out_ : err_).append(buffer, size_t(n));
            } else {
                // poll skips negative descriptors, so a finished stream is not counted twice.
                fds[i].fd = -1;
                open--;
            }
            changed_.notify_all();
        }
    }
    int status = 0;
    // Reaped outside the lock, so readers of the output are not held up meanwhile.
    waitpid(pid_, &status, 0);
    std::lock_guard lock(mutex_);
    closed_ = true;
    // A game ended by SIGKILL (9) gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    changed_.notify_all();
}

static int Count(const std::string &text, const std::string &needle)
{
    int n = 0;
    // Resuming one character on counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) n++;
    return n;
}

bool GameProcess::WaitForOutput(const std::string &needle, int count, std::chrono::seconds timeout)
{
    std::unique_lock lock(mutex_);
    // The wait also ends when the game does, so the count is checked again: an early exit returns
    // false without using up the timeout.
    return changed_.wait_for(lock, timeout, [&] { return Count(out_, needle) >= count || closed_; }) &&
           Count(out_, needle) >= count;
}

std::string GameProcess::Stdout()
{
    std::lock_guard lock(mutex_);
    return out_;
}

std::string GameProcess::Stderr()
{
    std::lock_guard lock(mutex_);
    return err_;
}

std::optional<int> GameProcess::WaitExit(std::chrono::seconds timeout)
{
    std::unique_lock lock(mutex_);
    // On a timeout the status is still empty, which tells the caller the game is running.
    changed_.wait_for(lock, timeout, [&] { return closed_; });
    return status_;
}

std::string GameProcess::Window()
{
    if (!window_.empty()) return window_;
    std::string id;
    // The pipeline's status is that of head, so a search that times out shows up as an empty id,
    // which is searched for again on the next call.
    if (RunCommand("timeout 60 xdotool search --sync --onlyvisible --name '^KIZE$' 2>/dev/null | head -n1", &id) != 0)
        return {};
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    window_ = id;
    if (!window_.empty()) {
        // No window manager: give the game the keyboard focus and put the pointer over it.
        RunCommand("xdotool windowfocus --sync " + window_ + " mousemove --window " + window_ + " 400 225");
    }
    return window_;
}

int GameProcess::Xdotool(const std::string &arguments)
{
    return RunCommand("xdotool " + arguments);
}

std::optional<Picture> GameProcess::Screenshot()
{
    const std::string taken = "Screenshot taken successfully";
    if (Window().empty()) return std::nullopt;
    Xdotool("key F12");
    // Output is never cleared, so the count has to pass the screenshots already taken.
    if (!WaitForOutput(taken, screenshots_ + 1)) return std::nullopt;
    screenshots_++;
    std::string out = Stdout();
    // Searches backwards from the newest report for the brackets around the file name.
    size_t line = out.rfind(taken);
    size_t open = out.rfind('[', line), close = out.rfind(']', line);
    if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
    fs::path file = out.substr(open + 1, close - open - 1);
    // The game names files relative to its working directory, not the test's.
    if (file.is_relative()) file = dir_ / file;
    return LoadPicture(file);
}

std::optional<Picture> GameProcess::Grab()
{
    if (Window().empty()) return std::nullopt;
    fs::path file = dir_ / ("grab" + std::to_string(grabs_++) + ".ppm");
    if (RunCommand(std::string(KIZE_GRAB_WINDOW) + " " + window_ + " " + file.string()) != 0) return std::nullopt;
    return LoadPicture(file);
}
