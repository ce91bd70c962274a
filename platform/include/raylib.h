/* raylib.h — the subset of the raylib 5.0 C API that this platform layer offers.
 *
 * Names, signatures, struct layouts and constant values follow raylib 5.0, so a
 * program written against this header also builds against a real raylib 5.0.
 * The implementation (platform/src) runs on SDL2, OpenGL 3.3 (libepoxy), libspng, stb_image,
 * libmpg123 and giflib.
 */
#ifndef RAYLIB_H
#define RAYLIB_H

#include <stdarg.h>

#define RAYLIB_VERSION_MAJOR 5
#define RAYLIB_VERSION_MINOR 0
#define RAYLIB_VERSION_PATCH 0
#define RAYLIB_VERSION "5.0"

#ifndef RLAPI
#define RLAPI
#endif

#ifndef PI
/* The guard lets a program define its own PI before the include. The f suffix keeps expressions
   such as 2.0f*PI in single precision. */
#define PI 3.14159265358979323846f
#endif
#ifndef DEG2RAD
/* Multiply degrees by this to get radians: 90*DEG2RAD is about 1.5708. Camera3D's fovy is in
   degrees while MatrixPerspective takes radians, so the conversion is needed between them. */
#define DEG2RAD (PI/180.0f)
#endif
#ifndef RAD2DEG
#define RAD2DEG (180.0f/PI)
#endif

#if defined(__cplusplus)
/* Standard C++ has no compound literals, so a colour there becomes Color{ ... }, while C needs the
   parenthesised form (Color){ ... }. Going through this macro lets the colour names below work in
   both languages. */
#define CLITERAL(type) type
#else
#define CLITERAL(type) (type)
#endif

/* These macros expand only where they are used, so they may stand ahead of the Color type. The
   values are red, green, blue, alpha. */
#define LIGHTGRAY  CLITERAL(Color){ 200, 200, 200, 255 }
#define GRAY       CLITERAL(Color){ 130, 130, 130, 255 }
#define DARKGRAY   CLITERAL(Color){ 80, 80, 80, 255 }
#define YELLOW     CLITERAL(Color){ 253, 249, 0, 255 }
#define GOLD       CLITERAL(Color){ 255, 203, 0, 255 }
#define ORANGE     CLITERAL(Color){ 255, 161, 0, 255 }
#define PINK       CLITERAL(Color){ 255, 109, 194, 255 }
#define RED        CLITERAL(Color){ 230, 41, 55, 255 }
#define MAROON     CLITERAL(Color){ 190, 33, 55, 255 }
#define GREEN      CLITERAL(Color){ 0, 228, 48, 255 }
#define LIME       CLITERAL(Color){ 0, 158, 47, 255 }
#define DARKGREEN  CLITERAL(Color){ 0, 117, 44, 255 }
#define SKYBLUE    CLITERAL(Color){ 102, 191, 255, 255 }
#define BLUE       CLITERAL(Color){ 0, 121, 241, 255 }
#define DARKBLUE   CLITERAL(Color){ 0, 82, 172, 255 }
#define PURPLE     CLITERAL(Color){ 200, 122, 255, 255 }
#define VIOLET     CLITERAL(Color){ 135, 60, 190, 255 }
#define DARKPURPLE CLITERAL(Color){ 112, 31, 126, 255 }
#define BEIGE      CLITERAL(Color){ 211, 176, 131, 255 }
#define BROWN      CLITERAL(Color){ 127, 106, 79, 255 }
#define DARKBROWN  CLITERAL(Color){ 76, 63, 47, 255 }
#define WHITE      CLITERAL(Color){ 255, 255, 255, 255 }
#define BLACK      CLITERAL(Color){ 0, 0, 0, 255 }
/* Alpha 0 makes this fully transparent, unlike BLACK, which has the same red, green and blue. */
#define BLANK      CLITERAL(Color){ 0, 0, 0, 0 }
#define MAGENTA    CLITERAL(Color){ 255, 0, 255, 255 }
#define RAYWHITE   CLITERAL(Color){ 245, 245, 245, 255 }

#if (defined(__STDC__) && __STDC_VERSION__ >= 199901L) && !defined(__cplusplus)
#include <stdbool.h>
#endif

/* ------------------------------------------------------------------ types */

