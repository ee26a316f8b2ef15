#pragma once

#include "engine/math/vector.h"

namespace ZAN {

// Places a drawable or a widget: a local point v maps to the parent's space
// as position + R(rotation) * scale * (v - pivot), the pivot taken in x and y
// only and the rotation z first, then y, then x. The parent link nests
// objects; it is not owned and must not form a cycle.
struct ZS_TRANSFORM3 {
  ZS_VECTOR3 pivot;
  ZS_VECTOR3 rotation;
  ZS_VECTOR3 scale{1.0f, 1.0f, 1.0f};
  ZS_VECTOR3 position;
  ZS_TRANSFORM3* parent = nullptr;

  // Parent chains deeper than this are cut off: only a cycle, which code
  // must never build, gets that deep.
  static constexpr int kMaxParentDepth = 64;

  void fSetPosition(float x, float y, float z) { position.fSet(x, y, z); }
  void fSetPositionV3(const ZS_VECTOR3& v) { position = v; }
  // Sets position x and y and keeps z.
  void fSetPositionXY(const ZS_VECTOR2& v) { position.x = v.x; position.y = v.y; }
  void fMove(float dx, float dy) { position.x += dx; position.y += dy; }
  void fSetPivot(float x, float y, float z) { pivot.fSet(x, y, z); }
  void fSetScale(float x, float y, float z) { scale.fSet(x, y, z); }
  void fSetRotation(float x, float y, float z) { rotation.fSet(x, y, z); }
  void fSetRotationV3(const ZS_VECTOR3& v) { rotation = v; }
  void fSetRotationZ(float angle) { rotation.z = angle; }
  void fAddRotation(const ZS_VECTOR3& v) { rotation += v; }

  ZS_VECTOR2 fGetPositionXY() const { return {position.x, position.y}; }
  void fGetPositionXYTo(ZS_VECTOR2& out) const { out.fSet(position.x, position.y); }
  ZS_VECTOR3 fGetPosition() const { return position; }
  ZS_VECTOR3 fGetRotation() const { return rotation; }

  // This transform with every parent folded in (each parent's own world
  // transform first). The result keeps the parent link: it is a snapshot for
  // reading, and asking it again would fold the parents a second time.
  ZS_TRANSFORM3 fGetWorld(bool skipPosition = false, bool skipRotation = false,
                          bool skipScale = false) const;
  // Folds one parent's world transform in, in this order: scales multiplied
  // and position x, y scaled by the parent's scale; the parent's position
  // added; the position turned about the parent's position by its z angle and
  // the angles added. Position z, the pivot and the link stay as they are.
  void fFoldParent(const ZS_TRANSFORM3& parentWorld, bool skipPosition = false,
                   bool skipRotation = false, bool skipScale = false);
  // The same fold without scaling this transform's position.
  void fFoldParentUnscaled(const ZS_TRANSFORM3& parentWorld);

  // Twelve numbers: position, pivot, rotation, scale; three decimals each, in
  // a buffer of the calling thread that the next transform text overwrites.
  const char* fToString() const;
  // Resets the transform (clearing the parent link), then reads the twelve
  // numbers; with fewer than twelve it stays at the defaults.
  void fParse(const char* text);
  void fSetFromText(const char* text) { fParse(text); }

  // Turns a world point into local coordinates of this transform's world
  // transform: unrotated about its position, then moved so that the position
  // lands on the pivot. The scale is not undone.
  void fWorldToLocal(float& x, float& y) const;
  // The same without adding the pivot.
  void fWorldToLocalNoPivot(float& x, float& y) const;
};

inline void fWorldToLocal(float& x, float& y, const ZS_TRANSFORM3& transform) {
  transform.fWorldToLocal(x, y);
}

inline void fWorldToLocalNoPivot(float& x, float& y, const ZS_TRANSFORM3& transform) {
  transform.fWorldToLocalNoPivot(x, y);
}

}  // namespace ZAN
