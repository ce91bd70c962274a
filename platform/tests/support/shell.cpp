/*
 * Runs commands through popen and waits for them to end.
 */
#include "shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace ktest {

int Shell(const std::string &command, std::string *output) {
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    // Reads to the end even when no output is wanted, so the command cannot block on a full pipe
    // while pclose waits for it.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        if (output) output->append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ShellOutput(const std::string &command) {
    std::string out;
    Shell(command, &out);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

}  // namespace ktest
