// Screenshots, the same on every back end: the frame is read and encoded here, for the capture
// keys (sdl/capture_sdl.cpp, web/capture_web.cpp) and TakeScreenshot; the back end keeps the PNG
// (a file on the desktop, a browser download in a page).
#include "contract/backend.h"
#include "internal.h"

namespace capture {

unsigned char *EncodeScreen(int &size) {
    Image shot = LoadImageFromScreen();
    unsigned char *png = png::Encode(shot, size);
    UnloadImage(shot);
    return png;
}

}  // namespace capture

extern "C" {

void TakeScreenshot(const char *fileName) {
    if (!core::Ready() || !fileName || !fileName[0]) return;
    int size = 0;
    unsigned char *png = capture::EncodeScreen(size);
    backend::KeepScreenshot(fileName, png, size);
    png::Free(png);
}

}  // extern "C"
