/* rcamera.h — raylib 5.0's camera module functions.
 *
 * raylib 5.0 compiles these into the library but does not declare them in raylib.h;
 * a program that wants them includes this header. UpdateCamera itself is in raylib.h.
 */
#ifndef RCAMERA_H
#define RCAMERA_H

#include "raylib.h"

#define CAMERA_CULL_DISTANCE_NEAR 0.01
#define CAMERA_CULL_DISTANCE_FAR 1000.0

#if defined(__cplusplus)
extern "C" {
#endif

RLAPI Vector3 GetCameraForward(Camera *camera);  /* normalize(target - position) */
RLAPI Vector3 GetCameraUp(Camera *camera);       /* normalize(up) */
RLAPI Vector3 GetCameraRight(Camera *camera);    /* forward x up, not normalised */

RLAPI void CameraMoveForward(Camera *camera, float distance, bool moveInWorldPlane);
RLAPI void CameraMoveUp(Camera *camera, float distance);
RLAPI void CameraMoveRight(Camera *camera, float distance, bool moveInWorldPlane);
RLAPI void CameraMoveToTarget(Camera *camera, float delta);

/* Angles in radians. */
RLAPI void CameraYaw(Camera *camera, float angle, bool rotateAroundTarget);
RLAPI void CameraPitch(Camera *camera, float angle, bool lockView, bool rotateAroundTarget, bool rotateUp);
RLAPI void CameraRoll(Camera *camera, float angle);

RLAPI Matrix GetCameraViewMatrix(Camera *camera);
RLAPI Matrix GetCameraProjectionMatrix(Camera *camera, float aspect);

#if defined(__cplusplus)
}
#endif

#endif /* RCAMERA_H */