typedef struct Vector2 { float x; float y; } Vector2;
typedef struct Vector3 { float x; float y; float z; } Vector3;
typedef struct Vector4 { float x; float y; float z; float w; } Vector4;
/* An alias, not a type of its own: the compiler accepts a plain Vector4 wherever a rotation is
   expected. The vector part is x, y, z and the scalar part is w. */
typedef Vector4 Quaternion;

/* Column-major for OpenGL; declared row by row, so m12, m13, m14 hold the translation. */
typedef struct Matrix {
    /* In memory m0 is followed by m4, not m1, so the raw bytes are the transpose of what OpenGL
       reads by default. MatrixToArray_ in raymath.h puts the values in the right order. Brace
       initialisers follow this declaration order too. */
    float m0, m4, m8, m12;
    float m1, m5, m9, m13;
    float m2, m6, m10, m14;
    float m3, m7, m11, m15;
} Matrix;

/* Four bytes in the order of PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, so pixels in that format can be
   read as an array of Color. */
typedef struct Color { unsigned char r; unsigned char g; unsigned char b; unsigned char a; } Color;
typedef struct Rectangle { float x; float y; float width; float height; } Rectangle;

/* Pixels in main memory. format holds a PixelFormat value and decides how many bytes data must
   have. Copying the struct copies only the pointer, so two copies share the pixels and only one of
   them may be unloaded. */
typedef struct Image { void *data; int width; int height; int mipmaps; int format; } Image;

/* A handle to a picture in GPU memory; id is the OpenGL name. Passing it by value is cheap, but
   copies refer to the same texture, and unloading one leaves the others stale. */
typedef struct Texture { unsigned int id; int width; int height; int mipmaps; int format; } Texture;
typedef Texture Texture2D;
typedef Texture TextureCubemap;
/* An off-screen target: id names the framebuffer, texture receives the colours and can be drawn
   afterwards like an ordinary texture, and depth is its depth attachment. */
typedef struct RenderTexture { unsigned int id; Texture texture; Texture depth; } RenderTexture;
typedef RenderTexture RenderTexture2D;

/* value is the character's Unicode code point. The offsets place its picture relative to the pen,
   and advanceX moves the pen on to the next character. */
typedef struct GlyphInfo { int value; int offsetX; int offsetY; int advanceX; Image image; } GlyphInfo;

/* recs and glyphs are parallel arrays of glyphCount entries: recs[i] is the area of texture that
   holds the picture of glyphs[i]. A change to the order of one must be made to the other. baseSize
   is the height the glyphs were made at, from which other sizes are scaled. */
typedef struct Font {
    int baseSize;
    int glyphCount;
    int glyphPadding;
    Texture2D texture;
    Rectangle *recs;
    GlyphInfo *glyphs;
} Font;

typedef struct Camera3D {
    Vector3 position;
    /* A point in the world, not a direction: the view direction is target minus position, so the
       two must differ. Moving the camera without turning it means moving both. */
    Vector3 target;
    Vector3 up;
    /* Vertical field of view in degrees for CAMERA_PERSPECTIVE; for CAMERA_ORTHOGRAPHIC it is the
       visible height in world units. */
    float fovy;
    int projection;
} Camera3D;
typedef Camera3D Camera;

typedef struct Mesh {
    int vertexCount;
    int triangleCount;
    /* Three floats per vertex, so vertexCount 4 means 12 floats. normals has the same shape,
       texcoords takes two floats per vertex, tangents four, and colors four bytes. */
    float *vertices;
    float *texcoords;
    float *texcoords2;
    float *normals;
    float *tangents;
    unsigned char *colors;
    /* Three entries per triangle, or null when vertices are simply taken in threes. Being 16 bits
       wide, an index reaches vertices 0 to 65535 only, so larger indexed geometry has to be split
       into several meshes. */
    unsigned short *indices;
    /* Vertices and normals after skinning, kept apart from the originals so that each pose starts
       from the undeformed mesh. boneIds and boneWeights hold four entries per vertex. */
    float *animVertices;
    float *animNormals;
    unsigned char *boneIds;
    float *boneWeights;
    /* The OpenGL vertex array, and below it the list of vertex buffers. UploadMesh takes the mesh
       by pointer because it has to store these names in it. */
    unsigned int vaoId;
    unsigned int *vboId;
} Mesh;

