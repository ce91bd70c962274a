// The back end's gl.h has every GL function the renderer calls (contract/gl_functions.h): a back
// end that lacks one fails its build here, with the name in the error, not in batch.cpp's middle.
#include "contract/gl_functions.h"
#include "gl.h"

#define PLATFORM_GL_PROVIDED(name) static_assert(sizeof(&name) > 0);
PLATFORM_GL_FUNCTIONS(PLATFORM_GL_PROVIDED)
