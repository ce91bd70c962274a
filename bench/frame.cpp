// Frame cost: a title frame and a play frame with 0, 10 and 30 active enemies, with no frame
// limiter. Each frame is split into
//   update   AtualizarJogo (every update step of a play frame, the depth sort included),
//   draw     the game's drawing calls up to EndDrawing (vertices queued; the 3D block's
//            flushes and the floor's DrawModel already reach OpenGL here),
//   submit   the rest of the batch handed to OpenGL (the flush at the start of EndDrawing),
//   present  the buffer swap (Mesa's llvmpipe rasterises here, on its own threads) and the
//            input poll,
// in main-thread CPU time, plus the draw calls per frame. The frame runs through the game's own
// frame functions; the phases are told apart by watching OpenGL through libepoxy's dispatch
// pointers: every batch flush starts with glUseProgram, so the frame's last glUseProgram opens
// EndDrawing's flush, and its last draw call closes it.
// Then the update steps alone, many times over, against the 20 µs goal.
//   bench_frame [frames] [update repetitions] [fullscreen]
// With `fullscreen` the window is first made borderless fullscreen (F11's toggle), so the frames
// also pay for showing the picture scaled to the screen.
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "inimigos.h"
#include "jogo.h"
#include "measure.h"
#include "programa.h"
#include "quadros.h"
#include "raylib.h"
#include "recursos.h"
#include "tela.h"

namespace {

// What the OpenGL hooks saw in the current frame (thread CPU, seconds).
struct GlWatch {
    double lastUseProgramCpu = 0, lastDrawDoneCpu = 0;
    int drawCalls = 0;
    void Reset() { *this = GlWatch{}; }
} gl;

PFNGLUSEPROGRAMPROC realUseProgram;
PFNGLDRAWELEMENTSPROC realDrawElements;
PFNGLDRAWARRAYSPROC realDrawArrays;

// libepoxy resolves each entry point on its first call and then overwrites its pointer with the
// driver's function; a hook that finds itself overwritten takes the resolved function and
// puts itself back.
template <typename Fn> void Rehook(Fn &pointer, Fn &real, Fn hook) {
    if (pointer != hook) {
        real = pointer;
        pointer = hook;
    }
}

void HookUseProgram(GLuint program) {
    gl.lastUseProgramCpu = bench::ThreadCpu();
    realUseProgram(program);
    Rehook(epoxy_glUseProgram, realUseProgram, &HookUseProgram);
}

void HookDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) {
    realDrawElements(mode, count, type, indices);
    Rehook(epoxy_glDrawElements, realDrawElements, &HookDrawElements);
    gl.drawCalls++;
    gl.lastDrawDoneCpu = bench::ThreadCpu();
}

void HookDrawArrays(GLenum mode, GLint first, GLsizei count) {
    realDrawArrays(mode, first, count);
    Rehook(epoxy_glDrawArrays, realDrawArrays, &HookDrawArrays);
    gl.drawCalls++;
    gl.lastDrawDoneCpu = bench::ThreadCpu();
}

void HookOpenGl() {
    Rehook(epoxy_glUseProgram, realUseProgram, &HookUseProgram);
    Rehook(epoxy_glDrawElements, realDrawElements, &HookDrawElements);
    Rehook(epoxy_glDrawArrays, realDrawArrays, &HookDrawArrays);
}

// The pool with `count` active enemies, every one in the field of view (the dearest case
// to draw), at distances from 6 to 40, one boss in ten, ordered as a play frame leaves it.
Jogo Scene(const Jogo &base, int count) {
    Jogo game = base;
    game.jogando = true;
    game.timerSpawn = 0.5f;  // no spawn during the timed frame
    for (int i = 0; i < count; i++) {
        Inimigo &e = game.inimigos[i];
        const float angle = (static_cast<float>(i % 7) - 3.0f) * 0.12f;  // within ±21° of straight ahead
        const float distance = 6.0f + 34.0f * static_cast<float>((i * 7) % MAX_INIMIGOS) / MAX_INIMIGOS;
        e.boss = i % 10 == 9;
        e.posicao = {std::sin(angle) * distance, TipoDe(e).altura, -std::cos(angle) * distance};
        e.ativo = true;
        e.vida = TipoDe(e).vidaMaxima;
    }
    OrdenarInimigos(game.inimigos, game.camera.position);
    return game;
}

struct Row {
    std::vector<double> update, draw, submit, present, total, process, drawCalls;
};

void PrintRow(const char *label, const Row &r) {
    auto us = [](const std::vector<double> &v) {
        const bench::Summary s = bench::Summarise(v);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%7.1f (%7.1f..%7.1f)", s.median * 1e6, s.p10 * 1e6, s.p90 * 1e6);
        return std::string(buf);
    };
    const bench::Summary dc = bench::Summarise(r.drawCalls);
    std::printf("%-16s %s %s %s %s %s %s %6.0f (%.0f..%.0f)\n", label, us(r.update).c_str(), us(r.draw).c_str(),
                us(r.submit).c_str(), us(r.present).c_str(), us(r.total).c_str(), us(r.process).c_str(), dc.median,
                dc.min, dc.max);
}

// One frame of the given kind; update and the rest from the same snapshot every time, so
// every frame does the same work.
template <typename Body> void Frames(Row &row, int frames, Body &&body) {
    for (int i = 0; i < frames; i++) {
        gl.Reset();
        const double proc0 = bench::ProcessCpu();
        const double c0 = bench::ThreadCpu();
        const double c1 = body();  // returns the thread CPU at the end of the update
        const double c2 = bench::ThreadCpu();
        row.update.push_back(c1 - c0);
        row.draw.push_back(gl.lastUseProgramCpu - c1);
        row.submit.push_back(gl.lastDrawDoneCpu - gl.lastUseProgramCpu);
        row.present.push_back(c2 - gl.lastDrawDoneCpu);
        row.total.push_back(c2 - c0);
        row.process.push_back(bench::ProcessCpu() - proc0);
        row.drawCalls.push_back(gl.drawCalls);
    }
}