/* locs maps a shader location index to the place of that uniform or attribute in the program; -1
   marks one the program does not have. */
typedef struct Shader { unsigned int id; int *locs; } Shader;

typedef struct MaterialMap { Texture2D texture; Color color; float value; } MaterialMap;

/* maps is an array indexed by MaterialMapIndex, so maps[MATERIAL_MAP_DIFFUSE].texture is the base
   picture of the surface. */
typedef struct Material { Shader shader; MaterialMap *maps; float params[4]; } Material;

typedef struct Transform { Vector3 translation; Quaternion rotation; Vector3 scale; } Transform;

/* parent is an index into the same bones array, with -1 for a root. name has room for 31
   characters and the terminator. */
typedef struct BoneInfo { char name[32]; int parent; } BoneInfo;

/* meshMaterial ties the two arrays together: meshes[i] is drawn with materials[meshMaterial[i]].
   It therefore has meshCount entries, with values below materialCount, and several meshes can
   share one material. bones and bindPose each have boneCount entries. */
typedef struct Model {
    Matrix transform;
    int meshCount;
    int materialCount;
    Mesh *meshes;
    Material *materials;
    int *meshMaterial;
    int boneCount;
    BoneInfo *bones;
    Transform *bindPose;
} Model;

typedef struct Ray { Vector3 position; Vector3 direction; } Ray;

/* The other fields mean something only when hit is true. distance is measured from the ray's
   position to point, and normal is that of the surface at point. */
typedef struct RayCollision { bool hit; float distance; Vector3 point; Vector3 normal; } RayCollision;

/* Opposite corners aligned to the axes, with min no greater than max in x, y and z. A box around a
   centre is the centre minus and plus half its size, as walkabout.c builds for its posts. */
typedef struct BoundingBox { Vector3 min; Vector3 max; } BoundingBox;

/* A frame is one sample for every channel, and sampleSize is in bits. data therefore holds
   frameCount*channels*sampleSize/8 bytes: one second of 16-bit stereo at 44100 Hz takes
   44100*2*16/8 = 176400. */
typedef struct Wave {
    unsigned int frameCount;
    unsigned int sampleRate;
    unsigned int sampleSize;
    unsigned int channels;
    void *data;
} Wave;

/* Declared without a body, so programs can hold pointers to these two but not look inside, and
   their layout can change without touching this header's users. */
typedef struct rAudioBuffer rAudioBuffer;
typedef struct rAudioProcessor rAudioProcessor;

typedef struct AudioStream {
    rAudioBuffer *buffer;
    rAudioProcessor *processor;
    unsigned int sampleRate;
    unsigned int sampleSize;
    unsigned int channels;
} AudioStream;

/* frameCount counts frames rather than samples, so the length in seconds is frameCount /
   stream.sampleRate, whatever the number of channels. */
typedef struct Sound { AudioStream stream; unsigned int frameCount; } Sound;

/* -------------------------------------------------------------- constants */

typedef enum {
    /* The flags are single bits, to be joined with |: FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE is
       0x44. The values are not in numeric order, so check the whole list for a free bit before
       adding one. */
    FLAG_VSYNC_HINT               = 0x00000040,
    FLAG_FULLSCREEN_MODE          = 0x00000002,
    FLAG_WINDOW_RESIZABLE         = 0x00000004,
    FLAG_WINDOW_UNDECORATED       = 0x00000008,
    FLAG_WINDOW_HIDDEN            = 0x00000080,
    FLAG_WINDOW_MINIMIZED         = 0x00000200,
    FLAG_WINDOW_MAXIMIZED         = 0x00000400,
    FLAG_WINDOW_UNFOCUSED         = 0x00000800,
    FLAG_WINDOW_TOPMOST           = 0x00001000,
    FLAG_WINDOW_ALWAYS_RUN        = 0x00000100,
    FLAG_WINDOW_TRANSPARENT       = 0x00000010,
    FLAG_WINDOW_HIGHDPI           = 0x00002000,
    FLAG_WINDOW_MOUSE_PASSTHROUGH = 0x00004000,
    FLAG_BORDERLESS_WINDOWED_MODE = 0x00008000,
    FLAG_MSAA_4X_HINT             = 0x00000020,
    FLAG_INTERLACED_HINT          = 0x00010000
} ConfigFlags;

