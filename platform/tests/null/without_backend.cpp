// A program of the shared modules and no back end at all: its link must fail, naming every piece
// of the back end's contract (missing_piece.cmake checks the linker's words).
#include "raylib.h"

int main() {
    InitWindow(320, 200, "no back end");
    CloseWindow();
    return 0;
}
