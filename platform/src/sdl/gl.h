// The desktop's GL through libepoxy: an OpenGL 3.3 core context, or OpenGL ES 3.0 where the
// system has no 3.3 (gl_context_sdl.cpp); which one the batch renderer (batch.cpp) is talking to.
#pragma once

#include "gl_flavour.h"

#include <epoxy/gl.h>

namespace gl {
inline const Flavour &Current() { return epoxy_is_desktop_gl() ? kOpenGl33 : kOpenGlEs30; }
inline int Version() { return epoxy_gl_version(); }
}  // namespace gl
