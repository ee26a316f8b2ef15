/*
 * Builds and combines 4x4 matrices that move, turn and scale points. The member setters replace
 * the whole matrix, while the free translate, rotate and scale functions fill a temporary with
 * such a setter and multiply it onto the caller's matrix. The step called last therefore acts
 * first on a point, and swapping two calls changes the result. fMatrixFromTransform chains these
 * steps for a transform, and fMatrixLookAt multiplies on a set of axes followed by a shift.
 */
#include "engine/math/matrix.h"

#include <cmath>

namespace ZAN {
namespace {

// A matrix made by one of the one-angle setters.
ZS_MATRIX4 fRotation(void (ZS_MATRIX4::*set)(float), float angle) {
  ZS_MATRIX4 r;
  (r.*set)(angle);
  return r;
}

// Angles are in radians, as std::cos takes them. The work is done in double and rounded to float
// once.
float fCos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
float fSin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }


}  // namespace

// The parameters run along rows but the initialiser runs down columns. Listing them in parameter
// order would put a translation into elements 3, 7 and 11 instead of 12 to 14.
ZS_MATRIX4::ZS_MATRIX4(float r0c0, float r0c1, float r0c2, float r0c3, float r1c0, float r1c1,
                       float r1c2, float r1c3, float r2c0, float r2c1, float r2c2, float r2c3,
                       float r3c0, float r3c1, float r3c2, float r3c3)
    : m{r0c0, r1c0, r2c0, r3c0, r0c1, r1c1, r2c1, r3c1, r0c2, r1c2, r2c2, r3c2, r0c3, r1c3, r2c3, r3c3} {}

void ZS_MATRIX4::fSetTranslation(const ZS_VECTOR3& v) {
  // Drops whatever the matrix held, so the result is a pure shift. fMatrixTranslate is the form
  // that keeps the earlier contents.
  fSetIdentity();
  m[12] = v.x;
  m[13] = v.y;
  m[14] = v.z;
}

void ZS_MATRIX4::fSetTranslationX(float x) { fSetTranslation({x, 0.0f, 0.0f}); }
void ZS_MATRIX4::fSetTranslationY(float y) { fSetTranslation({0.0f, y, 0.0f}); }
void ZS_MATRIX4::fSetTranslationZ(float z) { fSetTranslation({0.0f, 0.0f, z}); }

// Rodrigues' rotation formula, which needs an axis of length 1; hence the normalising before x, y
// and z are read.
void ZS_MATRIX4::fSetRotationAxis(float angle, ZS_VECTOR3& axis) {
  axis.fNormalize();
  const float c = fCos(angle);
  const float s = fSin(angle);
  const float t = 1.0f - c;
  const float x = axis.x, y = axis.y, z = axis.z;
  *this = ZS_MATRIX4();
  // For the axis (0, 0, 1) these lines reduce to fSetRotationZ: elements 0 and 5 become c, 1
  // becomes s, 4 becomes -s, and element 10 is c + (1 - c) = 1.
  m[0] = c + t * x * x;
  m[1] = t * x * y + s * z;
  m[2] = t * x * z - s * y;
  m[4] = t * x * y - s * z;
  m[5] = c + t * y * y;
  m[6] = t * y * z + s * x;
  m[8] = t * x * z + s * y;
  m[9] = t * y * z - s * x;
  m[10] = c + t * z * z;
}

// A positive angle turns y towards z: a quarter turn takes (0, 1, 0) to (0, 0, 1).
void ZS_MATRIX4::fSetRotationX(float angle) {
  fSetIdentity();
  m[5] = m[10] = fCos(angle);
  m[6] = fSin(angle);
  m[9] = -m[6];
}

// A positive angle turns z towards x, which is why the minus sign sits in element 2, below the
// diagonal, and not above it as for x and z.
void ZS_MATRIX4::fSetRotationY(float angle) {
  fSetIdentity();
  m[0] = m[10] = fCos(angle);
  m[8] = fSin(angle);
  m[2] = -m[8];
}

