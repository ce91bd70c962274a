// Shared helpers of the benchmark programs: clocks, order statistics, resident memory and
// a uniform way of printing a row of figures.
#pragma once

#include <malloc.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace bench {

inline double Clock(clockid_t id) {
    timespec ts;
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
// Wall time; CLOCK_MONOTONIC is shared by all processes, so a parent and its child compare.
inline double Now() { return Clock(CLOCK_MONOTONIC); }
inline double ThreadCpu() { return Clock(CLOCK_THREAD_CPUTIME_ID); }
inline double ProcessCpu() { return Clock(CLOCK_PROCESS_CPUTIME_ID); }

struct Summary {
    size_t n = 0;
    double min = 0, p10 = 0, median = 0, p90 = 0, p99 = 0, max = 0;
};

// Nearest-rank percentiles of the samples.
inline Summary Summarise(std::vector<double> v) {
    Summary s;
    s.n = v.size();
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
        return v[std::min(i, v.size() - 1)];
    };
    s.min = v.front();
    s.p10 = at(0.10);
    s.median = at(0.50);
    s.p90 = at(0.90);
    s.p99 = at(0.99);
    s.max = v.back();
    return s;
}

// Wall time of body(), reps times, each after an untimed prepare().
template <typename Prepare, typename Body> Summary TimeRepeated(int reps, Prepare &&prepare, Body &&body) {
    std::vector<double> t;
    t.reserve(static_cast<size_t>(reps));
    for (int i = 0; i < reps; i++) {
        prepare();
        const double t0 = Now();
        body();
        t.push_back(Now() - t0);
    }
    return Summarise(t);
}

// A field of /proc/<pid>/status in KiB ("VmRSS", "VmHWM", "RssAnon", …); -1 if absent.
inline long StatusKiB(const char *field, pid_t pid = 0) {
    char path[64];
    if (pid == 0)
        std::snprintf(path, sizeof path, "/proc/self/status");
    else
        std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE *f = std::fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const size_t len = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, len) == 0 && line[len] == ':') {
            value = std::strtol(line + len + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

// Bytes the C heap has handed out and not yet taken back (small blocks plus mmapped ones).
inline size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// "median [min .. max]" of a set of runs, in the unit given by scale (1e3 for ms, 1e6 for µs).
inline std::string Spread(const Summary &s, double scale, int decimals) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*f [%.*f .. %.*f]", decimals, s.median * scale, decimals, s.min * scale, decimals,
                  s.max * scale);
    return buf;
}

}  // namespace bench
