// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void DrawFPS(int posX, int posY) {  }
void DrawText(const char *text, int posX, int posY, int fontSize, Color color) {  }
int MeasureText(const char *text, int fontSize) { return {}; }
}
namespace text { bool LoadDefaultFont() { return false; } void UnloadDefaultFont() {} }
