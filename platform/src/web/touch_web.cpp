// Touch in a page: the C side. The page's listeners (js/touch.js) queue each finger's start, moves
// and end with the keys and the mouse (input_web.cpp's queue), which reach touch:: in the poll;
// they also give a page that draws its own touch controls a virtual standard pad and a look
// movement (platform.touch). The contract is platform/touch.md.
#include "shared.h"
#include "web.h"

extern "C" {
void platform_touch_install(const char *canvasSelector, int width, int height, int maxPoints, int padIndex,
                            int buttonCount);
void platform_touch_remove();
}

namespace web {

void InstallTouch(int width, int height) {
    platform_touch_install(kCanvas, width, height, touch::kMaxPoints, kTouchPadIndex, kStandardButtons);
}

void RemoveTouch() { platform_touch_remove(); }

}  // namespace web
