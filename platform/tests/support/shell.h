// Running helper commands from a test.
#pragma once

#include <string>

namespace ktest {

// Runs a shell command; returns its exit status (-1 if it did not end normally) and, if
// asked, its standard output.
int Shell(const std::string &command, std::string *output = nullptr);

// The command's standard output without trailing newlines and spaces.
std::string ShellOutput(const std::string &command);

}  // namespace ktest
