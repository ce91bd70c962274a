// The desktop's GL: OpenGL 3.3 core through libepoxy, and what the batch renderer (batch.cpp)
// must know of it beside WebGL 2 (web/gl.h).
#pragma once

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
