// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
Image LoadImageFromMemory(const char *fileType, const unsigned char *fileData, int dataSize) { return {}; }
void UnloadImage(Image image) {  }
void ImageFormat(Image *image, int newFormat) {  }
void ImageColorReplace(Image *image, Color color, Color replace) {  }
Texture2D LoadTextureFromImage(Image image) { return {}; }
void UnloadTexture(Texture2D texture) {  }
void DrawTexture(Texture2D texture, int posX, int posY, Color tint) {  }
void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint) {  }
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {  }
}
