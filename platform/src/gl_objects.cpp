// The renderer's GL objects made from records of what makes them, and the copies of those records
// kept where the back end may lose its context, to make every object again (gl_objects.h).
#include "gl_objects.h"

#include "internal.h"
#include "pixel.h"

#include <utility>

namespace gl_objects {
namespace {

// Empty unless the back end may lose its context.
struct GlObjectsState {
    std::vector<Texture> textures;
    std::vector<VertexArray> vertexArrays;
    std::vector<Framebuffer> framebuffers;
};
// Records stand in no lasting order, since DropCopy moves the last one into the gap.
GlObjectsState state;

// An empty result means blank to the code that refills, so null data and a context that cannot be
// lost both end there without copying.
std::vector<unsigned char> CopyToKeep(const void *data, size_t size) {
    if (!data || !backend::kContextCanBeLost) return {};
    const auto *bytes = static_cast<const unsigned char *>(data);
    return std::vector<unsigned char>(bytes, bytes + size);
}

// Grey as (g, g, g, 1) or, with alpha, (g, g, g, a) in the shader. One channel at a time: OpenGL
// ES has no GL_TEXTURE_SWIZZLE_RGBA.
void SetGreySwizzle(bool withAlpha) {
    // These calls act on whichever texture is bound, so FillTexture calls this between its bind
    // and unbind.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, withAlpha ? GL_GREEN : GL_ONE);
}

// Texture t.id's levels (`pixels`: the chain; null: blank) and sampling; none bound after. False,
// with nothing done, for a format GL does not have here.
bool FillTexture(const Texture &t, const void *pixels, bool swizzle) {
    TextureFormat f;
    if (!FormatFor(t.format, f)) return false;
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Rows are packed without padding. A 3-pixel R8G8B8 row is 9 bytes, but GL's default alignment
    // of 4 would make it step 12 and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const unsigned char *level = static_cast<const unsigned char *>(pixels);
    int w = t.width, h = t.height, bpp = pixel::FormatSize(t.format);
    // Levels lie one after another, each side halving down to 1. A 4×2 RGBA8 chain with 3 mipmaps
    // takes 32, 8 and 4 bytes, for 4×2, 2×1 and 1×1.
    for (int i = 0; i < t.mipmaps; i++) {
        glTexImage2D(GL_TEXTURE_2D, i, f.internal, w, h, 0, f.format, f.type, level);
        // A null level stays null, so each level gets storage without contents.
        if (level) level += (size_t)w * h * bpp;
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
    }
    if ((f.grey || f.greyAlpha) && swizzle) SetGreySwizzle(f.greyAlpha);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, t.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, t.wrap);
    // GL's default maximum level is 1000. Without this cap, a mipmapping filter would find the
    // texture incomplete when its chain stops before 1×1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, t.mipmaps - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.minFilter);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

// Vertex array v.id: its buffers' data (`data[i]` for buffer i; null: blank) and its attributes.
void FillVertexArray(const VertexArray &v, const void *const data[]) {
    // Bound before the buffers because the vertex array records the element buffer binding made
    // while it is current.
    glBindVertexArray(v.id);
    for (int i = 0; i < v.bufferCount; i++) {
        const Buffer &b = v.buffers[i];
        glBindBuffer(b.target, b.id);
        glBufferData(b.target, b.size, data[i], b.usage);
    }
    for (int i = 0; i < v.attributeCount; i++) {
        const Attribute &a = v.attributes[i];
        // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER at that moment, and
        // the loop above left its last one bound, so each attribute binds its own first.
        glBindBuffer(GL_ARRAY_BUFFER, v.buffers[a.buffer].id);
        glVertexAttribPointer(a.location, a.components, a.type, a.normalised ? GL_TRUE : GL_FALSE, a.stride,
                              (const void *)a.offset);
        glEnableVertexAttribArray(a.location);
    }
    glBindVertexArray(0);
}

// Fills the gap with the last record instead of shifting the rest. An id without a record changes
// nothing.
template <typename T> void DropCopy(std::vector<T> &copies, GLuint id) {
    for (size_t i = 0; i < copies.size(); i++)
        if (copies[i].id == id) {
            copies[i] = std::move(copies.back());
            copies.pop_back();
            return;
        }
}

}  // namespace

// f is left untouched when the answer is false. The two grey flags tell FillTexture which formats
// need a swizzle.
bool FormatFor(int pixelFormat, TextureFormat &f) {
    switch (pixelFormat) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: f = {GL_R8, GL_RED, GL_UNSIGNED_BYTE, true, false}; return true;
        // Alpha arrives in the green channel, which is why SetGreySwizzle reads alpha from
        // GL_GREEN.
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: f = {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, false, true}; return true;
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
            f = {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false, false};
            return true;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8: f = {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, false, false}; return true;
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
            f = {GL_RGB5_A1, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, false, false};
            return true;
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:
            f = {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, false, false};
            return true;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: f = {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false, false}; return true;
        case PIXELFORMAT_UNCOMPRESSED_R32: f = {GL_R32F, GL_RED, GL_FLOAT, true, false}; return true;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32: f = {GL_RGB32F, GL_RGB, GL_FLOAT, false, false}; return true;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32: f = {GL_RGBA32F, GL_RGBA, GL_FLOAT, false, false}; return true;
        default: return false;
    }
}

