// The GL side of the layer: GL state, one vertex batch of quads, textures and immediate meshes.
// OpenGL 3.3 core, OpenGL ES 3.0 or WebGL 2 (gl_flavour.h): the back end's gl.h says which context it
// has. Every entry point does nothing until Init succeeded.
// Every GL object is made through gl_objects.h, which keeps what makes it again where the back end
// may lose its context (Restore).
#include "internal.h"
#include "gl_objects.h"
#include "pixel.h"
#include "raymath.h"

#include "gl.h"  // the back end's (sdl/, web/)

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace batch {
namespace {

constexpr int kMaxQuads = 8192;  // raylib's batch size
constexpr int kMaxRuns = 256;    // draw calls per batch
constexpr int kMaxVertices = kMaxQuads * 4;

// Attribute locations, shared by the batch and the meshes.
constexpr GLuint kAttrPosition = 0, kAttrTexcoord = 1, kAttrNormal = 2, kAttrColor = 3;

// Quads drawn with the default (white) texture carry this u. The fragment shader then uses a
// white texel instead of sampling, so shapes join the run of whatever texture is current
// (text and rectangles interleaved stay one draw call).
constexpr float kWhiteU = -1.0e4f;

struct Run {
    GLuint texture;  // 0 while the run holds only shapes
    int firstVertex;
    int vertexCount;
};

struct BatchState {
    bool ready = false;
    const gl::Flavour *flavour = &gl::kOpenGl33;  // the context's, from Init
    int width = 0, height = 0;                    // what the viewport and the 2D projection span now
    int screenWidth = 0, screenHeight = 0;        // the window's drawable, where EndTextureMode returns
    GLuint framebuffer = 0;                       // the render texture drawn into, 0 for the window
    GLuint program = 0, vao = 0, vbo = 0, ebo = 0, defaultTexture = 0;
    GLint locMvp = -1, locColDiffuse = -1, locTexture0 = -1;
    int shaderLocs[32];

    Vertex *vertices = nullptr;
    int vertexCount = 0;
    Run runs[kMaxRuns];
    int runCount = 0;

    Matrix projection2D = MatrixIdentity();
    Matrix projection = MatrixIdentity();
    Matrix view = MatrixIdentity();
    bool in3D = false;
    int blendMode = BLEND_ALPHA;
    int drawCalls = 0;
};
BatchState state;

const char *kVertexShader = R"(layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexTexCoord;
layout(location = 3) in vec4 vertexColor;
uniform mat4 mvp;
out vec2 fragTexCoord;
out vec4 fragColor;
void main() {
    fragTexCoord = vertexTexCoord;
    fragColor = vertexColor;
    gl_Position = mvp*vec4(vertexPosition, 1.0);
}
)";

const char *kFragmentShader = R"(in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
void main() {
    vec4 texel = texture(texture0, fragTexCoord);
    if (fragTexCoord.x < -5000.0) texel = vec4(1.0);
    finalColor = texel*colDiffuse*fragColor;
}
)";