// A positive angle turns x towards y: a quarter turn takes (1, 0, 0) to (0, 1, 0).
void ZS_MATRIX4::fSetRotationZ(float angle) {
  fSetIdentity();
  m[0] = m[5] = fCos(angle);
  m[1] = fSin(angle);
  m[4] = -m[1];
}

void ZS_MATRIX4::fSetScale(const ZS_VECTOR3& v) {
  fSetIdentity();
  m[0] = v.x;
  m[5] = v.y;
  m[10] = v.z;
}

void ZS_MATRIX4::fTransformPoint(ZS_VECTOR3& v) const {
  // Has to run before the shift is added, otherwise the translation would be rotated and scaled as
  // well.
  fTransformDirection(v);
  v += ZS_VECTOR3(m[12], m[13], m[14]);
}

ZS_VECTOR3& ZS_MATRIX4::fTransformDirection(ZS_VECTOR3& v) const {
  // All three sums are formed from the old v before it is assigned; writing x first would spoil
  // the sums for y and z.
  v = ZS_VECTOR3(m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                 m[2] * v.x + m[6] * v.y + m[10] * v.z);
  return v;
}

// For a pure rotation the transpose is the inverse, so this turns a vector back. The translation
// in elements 12 to 14 plays no part.
ZS_VECTOR3 ZS_MATRIX4::fTransformTransposed(const ZS_VECTOR3& v) const {
  return {m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3], m[4] * v.x + m[5] * v.y + m[6] * v.z + m[7],
          m[8] * v.x + m[9] * v.y + m[10] * v.z + m[11]};
}

ZS_MATRIX4 ZS_MATRIX4::operator+(const ZS_MATRIX4& o) const {
  ZS_MATRIX4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = m[i] + o.m[i];
  return r;
}

ZS_MATRIX4 ZS_MATRIX4::operator-(const ZS_MATRIX4& o) const {
  ZS_MATRIX4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = m[i] - o.m[i];
  return r;
}

// Each result element is a row of this matrix times a column of o. A shift by 5 in x times a scale
// of 2 keeps 5 in element 12, while the scale times the shift gives 10. The result is built in r,
// so m *= m also works.
ZS_MATRIX4 ZS_MATRIX4::operator*(const ZS_MATRIX4& o) const {
  ZS_MATRIX4 r;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += fElement(k, row) * o.fElement(column, k);
      r.fElement(column, row) = sum;
    }
  }
  return r;
}

ZS_MATRIX4 ZS_MATRIX4::operator*(float f) const {
  ZS_MATRIX4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = m[i] * f;
  return r;
}

ZS_MATRIX4 fMatrixIdentity() { return {}; }

ZS_MATRIX4 fMatrixTranspose(const ZS_MATRIX4& m) {
  ZS_MATRIX4 r;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) r.fElement(column, row) = m.fElement(row, column);
  }
  return r;
}

// Returns the pointer it was given, so the call can stand inside an expression; m must point to a
// matrix.
ZS_MATRIX4* fMatrixSetIdentity(ZS_MATRIX4* m) {
  m->fSetIdentity();
  return m;
}

// The shift is measured in the axes m already has: on a matrix that scales by 2, x = 5 moves
// points by 10.
void fMatrixTranslate(ZS_MATRIX4& m, float x, float y, float z) {
  ZS_MATRIX4 t;
  t.fSetTranslation({x, y, z});
  m *= t;
}

void fMatrixTranslateX(ZS_MATRIX4& m, float x) { fMatrixTranslate(m, x, 0.0f, 0.0f); }
void fMatrixTranslateY(ZS_MATRIX4& m, float y) { fMatrixTranslate(m, 0.0f, y, 0.0f); }
void fMatrixTranslateZ(ZS_MATRIX4& m, float z) { fMatrixTranslate(m, 0.0f, 0.0f, z); }

void fMatrixTranslate(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform) {
  fMatrixTranslate(m, transform.position.x, transform.position.y, transform.position.z);
}

