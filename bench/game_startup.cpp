// Start-up: from process start to the first frame presented, broken down step by step.
// The program starts itself RUNS times as a child (a fresh process each time, so exec,
// dynamic linking and the driver's start-up are counted) and prints the median and range
// of every step. The child runs main()'s start-up with the same raylib calls as the game
// (CarregarRecursos and CarregarTexturaBinaria, split so that decode, conversion and upload
// are timed apart), then one title frame; a second kind of child runs the game's own
// CarregarRecursos in one piece, as a cross-check of the total.
//   bench_startup [runs]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "arena.h"
#include "asset_kinds.h"
#include "child.h"
#include "jogo.h"
#include "measure.h"
#include "programa.h"
#include "quadros.h"
#include "raylib.h"
#include "recursos.h"
#include "tela.h"

namespace {

using bench::Asset;
using bench::kPictures;
using bench::kSounds;

// The child reports "@key value" lines on stdout; the platform's own log lines are ignored.
void Report(const std::string &key, double value) { std::printf("@%s %.9g\n", key.c_str(), value); }

// A stopwatch that reports each lap under a name.
struct Laps {
    double last;
    explicit Laps(double start) : last(start) {}
    void Lap(const std::string &key) {
        const double now = bench::Now();
        Report(key, now - last);
        last = now;
    }
};

// The figures out first, then main()'s teardown.
int Close(const Recursos &r, Tela &screen) {
    std::fflush(stdout);
    EncerrarJogo(r, screen);
    return 0;
}

// main()'s start-up, with every picture and sound timed step by step.
int ChildSteps(double t0) {
    Laps laps(t0);
    laps.Lap("pre-main (exec, dynamic linking)");

    SetTraceLogLevel(LOG_WARNING);
    if (!AbrirJanelaDoJogo(800, 450)) return 1;
    laps.Lap("window + GL context (InitWindow)");
    Tela screen = CarregarTela(800, 450);
    laps.Lap("screen's render texture (CarregarTela)");
    InitAudioDevice();
    laps.Lap("audio device (InitAudioDevice)");
    const long rssLoading = bench::StatusKiB("VmRSS");

    Recursos r{};
    Texture2D *textures[] = {&r.texInimigo, &r.texBoss, &r.texArma, &r.texVida, &r.texTiro, &r.texChao};
    for (size_t i = 0; i < kPictures.size() && i < std::size(textures); i++) {
        const Asset &a = kPictures[i];
        const std::string n = a.name;
        const size_t heapBefore = bench::HeapInUse();
        laps.last = bench::Now();
        // CarregarTexturaBinaria, one call at a time.
        Image img = LoadImageFromMemory(".png", a.bytes, static_cast<int>(a.length));
        laps.Lap("decode " + n);
        ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
        ImageColorReplace(&img, BLACK, BLANK);
        laps.Lap("convert " + n);
        *textures[i] = LoadTextureFromImage(img);
        laps.Lap("upload " + n);
        UnloadImage(img);
        laps.Lap("free " + n);
        // llvmpipe keeps each texture's texels in process memory: that much stays by design.
        const double texels = static_cast<double>(textures[i]->width) * textures[i]->height * 4;
        Report("kept heap bytes " + n + " beyond the texture's texels",
               static_cast<double>(bench::HeapInUse()) - static_cast<double>(heapBefore) - texels);
    }
    Sound *sounds[] = {&r.somInicio, &r.somMorte, &r.somKill};
    for (size_t i = 0; i < kSounds.size() && i < std::size(sounds); i++) {
        const Asset &a = kSounds[i];
        const std::string n = a.name;
        const size_t heapBefore = bench::HeapInUse();
        laps.last = bench::Now();
        const Wave w = LoadWaveFromMemory(".mp3", a.bytes, static_cast<int>(a.length));
        laps.Lap("decode " + n);
        *sounds[i] = LoadSoundFromWave(w);
        laps.Lap("sound from wave " + n);
        UnloadWave(w);
        laps.Lap("free " + n);
        // The sound keeps its own float stereo copy; anything beyond it would be the wave.
        const double soundBytes = static_cast<double>(sounds[i]->frameCount) * sounds[i]->stream.channels * 4;
        Report("kept heap bytes " + n + " beyond the sound's samples",
               static_cast<double>(bench::HeapInUse()) - static_cast<double>(heapBefore) - soundBytes);
    }
    r.modeloChao = LoadModelFromMesh(GenMeshPlane(LADO_CHAO, LADO_CHAO, 1, 1));
    r.modeloChao.materials[0].maps[MATERIAL_MAP_DIFFUSE].texture = r.texChao;
    laps.Lap("floor model");

    Jogo game{};
    IniciarJogo(game, 800, 450);
    SetTargetFPS(60);
    laps.Lap("game state + SetTargetFPS");
    RodarQuadroDeTitulo(game, r, screen);
    laps.Lap("first title frame (drawn and presented)");
    Report("total", bench::Now() - t0);
    Report("RSS KiB before the assets", static_cast<double>(rssLoading));
    Report("RSS KiB at the first frame", static_cast<double>(bench::StatusKiB("VmRSS")));
    Report("peak RSS KiB (VmHWM)", static_cast<double>(bench::StatusKiB("VmHWM")));
    // The first frame also pays for the driver's first use of the shader (llvmpipe compiles
    // its rasteriser code on the first draw); a second frame shows the steady cost.
    SetTargetFPS(0);  // or the limiter would pad it to 1/60 s
    laps.last = bench::Now();
    RodarQuadroDeTitulo(game, r, screen);
    laps.Lap("second title frame (not in the total)");
    return Close(r, screen);
}

// The game's own start-up functions, unsplit.
int ChildGame(double t0) {
    SetTraceLogLevel(LOG_WARNING);
    if (!AbrirJanelaDoJogo(800, 450)) return 1;
    Tela screen = CarregarTela(800, 450);
    InitAudioDevice();
    const Recursos r = CarregarRecursos();
    Jogo game{};
    IniciarJogo(game, 800, 450);
    SetTargetFPS(60);
    RodarQuadroDeTitulo(game, r, screen);
    Report("total", bench::Now() - t0);
    return Close(r, screen);
}

// Starts this program as a child of the given kind, telling it the time of its start.
bool RunChild(const char *self, const char *kind, std::vector<std::string> &order, bench::Figures &values) {
    char start[64];
    std::snprintf(start, sizeof start, "%.9f", bench::Now());
    char *argv[] = {const_cast<char *>(self), const_cast<char *>(kind), start, nullptr};
    if (!kind) {  // the floor program takes the start time alone
        argv[1] = start;
        argv[2] = nullptr;
    }
    return bench::RunChild(argv, values, &order);
}

bool StartsWith(const std::string &s, const char *prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "--steps") == 0) return ChildSteps(std::strtod(argv[2], nullptr));
    if (argc == 3 && std::strcmp(argv[1], "--game") == 0) return ChildGame(std::strtod(argv[2], nullptr));

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string self = "/proc/self/exe";
    char exe[4096] = {};
    if (readlink(self.c_str(), exe, sizeof exe - 1) <= 0) return 1;

    // The floor program sits next to this one.
    std::string floorExe = exe;
    floorExe = floorExe.substr(0, floorExe.rfind('/') + 1) + "bench_startup_floor";
    const bool haveFloor = access(floorExe.c_str(), X_OK) == 0;

    std::vector<std::string> order, gameOrder, floorOrder;
    std::map<std::string, std::vector<double>> values, game, floor;
    int failed = 0;
    for (int i = 0; i < runs; i++) {
        if (!RunChild(exe, "--steps", order, values)) failed++;
        if (!RunChild(exe, "--game", gameOrder, game)) failed++;
        if (haveFloor && !RunChild(floorExe.c_str(), nullptr, floorOrder, floor)) failed++;
    }
    if (values.empty()) {
        std::fprintf(stderr, "bench_startup: no child finished (is DISPLAY set?)\n");
        return 1;
    }

    std::printf("== Start-up, process start to the first frame presented: %d runs, ms: median [min .. max] ==\n", runs);
    // Each run's share of the goal's categories, then the median over runs.
    std::vector<double> window, decode, upload, rest, share, convert, shareWithConvert;
    const size_t n = values["total"].size();
    for (size_t run = 0; run < n; run++) {
        double w = 0, d = 0, u = 0, c = 0;
        for (const auto &[key, v] : values) {
            if (run >= v.size()) continue;
            if (StartsWith(key, "window")) w += v[run];
            if (StartsWith(key, "decode ")) d += v[run];
            if (StartsWith(key, "upload ")) u += v[run];
            if (StartsWith(key, "convert ")) c += v[run];
        }
        const double total = values["total"][run];
        window.push_back(w);
        decode.push_back(d);
        upload.push_back(u);
        rest.push_back(total - w - d - u);
        share.push_back((total - w - d - u) / total);
        convert.push_back(c);
        shareWithConvert.push_back((total - w - d - u - c) / total);
    }
    for (const std::string &key : order) {
        const bench::Summary s = bench::Summarise(values[key]);
        if (StartsWith(key, "kept") || StartsWith(key, "RSS") || StartsWith(key, "peak") || key == "total") continue;
        std::printf("  %-48s %s\n", key.c_str(), bench::Spread(s, 1e3, 3).c_str());
    }
    std::printf("\n  %-48s %s\n", "window + GL context", bench::Spread(bench::Summarise(window), 1e3, 2).c_str());
    std::printf("  %-48s %s\n", "decoding (6 pictures, 3 sounds)",
                bench::Spread(bench::Summarise(decode), 1e3, 2).c_str());
    std::printf("  %-48s %s\n", "upload (6 textures)", bench::Spread(bench::Summarise(upload), 1e3, 2).c_str());
    std::printf("  %-48s %s\n", "the rest", bench::Spread(bench::Summarise(rest), 1e3, 2).c_str());
    std::printf("  %-48s %s\n", "total", bench::Spread(bench::Summarise(values["total"]), 1e3, 2).c_str());
    std::printf("  %-48s %s %%  (goal: under 10 %%)\n", "the rest, share of the total",
                bench::Spread(bench::Summarise(share), 100, 1).c_str());
    std::printf("  %-48s %s\n", "  of which the pictures' conversion to RGBA8",
                bench::Spread(bench::Summarise(convert), 1e3, 2).c_str());
    std::printf("  %-48s %s %%\n", "the rest without the conversion, share",
                bench::Spread(bench::Summarise(shareWithConvert), 100, 1).c_str());
    std::printf("  %-48s %s\n", "cross-check: CarregarRecursos unsplit, total",
                bench::Spread(bench::Summarise(game["total"]), 1e3, 2).c_str());

    if (!floor.empty()) {
        // Floor and ours, run by run in turn: the overhead is each run's total less the floor's.
        std::printf(
            "\n== The floor: a bare SDL window + GL 3.3 context + one cleared frame (bench_startup_floor) ==\n");
        for (const std::string &key : floorOrder)
            std::printf("  %-48s %s\n", key.c_str(), bench::Spread(bench::Summarise(floor[key]), 1e3, 2).c_str());
        std::vector<double> overhead, overheadGame;
        for (size_t run = 0; run < floor["total"].size(); run++) {
            if (run < values["total"].size()) overhead.push_back(values["total"][run] - floor["total"][run]);
            if (run < game["total"].size()) overheadGame.push_back(game["total"][run] - floor["total"][run]);
        }
        const double floorMs = bench::Summarise(floor["total"]).median * 1e3;
        std::printf("  ours = floor + overhead: %.1f + %s ms (the game's own CarregarRecursos: %.1f + %s)\n", floorMs,
                    bench::Spread(bench::Summarise(overhead), 1e3, 2).c_str(), floorMs,
                    bench::Spread(bench::Summarise(overheadGame), 1e3, 2).c_str());
    }

    std::printf("\n== What is kept after each load (C heap in use after the free, minus before the load) ==\n");
    for (const std::string &key : order) {
        if (!StartsWith(key, "kept")) continue;
        const bench::Summary s = bench::Summarise(values[key]);
        std::printf("  %-66s %.0f bytes [%.0f .. %.0f]\n", key.c_str() + 16, s.median, s.min, s.max);
    }
    for (const std::string &key : order) {
        if (!StartsWith(key, "RSS") && !StartsWith(key, "peak")) continue;
        const bench::Summary s = bench::Summarise(values[key]);
        std::printf("  %-48s %.0f KiB [%.0f .. %.0f]\n", key.c_str(), s.median, s.min, s.max);
    }
    if (failed) std::printf("\n  (%d child runs failed)\n", failed);
    return failed ? 1 : 0;
}
