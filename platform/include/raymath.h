/* raymath.h — the vector and matrix helpers of raylib 5.0 that this project uses.
 *
 * Header only, every function static inline, with raylib 5.0's names and conventions:
 * right-handed, column vectors, Matrix fields named after their column-major index
 * (m12, m13, m14 hold the translation). MatrixMultiply(a, b) means "apply a, then b".
 */
#ifndef RAYMATH_H
#define RAYMATH_H

#include "raylib.h"
#include <math.h>

#ifndef RMAPI
/* With static inline, each source file that includes this header gets its own copy, so several can
   do so without duplicate symbols at link time. */
#define RMAPI static inline
#endif

#ifndef EPSILON
#define EPSILON 0.000001f
#endif

RMAPI float Clamp(float value, float min, float max)
{
    /* The lower bound is applied first and the upper one last, so max wins if the bounds are
       swapped: Clamp(5, 10, 3) goes to 10, then 3. A NaN fails both tests and comes back as NaN. */
    float result = (value < min) ? min : value;
    return (result > max) ? max : result;
}

/* amount is not limited to 0..1: Lerp(10, 20, 1.5) extrapolates to 25. Clamp it first where that
   is unwanted. */
RMAPI float Lerp(float start, float end, float amount) { return start + amount*(end - start); }

/* ---------------------------------------------------------------- Vector2 */

RMAPI Vector2 Vector2Zero(void) { Vector2 r = { 0.0f, 0.0f }; return r; }
RMAPI Vector2 Vector2Add(Vector2 a, Vector2 b) { Vector2 r = { a.x + b.x, a.y + b.y }; return r; }
RMAPI Vector2 Vector2Subtract(Vector2 a, Vector2 b) { Vector2 r = { a.x - b.x, a.y - b.y }; return r; }
RMAPI Vector2 Vector2Scale(Vector2 v, float s) { Vector2 r = { v.x*s, v.y*s }; return r; }
RMAPI float Vector2Length(Vector2 v) { return sqrtf(v.x*v.x + v.y*v.y); }
RMAPI float Vector2DotProduct(Vector2 a, Vector2 b) { return a.x*b.x + a.y*b.y; }
RMAPI float Vector2Distance(Vector2 a, Vector2 b)
{
    return sqrtf((a.x - b.x)*(a.x - b.x) + (a.y - b.y)*(a.y - b.y));
}
RMAPI Vector2 Vector2Normalize(Vector2 v)
{
    Vector2 r = v;
    float length = sqrtf(v.x*v.x + v.y*v.y);
    /* A zero vector has no direction; skipping the division returns it unchanged instead of
       filling it with NaN. */
    if (length > 0) { float il = 1.0f/length; r.x = v.x*il; r.y = v.y*il; }
    return r;
}

/* ---------------------------------------------------------------- Vector3 */

RMAPI Vector3 Vector3Zero(void) { Vector3 r = { 0.0f, 0.0f, 0.0f }; return r; }
RMAPI Vector3 Vector3One(void) { Vector3 r = { 1.0f, 1.0f, 1.0f }; return r; }
RMAPI Vector3 Vector3Add(Vector3 a, Vector3 b) { Vector3 r = { a.x + b.x, a.y + b.y, a.z + b.z }; return r; }
RMAPI Vector3 Vector3Subtract(Vector3 a, Vector3 b) { Vector3 r = { a.x - b.x, a.y - b.y, a.z - b.z }; return r; }
RMAPI Vector3 Vector3Scale(Vector3 v, float s) { Vector3 r = { v.x*s, v.y*s, v.z*s }; return r; }
RMAPI Vector3 Vector3Multiply(Vector3 a, Vector3 b) { Vector3 r = { a.x*b.x, a.y*b.y, a.z*b.z }; return r; }
/* Component by component with no test for zero, so a zero in b gives an infinity or NaN in that
   component. */