// Median of reps timings of body(), after restoring the snapshot before each.
template <typename Body> bench::Summary TimeStep(const Jogo &snapshot, Jogo &game, int reps, Body &&body) {
    return bench::TimeRepeated(
        reps, [&] { game = snapshot; }, body);
}

}  // namespace

int main(int argc, char **argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const int reps = argc > 2 ? std::max(10, std::atoi(argv[2])) : 20000;

    const bool fullscreen = argc > 3 && std::string(argv[3]) == "fullscreen";

    SetTraceLogLevel(LOG_WARNING);
    if (!AbrirJanelaDoJogo(800, 450)) {
        std::fprintf(stderr, "bench_frame: no window (is DISPLAY set?)\n");
        return 1;
    }
    InitAudioDevice();
    Tela screen = CarregarTela(800, 450);
    const Recursos resources = CarregarRecursos();
    Jogo base{};
    IniciarJogo(base, 800, 450);
    SetTargetFPS(0);  // no limiter: only the work of the frame is timed
    std::printf("OpenGL: %s, %s\n\n", reinterpret_cast<const char *>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char *>(glGetString(GL_VERSION)));

    std::printf("== Frame cost, %d frames each, main-thread CPU in us: median (p10..p90) ==\n", frames);
    std::printf("%-16s %-25s %-25s %-25s %-25s %-25s %-25s %s\n", "frame", "update", "draw (game calls)",
                "submit (flush)", "present (swap, poll)", "main thread total", "process (+ llvmpipe)", "draw calls");

    Jogo game = base;
    if (fullscreen) {
        ToggleBorderlessWindowed();
        // The new size comes with a later poll: frames until it has (a hang guard of 600 frames).
        for (int i = 0; i < 600 && GetScreenWidth() == 800; i++)
            DesenharQuadroDeTitulo(game, static_cast<float>(GetTime()), screen);
    }
    std::printf("window: %d x %d\n\n", GetScreenWidth(), GetScreenHeight());
    // Warm-up: first use of every texture and shader path.
    for (int i = 0; i < 20; i++) DesenharQuadroDeTitulo(game, static_cast<float>(GetTime()), screen);
    HookOpenGl();
    Row title;
    Frames(title, frames, [&] {
        const double c = bench::ThreadCpu();
        DesenharQuadroDeTitulo(game, static_cast<float>(GetTime()), screen);
        return c;
    });
    PrintRow("title", title);

    const int counts[] = {0, 10, 30};
    const float dt = 1.0f / 60.0f;
    for (int count : counts) {
        const Jogo snapshot = Scene(base, count);
        for (int i = 0; i < 20; i++) {
            game = snapshot;
            AtualizarJogo(game, resources, dt, false);
            DesenharQuadroDeJogo(game, resources, screen);
        }
        Row play;
        Frames(play, frames, [&] {
            game = snapshot;
            AtualizarJogo(game, resources, dt, false);
            const double c = bench::ThreadCpu();
            DesenharQuadroDeJogo(game, resources, screen);
            return c;
        });
        char label[32];
        std::snprintf(label, sizeof label, "play, %d enemies", count);
        PrintRow(label, play);
    }

    std::printf(
        "\n== Update steps alone, %d calls each from the same state, us: median p99 (goal: update under 20 us) ==\n",
        reps);
    std::printf("%-12s %-18s %-18s %-18s %-18s %-18s %s\n", "enemies", "AtualizarJogo", "  with a shot",
                "  pool reversed", "OrdenarInimigos", "PerseguirEContato", "UpdateCamera+clamp");
    for (int count : counts) {
        const Jogo snapshot = Scene(base, count);
        Jogo reversed = snapshot;  // nearest first: the sort's most swaps
        for (int i = 0; i < count / 2; i++) std::swap(reversed.inimigos[i], reversed.inimigos[count - 1 - i]);
        auto cell = [](const bench::Summary &s) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%6.2f %6.2f", s.median * 1e6, s.p99 * 1e6);
            return std::string(buf);
        };
        const bench::Summary all = TimeStep(snapshot, game, reps, [&] { AtualizarJogo(game, resources, dt, false); });
        const bench::Summary shot = TimeStep(snapshot, game, reps, [&] { AtualizarJogo(game, resources, dt, true); });
        const bench::Summary worst = TimeStep(reversed, game, reps, [&] { AtualizarJogo(game, resources, dt, false); });
        const bench::Summary sort =
            TimeStep(snapshot, game, reps, [&] { OrdenarInimigos(game.inimigos, game.camera.position); });
        const bench::Summary chase = TimeStep(snapshot, game, reps, [&] { PerseguirEContato(game, resources, dt); });
        const bench::Summary cam = TimeStep(snapshot, game, reps, [&] { AtualizarCamera(game.camera); });
        std::printf("%-12d %-18s %-18s %-18s %-18s %-18s %s\n", count, cell(all).c_str(), cell(shot).c_str(),
                    cell(worst).c_str(), cell(sort).c_str(), cell(chase).c_str(), cell(cam).c_str());
    }
    const bench::Summary clockCost = TimeStep(base, game, reps, [] {});
    std::printf("(the clock alone: %.2f us median; not subtracted)\n", clockCost.median * 1e6);

    EncerrarJogo(resources, screen);
    return 0;
}
