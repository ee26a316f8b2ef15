/*
 * Keeps a position and three axes and derives the view matrix from them. Changes of direction end
 * in fRebuild, which squares the axes and writes the whole matrix; changes of position need only
 * fUpdateTranslation. Code that alters the vectors through the pointer accessors has to call one
 * of these itself, or the matrix stays as it was.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <numbers>

namespace ZAN {

ZC_CAMERA::ZC_CAMERA(float width, float height) { fSetup(width, height); }

void ZC_CAMERA::fSetup(float width, float height) {
  // The distance at which a 45 degree vertical view spans the height: for 768 it is 384 / tan(22.5
  // degrees), about 927.
  position.fSet(width / 2, height / 2, static_cast<float>((height / 2) / std::tan(std::numbers::pi / 8)));
  fResetAxes();
  view.fElement(0, 3) = view.fElement(1, 3) = view.fElement(2, 3) = 0;
  fRebuild();
}

void ZC_CAMERA::fResetAxes() {
  look.fSet(0, 0, 1);
  up.fSet(0, 1, 0);
  right.fSet(1, 0, 0);
}

// Look keeps its direction; right is derived from up and look, then up from look and right, which
// removes drift. Up and look must not be parallel, or their cross product is zero.
void ZC_CAMERA::fRebuild() {
  look.fNormalize();
  right = fCrossVector3(up, look);
  right.fNormalize();
  up = fCrossVector3(look, right);
  up.fNormalize();
  fWriteAxes();
}

// Each axis fills a column, so its components lie four elements apart. Elements 3, 7 and 11 are
// not written here.
void ZC_CAMERA::fWriteAxes() {
  float* m = view.fGetElements();
  m[0] = right.x;
  m[1] = up.x;
  m[2] = look.x;
  m[4] = right.y;
  m[5] = up.y;
  m[6] = look.y;
  m[8] = right.z;
  m[9] = up.z;
  m[10] = look.z;
  fUpdateTranslation();
  m[15] = 1;
}

void ZC_CAMERA::fUpdateTranslation() {
  float* m = view.fGetElements();
  m[12] = -fDotVector3(position, right);
  m[13] = -fDotVector3(position, up);
  m[14] = -fDotVector3(position, look);
}

void ZC_CAMERA::fTurn(ZS_VECTOR3 axis, float angle, ZS_VECTOR3& a, ZS_VECTOR3& b) {
  ZS_MATRIX4 rotation;
  rotation.fSetRotationAxis(angle, axis);
  rotation.fTransformDirection(a);
  rotation.fTransformDirection(b);
}

void ZC_CAMERA::fRoll(float angle) {
  fTurn(look, angle, right, up);
  fRebuild();
}

void ZC_CAMERA::fPitch(float angle) {
  fTurn(right, angle, look, up);
  fRebuild();
}

void ZC_CAMERA::fYaw(float angle) {
  fTurn(up, -angle, look, up);
  fRebuild();
}

void ZC_CAMERA::fRotate(const ZS_VECTOR3& angles) {
  fTurn(up, -angles.x, look, up);
  fTurn(right, angles.y, look, up);
  fTurn(look, angles.z, right, up);
  fRebuild();
}

void ZC_CAMERA::fSetLook(float x, float y, float z) {
  look.fSet(x, y, z);
  fRebuild();
}

void ZC_CAMERA::fSetUp(float x, float y, float z) {
  up.fSet(x, y, z);
  fRebuild();
}

void ZC_CAMERA::fSetRight(float x, float y, float z) {
  right.fSet(x, y, z);
  fRebuild();
}

// The axes stay as they are, so only the translation is renewed.
void ZC_CAMERA::fMove(float forward, float side, float vertical) {
  position -= look * forward;
  position += right * side;
  position += up * vertical;
  fUpdateTranslation();
}

void ZC_CAMERA::fTranslate(float dx, float dy, float dz) {
  position += ZS_VECTOR3(dx, dy, dz);
  fUpdateTranslation();
}

void ZC_CAMERA::fSetPosition(float x, float y, float z) {
  position.fSet(x, y, z);
  fUpdateTranslation();
}

void ZC_CAMERA::fSetX(float x) {
  position.x = x;
  fUpdateTranslation();
}

void ZC_CAMERA::fSetY(float y) {
  position.y = y;
  fUpdateTranslation();
}

void ZC_CAMERA::fSetZ(float z) {
  position.z = z;
  fUpdateTranslation();
}

}  // namespace ZAN