typedef enum {
    /* The names count up from 0 to 5, so inserting one in the middle would renumber the rest and
       break compatibility with raylib's values. */
    TEXTURE_FILTER_POINT = 0, TEXTURE_FILTER_BILINEAR, TEXTURE_FILTER_TRILINEAR,
    TEXTURE_FILTER_ANISOTROPIC_4X, TEXTURE_FILTER_ANISOTROPIC_8X, TEXTURE_FILTER_ANISOTROPIC_16X
} TextureFilter;

typedef enum {
    TEXTURE_WRAP_REPEAT = 0, TEXTURE_WRAP_CLAMP, TEXTURE_WRAP_MIRROR_REPEAT, TEXTURE_WRAP_MIRROR_CLAMP
} TextureWrap;

typedef enum {
    /* Ordered by severity, which lets SetTraceLogLevel act as a threshold: with LOG_WARNING (4),
       messages of level 0 to 3 are dropped. LOG_NONE stands above the rest and silences
       everything. */
    LOG_ALL = 0, LOG_TRACE, LOG_DEBUG, LOG_INFO, LOG_WARNING, LOG_ERROR, LOG_FATAL, LOG_NONE
} TraceLogLevel;

typedef enum {
    KEY_NULL = 0,
    /* Printable keys carry the ASCII code of their unshifted character, with letters in upper
       case: KEY_A is 65, or 'A'. They name keys, not typed text, so Shift does not change the
       value. */
    KEY_APOSTROPHE = 39, KEY_COMMA = 44, KEY_MINUS = 45, KEY_PERIOD = 46, KEY_SLASH = 47,
    KEY_ZERO = 48, KEY_ONE = 49, KEY_TWO = 50, KEY_THREE = 51, KEY_FOUR = 52,
    KEY_FIVE = 53, KEY_SIX = 54, KEY_SEVEN = 55, KEY_EIGHT = 56, KEY_NINE = 57,
    KEY_SEMICOLON = 59, KEY_EQUAL = 61,
    KEY_A = 65, KEY_B = 66, KEY_C = 67, KEY_D = 68, KEY_E = 69, KEY_F = 70, KEY_G = 71,
    KEY_H = 72, KEY_I = 73, KEY_J = 74, KEY_K = 75, KEY_L = 76, KEY_M = 77, KEY_N = 78,
    KEY_O = 79, KEY_P = 80, KEY_Q = 81, KEY_R = 82, KEY_S = 83, KEY_T = 84, KEY_U = 85,
    KEY_V = 86, KEY_W = 87, KEY_X = 88, KEY_Y = 89, KEY_Z = 90,
    KEY_LEFT_BRACKET = 91, KEY_BACKSLASH = 92, KEY_RIGHT_BRACKET = 93, KEY_GRAVE = 96,
    /* Apart from the space bar, these keys have no printable character and are numbered from 256
       up, clear of the ASCII range. */
    KEY_SPACE = 32, KEY_ESCAPE = 256, KEY_ENTER = 257, KEY_TAB = 258, KEY_BACKSPACE = 259,
    KEY_INSERT = 260, KEY_DELETE = 261, KEY_RIGHT = 262, KEY_LEFT = 263, KEY_DOWN = 264,
    KEY_UP = 265, KEY_PAGE_UP = 266, KEY_PAGE_DOWN = 267, KEY_HOME = 268, KEY_END = 269,
    KEY_CAPS_LOCK = 280, KEY_SCROLL_LOCK = 281, KEY_NUM_LOCK = 282, KEY_PRINT_SCREEN = 283,
    KEY_PAUSE = 284, KEY_F1 = 290, KEY_F2 = 291, KEY_F3 = 292, KEY_F4 = 293, KEY_F5 = 294,
    KEY_F6 = 295, KEY_F7 = 296, KEY_F8 = 297, KEY_F9 = 298, KEY_F10 = 299, KEY_F11 = 300,
    KEY_F12 = 301, KEY_LEFT_SHIFT = 340, KEY_LEFT_CONTROL = 341, KEY_LEFT_ALT = 342,
    KEY_LEFT_SUPER = 343, KEY_RIGHT_SHIFT = 344, KEY_RIGHT_CONTROL = 345, KEY_RIGHT_ALT = 346,
    KEY_RIGHT_SUPER = 347, KEY_KB_MENU = 348,
    /* The keypad has codes of its own: KEY_KP_1 is 321 while KEY_ONE is 49, so a program that
       accepts both has to test both. */
    KEY_KP_0 = 320, KEY_KP_1 = 321, KEY_KP_2 = 322, KEY_KP_3 = 323, KEY_KP_4 = 324,
    KEY_KP_5 = 325, KEY_KP_6 = 326, KEY_KP_7 = 327, KEY_KP_8 = 328, KEY_KP_9 = 329,
    KEY_KP_DECIMAL = 330, KEY_KP_DIVIDE = 331, KEY_KP_MULTIPLY = 332, KEY_KP_SUBTRACT = 333,
    KEY_KP_ADD = 334, KEY_KP_ENTER = 335, KEY_KP_EQUAL = 336,
    /* Android's buttons. KEY_MENU is 82, the same as KEY_R, so one switch statement cannot have a
       case for each. */
    KEY_BACK = 4, KEY_MENU = 82, KEY_VOLUME_UP = 24, KEY_VOLUME_DOWN = 25
} KeyboardKey;

