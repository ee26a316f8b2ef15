/*
 * Builds the projection and rotation matrices from angles in radians, for example 1 / tan(pi/8),
 * about 2.414, as the vertical scale for a field of view of pi/4.
 */
#include "engine/render/projection.h"

#include <cmath>

namespace ZAN {

ZS_MATRIX4 fMatrixPerspectiveFovLH(float fovY, float aspect, float nearPlane, float farPlane) {
  float yScale = static_cast<float>(1.0 / std::tan(fovY / 2.0));
  // With w = z, the near plane lands on depth 0 and the far plane on 1; the two must differ, or
  // this divides by zero.
  float depth = farPlane / (farPlane - nearPlane);
  ZS_MATRIX4 result;
  float* m = result.fGetElements();
  m[0] = yScale / aspect;
  m[5] = yScale;
  m[10] = depth;
  m[11] = 1;
  m[14] = -nearPlane * depth;
  m[15] = 0;
  return result;
}

ZS_MATRIX4 fMatrixYawPitchRoll(float yaw, float pitch, float roll) {
  ZS_MATRIX4 yawMatrix;
  ZS_MATRIX4 pitchMatrix;
  ZS_MATRIX4 rollMatrix;
  yawMatrix.fSetRotationY(yaw);
  pitchMatrix.fSetRotationX(pitch);
  rollMatrix.fSetRotationZ(roll);
  return yawMatrix * pitchMatrix * rollMatrix;
}

}  // namespace ZAN
