/* Preloaded into the game (LD_PRELOAD) to stand in for a stall without waiting for one: on
 * SIGUSR1 the clock the game reads jumps ahead by KIZE_CLOCK_JUMP_SECONDS, as after a suspend
 * or a debugger stop, and then stands still, so the frame after the jump shows its result for
 * as long as a test needs to look at it. The jump is announced on stdout, where the game logs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static volatile sig_atomic_t requested;
static int frozen;
static uint64_t frozenAt;

static void Request(int sig) {
    (void)sig;
    requested = 1;
}

__attribute__((constructor)) static void Install(void) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = Request;
    sigaction(SIGUSR1, &action, NULL);
}

uint64_t SDL_GetPerformanceFrequency(void) {
    static uint64_t (*real)(void);
    if (!real) real = (uint64_t(*)(void))dlsym(RTLD_NEXT, "SDL_GetPerformanceFrequency");
    return real();
}

uint64_t SDL_GetPerformanceCounter(void) {
    static uint64_t (*real)(void);
    if (!real) real = (uint64_t(*)(void))dlsym(RTLD_NEXT, "SDL_GetPerformanceCounter");
    if (frozen) return frozenAt;
    const uint64_t now = real();
    if (!requested) return now;
    const char *text = getenv("KIZE_CLOCK_JUMP_SECONDS");
    const double seconds = text ? atof(text) : 60.0;
    frozenAt = now + (uint64_t)(seconds * (double)SDL_GetPerformanceFrequency());
    frozen = 1;
    char line[96];
    const int n = snprintf(line, sizeof line, "CLOCK: jumped %.0f s ahead and stopped\n", seconds);
    if (write(1, line, (size_t)n) < 0) return frozenAt;
    return frozenAt;
}