/* Older names for the buttons. They can precede the enum because a macro is replaced only where it
   is used. */
#define MOUSE_LEFT_BUTTON   MOUSE_BUTTON_LEFT
#define MOUSE_RIGHT_BUTTON  MOUSE_BUTTON_RIGHT
#define MOUSE_MIDDLE_BUTTON MOUSE_BUTTON_MIDDLE

typedef enum {
    MOUSE_BUTTON_LEFT = 0, MOUSE_BUTTON_RIGHT = 1, MOUSE_BUTTON_MIDDLE = 2, MOUSE_BUTTON_SIDE = 3,
    MOUSE_BUTTON_EXTRA = 4, MOUSE_BUTTON_FORWARD = 5, MOUSE_BUTTON_BACK = 6
} MouseButton;

typedef enum {
    GAMEPAD_BUTTON_UNKNOWN = 0,
    /* LEFT_FACE is the directional pad and RIGHT_FACE the four action buttons, named by position
       because their labels differ between makers. TRIGGER_1 is the upper shoulder button,
       TRIGGER_2 the lower one. */
    GAMEPAD_BUTTON_LEFT_FACE_UP = 1, GAMEPAD_BUTTON_LEFT_FACE_RIGHT = 2, GAMEPAD_BUTTON_LEFT_FACE_DOWN = 3,
    GAMEPAD_BUTTON_LEFT_FACE_LEFT = 4, GAMEPAD_BUTTON_RIGHT_FACE_UP = 5, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT = 6,
    GAMEPAD_BUTTON_RIGHT_FACE_DOWN = 7, GAMEPAD_BUTTON_RIGHT_FACE_LEFT = 8,
    GAMEPAD_BUTTON_LEFT_TRIGGER_1 = 9, GAMEPAD_BUTTON_LEFT_TRIGGER_2 = 10,
    GAMEPAD_BUTTON_RIGHT_TRIGGER_1 = 11, GAMEPAD_BUTTON_RIGHT_TRIGGER_2 = 12,
    GAMEPAD_BUTTON_MIDDLE_LEFT = 13, GAMEPAD_BUTTON_MIDDLE = 14, GAMEPAD_BUTTON_MIDDLE_RIGHT = 15,
    GAMEPAD_BUTTON_LEFT_THUMB = 16, GAMEPAD_BUTTON_RIGHT_THUMB = 17
} GamepadButton;

typedef enum {
    GAMEPAD_AXIS_LEFT_X = 0, GAMEPAD_AXIS_LEFT_Y = 1, GAMEPAD_AXIS_RIGHT_X = 2,
    GAMEPAD_AXIS_RIGHT_Y = 3, GAMEPAD_AXIS_LEFT_TRIGGER = 4, GAMEPAD_AXIS_RIGHT_TRIGGER = 5
} GamepadAxis;

