// The null back end's GL: the calls the batch renderer makes, doing nothing. Objects get ids as a
// real GL gives them, shaders compile and link, framebuffers are complete, and a read gives black.
// The types and constants are Khronos' own (GL/glcorearb.h, without its function prototypes).
#pragma once

#include "gl_flavour.h"

#include <GL/glcorearb.h>

#include <cstring>

namespace gl {
inline const Flavour &Current() { return kOpenGl33; }
inline int Version() { return 33; }
// One counter serves textures, buffers, framebuffers, shaders and programs alike, so no two
// objects share an id, whatever their kind. An inline function's static is a single object across
// the whole program, so this holds between source files too. The increment comes before the
// return, so the first id is 1: GL keeps 0 for "no object", and callers may test for it.
inline GLuint NextId() {
    static GLuint last = 0;
    return ++last;
}
// Fills ids[0] to ids[n - 1], so the array needs room for n; with n of 0 nothing is written. As
// the first request, n = 3 gives 1, 2, 3, and a shader created next gets 4.
inline void GenIds(GLsizei n, GLuint *ids) {
    for (GLsizei i = 0; i < n; i++) ids[i] = NextId();
}
}  // namespace gl

inline void glActiveTexture(GLenum) {}
inline void glAttachShader(GLuint, GLuint) {}
inline void glBindBuffer(GLenum, GLuint) {}
inline void glBindFramebuffer(GLenum, GLuint) {}
inline void glBindRenderbuffer(GLenum, GLuint) {}
inline void glBindTexture(GLenum, GLuint) {}
inline void glBindVertexArray(GLuint) {}
inline void glBlendEquation(GLenum) {}
inline void glBlendFunc(GLenum, GLenum) {}
inline void glBufferData(GLenum, GLsizeiptr, const void *, GLenum) {}
// Complete whatever is attached, since attachments are not recorded; framebuffer set-up therefore
// takes its success path.
inline GLenum glCheckFramebufferStatus(GLenum) { return GL_FRAMEBUFFER_COMPLETE; }
inline void glClear(GLbitfield) {}
inline void glClearColor(GLfloat, GLfloat, GLfloat, GLfloat) {}
inline void glCompileShader(GLuint) {}
inline GLuint glCreateProgram() { return gl::NextId(); }
inline GLuint glCreateShader(GLenum) { return gl::NextId(); }
inline void glCullFace(GLenum) {}
// The delete calls leave the counter alone, so a deleted id is not handed out again by the next
// request.
inline void glDeleteBuffers(GLsizei, const GLuint *) {}
inline void glDeleteFramebuffers(GLsizei, const GLuint *) {}
inline void glDeleteProgram(GLuint) {}
inline void glDeleteRenderbuffers(GLsizei, const GLuint *) {}
inline void glDeleteShader(GLuint) {}
inline void glDeleteTextures(GLsizei, const GLuint *) {}
inline void glDeleteVertexArrays(GLsizei, const GLuint *) {}
inline void glDepthFunc(GLenum) {}
inline void glDisable(GLenum) {}
inline void glDrawArrays(GLenum, GLint, GLsizei) {}
inline void glDrawElements(GLenum, GLsizei, GLenum, const void *) {}
inline void glEnable(GLenum) {}
inline void glEnableVertexAttribArray(GLuint) {}
inline void glFramebufferRenderbuffer(GLenum, GLenum, GLenum, GLuint) {}
inline void glFramebufferTexture2D(GLenum, GLenum, GLenum, GLuint, GLint) {}
inline void glFrontFace(GLenum) {}
inline void glGenBuffers(GLsizei n, GLuint *ids) { gl::GenIds(n, ids); }
inline void glGenFramebuffers(GLsizei n, GLuint *ids) { gl::GenIds(n, ids); }
inline void glGenRenderbuffers(GLsizei n, GLuint *ids) { gl::GenIds(n, ids); }
inline void glGenTextures(GLsizei n, GLuint *ids) { gl::GenIds(n, ids); }
inline void glGenVertexArrays(GLsizei n, GLuint *ids) { gl::GenIds(n, ids); }
// Every query gets GL_TRUE, not just the link status, so a length or count asked for here would
// read as 1.
inline void glGetProgramiv(GLuint, GLenum, GLint *value) { *value = GL_TRUE; }
// Leaves an empty, terminated string, so the caller can print the log without checking; a size of
// 0 leaves the buffer untouched.
inline void glGetShaderInfoLog(GLuint, GLsizei size, GLsizei *length, GLchar *log) {
    if (length) *length = 0;
    if (size > 0) log[0] = '\0';
}
inline void glGetShaderiv(GLuint, GLenum, GLint *value) { *value = GL_TRUE; }
inline const GLubyte *glGetString(GLenum) { return reinterpret_cast<const GLubyte *>("none"); }
// Location 0 counts as found, where -1 would mean a missing uniform. All names share it, which
// does no harm because the uniform setters discard their values.
inline GLint glGetUniformLocation(GLuint, const GLchar *) { return 0; }
inline void glLinkProgram(GLuint) {}
inline void glPixelStorei(GLenum, GLint) {}
inline void glReadBuffer(GLenum) {}
// Only RGBA8 is read back (batch::ReadScreenPixels): black, opaque or not as the caller sets it.
inline void glReadPixels(GLint, GLint, GLsizei width, GLsizei height, GLenum, GLenum, void *pixels) {
    // Four bytes a pixel whatever format and type are passed: 2 by 2 clears 16 bytes. Alpha is
    // cleared as well. Widening before multiplying keeps a large area from overflowing int, but a
    // negative side would become a huge count.
    std::memset(pixels, 0, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}
inline void glRenderbufferStorage(GLenum, GLenum, GLsizei, GLsizei) {}
inline void glShaderSource(GLuint, GLsizei, const GLchar *const *, const GLint *) {}
inline void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void *) {}
inline void glTexParameteri(GLenum, GLenum, GLint) {}
inline void glUniform1i(GLint, GLint) {}
inline void glUniform4f(GLint, GLfloat, GLfloat, GLfloat, GLfloat) {}
inline void glUniformMatrix4fv(GLint, GLsizei, GLboolean, const GLfloat *) {}
inline void glUseProgram(GLuint) {}
inline void glVertexAttrib2f(GLuint, GLfloat, GLfloat) {}
inline void glVertexAttrib4f(GLuint, GLfloat, GLfloat, GLfloat, GLfloat) {}
inline void glVertexAttribPointer(GLuint, GLint, GLenum, GLboolean, GLsizei, const void *) {}
inline void glViewport(GLint, GLint, GLsizei, GLsizei) {}
