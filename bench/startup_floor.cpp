// The floor of the start-up: what any SDL program with an OpenGL window pays before its first
// frame, with nothing of ours in it. Process start to a window of the game's size, a GL 3.3 core
// context made current (the game's attributes), and one cleared frame presented. bench_startup
// runs it as a child, in turn with its own children, and prints our start-up as floor + overhead.
//   bench_startup_floor START_TIME   (reports "@key value" lines, as bench_startup's children)
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>

#include "measure.h"

namespace {
void Report(const char *key, double value) { std::printf("@%s %.9g\n", key, value); }
}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) return 2;
    const double t0 = std::strtod(argv[1], nullptr);
    Report("pre-main (exec, dynamic linking)", bench::Now() - t0);
    double last = bench::Now();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window *window = SDL_CreateWindow("KIZE", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 450,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_MakeCurrent(window, context);
    SDL_GL_SetSwapInterval(1);
    double now = bench::Now();
    Report("window + GL context", now - last);
    last = now;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    now = bench::Now();
    Report("one cleared frame presented", now - last);
    Report("total", now - t0);
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