// t is the function's own copy: the new id goes into it and reaches the caller only as the return
// value. The format is checked before glGenTextures, so an unknown one leaves no unused id behind.
GLuint MakeTexture(Texture t, const void *pixels, bool swizzle) {
    TextureFormat f;
    if (!FormatFor(t.format, f)) return 0;
    glGenTextures(1, &t.id);
    if (backend::kContextCanBeLost && t.id != 0) {
        // Sampling parameters set meanwhile are kept in the copy and applied with the pixels.
        t.pixels = CopyToKeep(pixels, pixel::ChainPixels(t.width, t.height, t.mipmaps) * pixel::FormatSize(t.format));
        t.uploadPending = !t.pixels.empty();
        // A blank texture has nothing to postpone, so it gets its storage now and can be attached
        // to a framebuffer straight away.
        if (!t.uploadPending) FillTexture(t, nullptr, swizzle);
        const GLuint id = t.id;
        state.textures.push_back(std::move(t));
        return id;
    }
    FillTexture(t, pixels, swizzle);
    return t.id;
}

void MakeVertexArray(VertexArray &v, const void *const data[]) {
    glGenVertexArrays(1, &v.id);
    for (int i = 0; i < v.bufferCount; i++) glGenBuffers(1, &v.buffers[i].id);
    FillVertexArray(v, data);
    if (!backend::kContextCanBeLost) return;
    // Copied after the ids are generated, so the record carries them. The bytes go into the copy
    // alone, leaving the caller's v without them.
    VertexArray copy = v;
    for (int i = 0; i < v.bufferCount; i++) copy.buffers[i].bytes = CopyToKeep(data[i], (size_t)v.buffers[i].size);
    state.vertexArrays.push_back(std::move(copy));
}

// The colour texture must already have its storage, since only its level 0 is attached here. The
// depth storage takes fb's size, which should match the texture's.
void FillFramebuffer(const Framebuffer &fb) {
    glBindRenderbuffer(GL_RENDERBUFFER, fb.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, fb.width, fb.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fb.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fb.depth);
}

void KeepFramebuffer(const Framebuffer &fb) {
    if (backend::kContextCanBeLost) state.framebuffers.push_back(fb);
}

// The pointer goes into a vector, so it holds only until the next texture is made or deleted.
Texture *TextureCopy(GLuint id) {
    for (Texture &t : state.textures)
        if (t.id == id) return &t;
    return nullptr;
}

// Pixels still waiting to go up are dropped with the record.
void TextureDeleted(GLuint id) { DropCopy(state.textures, id); }
void VertexArrayDeleted(GLuint id) { DropCopy(state.vertexArrays, id); }
void FramebufferDeleted(GLuint id) { DropCopy(state.framebuffers, id); }

// Frees the records alone; no GL object is deleted here.
void DropAll() { state = GlObjectsState{}; }

// FillTexture leaves no texture bound, so call this before binding the texture to draw with it.
// The pixels stay in the record after the upload, for MakeAllAgain.
void UploadBeforeUse(GLuint id, bool swizzle) {
    Texture *t = id ? TextureCopy(id) : nullptr;
    if (!t || !t->uploadPending) return;
    FillTexture(*t, t->pixels.data(), swizzle);
    t->uploadPending = false;
}

// One upload a call spreads the cost of many textures over several frames.
void UploadOnePending(bool swizzle) {
    for (Texture &t : state.textures)
        if (t.uploadPending) {
            UploadBeforeUse(t.id, swizzle);
            return;
        }
}

// Generates no ids: the recorded ones must already name objects in the new context. Textures come
// before framebuffers, whose completeness depends on the colour texture's storage.
bool MakeAllAgain(bool swizzle, MadeAgainCounts &counts) {
    bool ok = true;
    for (const VertexArray &v : state.vertexArrays) {
        const void *data[kMostBuffers];
        for (int i = 0; i < v.bufferCount; i++)
            data[i] = v.buffers[i].bytes.empty() ? nullptr : v.buffers[i].bytes.data();
        FillVertexArray(v, data);
    }
    for (Texture &t : state.textures) {
        // FillTexture stands left of && so that it still runs after an earlier failure, and one
        // bad texture does not stop the rest.
        ok = FillTexture(t, t.pixels.empty() ? nullptr : t.pixels.data(), swizzle) && ok;
        t.uploadPending = false;
    }
    for (const Framebuffer &fb : state.framebuffers) {
        FillFramebuffer(fb);
        // After a failure only the status check is skipped; the framebuffer has already been
        // filled.
        ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Counts the records gone through, including those that failed.
    counts = {(int)state.textures.size(), (int)state.vertexArrays.size(), (int)state.framebuffers.size()};
    return ok;
}

}  // namespace gl_objects
