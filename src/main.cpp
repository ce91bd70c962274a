// TEMPORARY: replaced by the game's frame loop.
#include "raylib.h"
int main() { return 0; }