typedef enum {
    MATERIAL_MAP_ALBEDO = 0, MATERIAL_MAP_METALNESS, MATERIAL_MAP_NORMAL, MATERIAL_MAP_ROUGHNESS,
    MATERIAL_MAP_OCCLUSION, MATERIAL_MAP_EMISSION, MATERIAL_MAP_HEIGHT, MATERIAL_MAP_CUBEMAP,
    MATERIAL_MAP_IRRADIANCE, MATERIAL_MAP_PREFILTER, MATERIAL_MAP_BRDF
} MaterialMapIndex;

/* Second names for slots 0 and 1, not extra slots: writing the diffuse map replaces the albedo
   map. */
#define MATERIAL_MAP_DIFFUSE  MATERIAL_MAP_ALBEDO
#define MATERIAL_MAP_SPECULAR MATERIAL_MAP_METALNESS

typedef enum {
    /* Counting starts at 1, so a zeroed Image has no valid format. R8G8B8A8 comes out as 7, and
       the block-compressed formats begin at 14 with DXT1_RGB. */
    PIXELFORMAT_UNCOMPRESSED_GRAYSCALE = 1, PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,
    PIXELFORMAT_UNCOMPRESSED_R5G6B5, PIXELFORMAT_UNCOMPRESSED_R8G8B8,
    PIXELFORMAT_UNCOMPRESSED_R5G5B5A1, PIXELFORMAT_UNCOMPRESSED_R4G4B4A4,
    PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, PIXELFORMAT_UNCOMPRESSED_R32,
    PIXELFORMAT_UNCOMPRESSED_R32G32B32, PIXELFORMAT_UNCOMPRESSED_R32G32B32A32,
    PIXELFORMAT_UNCOMPRESSED_R16, PIXELFORMAT_UNCOMPRESSED_R16G16B16,
    PIXELFORMAT_UNCOMPRESSED_R16G16B16A16, PIXELFORMAT_COMPRESSED_DXT1_RGB,
    PIXELFORMAT_COMPRESSED_DXT1_RGBA, PIXELFORMAT_COMPRESSED_DXT3_RGBA,
    PIXELFORMAT_COMPRESSED_DXT5_RGBA, PIXELFORMAT_COMPRESSED_ETC1_RGB,
    PIXELFORMAT_COMPRESSED_ETC2_RGB, PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA,
    PIXELFORMAT_COMPRESSED_PVRT_RGB, PIXELFORMAT_COMPRESSED_PVRT_RGBA,
    PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA, PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA
} PixelFormat;

typedef enum {
    BLEND_ALPHA = 0, BLEND_ADDITIVE, BLEND_MULTIPLIED, BLEND_ADD_COLORS,
    BLEND_SUBTRACT_COLORS, BLEND_ALPHA_PREMULTIPLY, BLEND_CUSTOM, BLEND_CUSTOM_SEPARATE
} BlendMode;

typedef enum {
    CAMERA_CUSTOM = 0, CAMERA_FREE, CAMERA_ORBITAL, CAMERA_FIRST_PERSON, CAMERA_THIRD_PERSON
} CameraMode;

typedef enum { CAMERA_PERSPECTIVE = 0, CAMERA_ORTHOGRAPHIC } CameraProjection;

/* ------------------------------------------------------------- functions */

