// The GL objects the renderer makes (batch.cpp), each described by what makes it, and, where the
// back end may lose its context (backend::kContextCanBeLost: a page's WebGL), a copy of each kept
// so that it can be made again under the id the program holds. The C++ side of what
// web/js/gl_objects.js does in the page: there every id gets a new, empty object; here each is
// filled again as it was made.
#pragma once

#include "gl.h"  // the back end's (sdl/, web/, null/)

#include <cstddef>
#include <vector>

namespace gl_objects {

// A texture: its size, format and sampling, and (in a copy) its pixels.
struct Texture {
    GLuint id = 0;
    int width = 0, height = 0, format = 0, mipmaps = 1;  // format as uploaded: grey widened where GL has no swizzle
    GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST, wrap = GL_REPEAT;
    std::vector<unsigned char> pixels;  // the whole mip chain; none: blank (a render texture's colour)
    bool uploadPending = false;         // the pixels are kept but not in GL yet (UploadBeforeUse)
};

struct Buffer {
    GLuint id = 0;
    GLenum target = GL_ARRAY_BUFFER, usage = GL_STATIC_DRAW;
    GLsizeiptr size = 0;
    std::vector<unsigned char> bytes;  // none: made blank (the batch's vertices, written every flush)
};

struct Attribute {
    GLuint location;
    int buffer;  // index in the vertex array's buffers
    GLint components;
    GLenum type;
    bool normalised;
    GLsizei stride;
    size_t offset;
};

constexpr int kMostBuffers = 5;  // a mesh's four attributes and its indices
struct VertexArray {
    GLuint id = 0;
    Buffer buffers[kMostBuffers];  // the element buffer among them
    int bufferCount = 0;
    Attribute attributes[4];
    int attributeCount = 0;
};

// A render texture's framebuffer: its colour texture (a Texture of its own) and depth renderbuffer.
struct Framebuffer {
    GLuint id = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
};

// How GL stores one of raylib's pixel formats.
struct TextureFormat {
    GLint internal;
    GLenum format, type;
    bool grey, greyAlpha;
};
bool FormatFor(int pixelFormat, TextureFormat &f);  // false: GL has no such format here

// Making. `swizzle` is the context flavour's (gl_flavour.h): grey is sampled through one.
// A new texture under a new id from `pixels` (the whole chain; null: blank), 0 if GL gives no id or
// the format is unknown. Where the context can be lost, the pixels are kept and go up later:
// before the texture's first use, or one texture after a frame is shown.
GLuint MakeTexture(Texture t, const void *pixels, bool swizzle);
// Gives v and its buffers their ids and fills them (`data[i]` for buffer i; null: blank).
void MakeVertexArray(VertexArray &v, const void *const data[]);
// Attaches fb's colour texture and depth renderbuffer (given storage here); fb stays bound.
void FillFramebuffer(const Framebuffer &fb);

// The copies, where the context can be lost; elsewhere these keep and find nothing.
void KeepFramebuffer(const Framebuffer &fb);
Texture *TextureCopy(GLuint id);  // so that its sampling is changed in the copy too; null if none
// The object was deleted: its copy goes.
void TextureDeleted(GLuint id);
void VertexArrayDeleted(GLuint id);
void FramebufferDeleted(GLuint id);
void DropAll();  // the renderer closed

// Texture `id`'s pixels go up now if they have not yet: before anything samples it.
void UploadBeforeUse(GLuint id, bool swizzle);
void UploadOnePending(bool swizzle);  // the first texture whose pixels have not gone up, if any

// After a lost context, every object with a copy made again as it was made, under its own id (a render
// texture's pixels come back blank); leaves a framebuffer bound. False if one could not be.
struct MadeAgainCounts {
    int textures, vertexArrays, framebuffers;
};
bool MakeAllAgain(bool swizzle, MadeAgainCounts &counts);

}  // namespace gl_objects
