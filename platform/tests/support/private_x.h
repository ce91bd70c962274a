// An X server of a test's own, for a test that stops it under a program: the same private Xvfb
// every gui test runs under (with-xvfb.sh), kept running until Stop.
#pragma once

#include <string>

namespace ktest {

class PrivateX {
public:
    PrivateX();
    ~PrivateX();
    PrivateX(const PrivateX &) = delete;
    PrivateX &operator=(const PrivateX &) = delete;
    const std::string &display() const { return display_; }  // ":N", empty if it failed to start
    void Stop();                                             // the server is gone when this returns

private:
    void Start();
    int pid_ = -1;    // with-xvfb.sh, running a command that waits on `input_`
    int input_ = -1;  // closed: the command ends, and the script stops its server
    std::string display_;
};

}  // namespace ktest
