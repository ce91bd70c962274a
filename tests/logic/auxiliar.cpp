/*
 * Builds a unit-length view ray from a camera.
 */
#include "auxiliar.h"

#include "raymath.h"

// A target equal to position gives no direction.
Ray RaioDaVista(const Camera3D &camera) {
    return Ray{camera.position, Vector3Normalize(Vector3Subtract(camera.target, camera.position))};
}
