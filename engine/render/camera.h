#pragma once

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace ZAN {

// A view matrix built from a position and three axes. Set up for a w x h
// screen it stands at (w/2, h/2, (h/2)/tan(pi/8)) looking along +z, so the
// plane z = 0 shows 1 unit per logical pixel.
class ZC_CAMERA {
 public:
  ZC_CAMERA(float width, float height);
  ZC_CAMERA(const ZC_CAMERA& other) = default;

  void fSetup(float width, float height);
  void fRebuild();
  void fUpdateTranslation();
  void fResetAxes();

  void fRoll(float angle);
  void fPitch(float angle);
  void fYaw(float angle);
  // (yaw, pitch, roll), one rebuild at the end.
  void fRotate(const ZS_VECTOR3& angles);
  void fSetLook(float x, float y, float z);
  void fSetUp(float x, float y, float z);
  void fSetRight(float x, float y, float z);

  // Forward moves against the look axis, as the original free-flight camera did.
  void fMove(float forward, float side, float vertical);
  void fTranslate(float dx, float dy, float dz);
  void fSetPosition(float x, float y, float z);
  void fSetX(float x);
  void fSetY(float y);
  void fSetZ(float z);
  float fGetX() const { return position.x; }
  float fGetY() const { return position.y; }
  float fGetZ() const { return position.z; }

  ZS_VECTOR3 fGetPosition() const { return position; }
  ZS_VECTOR3 fGetLook() const { return look; }
  ZS_VECTOR3 fGetUp() const { return up; }
  ZS_VECTOR3 fGetRight() const { return right; }
  ZS_VECTOR3* fPosition() { return &position; }
  ZS_VECTOR3* fLook() { return &look; }
  ZS_VECTOR3* fUp() { return &up; }
  ZS_VECTOR3* fRight() { return &right; }

  const ZS_MATRIX4& fGetView() const { return view; }
  ZS_MATRIX4* fGetViewPointer() { return &view; }

 private:
  // Turns the two vectors as directions about the axis.
  static void fTurn(ZS_VECTOR3 axis, float angle, ZS_VECTOR3& a, ZS_VECTOR3& b);
  void fWriteAxes();

  ZS_MATRIX4 view;
  ZS_VECTOR3 position;
  ZS_VECTOR3 look;
  ZS_VECTOR3 up;
  ZS_VECTOR3 right;
};

}  // namespace ZAN