RMAPI Vector3 Vector3Divide(Vector3 a, Vector3 b) { Vector3 r = { a.x/b.x, a.y/b.y, a.z/b.z }; return r; }
RMAPI Vector3 Vector3Negate(Vector3 v) { Vector3 r = { -v.x, -v.y, -v.z }; return r; }
RMAPI Vector3 Vector3CrossProduct(Vector3 a, Vector3 b)
{
    /* Right-handed: X cross Y is Z, and swapping the arguments flips the sign. Parallel vectors
       give zero, a case MatrixLookAt has to handle. */
    Vector3 r = { a.y*b.z - a.z*b.y, a.z*b.x - a.x*b.z, a.x*b.y - a.y*b.x };
    return r;
}
RMAPI float Vector3Length(const Vector3 v) { return sqrtf(v.x*v.x + v.y*v.y + v.z*v.z); }
/* Saves the square root where lengths are only compared; compare with the square of the limit, 25
   for a length of 5. */
RMAPI float Vector3LengthSqr(const Vector3 v) { return v.x*v.x + v.y*v.y + v.z*v.z; }
RMAPI float Vector3DotProduct(Vector3 a, Vector3 b) { return a.x*b.x + a.y*b.y + a.z*b.z; }
RMAPI float Vector3Distance(Vector3 a, Vector3 b)
{
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return sqrtf(dx*dx + dy*dy + dz*dz);
}
RMAPI float Vector3DistanceSqr(Vector3 a, Vector3 b)
{
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return dx*dx + dy*dy + dz*dz;
}
RMAPI float Vector3Angle(Vector3 a, Vector3 b)
{
    Vector3 c = Vector3CrossProduct(a, b);
    /* |a x b| and a.b carry the same factor |a||b|, so neither vector needs normalising: (1,0,0)
       and (0,2,0) give atan2(2, 0), a quarter turn. The first argument is never negative, so the
       result lies in 0 to PI and does not tell the turning direction. */
    return atan2f(sqrtf(c.x*c.x + c.y*c.y + c.z*c.z), a.x*b.x + a.y*b.y + a.z*b.z);
}
/* A zero vector is returned unchanged. */
RMAPI Vector3 Vector3Normalize(Vector3 v)
{
    Vector3 r = v;
    float length = sqrtf(v.x*v.x + v.y*v.y + v.z*v.z);
    if (length != 0.0f) { float il = 1.0f/length; r.x *= il; r.y *= il; r.z *= il; }
    return r;
}
RMAPI Vector3 Vector3Lerp(Vector3 a, Vector3 b, float t)
{
    Vector3 r = { a.x + t*(b.x - a.x), a.y + t*(b.y - a.y), a.z + t*(b.z - a.z) };
    return r;
}
RMAPI Vector3 Vector3Transform(Vector3 v, Matrix m)
{
    /* Treats v as a point with w = 1, so the translation in m12, m13, m14 applies. The fourth row
       is ignored and nothing is divided by w; for projections see Vector3Unproject. */
    Vector3 r = {
        m.m0*v.x + m.m4*v.y + m.m8*v.z + m.m12,
        m.m1*v.x + m.m5*v.y + m.m9*v.z + m.m13,
        m.m2*v.x + m.m6*v.y + m.m10*v.z + m.m14
    };
    return r;
}
/* Rotates v by angle (radians, right-hand rule) about axis, with the Euler–Rodrigues formula. */
RMAPI Vector3 Vector3RotateByAxisAngle(Vector3 v, Vector3 axis, float angle)
{
    float length = sqrtf(axis.x*axis.x + axis.y*axis.y + axis.z*axis.z);
    /* Avoids dividing by zero. The axis then stays zero, so both cross products vanish and v comes
       back unrotated. */
    if (length == 0.0f) length = 1.0f;
    float il = 1.0f/length;
    axis.x *= il; axis.y *= il; axis.z *= il;

    /* The formula works on the half angle: with w = axis*sin(angle/2) and a = cos(angle/2), the
       result is v + 2a(w x v) + 2(w x (w x v)). */
    angle /= 2.0f;
    float a = sinf(angle);
    float b = axis.x*a, c = axis.y*a, d = axis.z*a;
    /* a is reused: it held the sine until b, c and d were built and holds the cosine from here on,
       so these lines cannot be swapped. */
    a = cosf(angle);
    Vector3 w = { b, c, d };

    Vector3 wv = Vector3CrossProduct(w, v);
    Vector3 wwv = Vector3CrossProduct(w, wv);
    wv = Vector3Scale(wv, 2.0f*a);
    wwv = Vector3Scale(wwv, 2.0f);

    /* A quarter turn of (1,0,0) about Y: w is (0, 0.707, 0), wv scales to (0, 0, -1) and wwv to
       (-1, 0, 0), which sum with v to (0, 0, -1). */
    Vector3 r = { v.x + wv.x + wwv.x, v.y + wv.y + wwv.y, v.z + wv.z + wwv.z };
    return r;
}

