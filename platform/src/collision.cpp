// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
Ray GetMouseRay(Vector2 mousePosition, Camera camera) { return {}; }
RayCollision GetRayCollisionBox(Ray ray, BoundingBox box) { return {}; }
}
