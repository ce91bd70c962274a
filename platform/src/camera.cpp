// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void UpdateCamera(Camera *camera, int mode) {  }
}