/* ----------------------------------------------------------------- Matrix */

RMAPI Matrix MatrixIdentity(void)
{
    Matrix r = { 1.0f, 0.0f, 0.0f, 0.0f,
                 0.0f, 1.0f, 0.0f, 0.0f,
                 0.0f, 0.0f, 1.0f, 0.0f,
                 0.0f, 0.0f, 0.0f, 1.0f };
    return r;
}

/* The 16 values in OpenGL's column-major order (m0, m1, m2, …, m15). */
RMAPI void MatrixToArray_(Matrix m, float out[16])
{
    /* Copied field by field because the struct is declared row by row; a memcpy would give the
       transpose. */
    out[0] = m.m0;  out[1] = m.m1;  out[2] = m.m2;   out[3] = m.m3;
    out[4] = m.m4;  out[5] = m.m5;  out[6] = m.m6;   out[7] = m.m7;
    out[8] = m.m8;  out[9] = m.m9;  out[10] = m.m10; out[11] = m.m11;
    out[12] = m.m12; out[13] = m.m13; out[14] = m.m14; out[15] = m.m15;
}
RMAPI Matrix MatrixFromArray_(const float a[16])
{
    Matrix m;
    m.m0 = a[0];  m.m1 = a[1];  m.m2 = a[2];   m.m3 = a[3];
    m.m4 = a[4];  m.m5 = a[5];  m.m6 = a[6];   m.m7 = a[7];
    m.m8 = a[8];  m.m9 = a[9];  m.m10 = a[10]; m.m11 = a[11];
    m.m12 = a[12]; m.m13 = a[13]; m.m14 = a[14]; m.m15 = a[15];
    return m;
}

/* left applied first, then right: right·left in conventional notation. */
RMAPI Matrix MatrixMultiply(Matrix left, Matrix right)
{
    /* The product goes into a separate array o, since each of its values needs a whole row of r
       and a whole column of l. Order matters: scaling by 2 and then moving by 5 takes x = 1 to 7,
       while the other order takes it to 12. */
    float l[16], r[16], o[16];
    MatrixToArray_(left, l);
    MatrixToArray_(right, r);
    for (int c = 0; c < 4; c++)
        for (int row = 0; row < 4; row++)
            o[c*4 + row] = r[0*4 + row]*l[c*4 + 0] + r[1*4 + row]*l[c*4 + 1] +
                           r[2*4 + row]*l[c*4 + 2] + r[3*4 + row]*l[c*4 + 3];
    return MatrixFromArray_(o);
}

RMAPI Matrix MatrixTranspose(Matrix m)
{
    float a[16], t[16];
    MatrixToArray_(m, a);
    for (int c = 0; c < 4; c++)
        for (int row = 0; row < 4; row++) t[row*4 + c] = a[c*4 + row];
    return MatrixFromArray_(t);
}

