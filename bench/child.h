// Runs a benchmark's measuring child process and collects the figures it reports, one
// "@key value" line each on its standard output (the key may hold spaces; the value is last).
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char **environ;

namespace bench {

using Figures = std::map<std::string, std::vector<double>>;

// Returns true when the child ran and exited with 0. `order`, if given, receives each new key
// in the order the child first reported it.
inline bool RunChild(char *const argv[], Figures &figures, std::vector<std::string> *order = nullptr) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    FILE *out = fdopen(fds[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        if (line[0] != '@') continue;  // the platform's own log lines
        char *space = std::strrchr(line, ' ');
        if (!space) continue;
        *space = '\0';
        const std::string key = line + 1;
        if (order && !figures.count(key)) order->push_back(key);
        figures[key].push_back(std::strtod(space + 1, nullptr));
    }
    std::fclose(out);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench
