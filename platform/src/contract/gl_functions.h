// The GL functions the renderer (batch.cpp, gl_objects.cpp) calls, the one list of them: every back
// end's gl.h provides each (gl_check.cpp stops a build whose gl.h lacks one, naming it), and the
// renderer calls no other (the test platform_contract_gl_functions reads its files for any gl* name
// not here).
#pragma once

// PLATFORM_GL_FUNCTIONS(X) expands X(name) for each.
#define PLATFORM_GL_FUNCTIONS(X)                                                                                       \
    X(glActiveTexture)                                                                                                 \
    X(glAttachShader)                                                                                                  \
    X(glBindBuffer)                                                                                                    \
    X(glBindFramebuffer)                                                                                               \
    X(glBindRenderbuffer)                                                                                              \
    X(glBindTexture)                                                                                                   \
    X(glBindVertexArray)                                                                                               \
    X(glBlendEquation)                                                                                                 \
    X(glBlendFunc)                                                                                                     \
    X(glBufferData)                                                                                                    \
    X(glCheckFramebufferStatus)                                                                                        \
    X(glClear)                                                                                                         \
    X(glClearColor)                                                                                                    \
    X(glCompileShader)                                                                                                 \
    X(glCreateProgram)                                                                                                 \
    X(glCreateShader)                                                                                                  \
    X(glCullFace)                                                                                                      \
    X(glDeleteBuffers)                                                                                                 \
    X(glDeleteFramebuffers)                                                                                            \
    X(glDeleteProgram)                                                                                                 \
    X(glDeleteRenderbuffers)                                                                                           \
    X(glDeleteShader)                                                                                                  \
    X(glDeleteTextures)                                                                                                \
    X(glDeleteVertexArrays)                                                                                            \
    X(glDepthFunc)                                                                                                     \
    X(glDisable)                                                                                                       \
    X(glDrawArrays)                                                                                                    \
    X(glDrawElements)                                                                                                  \
    X(glEnable)                                                                                                        \
    X(glEnableVertexAttribArray)                                                                                       \
    X(glFramebufferRenderbuffer)                                                                                       \
    X(glFramebufferTexture2D)                                                                                          \
    X(glFrontFace)                                                                                                     \
    X(glGenBuffers)                                                                                                    \
    X(glGenFramebuffers)                                                                                               \
    X(glGenRenderbuffers)                                                                                              \
    X(glGenTextures)                                                                                                   \
    X(glGenVertexArrays)                                                                                               \
    X(glGetProgramiv)                                                                                                  \
    X(glGetShaderInfoLog)                                                                                              \
    X(glGetShaderiv)                                                                                                   \
    X(glGetString)                                                                                                     \
    X(glGetUniformLocation)                                                                                            \
    X(glLinkProgram)                                                                                                   \
    X(glPixelStorei)                                                                                                   \
    X(glReadBuffer)                                                                                                    \
    X(glReadPixels)                                                                                                    \
    X(glRenderbufferStorage)                                                                                           \
    X(glShaderSource)                                                                                                  \
    X(glTexImage2D)                                                                                                    \
    X(glTexParameteri)                                                                                                 \
    X(glUniform1i)                                                                                                     \
    X(glUniform4f)                                                                                                     \
    X(glUniformMatrix4fv)                                                                                              \
    X(glUseProgram)                                                                                                    \
    X(glVertexAttrib2f)                                                                                                \
    X(glVertexAttrib4f)                                                                                                \
    X(glVertexAttribPointer)                                                                                           \
    X(glViewport)
