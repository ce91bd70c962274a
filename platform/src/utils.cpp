// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void SetRandomSeed(unsigned int seed) {  }
int GetRandomValue(int min, int max) { return {}; }
void TraceLog(int logLevel, const char *text, ...) {  }
void SetTraceLogLevel(int logLevel) {  }
const char* TextFormat(const char *text, ...) { return ""; }
Color Fade(Color color, float alpha) { return {}; }
Color ColorAlpha(Color color, float alpha) { return {}; }
}
