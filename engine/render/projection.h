#pragma once

#include "engine/math/matrix.h"

namespace ZAN {

// The device's matrix conventions: left-handed, row vectors, clip depth 0 to
// 1. Each matrix is given in ZS_MATRIX4's element layout, which is the
// device's, so a chain the device reads as v * A * B is B * A here.

// Perspective with a vertical field of view.
ZS_MATRIX4 fMatrixPerspectiveFovLH(float fovY, float aspect, float nearPlane, float farPlane);
// Roll about z, then pitch about x, then yaw about y.
ZS_MATRIX4 fMatrixYawPitchRoll(float yaw, float pitch, float roll);

}  // namespace ZAN
