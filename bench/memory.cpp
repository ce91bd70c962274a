// Resident memory, peak (VmHWM) and steady (VmRSS once the work is done), in four kinds of
// run, each a fresh process started RUNS times:
//   decode   the six pictures and three sounds decoded and freed, no window;
//   window   window, GL context and audio device, title frames, no asset loaded;
//   assets   the same plus the game's CarregarRecursos, title frames and play frames
//            with a full pool of 30 enemies;
//   game     the real executable, sampled from outside after 3 s on its title screen.
// Then the executable's size, as built and stripped.
//   bench_memory [runs] [path of the game executable]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "asset_kinds.h"
#include "child.h"
#include "inimigos.h"
#include "jogo.h"
#include "measure.h"
#include "programa.h"
#include "quadros.h"
#include "raylib.h"
#include "recursos.h"
#include "tela.h"

namespace {

unsigned EmbeddedBytes() {
    unsigned total = 0;
    for (const EmbeddedAsset &a : embedded_assets) total += a.length;
    return total;
}

// One figure as an "@key value" line on stdout, in KiB. Print looks figures up under "start",
// "peak", "steady" and "heap", so a key renamed here must be renamed there too.
void Report(const char *key, long kib) { std::printf("@%s %ld\n", key, kib); }

// The starting figure is passed in because it has to be read before the work. VmHWM is the
// kernel's high-water mark for the whole life of the process, so one reading here still catches a
// peak long past.
void ReportEnd(long startKiB) {
    Report("start", startKiB);
    Report("steady", bench::StatusKiB("VmRSS"));
    Report("peak", bench::StatusKiB("VmHWM"));
    Report("heap", static_cast<long>(bench::HeapInUse() / 1024));
}

int ChildDecode() {
    const long start = bench::StatusKiB("VmRSS");
    SetTraceLogLevel(LOG_WARNING);
    for (const bench::Asset &a : bench::kPictures) {
        Image img = LoadImageFromMemory(".png", a.bytes, static_cast<int>(a.length));
        ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        ImageColorReplace(&img, BLACK, BLANK);
        // Freed before the next picture is decoded, so the peak reflects the costliest single
        // decode and not the sum of all six.
        UnloadImage(img);
    }
    for (const bench::Asset &a : bench::kSounds)
        UnloadWave(LoadWaveFromMemory(".mp3", a.bytes, static_cast<int>(a.length)));
    ReportEnd(start);
    return 0;
}

void TitleFrames(const Jogo &game, Tela &screen, int n) {
    for (int i = 0; i < n; i++) {
        DesenharQuadroDeTitulo(game, static_cast<float>(GetTime()), screen);
    }
}

// Both window runs share this path and differ only where `assets` is tested, which lets main
// subtract one from the other to get the game's share.
int ChildWindow(bool assets) {
    const long start = bench::StatusKiB("VmRSS");
    SetTraceLogLevel(LOG_WARNING);
    if (!AbrirJanelaDoJogo(800, 450)) return 1;
    Tela screen = CarregarTela(800, 450);
    InitAudioDevice();
    Recursos resources{};
    if (assets) resources = CarregarRecursos();
    Jogo game{};
    IniciarJogo(game, 800, 450);
    SetTargetFPS(0);  // memory does not depend on the pacing
    TitleFrames(game, screen, 60);
    if (assets) {
        game.jogando = true;
        // With 30 slots, i = 9, 19 and 29 pass true and the other 27 pass false.
        for (int i = 0; i < MAX_INIMIGOS; i++) SpawnInimigo(game.inimigos, i % 10 == 9);
        for (int i = 0; i < 120; i++) {
            // A fixed step makes the 120 frames advance two seconds of game time however fast they
            // are drawn; the last argument is true on 12 of them.
            AtualizarJogo(game, resources, 1.0f / 60.0f, i % 10 == 0);
            DesenharQuadroDeJogo(game, resources, screen);
        }
    }
    // Measured before EncerrarJogo, while the window, audio device and resources are still held;
    // after it the steady figure would miss them.
    ReportEnd(start);
    std::fflush(stdout);
    EncerrarJogo(resources, screen);
    return 0;
}

using bench::Figures;
using bench::RunChild;

// The real game: sampled every 100 ms for 3 s on its title screen, then asked to close
// (SIGTERM is SDL's quit request) and killed if it does not.
bool RunGame(const char *path, Figures &figures) {
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(path), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's own output would otherwise land in the middle of the printed table.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    long rss = -1, peak = -1;
    for (int i = 0; i < 30; i++) {
        usleep(100000);
        const long r = bench::StatusKiB("VmRSS", pid), p = bench::StatusKiB("VmHWM", pid);
        // A process that has exited but not been reaped has no VmRSS line, so the reading is -1;
        // the loop ends and the last good sample stands.
        if (r < 0) break;
        rss = r;
        peak = p;
    }
    // The pid cannot have been reused even if the game has already exited, since it is reaped only
    // below.
    kill(pid, SIGTERM);
    int status = 0;
    bool exited = false;
    // Up to 50 polls 40 ms apart give the game about two seconds to close.
    for (int i = 0; i < 50 && !exited; i++) {
        exited = waitpid(pid, &status, WNOHANG) == pid;
        if (!exited) usleep(40000);
    }
    if (!exited) {
        kill(pid, SIGKILL);
        // SIGKILL cannot be caught, so this wait may block; it also leaves no zombie behind for
        // the next run.
        waitpid(pid, &status, 0);
    }
    // Still -1 means not one sample was read. Nothing is stored then, so both lists keep equal
    // lengths.
    if (rss < 0) return false;
    figures["steady"].push_back(static_cast<double>(rss));
    figures["peak"].push_back(static_cast<double>(peak));
    return true;
}

long FileSize(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// Looking up a missing key inserts an empty list, hence the non-const map, and prints "-", as for
// the real game, which has no "start" or "heap". Figures come in KiB: 51200 prints as 50.0.
void Print(const char *label, Figures &f) {
    auto mib = [&](const char *key) {
        if (f[key].empty()) return std::string("-");
        const bench::Summary s = bench::Summarise(f[key]);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f [%.1f .. %.1f]", s.median / 1024, s.min / 1024, s.max / 1024);
        return std::string(buf);
    };
    std::printf("%-58s %-22s %-22s %-26s %s\n", label, mib("start").c_str(), mib("peak").c_str(), mib("steady").c_str(),
                mib("heap").c_str());
}

}  // namespace

int main(int argc, char **argv) {
    // The benchmark starts itself again with one of these flags, so each measurement gets a fresh
    // address space and its own high-water mark.
    if (argc == 2 && std::strcmp(argv[1], "--decode") == 0) return ChildDecode();
    if (argc == 2 && std::strcmp(argv[1], "--window") == 0) return ChildWindow(false);
    if (argc == 2 && std::strcmp(argv[1], "--assets") == 0) return ChildWindow(true);

    // Text that is not a number reads as 0 and is raised to one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // readlink writes no terminator; the zeroed buffer and the byte held back supply it.
    char exe[4096] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return 1;
    // From /b/bench/bench_memory the default becomes /b/bench/../kize.
    std::string game = argc > 2 ? argv[2] : std::string(exe).substr(0, std::string(exe).rfind('/')) + "/../kize";

    Figures decode, window, assets, real;
    int failed = 0;
    // The four kinds take turns within each round, so a drift in the machine's state touches them
    // all alike.
    for (int i = 0; i < runs; i++) {
        char mDecode[] = "--decode", mWindow[] = "--window", mAssets[] = "--assets";
        char *a1[] = {exe, mDecode, nullptr};
        char *a2[] = {exe, mWindow, nullptr};
        char *a3[] = {exe, mAssets, nullptr};
        failed += !RunChild(a1, decode);
        failed += !RunChild(a2, window);
        failed += !RunChild(a3, assets);
        failed += !RunGame(game.c_str(), real);
    }
    std::printf("== Resident memory, %d runs each, MiB: median [min .. max] ==\n", runs);
    std::printf("%-58s %-22s %-22s %-26s %s\n", "run", "at main()", "peak (VmHWM)", "steady (VmRSS at the end)",
                "C heap in use at the end");
    Print("decode only: 6 pictures + 3 sounds, no window", decode);
    Print("window + GL + audio device, title frames, no asset", window);
    Print("the same + CarregarRecursos, title and play frames (30)", assets);
    Print("build/kize on its title screen, after 3 s", real);
    if (!window["steady"].empty() && !assets["steady"].empty()) {
        // A difference of two medians, not a median of paired differences: 90000 KiB against 60000
        // KiB gives 30000, printed as 29.3 MiB.
        const double share = bench::Summarise(assets["steady"]).median - bench::Summarise(window["steady"]).median;
        const double peakShare = bench::Summarise(assets["peak"]).median - bench::Summarise(window["peak"]).median;
        std::printf("%-58s %-22s %-22.1f %.1f\n", "the game's own share (assets run - window run)", "",
                    peakShare / 1024, share / 1024);
    }

    std::printf("\n== Executable ==\n");
    const long size = FileSize(game);
    std::printf("%-58s %ld bytes (%.2f MiB)\n", game.c_str(), size, size / 1048576.0);
    const std::string stripped = "/tmp/kize-bench-stripped";
    pid_t pid = 0;
    char strip[] = "strip";
    char dashO[] = "-o";
    char *sargv[] = {strip, dashO, const_cast<char *>(stripped.c_str()), const_cast<char *>(game.c_str()), nullptr};
    int status = 0;
    // The order matters: pid is valid only once the spawn succeeds, and status only once the wait
    // returns it.
    if (posix_spawnp(&pid, "strip", nullptr, nullptr, sargv, environ) == 0 && waitpid(pid, &status, 0) == pid &&
        WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        const long s = FileSize(stripped);
        std::printf("%-58s %ld bytes (%.2f MiB), of which %u bytes are the nine embedded assets\n", "stripped", s,
                    s / 1048576.0, EmbeddedBytes());
        unlink(stripped.c_str());
    }
    if (failed) std::printf("\n(%d runs failed)\n", failed);
    return failed ? 1 : 0;
}
