// Picking: the ray under a screen point and the ray/box test, as raylib 5.0 computes them.
#include "internal.h"
#include "raymath.h"

#include <cmath>

namespace {
constexpr double kNear = 0.01, kFar = 1000.0;  // raylib's clip distances
constexpr float kNormalBias = 2.01f;           // pushes a face point just past ±1 before truncation
}  // namespace

extern "C" {

// With no window the screen size is 0; the point is then taken as the centre of the view
// (aspect 1), so the ray runs along the camera's line of sight instead of becoming NaN.
Ray GetMouseRay(Vector2 mousePosition, Camera camera) {
    const int width = GetScreenWidth(), height = GetScreenHeight();
    float x = 0.0f, y = 0.0f;
    double aspect = 1.0;
    if (width > 0 && height > 0) {
        x = (2.0f * mousePosition.x) / static_cast<float>(width) - 1.0f;
        y = 1.0f - (2.0f * mousePosition.y) / static_cast<float>(height);
        aspect = static_cast<double>(width) / static_cast<double>(height);
    }

    const Matrix view = MatrixLookAt(camera.position, camera.target, camera.up);
    Matrix projection;
    if (camera.projection == CAMERA_ORTHOGRAPHIC) {
        const double top = camera.fovy / 2.0, right = top * aspect;
        projection = MatrixOrtho(-right, right, -top, top, kNear, kFar);
    } else {
        projection = MatrixPerspective(camera.fovy * DEG2RAD, aspect, kNear, kFar);
    }

    const Vector3 nearPoint = Vector3Unproject(Vector3{x, y, 0.0f}, projection, view);
    const Vector3 farPoint = Vector3Unproject(Vector3{x, y, 1.0f}, projection, view);

    Ray ray;
    ray.position = camera.projection == CAMERA_ORTHOGRAPHIC ? Vector3Unproject(Vector3{x, y, -1.0f}, projection, view)
                                                            : camera.position;
    ray.direction = Vector3Normalize(Vector3Subtract(farPoint, nearPoint));
    return ray;
}

RayCollision GetRayCollisionBox(Ray ray, BoundingBox box) {
    const Vector3 p = ray.position;
    // Strictly inside: a ray starting on a face is outside. From inside, the test runs
    // backwards and the result is turned round at the end, giving the exit point.
    const bool inside =
        p.x > box.min.x && p.x < box.max.x && p.y > box.min.y && p.y < box.max.y && p.z > box.min.z && p.z < box.max.z;
    Vector3 d = inside ? Vector3Negate(ray.direction) : ray.direction;

    // Slab test on IEEE inverse directions: a zero component gives ±inf, 0·inf gives NaN,
    // and fminf/fmaxf drop NaN.
    const float ix = 1.0f / d.x, iy = 1.0f / d.y, iz = 1.0f / d.z;
    const float t1x = (box.min.x - p.x) * ix, t2x = (box.max.x - p.x) * ix;
    const float t1y = (box.min.y - p.y) * iy, t2y = (box.max.y - p.y) * iy;
    const float t1z = (box.min.z - p.z) * iz, t2z = (box.max.z - p.z) * iz;
    const float tNear = std::fmax(std::fmax(std::fmin(t1x, t2x), std::fmin(t1y, t2y)), std::fmin(t1z, t2z));
    const float tFar = std::fmin(std::fmin(std::fmax(t1x, t2x), std::fmax(t1y, t2y)), std::fmax(t1z, t2z));

    RayCollision hit;
    hit.hit = !(tFar < 0.0f || tNear > tFar);
    hit.distance = tNear;
    hit.point = Vector3Add(p, Vector3Scale(d, tNear));

    // Face normal: the point relative to the centre, scaled so a face lands just beyond ±1,
    // truncated per axis. Edges and corners give diagonals.
    const Vector3 centre = Vector3Lerp(box.min, box.max, 0.5f);
    Vector3 n =
        Vector3Divide(Vector3Scale(Vector3Subtract(hit.point, centre), kNormalBias), Vector3Subtract(box.max, box.min));
    n.x = std::trunc(n.x) + 0.0f;  // + 0 turns -0 into 0, as raylib's integer cast does
    n.y = std::trunc(n.y) + 0.0f;
    n.z = std::trunc(n.z) + 0.0f;
    hit.normal = Vector3Normalize(n);

    if (inside) {
        hit.distance = -hit.distance;
        hit.normal = Vector3Negate(hit.normal);
    }
    return hit;
}

}  // extern "C"
