// The browser back end reads no gamepads yet: nothing is fed to the shared pad state
// (gamepad.cpp), so every gamepad call answers as with none connected.
#include "raylib.h"

extern "C" {

// SDL's mapping database has no meaning here.
int SetGamepadMappings(const char *) { return 0; }

}  // extern "C"
