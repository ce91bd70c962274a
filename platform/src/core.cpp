// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void InitWindow(int width, int height, const char *title) {  }
void CloseWindow(void) {  }
bool WindowShouldClose(void) { return {}; }
bool IsWindowReady(void) { return {}; }
void SetConfigFlags(unsigned int flags) {  }
int GetScreenWidth(void) { return {}; }
int GetScreenHeight(void) { return {}; }
int GetRenderWidth(void) { return {}; }
int GetRenderHeight(void) { return {}; }
void SetExitKey(int key) {  }
void ClearBackground(Color color) {  }
void BeginDrawing(void) {  }
void EndDrawing(void) {  }
void SetTargetFPS(int fps) {  }
float GetFrameTime(void) { return {}; }
double GetTime(void) { return {}; }
int GetFPS(void) { return {}; }
void WaitTime(double seconds) {  }
}
namespace core { bool Ready() { return false; } int ScreenWidth() { return 0; } int ScreenHeight() { return 0; } void *Window() { return nullptr; } }
