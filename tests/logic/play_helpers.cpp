/*
 * Builds the unit-length aim ray from the camera alone, without a window.
 */
#include "play_helpers.h"

#include "raymath.h"

Ray LineOfSight(const Camera3D &camera) {
    return Ray{camera.position, Vector3Normalize(Vector3Subtract(camera.target, camera.position))};
}
