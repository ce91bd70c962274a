// The browser's GL: WebGL 2 (OpenGL ES 3.0), and what the batch renderer (batch.cpp) must know of
// it beside desktop OpenGL 3.3 (sdl/gl.h).
#pragma once

#include <GLES3/gl3.h>

namespace gl {
constexpr const char *kShaderHeader = "#version 300 es\nprecision highp float;\n";
// WebGL 2 has no texture swizzle: grey textures are widened to RGBA8 before upload.
constexpr bool kHasSwizzle = false;
inline bool VersionSupported() { return true; }  // the context was created as WebGL 2
inline void ClearDepth(double d) { glClearDepthf(static_cast<float>(d)); }
inline void SetGreySwizzle(bool) {}
}  // namespace gl
