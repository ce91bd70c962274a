// The clock and the sleep under WaitTime, on POSIX.
#include "os.h"

#include <ctime>

namespace os {

double MonotonicSeconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void SleepSeconds(double s) {
    if (s <= 0) return;
    timespec req;
    req.tv_sec = static_cast<time_t>(s);
    req.tv_nsec = static_cast<long>((s - static_cast<double>(req.tv_sec)) * 1e9);
    while (nanosleep(&req, &req) == -1) {}
}

}  // namespace os
