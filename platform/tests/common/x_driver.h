// Shell helpers shared by the platform's window tests that drive a real X server.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace xdriver {

// Runs a shell command and returns its standard output without the trailing newline.
inline std::string Output(const std::string &command) {
    std::string out;
    FILE *p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// xdotool with the given arguments; a failure fails the test.
inline void Xdo(const std::string &args) {
    const std::string command = "xdotool " + args;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace xdriver
