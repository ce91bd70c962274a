// Screen capture in a page. A page cannot write files where the player can find them, so a
// screenshot becomes a browser download. The key is F9: F12 opens the browser's developer tools.
// No GIF recording: there is no giflib for WebAssembly, and every system offers a screen recorder.
// The picture is read while the frame is still being drawn: once the browser has shown it, the
// canvas is cleared, so a key polled after one frame saves the next frame drawn.
#include "internal.h"
#include "web.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

constexpr int kScreenshotKey = KEY_F9;

struct {
    int counter = 0;                // screenshot000.png, screenshot001.png, … in each run
    char pending[64] = {};          // name of the screenshot to take at the next frame's end
    bool gifNoticeGiven = false;
} cap;

int PngComponents(int format) {
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE: return 1;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA: return 2;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8: return 3;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: return 4;
        default: return 0;
    }
}

// PNG bytes of an image, malloc'ed (STBIW_FREE), or nullptr.
unsigned char *EncodePng(const Image &image, int &size) {
    const int comp = PngComponents(image.format);
    if (!image.data || image.width <= 0 || image.height <= 0 || comp == 0) return nullptr;
    return stbi_write_png_to_mem(static_cast<const unsigned char *>(image.data), image.width * comp, image.width,
                                 image.height, comp, &size);
}

const char *BaseName(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

void SaveScreenshot(const char *fileName) {
    Image shot = LoadImageFromScreen();
    int size = 0;
    unsigned char *png = EncodePng(shot, size);
    UnloadImage(shot);
    if (!png) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved", fileName);
        return;
    }
    web::Download(BaseName(fileName), png, size);
    STBIW_FREE(png);
    TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully (a browser download)", fileName);
}

}  // namespace

namespace web {

EM_JS(void, JsDownload, (const char *name, const unsigned char *bytes, int size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'image/png' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
});

void Download(const char *fileName, const unsigned char *bytes, int size) { JsDownload(fileName, bytes, size); }

}  // namespace web

namespace capture {

void BeforeSwap() {
    if (cap.pending[0]) {
        SaveScreenshot(cap.pending);
        cap.pending[0] = '\0';
    }
    if (web::GrabWanted()) {
        unsigned char *rgba = rl::ReadScreenPixels(GetRenderWidth(), GetRenderHeight());
        if (rgba) web::GrabFrame(rgba, GetRenderWidth(), GetRenderHeight());
        free(rgba);
    }
}

void AfterPoll() {
    if (!IsKeyPressed(kScreenshotKey)) return;
    if (IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL)) {
        if (!cap.gifNoticeGiven) TraceLog(LOG_INFO, "SYSTEM: GIF recording is not available in the web build");
        cap.gifNoticeGiven = true;
        return;
    }
    snprintf(cap.pending, sizeof cap.pending, "screenshot%03i.png", cap.counter++);
}

void Close() {
    cap.pending[0] = '\0';
    cap.counter = 0;
}

}  // namespace capture

extern "C" {

void TakeScreenshot(const char *fileName) {
    if (!core::Ready() || !fileName || !fileName[0]) return;
    SaveScreenshot(fileName);
}

Image LoadImageFromScreen(void) {
    Image image{};
    if (!core::Ready()) return image;
    const int w = GetRenderWidth(), h = GetRenderHeight();
    image.data = rl::ReadScreenPixels(w, h);
    if (!image.data) return image;
    image.width = w;
    image.height = h;
    image.mipmaps = 1;
    image.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    return image;
}

// Into the page's in-memory file system, where LoadImage and friends can read it back.
bool ExportImage(Image image, const char *fileName) {
    if (!fileName) return false;
    const char *dot = strrchr(fileName, '.');
    if (!dot || strcasecmp(dot, ".png") != 0) {
        TraceLog(LOG_WARNING, "IMAGE: Export image format requested not supported");
        return false;
    }
    int size = 0;
    unsigned char *png = EncodePng(image, size);
    FILE *f = png ? fopen(fileName, "wb") : nullptr;
    bool ok = f && fwrite(png, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    if (f && fclose(f) != 0) ok = false;
    if (f && !ok) remove(fileName);
    STBIW_FREE(png);
    if (!ok) {
        TraceLog(LOG_WARNING, "IMAGE: [%s] Failed to export image", fileName);
        return false;
    }
    TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", fileName);
    TraceLog(LOG_INFO, "FILEIO: [%s] Image exported successfully", fileName);
    return true;
}

}  // extern "C"