// Because the factors are appended in the order x, y, z, a vector is turned about z first and
// about x last.
void fMatrixRotate(ZS_MATRIX4& m, float ax, float ay, float az) {
  if (ax != 0.0f) fMatrixRotateX(m, ax);
  if (ay != 0.0f) fMatrixRotateY(m, ay);
  if (az != 0.0f) fMatrixRotateZ(m, az);
}

void fMatrixRotateX(ZS_MATRIX4& m, float angle) { m *= fRotation(&ZS_MATRIX4::fSetRotationX, angle); }
void fMatrixRotateY(ZS_MATRIX4& m, float angle) { m *= fRotation(&ZS_MATRIX4::fSetRotationY, angle); }
void fMatrixRotateZ(ZS_MATRIX4& m, float angle) { m *= fRotation(&ZS_MATRIX4::fSetRotationZ, angle); }

void fMatrixRotate(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform) {
  fMatrixRotate(m, transform.rotation.x, transform.rotation.y, transform.rotation.z);
}

void fMatrixScale(ZS_MATRIX4& m, float sx, float sy, float sz) {
  ZS_MATRIX4 s;
  s.fSetScale({sx, sy, sz});
  m *= s;
}

// The other two factors are 1, as a 0 would flatten those axes.
void fMatrixScaleX(ZS_MATRIX4& m, float sx) { fMatrixScale(m, sx, 1.0f, 1.0f); }
void fMatrixScaleY(ZS_MATRIX4& m, float sy) { fMatrixScale(m, 1.0f, sy, 1.0f); }
void fMatrixScaleZ(ZS_MATRIX4& m, float sz) { fMatrixScale(m, 1.0f, 1.0f, sz); }

void fMatrixScale(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform) {
  fMatrixScale(m, transform.scale.x, transform.scale.y, transform.scale.z);
}

// Uses only the transform's own vectors and does not follow the parent link. With position (100,
// 50), pivot (10, 10), scale 2 and no rotation, starting from the identity, the local point (10,
// 10) lands on (100, 50) and (15, 10) on (110, 50).
void fMatrixFromTransform(ZS_MATRIX4& m, const ZS_TRANSFORM3& transform) {
  fMatrixTranslate(m, transform);
  fMatrixRotate(m, transform);
  fMatrixScale(m, transform);
  fMatrixTranslate(m, -transform.pivot.x, -transform.pivot.y, 0.0f);
}

void fMatrixLookAt(ZS_MATRIX4& m, const ZS_VECTOR3& eye, const ZS_VECTOR3& target, const ZS_VECTOR3& up) {
  ZS_VECTOR3 f = eye - target;
  // fNormalize leaves a vector of length 0 as it is.
  f.fNormalize();
  // up needs neither unit length nor a right angle to f: up = (0, 1, 1) with f = (0, 0, 1) still
  // gives r = (1, 0, 0).
  ZS_VECTOR3 r = fCrossVector3(up, f);
  ZS_VECTOR3 u = fCrossVector3(f, r);
  r.fNormalize();
  u.fNormalize();
  const ZS_VECTOR3 axes[] = {r, u, f};
  // Starts as the identity, and the loop leaves the last row and column alone, so q brings no
  // translation of its own.
  ZS_MATRIX4 q;
  for (int column = 0; column < 3; ++column) {
    q.fElement(column, 0) = axes[column].x;
    q.fElement(column, 1) = axes[column].y;
    q.fElement(column, 2) = axes[column].z;
  }
  m *= q;
  fMatrixTranslate(m, -eye.x, -eye.y, -eye.z);
}

void fMatrixLookAt(ZS_MATRIX4& m, float eyeX, float eyeY, float eyeZ, float targetX, float targetY,
                   float targetZ, float upX, float upY, float upZ) {
  fMatrixLookAt(m, {eyeX, eyeY, eyeZ}, {targetX, targetY, targetZ}, {upX, upY, upZ});
}

}  // namespace ZAN