#if defined(__cplusplus)
extern "C" {
#endif

/* Window and frame (core) */
RLAPI void InitWindow(int width, int height, const char *title);
/* Unload textures, models and render targets before this call, while the graphics context still
   exists. */
RLAPI void CloseWindow(void);
RLAPI bool WindowShouldClose(void);
RLAPI bool IsWindowReady(void);
/* Call it before InitWindow: hints such as multisampling take effect when the window is created. */
RLAPI void SetConfigFlags(unsigned int flags);
RLAPI bool IsWindowState(unsigned int flag);
RLAPI bool IsWindowMinimized(void);
RLAPI bool IsWindowResized(void);
RLAPI void ToggleBorderlessWindowed(void);
RLAPI void SetWindowMinSize(int width, int height);
RLAPI void SetWindowPosition(int x, int y);
RLAPI void SetWindowSize(int width, int height);
RLAPI int GetMonitorCount(void);
RLAPI int GetCurrentMonitor(void);
RLAPI Vector2 GetMonitorPosition(int monitor);
RLAPI int GetMonitorWidth(int monitor);
RLAPI int GetMonitorHeight(int monitor);
RLAPI Vector2 GetWindowPosition(void);
RLAPI Vector2 GetWindowScaleDPI(void);
RLAPI int GetScreenWidth(void);
RLAPI int GetScreenHeight(void);
/* Size in real pixels, which can exceed GetScreenWidth on a high-DPI display. */
RLAPI int GetRenderWidth(void);
RLAPI int GetRenderHeight(void);
/* Changes the key that makes WindowShouldClose return true, Escape by default. KEY_NULL leaves no
   such key. */
RLAPI void SetExitKey(int key);

RLAPI void ClearBackground(Color color);
RLAPI void BeginDrawing(void);
/* Ends the frame begun by BeginDrawing: shows the picture, waits as SetTargetFPS asks and collects
   input. The pressed and released tests therefore change from one frame to the next, not within a
   frame. */
RLAPI void EndDrawing(void);
RLAPI void BeginMode3D(Camera3D camera);
/* Returns to 2D pixel coordinates; text and overlays drawn after it lie over the scene. */
RLAPI void EndMode3D(void);
RLAPI void BeginTextureMode(RenderTexture2D target);
RLAPI void EndTextureMode(void);
RLAPI void BeginBlendMode(int mode);
RLAPI void EndBlendMode(void);

RLAPI void SetTargetFPS(int fps);
RLAPI float GetFrameTime(void);
RLAPI double GetTime(void);
RLAPI int GetFPS(void);
RLAPI void WaitTime(double seconds);

/* Cursor */
RLAPI void ShowCursor(void);
RLAPI void HideCursor(void);
RLAPI bool IsCursorHidden(void);
RLAPI void EnableCursor(void);
RLAPI void DisableCursor(void);

/* Random numbers, logging, small utilities */
RLAPI void SetRandomSeed(unsigned int seed);
/* Both ends are included: GetRandomValue(1, 6) can give 1 and 6. */
RLAPI int GetRandomValue(int min, int max);
RLAPI void TraceLog(int logLevel, const char *text, ...);
RLAPI void SetTraceLogLevel(int logLevel);
/* The text belongs to the library: do not free it, and copy it if it must be kept, as later calls
   reuse the storage. */
RLAPI const char *TextFormat(const char *text, ...);
RLAPI Color Fade(Color color, float alpha);
RLAPI Color ColorAlpha(Color color, float alpha);

/* Screen capture */
RLAPI void TakeScreenshot(const char *fileName);

/* Keyboard */
RLAPI bool IsKeyPressed(int key);
/* True for as long as the key is held, whereas IsKeyPressed is true only in the frame where it
   goes down. Use this one for walking, the other for toggles. */
RLAPI bool IsKeyDown(int key);
RLAPI bool IsKeyReleased(int key);
RLAPI bool IsKeyUp(int key);
/* Takes the next key from the queue of presses and returns 0 once it is empty, so call it in a
   loop to get several from one frame. */
RLAPI int GetKeyPressed(void);

/* Gamepads (up to 4) */
RLAPI bool IsGamepadAvailable(int gamepad);
RLAPI const char *GetGamepadName(int gamepad);
RLAPI bool IsGamepadButtonPressed(int gamepad, int button);
RLAPI bool IsGamepadButtonDown(int gamepad, int button);
RLAPI bool IsGamepadButtonReleased(int gamepad, int button);
RLAPI bool IsGamepadButtonUp(int gamepad, int button);
RLAPI int GetGamepadButtonPressed(void);
RLAPI int GetGamepadAxisCount(int gamepad);
RLAPI float GetGamepadAxisMovement(int gamepad, int axis);
RLAPI int SetGamepadMappings(const char *mappings);

/* Mouse */
RLAPI bool IsMouseButtonPressed(int button);
RLAPI bool IsMouseButtonDown(int button);
RLAPI bool IsMouseButtonReleased(int button);
RLAPI bool IsMouseButtonUp(int button);
RLAPI int GetMouseX(void);
RLAPI int GetMouseY(void);
RLAPI Vector2 GetMousePosition(void);
RLAPI Vector2 GetMouseDelta(void);
RLAPI void SetMousePosition(int x, int y);
RLAPI float GetMouseWheelMove(void);

/* Touch (up to 8 points) */
RLAPI int GetTouchX(void);
RLAPI int GetTouchY(void);
RLAPI Vector2 GetTouchPosition(int index);
RLAPI int GetTouchPointId(int index);
RLAPI int GetTouchPointCount(void);

/* Camera */
RLAPI void UpdateCamera(Camera *camera, int mode);

/* Picking */
RLAPI Ray GetMouseRay(Vector2 mousePosition, Camera camera);
/* Pass a ray with a unit-length direction, as GetMouseRay gives, so that distance comes out in
   world units. */
RLAPI RayCollision GetRayCollisionBox(Ray ray, BoundingBox box);

/* Shapes */
RLAPI void DrawPixel(int posX, int posY, Color color);
RLAPI void DrawRectangle(int posX, int posY, int width, int height, Color color);
RLAPI void DrawRectangleRec(Rectangle rec, Color color);
RLAPI void DrawRectangleLines(int posX, int posY, int width, int height, Color color);
RLAPI void DrawCircle(int centerX, int centerY, float radius, Color color);

/* Images and textures */
RLAPI Image LoadImageFromMemory(const char *fileType, const unsigned char *fileData, int dataSize);
RLAPI Image LoadImageFromScreen(void);
RLAPI bool ExportImage(Image image, const char *fileName);
RLAPI void UnloadImage(Image image);
RLAPI void ImageFormat(Image *image, int newFormat);
RLAPI void ImageColorReplace(Image *image, Color color, Color replace);
/* The image stays the caller's and can be unloaded straight afterwards, as MakeBallTexture in
   walkabout.c does. */
RLAPI Texture2D LoadTextureFromImage(Image image);
RLAPI void UnloadTexture(Texture2D texture);
RLAPI RenderTexture2D LoadRenderTexture(int width, int height);
RLAPI void UnloadRenderTexture(RenderTexture2D target);
RLAPI void SetTextureFilter(Texture2D texture, int filter);
RLAPI void SetTextureWrap(Texture2D texture, int wrap);
RLAPI void DrawTexture(Texture2D texture, int posX, int posY, Color tint);
RLAPI void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint);
/* Scales the source area to dest and turns it by rotation degrees around origin, which is measured
   from dest's top-left corner. A negative source width or height mirrors the picture. */
