// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void TakeScreenshot(const char *fileName) {  }
Image LoadImageFromScreen(void) { return {}; }
bool ExportImage(Image image, const char *fileName) { return {}; }
}
namespace capture { void BeforeSwap() {} void AfterPoll() {} void Close() {} }
