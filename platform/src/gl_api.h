// The GL headers and the few differences between desktop OpenGL 3.3 core and WebGL 2 (OpenGL ES
// 3.0) that the batch renderer must know about. Everything else in gl_batch.cpp is common to both.
#pragma once

#if defined(__EMSCRIPTEN__)

#include <GLES3/gl3.h>

namespace gl {
constexpr const char *kShaderHeader = "#version 300 es\nprecision highp float;\n";
// WebGL 2 has no texture swizzle: grey textures are widened to RGBA8 before upload.
constexpr bool kHasSwizzle = false;
inline bool VersionSupported() { return true; }  // the context was created as WebGL 2
inline void ClearDepth(double d) { glClearDepthf(static_cast<float>(d)); }
inline void SetGreySwizzle(bool) {}
}  // namespace gl

#else

#include <epoxy/gl.h>

namespace gl {
constexpr const char *kShaderHeader = "#version 330\n";
constexpr bool kHasSwizzle = true;
inline bool VersionSupported() { return epoxy_gl_version() >= 33; }
inline void ClearDepth(double d) { glClearDepth(d); }
// Grey as (g, g, g, 1) or, with alpha, (g, g, g, a) in the shader.
inline void SetGreySwizzle(bool withAlpha) {
    const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, withAlpha ? GL_GREEN : GL_ONE};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}
}  // namespace gl

#endif
