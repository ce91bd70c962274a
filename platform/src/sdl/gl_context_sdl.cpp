// The window's GL context: OpenGL 3.3 core first; where the system has none (a Raspberry Pi's V3D
// offers OpenGL 3.1, older laptops 3.0) OpenGL ES 3.0, which the renderer speaks too (gl_flavour.h).
#include "os.h"
#include "raylib.h"
#include "sdl.h"

#include <SDL.h>

namespace {

struct Attempt {
    const char *name;
    int profile, major, minor;
};
constexpr Attempt kOpenGl33{"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3};
constexpr Attempt kOpenGlEs30{"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0};

// The same window takes either: SDL asks for the API and version only when it makes the context.
SDL_GLContext Try(SDL_Window *window, const Attempt &attempt, std::string &failure) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, attempt.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, attempt.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.minor);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        failure += failure.empty() ? "no " : ", nor ";
        failure += std::string(attempt.name) + " context (" + SDL_GetError() + ")";
    }
    return context;
}

}  // namespace

void *sdl::CreateGlContext(SDL_Window *window, std::string &failure) {
    failure.clear();
    SDL_GLContext context = Try(window, kOpenGl33, failure);
    if (!context && os::OffersGles()) {
        context = Try(window, kOpenGlEs30, failure);
        if (context) TraceLog(LOG_INFO, "DISPLAY: OpenGL ES 3.0 context: %s", failure.c_str());
    }
    if (context) SDL_GL_MakeCurrent(window, context);
    return context;
}
