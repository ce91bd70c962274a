#include "private_x.h"

#include "shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace ktest {

PrivateX::PrivateX() {
    // Other servers start and stop on this machine all the time; a display number that does
    // not answer is given up and another server started.
    for (int attempt = 0; attempt < 10 && display_.empty(); attempt++) {
        Start();
        if (!display_.empty() && Shell("DISPLAY=" + display_ + " xdpyinfo >/dev/null 2>&1") != 0) {
            Stop();
            display_.clear();
        }
    }
}

void PrivateX::Start() {
    // Close-on-exec: a program the test starts later must not hold the pipe open.
    int out[2], in[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        for (int fd : {in[0], in[1], out[0], out[1]})
            if (fd > 2) close(fd);
        const int quiet = open("/dev/null", O_WRONLY);  // the server's start-up chatter
        dup2(quiet, 2);
        // The script's own server, at this size, without a window manager; the command prints
        // the display once the server accepts connections, then waits for its input to close.
        execlp("env", "env", "-u", "KIZE_XVFB_WM", "-u", "KIZE_PRELOAD_GL_DRIVER", "KIZE_XVFB_SCREEN=1024x768x24",
               KIZE_WITH_XVFB_SCRIPT, "sh", "-c", "echo \"$DISPLAY\"; exec cat >/dev/null",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(in[0]);
    input_ = in[1];
    if (pid_ < 0) {
        close(out[0]);
        Stop();
        return;
    }
    char buffer[32] = {};
    ssize_t n;
    do n = read(out[0], buffer, sizeof buffer - 1);
    while (n < 0 && errno == EINTR);
    close(out[0]);
    if (n > 1 && buffer[0] == ':') display_.assign(buffer, static_cast<size_t>(buffer[n - 1] == '\n' ? n - 1 : n));
}

void PrivateX::Stop() {
    if (input_ >= 0) close(input_);
    input_ = -1;
    if (pid_ <= 0) return;
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

PrivateX::~PrivateX() { Stop(); }

}  // namespace ktest