GLuint Compile(GLenum type, const char *source) {
    GLuint shader = glCreateShader(type);
    const char *sources[2] = {state.flavour->shaderHeader, source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        TraceLog(LOG_WARNING, "SHADER: [ID %u] Failed to compile shader code: %s", shader, log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// A new program, or (after a lost context) program `into` made again.
GLuint BuildProgram(GLuint into = 0) {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vs == 0 || fs == 0) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = into ? into : glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        TraceLog(LOG_WARNING, "SHADER: [ID %u] Failed to link shader program", program);
        if (!into) glDeleteProgram(program);
        return 0;
    }
    return program;
}

void LocateUniforms() {
    state.locMvp = glGetUniformLocation(state.program, "mvp");
    state.locColDiffuse = glGetUniformLocation(state.program, "colDiffuse");
    state.locTexture0 = glGetUniformLocation(state.program, "texture0");
    for (int &loc : state.shaderLocs) loc = -1;
    // raylib's location slots: 0 position, 1 texcoord01, 3 normal, 5 colour, 6 mvp, 15 colDiffuse, 25 map diffuse.
    state.shaderLocs[0] = kAttrPosition;
    state.shaderLocs[1] = kAttrTexcoord;
    state.shaderLocs[3] = kAttrNormal;
    state.shaderLocs[5] = kAttrColor;
    state.shaderLocs[6] = state.locMvp;
    state.shaderLocs[15] = state.locColDiffuse;
    state.shaderLocs[25] = state.locTexture0;
}

void UploadMatrix(GLint loc, const Matrix &m) {
    float a[16];
    MatrixToArray_(m, a);
    glUniformMatrix4fv(loc, 1, GL_FALSE, a);
}

Matrix CurrentViewProjection() { return MatrixMultiply(state.view, state.projection); }

void ApplyBlendMode(int mode) {
    glBlendEquation(GL_FUNC_ADD);
    switch (mode) {
        case BLEND_ADDITIVE: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case BLEND_MULTIPLIED: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
        case BLEND_ADD_COLORS: glBlendFunc(GL_ONE, GL_ONE); break;
        case BLEND_SUBTRACT_COLORS:
            glBlendFunc(GL_ONE, GL_ONE);
            glBlendEquation(GL_FUNC_SUBTRACT);
            break;
        case BLEND_ALPHA_PREMULTIPLY: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        default: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

// All mip levels of an 8-bit grey (or grey-alpha) chain as RGBA8, for a GL without swizzle.
unsigned char *WidenGrey(const unsigned char *in, int width, int height, int mipmaps, bool withAlpha) {
    const size_t texels = pixel::ChainPixels(width, height, mipmaps);
    auto *out = static_cast<unsigned char *>(std::malloc(texels * 4));
    if (!out) return nullptr;
    for (size_t i = 0; i < texels; i++) {
        const unsigned char g = withAlpha ? in[2 * i] : in[i];
        out[4 * i] = out[4 * i + 1] = out[4 * i + 2] = g;
        out[4 * i + 3] = withAlpha ? in[2 * i + 1] : 255;
    }
    return out;
}

// The GL state Init sets up, which a lost context loses too.
void SetUpState() {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquation(GL_FUNC_ADD);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_CULL_FACE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The depth clear value stays GL's initial 1 (glClearDepth here, glClearDepthf on ES).

    glUseProgram(state.program);
    glUniform1i(state.locTexture0, 0);
    glUniform4f(state.locColDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

bool Init(int width, int height) {
    if (state.ready) return true;
    state.flavour = &gl::Current();
    if (gl::Version() < state.flavour->leastVersion) {
        TraceLog(LOG_WARNING, "GL: %s is not available", state.flavour->name);
        return false;
    }
    TraceLog(LOG_INFO, "GL: OpenGL device information:");
    TraceLog(LOG_INFO, "    > API:      %s", state.flavour->name);
    TraceLog(LOG_INFO, "    > Vendor:   %s", (const char *)glGetString(GL_VENDOR));
    TraceLog(LOG_INFO, "    > Renderer: %s", (const char *)glGetString(GL_RENDERER));
    TraceLog(LOG_INFO, "    > Version:  %s", (const char *)glGetString(GL_VERSION));

    state.program = BuildProgram();
    if (state.program == 0) return false;
    LocateUniforms();
    TraceLog(LOG_INFO, "SHADER: [ID %u] Default shader loaded successfully", state.program);

    state.ready = true;  // for the loads below
    const unsigned char white[4] = {255, 255, 255, 255};
    state.defaultTexture = LoadTexture(white, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    TraceLog(LOG_INFO, "TEXTURE: [ID %u] Default texture loaded successfully", state.defaultTexture);

    state.vertices = static_cast<Vertex *>(std::malloc(sizeof(Vertex) * kMaxVertices));
    auto *indices = static_cast<unsigned short *>(std::malloc(sizeof(unsigned short) * kMaxQuads * 6));
    if (!state.vertices || !indices) {
        std::free(indices);
        std::free(state.vertices);
        state.vertices = nullptr;
        state.ready = false;
        return false;
    }
    for (int q = 0; q < kMaxQuads; q++) {
        unsigned short b = static_cast<unsigned short>(q * 4);
        unsigned short *i = indices + q * 6;
        i[0] = b;
        i[1] = b + 1;
        i[2] = b + 2;
        i[3] = b;
        i[4] = b + 2;
        i[5] = b + 3;
    }
    // The vertices are written whole at each flush; the indices never change.
    gl_objects::VertexArray batch;
    batch.buffers[0] = gl_objects::Buffer{0, GL_ARRAY_BUFFER, GL_DYNAMIC_DRAW, sizeof(Vertex) * kMaxVertices, {}};
    batch.buffers[1] =
        gl_objects::Buffer{0, GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW, sizeof(unsigned short) * kMaxQuads * 6, {}};
    batch.bufferCount = 2;
    batch.attributes[0] = {kAttrPosition, 0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, x)};
    batch.attributes[1] = {kAttrTexcoord, 0, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, u)};
    batch.attributes[2] = {kAttrColor, 0, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, r)};
    batch.attributeCount = 3;
    const void *const data[] = {nullptr, indices};
    gl_objects::MakeVertexArray(batch, data);
    state.vao = batch.id;
    state.vbo = batch.buffers[0].id;
    state.ebo = batch.buffers[1].id;
    std::free(indices);
    TraceLog(LOG_INFO, "RLGL: Render batch vertex buffers loaded successfully in VRAM (GPU)");

    SetUpState();

    state.vertexCount = 0;
    state.runCount = 0;
    state.blendMode = BLEND_ALPHA;
    state.in3D = false;
    state.framebuffer = 0;
    SetScreenSize(width, height);
    TraceLog(LOG_INFO, "RLGL: Default OpenGL state initialized successfully");
    return true;
}

void Close() {
    if (!state.ready) return;
    glBindVertexArray(0);
    glDeleteBuffers(1, &state.vbo);
    glDeleteBuffers(1, &state.ebo);
    glDeleteVertexArrays(1, &state.vao);
    std::free(state.vertices);
    state.vertices = nullptr;
    TraceLog(LOG_INFO, "RLGL: Render batch vertex buffers unloaded successfully from VRAM (GPU)");
    glUseProgram(0);
    glDeleteProgram(state.program);
    TraceLog(LOG_INFO, "SHADER: [ID %u] Default shader unloaded successfully", state.program);
    glDeleteTextures(1, &state.defaultTexture);
    TraceLog(LOG_INFO, "TEXTURE: [ID %u] Default texture unloaded successfully", state.defaultTexture);
    state = BatchState{};
    gl_objects::DropAll();  // the copies of whatever objects the program left loaded
}

bool Restore() {
    if (!state.ready) return true;
    bool ok = BuildProgram(state.program) != 0;
    if (ok) LocateUniforms();
    gl_objects::MadeAgainCounts made{};
    ok = gl_objects::MakeAllAgain(state.flavour->swizzle, made) && ok;
    SetUpState();
    ApplyBlendMode(state.blendMode);
    if (state.in3D) glEnable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    glViewport(0, 0, state.width, state.height);
    // Waits for the uploads here, before the back end resumes the clock: else the first frame back's
    // draw waits for them, and the frame after it counts that time as play.
    unsigned char pixel[4];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    if (ok) {
        TraceLog(LOG_INFO, "GL: Context restored: %i textures, %i vertex arrays, %i framebuffers made again",
                 made.textures, made.vertexArrays, made.framebuffers);
    } else {
        TraceLog(LOG_WARNING, "GL: Context restored, but not every object could be made again");
    }
    return ok;
}

bool Ready() { return state.ready; }

unsigned DefaultTextureId() { return state.ready ? state.defaultTexture : 0; }

Shader DefaultShader() {
    if (!state.ready) return Shader{0, nullptr};
    return Shader{state.program, state.shaderLocs};
}

void PushQuad(unsigned textureId, const Vertex quad[4]) {
    if (!state.ready || textureId == 0) return;
    bool white = textureId == state.defaultTexture;
    Run *run = state.runCount > 0 ? &state.runs[state.runCount - 1] : nullptr;
    bool joins = run && (white || run->texture == 0 || run->texture == textureId);
    if (state.vertexCount + 4 > kMaxVertices || (!joins && state.runCount == kMaxRuns)) {
        Flush();
        run = nullptr;
        joins = false;
    }
    if (!joins) {
        run = &state.runs[state.runCount++];
        *run = Run{0, state.vertexCount, 0};
    }
    if (!white && run->texture == 0) run->texture = textureId;

    Vertex *out = state.vertices + state.vertexCount;
    std::memcpy(out, quad, sizeof(Vertex) * 4);
    if (white)
        for (int i = 0; i < 4; i++) out[i].u = kWhiteU;
    state.vertexCount += 4;
    run->vertexCount += 4;
}

void Flush() {
    if (!state.ready || state.vertexCount == 0) return;
    glUseProgram(state.program);
    UploadMatrix(state.locMvp, CurrentViewProjection());
    glUniform4f(state.locColDiffuse, 1.0f, 1.0f, 1.0f, 1.0f);
    glBindVertexArray(state.vao);
    glBindBuffer(GL_ARRAY_BUFFER, state.vbo);
    // A fresh store of just the queued vertices: the driver need not wait for the previous
    // submission, and does not allocate (and, with llvmpipe, touch) the whole batch's size.
    glBufferData(GL_ARRAY_BUFFER, sizeof(Vertex) * state.vertexCount, state.vertices, GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (int i = 0; i < state.runCount; i++) {
        const Run &run = state.runs[i];
        gl_objects::UploadBeforeUse(run.texture, state.flavour->swizzle);
        glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : state.defaultTexture);
        // Runs start on a quad boundary: 6 indices per 4 vertices.
        glDrawElements(GL_TRIANGLES, run.vertexCount / 4 * 6, GL_UNSIGNED_SHORT,
                       (void *)(sizeof(unsigned short) * (run.firstVertex / 4 * 6)));
        state.drawCalls++;
    }
    glBindVertexArray(0);
    state.vertexCount = 0;
    state.runCount = 0;
}

int DrawCallsThisFrame() { return state.drawCalls; }

void BeginFrame() { state.drawCalls = 0; }

void Clear(Color c) {
    if (!state.ready) return;
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetBlendMode(int mode) {
    if (!state.ready || mode == state.blendMode) return;
    Flush();
    ApplyBlendMode(mode);
    state.blendMode = mode;
}

void Begin3D(const Camera3D &camera) {
    if (!state.ready) return;
    Flush();
    double aspect = (double)state.width / (double)(state.height > 0 ? state.height : 1);
    constexpr double kNear = 0.01, kFar = 1000.0;
    if (camera.projection == CAMERA_PERSPECTIVE) {
        double top = kNear * std::tan(camera.fovy * 0.5 * DEG2RAD);
        double right = top * aspect;
        state.projection = MatrixFrustum(-right, right, -top, top, kNear, kFar);
    } else if (camera.projection == CAMERA_ORTHOGRAPHIC) {
        double top = camera.fovy / 2.0;
        double right = top * aspect;
        state.projection = MatrixOrtho(-right, right, -top, top, kNear, kFar);
    } else {
        state.projection = MatrixIdentity();
    }
    state.view = MatrixLookAt(camera.position, camera.target, camera.up);
    state.in3D = true;
    glEnable(GL_DEPTH_TEST);
}

void End3D() {
    if (!state.ready) return;
    Flush();
    state.projection = state.projection2D;
    state.view = MatrixIdentity();
    state.in3D = false;
    glDisable(GL_DEPTH_TEST);
}

void Set2D(int width, int height) {
    if (!state.ready) return;
    Flush();
    state.width = width;
    state.height = height;
    glViewport(0, 0, width, height);
    state.projection2D = MatrixOrtho(0.0, width, height, 0.0, 0.0, 1.0);
    if (!state.in3D) {
        state.projection = state.projection2D;
        state.view = MatrixIdentity();
    }
}

void SetScreenSize(int width, int height) {
    state.screenWidth = width;
    state.screenHeight = height;
    if (state.framebuffer == 0) Set2D(width, height);
}

bool LoadFramebuffer(int width, int height, unsigned &colour, unsigned &depth, unsigned &framebuffer) {
    colour = depth = framebuffer = 0;
    if (!state.ready || width <= 0 || height <= 0) return false;
    gl_objects::Framebuffer fb{0, LoadTexture(nullptr, width, height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8), 0, width,
                               height};
    glGenRenderbuffers(1, &fb.depth);
    glGenFramebuffers(1, &fb.id);
    gl_objects::FillFramebuffer(fb);
    const bool complete = fb.colour != 0 && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    if (!complete) {
        UnloadFramebuffer(fb.colour, fb.depth, fb.id);
        return false;
    }
    gl_objects::KeepFramebuffer(fb);
    colour = fb.colour;
    depth = fb.depth;
    framebuffer = fb.id;
    return true;
}

void UnloadFramebuffer(unsigned colour, unsigned depth, unsigned framebuffer) {
    if (!state.ready) return;
    if (framebuffer != 0 && framebuffer == state.framebuffer) BindFramebuffer(0, 0, 0);
    UnloadTexture(colour);
    if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
    if (depth != 0) glDeleteRenderbuffers(1, &depth);
    gl_objects::FramebufferDeleted(framebuffer);
}

void BindFramebuffer(unsigned framebuffer, int width, int height) {
    if (!state.ready) return;
    Flush();
    state.framebuffer = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (framebuffer == 0) {
        Set2D(state.screenWidth, state.screenHeight);
    } else {
        Set2D(width, height);
    }
}

void SetTextureSampling(unsigned id, int filter, int wrap) {
    if (!state.ready || id == 0) return;
    Flush();  // quads already queued keep the sampling they were drawn with
    gl_objects::Texture *copy = gl_objects::TextureCopy(id);  // null unless the context can be lost
    glBindTexture(GL_TEXTURE_2D, id);
    if (filter >= 0) {
        // Mipmapped filters need levels these textures do not have: trilinear and anisotropic
        // sample as bilinear here.
        const GLint f = filter == TEXTURE_FILTER_POINT ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        if (copy) copy->minFilter = copy->magFilter = f;
    }
    if (wrap >= 0) {
        GLint w = GL_REPEAT;
        if (wrap == TEXTURE_WRAP_CLAMP || wrap == TEXTURE_WRAP_MIRROR_CLAMP) w = GL_CLAMP_TO_EDGE;
        if (wrap == TEXTURE_WRAP_MIRROR_REPEAT) w = GL_MIRRORED_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
        if (copy) copy->wrap = w;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

unsigned LoadTextureMipmaps(const void *pixels, int width, int height, int format, int mipmaps) {
    if (!state.ready || width <= 0 || height <= 0) return 0;
    gl_objects::TextureFormat f;
    if (!gl_objects::FormatFor(format, f)) {
        TraceLog(LOG_WARNING, "GL: Format not supported (%i)", format);
        return 0;
    }
    if (mipmaps < 1) mipmaps = 1;
    unsigned char *widened = nullptr;
    if (!state.flavour->swizzle && (f.grey || f.greyAlpha) && pixels && format != PIXELFORMAT_UNCOMPRESSED_R32) {
        widened = WidenGrey(static_cast<const unsigned char *>(pixels), width, height, mipmaps, f.greyAlpha);
        if (!widened) return 0;
        pixels = widened;
        format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    }
    gl_objects::Texture t;
    t.width = width;
    t.height = height;
    t.format = format;
    t.mipmaps = mipmaps;
    if (mipmaps > 1) {
        t.magFilter = GL_LINEAR;
        t.minFilter = GL_LINEAR_MIPMAP_LINEAR;
    }
    const GLuint id = gl_objects::MakeTexture(std::move(t), pixels, state.flavour->swizzle);
    std::free(widened);
    return id;
}

unsigned LoadTexture(const void *pixels, int width, int height, int format) {
    return LoadTextureMipmaps(pixels, width, height, format, 1);
}

void UploadOnePendingTexture() { gl_objects::UploadOnePending(state.flavour->swizzle); }

void UnloadTexture(unsigned id) {
    if (!state.ready || id == 0 || id == state.defaultTexture) return;
    // Quads still queued with this texture must not draw with a recycled id.
    for (int i = 0; i < state.runCount; i++)
        if (state.runs[i].texture == id) {
            Flush();
            break;
        }
    glDeleteTextures(1, &id);
    gl_objects::TextureDeleted(id);
}

void UploadMesh(Mesh *mesh) {
    if (!state.ready || !mesh || mesh->vaoId != 0 || !mesh->vertices || mesh->vertexCount <= 0) return;
    if (!mesh->vboId) mesh->vboId = static_cast<unsigned *>(std::calloc(7, sizeof(unsigned)));
    if (!mesh->vboId) return;
    // One buffer per attribute the mesh has, then its indices; vboId's slots as raylib numbers them.
    gl_objects::VertexArray v;
    const void *data[gl_objects::kMostBuffers];
    int slots[gl_objects::kMostBuffers];
    auto attribute = [&](int slot, GLuint loc, const void *values, int components, GLenum type, size_t size,
                         bool normalised) {
        if (!values) return;
        const int b = v.bufferCount++;
        v.buffers[b] = gl_objects::Buffer{
            0, GL_ARRAY_BUFFER, GL_STATIC_DRAW, (GLsizeiptr)(size * components * mesh->vertexCount), {}};
        v.attributes[v.attributeCount++] = {loc, b, components, type, normalised, 0, 0};
        data[b] = values;
        slots[b] = slot;
    };
    attribute(0, kAttrPosition, mesh->vertices, 3, GL_FLOAT, sizeof(float), false);
    attribute(1, kAttrTexcoord, mesh->texcoords, 2, GL_FLOAT, sizeof(float), false);
    attribute(2, kAttrNormal, mesh->normals, 3, GL_FLOAT, sizeof(float), false);
    attribute(3, kAttrColor, mesh->colors, 4, GL_UNSIGNED_BYTE, 1, true);
    if (mesh->indices) {
        const int b = v.bufferCount++;
        v.buffers[b] = gl_objects::Buffer{0,
                                          GL_ELEMENT_ARRAY_BUFFER,
                                          GL_STATIC_DRAW,
                                          (GLsizeiptr)(sizeof(unsigned short) * 3 * mesh->triangleCount),
                                          {}};
        data[b] = mesh->indices;
        slots[b] = 6;
    }
    gl_objects::MakeVertexArray(v, data);
    for (int b = 0; b < v.bufferCount; b++) mesh->vboId[slots[b]] = v.buffers[b].id;
    mesh->vaoId = v.id;
    TraceLog(LOG_INFO, "VAO: [ID %u] Mesh uploaded successfully to VRAM (GPU)", v.id);
}

void UnloadMesh(Mesh *mesh) {
    if (!state.ready || !mesh) return;
    if (mesh->vaoId != 0) {
        gl_objects::VertexArrayDeleted(mesh->vaoId);
        glDeleteVertexArrays(1, &mesh->vaoId);
        TraceLog(LOG_INFO, "VAO: [ID %u] Unloaded vertex array data from VRAM (GPU)", mesh->vaoId);
        mesh->vaoId = 0;
    }
    if (mesh->vboId)
        for (int i = 0; i < 7; i++)
            if (mesh->vboId[i] != 0) {
                glDeleteBuffers(1, &mesh->vboId[i]);
                mesh->vboId[i] = 0;
            }
}

void DrawMesh(const Mesh &mesh, unsigned textureId, Color diffuse, const Matrix &world) {
    if (!state.ready || mesh.vaoId == 0) return;
    glUseProgram(state.program);
    UploadMatrix(state.locMvp, MatrixMultiply(world, CurrentViewProjection()));
    glUniform4f(state.locColDiffuse, diffuse.r / 255.0f, diffuse.g / 255.0f, diffuse.b / 255.0f, diffuse.a / 255.0f);
    glActiveTexture(GL_TEXTURE0);
    gl_objects::UploadBeforeUse(textureId, state.flavour->swizzle);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glBindVertexArray(mesh.vaoId);
    // Attributes the mesh lacks read these constants (the batch VAO enables all of its own).
    if (!mesh.colors) glVertexAttrib4f(kAttrColor, 1.0f, 1.0f, 1.0f, 1.0f);
    if (!mesh.texcoords) glVertexAttrib2f(kAttrTexcoord, 0.0f, 0.0f);
    if (mesh.indices)
        glDrawElements(GL_TRIANGLES, mesh.triangleCount * 3, GL_UNSIGNED_SHORT, nullptr);
    else
        glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
    glBindVertexArray(0);
    state.drawCalls++;
}

unsigned char *ReadScreenPixels(int width, int height) {
    if (!state.ready || width <= 0 || height <= 0) return nullptr;
    size_t row = (size_t)width * 4;
    // Zeroed: glReadPixels leaves whatever lies outside the drawable untouched (a window made
    // smaller from outside, before it is put back), and that must not be heap garbage.
    auto *pixels = static_cast<unsigned char *>(std::calloc(row * height, 1));
    auto *flipped = static_cast<unsigned char *>(std::malloc(row * height));
    if (!pixels || !flipped) {
        std::free(pixels);
        std::free(flipped);
        return nullptr;
    }
    // Inside a drawing block: the frame so far, queued quads included. Right after the swap the
    // back buffer still holds the frame just presented (copy-swap, as with Mesa), which is what
    // raylib reads too. The front buffer is no alternative: under Xvfb it reads back black.
    Flush();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (int y = 0; y < height; y++) {
        unsigned char *dst = flipped + (size_t)y * row;
        std::memcpy(dst, pixels + (size_t)(height - 1 - y) * row, row);
        for (int x = 0; x < width; x++) dst[x * 4 + 3] = 255;
    }
    std::free(pixels);
    return flipped;
}

}  // namespace batch
