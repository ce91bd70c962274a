// The clock and the sleep under WaitTime, on Windows. Windows wakes a sleeping thread on its
// timer tick, 15.6 ms unless a program asks for more: a frame limiter would miss 60 FPS by a
// whole tick. So the tick is set to 1 ms from the first sleep on (as raylib does), and a sleep
// ends a tick early, rounded down to whole milliseconds; WaitTime spins the rest on the
// performance counter.
#include "os.h"

#include <windows.h>

#include <mmsystem.h>

namespace os {

double MonotonicSeconds() {
    static const double period = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return 1.0 / static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * period;
}

void SleepSeconds(double s) {
    static const bool fineTicks = timeBeginPeriod(1) == TIMERR_NOERROR;  // the system ends it with the process
    (void)fineTicks;
    const double ms = s * 1000.0 - 1.0;  // Sleep(n) lasts from n to n + 1 ms
    if (ms >= 1.0) Sleep(static_cast<DWORD>(ms));
}

}  // namespace os