RLAPI void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint);

/* Text */
RLAPI void DrawFPS(int posX, int posY);
RLAPI void DrawText(const char *text, int posX, int posY, int fontSize, Color color);
RLAPI int MeasureText(const char *text, int fontSize);

/* Models */
RLAPI Model LoadModelFromMesh(Mesh mesh);
/* Releases the model's meshes too, so a mesh given to LoadModelFromMesh must not also go to
   UnloadMesh. */
RLAPI void UnloadModel(Model model);
RLAPI void DrawModel(Model model, Vector3 position, float scale, Color tint);
RLAPI void DrawBillboard(Camera camera, Texture2D texture, Vector3 position, float size, Color tint);
RLAPI void DrawBillboardRec(Camera camera, Texture2D texture, Rectangle source, Vector3 position, Vector2 size, Color tint);
RLAPI void DrawBillboardPro(Camera camera, Texture2D texture, Rectangle source, Vector3 position, Vector3 up, Vector2 size, Vector2 origin, float rotation, Color tint);
RLAPI void UploadMesh(Mesh *mesh, bool dynamic);
RLAPI void UnloadMesh(Mesh mesh);
/* A flat mesh in the XZ plane centred on the origin: 40 by 40 runs from -20 to 20 both ways. resX
   and resZ are the numbers of subdivisions. The result is already uploaded. */
RLAPI Mesh GenMeshPlane(float width, float length, int resX, int resZ);

/* Audio */
RLAPI void InitAudioDevice(void);
RLAPI void CloseAudioDevice(void);
RLAPI bool IsAudioDeviceReady(void);
RLAPI Wave LoadWaveFromMemory(const char *fileType, const unsigned char *fileData, int dataSize);
/* The wave is not consumed: it still needs its own UnloadWave, and the sound its own UnloadSound. */
RLAPI Sound LoadSoundFromWave(Wave wave);
RLAPI void UnloadWave(Wave wave);
RLAPI void UnloadSound(Sound sound);
RLAPI void PlaySound(Sound sound);
RLAPI void StopSound(Sound sound);
RLAPI bool IsSoundPlaying(Sound sound);

#if defined(__cplusplus)
}
#endif

#endif /* RAYLIB_H */