RMAPI Matrix MatrixInvert(Matrix mat)
{
    /* In these names the first digit is the column and the second the row, so a30, a31, a32 are
       the translation. */
    float a00 = mat.m0, a01 = mat.m1, a02 = mat.m2, a03 = mat.m3;
    float a10 = mat.m4, a11 = mat.m5, a12 = mat.m6, a13 = mat.m7;
    float a20 = mat.m8, a21 = mat.m9, a22 = mat.m10, a23 = mat.m11;
    float a30 = mat.m12, a31 = mat.m13, a32 = mat.m14, a33 = mat.m15;

    /* The twelve 2x2 determinants from columns 0 and 1 (b00 to b05) and columns 2 and 3 (b06 to
       b11). The determinant and the cofactors below are all built from them, so a sign changed
       here spreads through the whole result. */
    float b00 = a00*a11 - a01*a10, b01 = a00*a12 - a02*a10, b02 = a00*a13 - a03*a10;
    float b03 = a01*a12 - a02*a11, b04 = a01*a13 - a03*a11, b05 = a02*a13 - a03*a12;
    float b06 = a20*a31 - a21*a30, b07 = a20*a32 - a22*a30, b08 = a20*a33 - a23*a30;
    float b09 = a21*a32 - a22*a31, b10 = a21*a33 - a23*a31, b11 = a22*a33 - a23*a32;

    /* The matrix must be invertible. A determinant of 0, as from MatrixScale with a zero factor,
       makes this infinite or NaN and spoils the result. */
    float invDet = 1.0f/(b00*b11 - b01*b10 + b02*b09 + b03*b08 - b04*b07 + b05*b06);

    Matrix r;
    r.m0 = (a11*b11 - a12*b10 + a13*b09)*invDet;
    r.m1 = (-a01*b11 + a02*b10 - a03*b09)*invDet;
    r.m2 = (a31*b05 - a32*b04 + a33*b03)*invDet;
    r.m3 = (-a21*b05 + a22*b04 - a23*b03)*invDet;
    r.m4 = (-a10*b11 + a12*b08 - a13*b07)*invDet;
    r.m5 = (a00*b11 - a02*b08 + a03*b07)*invDet;
    r.m6 = (-a30*b05 + a32*b02 - a33*b01)*invDet;
    r.m7 = (a20*b05 - a22*b02 + a23*b01)*invDet;
    r.m8 = (a10*b10 - a11*b08 + a13*b06)*invDet;
    r.m9 = (-a00*b10 + a01*b08 - a03*b06)*invDet;
    r.m10 = (a30*b04 - a31*b02 + a33*b00)*invDet;
    r.m11 = (-a20*b04 + a21*b02 - a23*b00)*invDet;
    r.m12 = (-a10*b09 + a11*b07 - a12*b06)*invDet;
    r.m13 = (a00*b09 - a01*b07 + a02*b06)*invDet;
    r.m14 = (-a30*b03 + a31*b01 - a32*b00)*invDet;
    r.m15 = (a20*b03 - a21*b01 + a22*b00)*invDet;
    return r;
}

RMAPI Matrix MatrixTranslate(float x, float y, float z)
{
    Matrix r = MatrixIdentity();
    r.m12 = x; r.m13 = y; r.m14 = z;
    return r;
}

RMAPI Matrix MatrixScale(float x, float y, float z)
{
    Matrix r = MatrixIdentity();
    r.m0 = x; r.m5 = y; r.m10 = z;
    return r;
}

RMAPI Matrix MatrixFrustum(double left, double right, double bottom, double top, double nearPlane, double farPlane)
{
    Matrix r = { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                  0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f };
    /* The three extents are divisors below, so left and right, bottom and top, and near and far
       must differ. */
    float rl = (float)(right - left), tb = (float)(top - bottom), fn = (float)(farPlane - nearPlane);
    r.m0 = ((float)nearPlane*2.0f)/rl;
    r.m5 = ((float)nearPlane*2.0f)/tb;
    r.m8 = ((float)right + (float)left)/rl;
    r.m9 = ((float)top + (float)bottom)/tb;
    r.m10 = -((float)farPlane + (float)nearPlane)/fn;
    /* Puts -z into w, so that dividing by w shrinks distant things; m15 stays 0 for the same
       reason. With planes 1 and 3, m10 is -2 and m14 is -3: z = -1 gives -1/1 = -1 and z = -3
       gives 3/3 = 1, the ends of OpenGL's depth range. */
    r.m11 = -1.0f;
    r.m14 = -((float)farPlane*(float)nearPlane*2.0f)/fn;
    return r;
}

