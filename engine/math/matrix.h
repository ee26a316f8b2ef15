#pragma once

#include "engine/math/transform.h"
#include "engine/math/vector.h"

namespace ZAN {

// 4x4 float matrix acting on column vectors (x, y, z, 1). Element c * 4 + r
// holds row r, column c, so the translation sits in elements 12 to 14; the
// same 16 floats are what the render device takes, without conversion.
// Products read right to left: in m * x, x acts first on a vector.
struct ZS_MATRIX4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  ZS_MATRIX4() = default;
  // The values row by row of the mathematical matrix: the first four become
  // elements 0, 4, 8 and 12.
  ZS_MATRIX4(float r0c0, float r0c1, float r0c2, float r0c3, float r1c0, float r1c1, float r1c2,
             float r1c3, float r2c0, float r2c1, float r2c2, float r2c3, float r3c0, float r3c1,
             float r3c2, float r3c3);

  void fSetIdentity() { *this = ZS_MATRIX4(); }
  void fSetTranslation(const ZS_VECTOR3& v);
  // The identity with only element 12, 13 or 14 set.
  void fSetTranslationX(float x);
  void fSetTranslationY(float y);
  void fSetTranslationZ(float z);
  // Rotation by the angle about the axis, which is normalised in place (a
  // zero axis is left alone).
  void fSetRotationAxis(float angle, ZS_VECTOR3& axis);
  void fSetRotationX(float angle);
  void fSetRotationY(float angle);
  void fSetRotationZ(float angle);
  void fSetScale(const ZS_VECTOR3& v);

  // m * (x, y, z, 1) in place, without a division by w.
  void fTransformPoint(ZS_VECTOR3& v) const;
  // The same without the translation; gives back the vector.
  ZS_VECTOR3& fTransformDirection(ZS_VECTOR3& v) const;
  // The transpose's upper three rows times (x, y, z, 1).
  ZS_VECTOR3 fTransformTransposed(const ZS_VECTOR3& v) const;

  ZS_MATRIX4 operator+(const ZS_MATRIX4& o) const;
  ZS_MATRIX4 operator-(const ZS_MATRIX4& o) const;
  ZS_MATRIX4 operator*(const ZS_MATRIX4& o) const;
  ZS_MATRIX4 operator*(float f) const;
  ZS_MATRIX4& operator*=(const ZS_MATRIX4& o) { return *this = *this * o; }

  // Element column * 4 + row.
  float& fElement(int column, int row) { return m[column * 4 + row]; }
  float fElement(int column, int row) const { return m[column * 4 + row]; }
  float* fGetElements() { return m; }
  const float* fGetElements() const { return m; }
};

ZS_MATRIX4 fMatrixIdentity();
ZS_MATRIX4 fMatrixTranspose(const ZS_MATRIX4& m);
ZS_MATRIX4* fMatrixSetIdentity(ZS_MATRIX4* m);

// Builders multiply onto an existing matrix from the right: m = m * X.
void fMatrixTranslate(ZS_MATRIX4& m, float x, float y, float z);
void fMatrixTranslateX(ZS_MATRIX4& m, float x);
void fMatrixTranslateY(ZS_MATRIX4& m, float y);
void fMatrixTranslateZ(ZS_MATRIX4& m, float z);
void fMatrixTranslate(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform);
// m * Rx(ax) * Ry(ay) * Rz(az), skipping each angle that is exactly 0; the
// one-axis forms multiply unconditionally.
void fMatrixRotate(ZS_MATRIX4& m, float ax, float ay, float az);
void fMatrixRotateX(ZS_MATRIX4& m, float angle);
void fMatrixRotateY(ZS_MATRIX4& m, float angle);
void fMatrixRotateZ(ZS_MATRIX4& m, float angle);
void fMatrixRotate(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform);
void fMatrixScale(ZS_MATRIX4& m, float sx, float sy, float sz);
void fMatrixScaleX(ZS_MATRIX4& m, float sx);
void fMatrixScaleY(ZS_MATRIX4& m, float sy);
void fMatrixScaleZ(ZS_MATRIX4& m, float sz);
void fMatrixScale(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform);
// m * T(position) * Rx * Ry * Rz * S(scale) * T(-pivot.x, -pivot.y, 0): the
// transform's own mapping, multiplied onto m (which is not reset).
void fMatrixFromTransform(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform);
// m * q * T(-eye), q holding in elements 0-2, 4-6 and 8-10 the axes
// r = up x f, u = f x r and f = eye - target, each normalised unless its
// length is 0 (u is taken before r is normalised).
void fMatrixLookAt(ZS_MATRIX4& m, const ZS_VECTOR3& eye, const ZS_VECTOR3& target, const ZS_VECTOR3& up);
void fMatrixLookAt(ZS_MATRIX4& m, float eyeX, float eyeY, float eyeZ, float targetX, float targetY,
                   float targetZ, float upX, float upY, float upZ);

}  // namespace ZAN
