/*
 * Answers whether a screen point falls on a widget, reading the transform's world placement at
 * each call, so a moved widget needs no refresh here.
 */
#include "engine/gui/hit_area.h"

#include <algorithm>
#include <cmath>

#include "engine/math/geometry.h"

namespace ZAN {

bool ZS_HIT_AREA::fHitTest(float x, float y) const {
  if (transform == nullptr || (shape != SHAPE_CIRCLE && shape != SHAPE_RECTANGLE)) return false;
  const ZS_TRANSFORM3 world = transform->fGetWorld();
  const float cx = world.position.x;
  const float cy = world.position.y;
  if (shape == SHAPE_CIRCLE) {
    const float r = width;
    // This box test spares the square root for points that cannot lie in the circle.
    if (std::fabs(x - cx) > r || std::fabs(y - cy) > r) return false;
    return fDistance(cx, cy, x, y) < r;
  }
  const float scaledWidth = width * world.scale.x;
  const float scaledHeight = height * world.scale.y;
  const float d = std::max(scaledWidth, scaledHeight) / 2.0f;
  if (!(cx - d < x && x < cx + d && cy - d < y && y < cy + d)) return false;
  // Overwrites x and y, so the test against the screen square has to come first.
  fPointToLocal(x, y, world);
  return 0.0f < x && x < scaledWidth && 0.0f < y && y < scaledHeight;
}

}  // namespace ZAN
