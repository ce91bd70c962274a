#include "hostile.h"

#include "frames.h"

#include <cerrno>

#include <fcntl.h>
#include <gif_lib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

int LivesShown(const Picture &picture) {
    // 64-pixel icons, 20 px from the left and bottom edges, 10 px apart.
    int lives = 0;
    for (int i = 0; i < 5; i++) {
        const int x0 = 20 + 74 * i, y0 = picture.height - 20 - 64;
        int red = 0;
        for (int y = y0; y < y0 + 64; y++)
            for (int x = x0; x < x0 + 64 && x < picture.width; x++) {
                const Color p = picture.At(x, y);
                red += p.r > 150 && p.g < 90 && p.b < 90;
            }
        if (red > 400) lives++;
    }
    return lives;
}

std::optional<std::vector<int>> GifDelays(const fs::path &file) {
    int err = 0;
    GifFileType *gif = DGifOpenFileName(file.c_str(), &err);
    if (!gif) return std::nullopt;
    std::optional<std::vector<int>> delays;
    if (DGifSlurp(gif) == GIF_OK) {
        delays.emplace();
        for (int i = 0; i < gif->ImageCount; i++) {
            GraphicsControlBlock gcb{};
            DGifSavedExtensionToGCB(gif, i, &gcb);
            delays->push_back(gcb.DelayTime);
        }
    }
    DGifCloseFile(gif, &err);
    return delays;
}

fs::path Script(const fs::path &dir, const std::string &body) {
    static int made = 0;
    const fs::path file = dir / ("run" + std::to_string(made++) + ".sh");
    std::ofstream(file) << "#!/bin/sh\nKIZE='" << KIZE_BINARY << "'\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    return file;
}

int WindowPid(const std::string &window) {
    std::string out;
    if (window.empty() || ktest::Shell("xdotool getwindowpid " + window, &out) != 0) return -1;
    return std::atoi(out.c_str());
}

std::optional<Picture> WaitForPicture(const fs::path &file, std::chrono::seconds deadline) {
    std::optional<Picture> picture;
    ktest::WaitUntil([&] { return (picture = ktest::LoadPixels(file.string())).has_value(); }, deadline, 20ms);
    return picture;
}

PrivateX::PrivateX() {
    // Other servers start and stop on this machine all the time; a display number that does
    // not answer is given up and another server started.
    for (int attempt = 0; attempt < 10 && display_.empty(); attempt++) {
        Start();
        if (!display_.empty() && ktest::Shell("DISPLAY=" + display_ + " xdpyinfo >/dev/null 2>&1") != 0) {
            Stop();
            display_.clear();
        }
    }
}

void PrivateX::Start() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], 3);
        if (fds[1] != 3) close(fds[1]);
        if (fds[0] != 3) close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);  // its start-up chatter
        dup2(quiet, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number once it accepts connections.
    char buffer[32] = {};
    ssize_t n;
    do n = read(fds[0], buffer, sizeof buffer - 1);
    while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (n > 0) display_ = ":" + std::to_string(std::atoi(buffer));
}

void PrivateX::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

PrivateX::~PrivateX() { Stop(); }
