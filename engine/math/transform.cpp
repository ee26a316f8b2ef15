/*
 * Resolves nested transforms into world values, converts world points to local ones, and turns
 * transforms into text and back. fGetWorld climbs the parent chain recursively and folds each
 * parent's finished world transform into a copy, so the stored transforms stay unchanged. The
 * point conversions start from such a copy, computed anew at each call.
 */
#include "engine/math/transform.h"

#include "engine/math/geometry.h"
#include "engine/math/value_text.h"

namespace ZAN {
namespace {

// The skip flags affect only the outermost fold; the recursion passes false, so the parent's own
// world transform is always complete.
ZS_TRANSFORM3 fWorldAtDepth(const ZS_TRANSFORM3& transform, bool skipPosition, bool skipRotation,
                            bool skipScale, int depth) {
  ZS_TRANSFORM3 world = transform;
  // A fold happens at depths 0 to 63, so at most 64 parents count and the recursion ends even on a
  // cycle.
  if (transform.parent != nullptr && depth < ZS_TRANSFORM3::kMaxParentDepth) {
    world.fFoldParent(fWorldAtDepth(*transform.parent, false, false, false, depth + 1), skipPosition,
                      skipRotation, skipScale);
  }
  return world;
}

// Turns the point about the world position and moves it to local space.
void fToLocal(const ZS_TRANSFORM3& transform, float& x, float& y, bool addPivot) {
  const ZS_TRANSFORM3 world = transform.fGetWorld();
  // The turn comes before the subtraction because its centre, the world position, is in the same
  // coordinates as the point. Without rotation, position (100, 50) and pivot (10, 10) take (103,
  // 54) to (13, 14), or to (3, 4) without the pivot.
  if (world.rotation.z != 0.0f) {
    fRotatePointInPlace(world.position.x, world.position.y, x, y, -world.rotation.z);
  }
  x -= world.position.x;
  y -= world.position.y;
  if (addPivot) {
    x += world.pivot.x;
    y += world.pivot.y;
  }
}

}  // namespace

ZS_TRANSFORM3 ZS_TRANSFORM3::fGetWorld(bool skipPosition, bool skipRotation, bool skipScale) const {
  return fWorldAtDepth(*this, skipPosition, skipRotation, skipScale, 0);
}

void ZS_TRANSFORM3::fFoldParent(const ZS_TRANSFORM3& parentWorld, bool skipPosition, bool skipRotation,
                                bool skipScale) {
  // Scaling must come before the parent's position is added, or that position would be scaled too.
  // A child at (10, 0) under a parent at (100, 50) with scale 2 goes to (20, 0), then (120, 50),
  // and is then turned about (100, 50).
  if (!skipScale) {
    scale *= parentWorld.scale;
    position.x *= parentWorld.scale.x;
    position.y *= parentWorld.scale.y;
  }
  if (!skipPosition) {
    position.x += parentWorld.position.x;
    position.y += parentWorld.position.y;
  }
  if (!skipRotation) {
    fRotatePointInPlace(parentWorld.position.x, parentWorld.position.y, position.x, position.y,
                        parentWorld.rotation.z);
    rotation += parentWorld.rotation;
  }
}

// The child from that example would reach (110, 50) before the turn, though its scale is still
// doubled.
void ZS_TRANSFORM3::fFoldParentUnscaled(const ZS_TRANSFORM3& parentWorld) {
  position.x += parentWorld.position.x;
  position.y += parentWorld.position.y;
  fRotatePointInPlace(parentWorld.position.x, parentWorld.position.y, position.x, position.y,
                      parentWorld.rotation.z);
  scale *= parentWorld.scale;
  rotation += parentWorld.rotation;
}

const char* ZS_TRANSFORM3::fToString() const {
  // This order differs from that of the members and must match the indices in fParse.
  const float values[] = {position.x, position.y, position.z, pivot.x,    pivot.y,    pivot.z,
                          rotation.x, rotation.y, rotation.z, scale.x,    scale.y,    scale.z};
  return fFormatFloats(ZT_TEXT_SLOT::TRANSFORM3, values, 12);
}

void ZS_TRANSFORM3::fParse(const char* text) {
  *this = ZS_TRANSFORM3();
  float v[12];
  if (!fReadFloatTokens(text, v, 12)) return;
  position.fSet(v[0], v[1], v[2]);
  pivot.fSet(v[3], v[4], v[5]);
  rotation.fSet(v[6], v[7], v[8]);
  scale.fSet(v[9], v[10], v[11]);
}

void ZS_TRANSFORM3::fWorldToLocal(float& x, float& y) const { fToLocal(*this, x, y, true); }

void ZS_TRANSFORM3::fWorldToLocalNoPivot(float& x, float& y) const { fToLocal(*this, x, y, false); }

}  // namespace ZAN
