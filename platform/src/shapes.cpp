// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void DrawPixel(int posX, int posY, Color color) {  }
void DrawRectangle(int posX, int posY, int width, int height, Color color) {  }
void DrawRectangleRec(Rectangle rec, Color color) {  }
void DrawRectangleLines(int posX, int posY, int width, int height, Color color) {  }
void DrawCircle(int centerX, int centerY, float radius, Color color) {  }
}
