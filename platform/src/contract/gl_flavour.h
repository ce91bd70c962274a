// The three GL flavours the renderer (batch.cpp) speaks, and all that tells them apart there. The
// back end's gl.h says which one its context is (gl::Current); the rest is decided here, once.
#pragma once

namespace gl {

struct Flavour {
    const char *name;          // for the log
    const char *shaderHeader;  // the shaders' #version line and precision: their bodies are one for all
    int leastVersion;          // the back end's version number (major * 10 + minor) the renderer needs
    bool swizzle;              // grey textures are sampled through a swizzle, else widened to RGBA8 at upload
};

inline constexpr Flavour kOpenGl33{"OpenGL 3.3 core", "#version 330\n", 33, true};
inline constexpr Flavour kOpenGlEs30{"OpenGL ES 3.0", "#version 300 es\nprecision highp float;\n", 30, true};
// WebGL 2 is OpenGL ES 3.0 without texture swizzle.
inline constexpr Flavour kWebGl2{"WebGL 2", kOpenGlEs30.shaderHeader, 30, false};

}  // namespace gl
