// Frame pacing at a 60 FPS target with no vsync (Xvfb): the length of near-empty frames
// (BeginDrawing, ClearBackground, EndDrawing), and the CPU the frame limiter burns while it
// waits. Also the same loop paced by two other sleep/spin splits, to show what the split costs.
//   bench_pacing [frames] [runs]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "measure.h"
#include "raylib.h"

namespace {

constexpr double kTarget = 1.0 / 60.0;

void EmptyFrame() {
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
}

struct RunFigures {
    bench::Summary frame;  // wall time between successive EndDrawing returns
    double cpuShare = 0;   // main thread CPU / wall
    double procShare = 0;  // whole process (driver threads included) CPU / wall
};

// A limiter outside the platform, for comparison: sleep until `margin` before the deadline,
// then spin. margin < 0 means raylib's rule (sleep 95 % of the wait).
void OwnWait(double seconds, double margin) {
    if (seconds <= 0) return;
    const double destination = bench::Now() + seconds;
    double sleep = margin < 0 ? seconds * 0.95 : seconds - margin;
    if (sleep > 0) {
        timespec req{static_cast<time_t>(sleep), static_cast<long>((sleep - std::floor(sleep)) * 1e9)};
        while (nanosleep(&req, &req) == -1) {}
    }
    while (bench::Now() < destination) {}
}

enum class Limiter { None, Platform, Own };

// frames near-empty frames, paced by no limiter, the platform's, or our own with `margin`.
RunFigures Run(int frames, Limiter limiter, double margin = 0) {
    SetTargetFPS(limiter == Limiter::Platform ? 60 : 0);
    for (int i = 0; i < 10; i++) EmptyFrame();  // settle
    std::vector<double> times;
    times.reserve(frames);
    double frameStart = bench::Now();
    const double wall0 = frameStart, cpu0 = bench::ThreadCpu(), proc0 = bench::ProcessCpu();
    for (int i = 0; i < frames; i++) {
        EmptyFrame();
        if (limiter == Limiter::Own) OwnWait(kTarget - (bench::Now() - frameStart), margin);
        const double now = bench::Now();
        times.push_back(now - frameStart);
        frameStart = now;
    }
    const double wall = bench::Now() - wall0;
    RunFigures f;
    f.frame = bench::Summarise(times);
    f.cpuShare = (bench::ThreadCpu() - cpu0) / wall;
    f.procShare = (bench::ProcessCpu() - proc0) / wall;
    return f;
}

void PrintRuns(const char *label, const std::vector<RunFigures> &runs) {
    std::vector<double> med, p99, p1, worst, cpu, proc;
    for (const RunFigures &r : runs) {
        med.push_back(r.frame.median);
        p99.push_back(r.frame.p99);
        worst.push_back(r.frame.max);
        cpu.push_back(r.cpuShare);
        proc.push_back(r.procShare);
    }
    std::printf(
        "%-34s median %-26s p99 %-26s max %-26s main thread CPU %-22s process CPU %s\n", label,
        bench::Spread(bench::Summarise(med), 1e3, 3).c_str(), bench::Spread(bench::Summarise(p99), 1e3, 3).c_str(),
        bench::Spread(bench::Summarise(worst), 1e3, 2).c_str(), bench::Spread(bench::Summarise(cpu), 100, 2).c_str(),
        bench::Spread(bench::Summarise(proc), 100, 2).c_str());
}

}  // namespace

int main(int argc, char **argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    SetTraceLogLevel(LOG_WARNING);
    SetConfigFlags(FLAG_VSYNC_HINT);  // as the game asks; Xvfb cannot honour it
    InitWindow(800, 450, "KIZE bench");
    if (!IsWindowReady()) {
        std::fprintf(stderr, "bench_pacing: no window (is DISPLAY set?)\n");
        return 1;
    }

    std::printf("== Frame pacing of near-empty frames, target 16.667 ms, %d runs of %d frames ==\n", runs, frames);
    std::printf("   figures per run, then median [min .. max] over the runs; times in ms, CPU in %% of one core\n");

    // The work of a frame without any limiter: what the limiter adds is the difference.
    std::vector<RunFigures> unpaced, platform;
    for (int r = 0; r < runs; r++) unpaced.push_back(Run(frames, Limiter::None));
    PrintRuns("no limiter (work only)", unpaced);
    for (int r = 0; r < runs; r++) platform.push_back(Run(frames, Limiter::Platform));
    PrintRuns("platform limiter (EndDrawing)", platform);

    // The limiter's own CPU: the paced loop's main-thread CPU beyond that of the same frames
    // unpaced (work per frame × 60 frames per second).
    std::vector<double> own;
    const double workPerFrame = [&] {
        std::vector<double> v;
        for (const RunFigures &r : unpaced) v.push_back(r.cpuShare * r.frame.median);
        return bench::Summarise(v).median;
    }();
    for (const RunFigures &r : platform) own.push_back(r.cpuShare - workPerFrame / kTarget);
    std::printf("%-34s %s %% of a core (goal: under 3 %%); frame work %.3f ms CPU\n", "limiter's own CPU",
                bench::Spread(bench::Summarise(own), 100, 2).c_str(), workPerFrame * 1e3);

    // WaitTime alone, for the length of a whole frame: CPU / wall is the spin share.
    {
        std::vector<double> shares, over;
        for (int r = 0; r < runs; r++) {
            const double c0 = bench::ThreadCpu(), w0 = bench::Now();
            for (int i = 0; i < 60; i++) {
                const double t = bench::Now();
                WaitTime(kTarget);
                over.push_back(bench::Now() - t - kTarget);
            }
            shares.push_back((bench::ThreadCpu() - c0) / (bench::Now() - w0));
        }
        const bench::Summary o = bench::Summarise(over);
        std::printf("%-34s CPU %s %%, overshoot median %.1f us, p99 %.1f us\n", "WaitTime(1/60) alone",
                    bench::Spread(bench::Summarise(shares), 100, 2).c_str(), o.median * 1e6, o.p99 * 1e6);
    }

    // How late nanosleep wakes on this machine: what a spin margin has to cover.
    {
        std::vector<double> late;
        for (int i = 0; i < 120; i++) {
            const double t = bench::Now();
            timespec req{0, 15000000};
            nanosleep(&req, nullptr);
            late.push_back(bench::Now() - t - 0.015);
        }
        const bench::Summary s = bench::Summarise(late);
        std::printf("%-34s median %.1f us, p99 %.1f us, max %.1f us\n", "nanosleep(15 ms) wakes late by",
                    s.median * 1e6, s.p99 * 1e6, s.max * 1e6);
    }

    std::printf("\n-- the same frames paced by a limiter of our own, for comparison --\n");
    const double margins[] = {-1, 0.002, 0.001, 0.0005, 0.00025};
    for (double m : margins) {
        std::vector<RunFigures> v;
        for (int r = 0; r < runs; r++) v.push_back(Run(frames, Limiter::Own, m));
        char label[64];
        if (m < 0)
            std::snprintf(label, sizeof label, "sleep 95 %%, spin the rest");
        else
            std::snprintf(label, sizeof label, "sleep to %.2f ms before, spin", m * 1e3);
        PrintRuns(label, v);
    }

    CloseWindow();
    return 0;
}