/* fovY in radians. */
RMAPI Matrix MatrixPerspective(double fovY, double aspect, double nearPlane, double farPlane)
{
    /* Half the height of the view at the near plane. With fovY = PI/2 and nearPlane = 1 it is 1,
       and an aspect (width over height) of 2 makes right 2. */
    double top = nearPlane*tan(fovY*0.5);
    double right = top*aspect;
    return MatrixFrustum(-right, right, -top, top, nearPlane, farPlane);
}

RMAPI Matrix MatrixOrtho(double left, double right, double bottom, double top, double nearPlane, double farPlane)
{
    Matrix r = { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                  0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f };
    float rl = (float)(right - left), tb = (float)(top - bottom), fn = (float)(farPlane - nearPlane);
    /* Maps the box to -1..1 on each axis. For left 0 and right 800, m0 is 0.0025 and m12 is -1, so
       x = 800 lands on 1. With m15 = 1 and no term in z, w stays 1 and size does not depend on
       depth. */
    r.m0 = 2.0f/rl;
    r.m5 = 2.0f/tb;
    r.m10 = -2.0f/fn;
    r.m12 = -((float)left + (float)right)/rl;
    r.m13 = -((float)top + (float)bottom)/tb;
    r.m14 = -((float)farPlane + (float)nearPlane)/fn;
    r.m15 = 1.0f;
    return r;
}

RMAPI Matrix MatrixLookAt(Vector3 eye, Vector3 target, Vector3 up)
{
    /* Points from the target back to the eye, since the camera looks along its own negative Z. */
    Vector3 vz = Vector3Subtract(eye, target);
    float length = Vector3Length(vz);
    if (length == 0.0f) length = 1.0f;
    vz = Vector3Scale(vz, 1.0f/length);

    Vector3 vx = Vector3CrossProduct(up, vz);
    length = Vector3Length(vx);
    /* up parallel to the view direction gives a zero cross product. Dividing by 1 avoids NaN, but
       vx and vy stay zero and the view collapses, so callers should keep the two apart. */
    if (length == 0.0f) length = 1.0f;
    vx = Vector3Scale(vx, 1.0f/length);

    /* Needs no normalising: vz and vx are perpendicular unit vectors. This also straightens up,
       which need not be at a right angle to the view. */
    Vector3 vy = Vector3CrossProduct(vz, vx);

    Matrix r;
    /* The axes go into the rows, which makes the transpose, and so the inverse, of the camera's
       rotation: it turns world directions into camera ones. */
    r.m0 = vx.x; r.m1 = vy.x; r.m2 = vz.x;  r.m3 = 0.0f;
    r.m4 = vx.y; r.m5 = vy.y; r.m6 = vz.y;  r.m7 = 0.0f;
    r.m8 = vx.z; r.m9 = vy.z; r.m10 = vz.z; r.m11 = 0.0f;
    /* The translation, already expressed along the camera's axes, moves the eye to the origin. */
    r.m12 = -Vector3DotProduct(vx, eye);
    r.m13 = -Vector3DotProduct(vy, eye);
    r.m14 = -Vector3DotProduct(vz, eye);
    r.m15 = 1.0f;
    return r;
}

/* source in normalised device coordinates; returns the world point. */
RMAPI Vector3 Vector3Unproject(Vector3 source, Matrix projection, Matrix view)
{
    /* View comes first and projection second, as points travel from world to screen; the inverse
       undoes both in one step. */
    Matrix inv = MatrixInvert(MatrixMultiply(view, projection));
    float x = inv.m0*source.x + inv.m4*source.y + inv.m8*source.z + inv.m12;
    float y = inv.m1*source.x + inv.m5*source.y + inv.m9*source.z + inv.m13;
    float z = inv.m2*source.x + inv.m6*source.y + inv.m10*source.z + inv.m14;
    float w = inv.m3*source.x + inv.m7*source.y + inv.m11*source.z + inv.m15;
    /* The inverse of a perspective projection leaves w different from 1, so the point is right
       only after this division. With source.z at -1 the result is on the near plane and at 1 on
       the far one, and two such points give a picking ray. */
    Vector3 r = { x/w, y/w, z/w };
    return r;
}

#endif /* RAYMATH_H */
