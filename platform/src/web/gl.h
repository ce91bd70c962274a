// The browser's GL: WebGL 2 (OpenGL ES 3.0 without texture swizzle), which the batch renderer
// (batch.cpp) is talking to.
#pragma once

#include "gl_flavour.h"

#include <GLES3/gl3.h>

namespace gl {
inline const Flavour &Current() { return kWebGl2; }
inline int Version() { return 30; }  // the context was created as WebGL 2
}  // namespace gl
