#pragma once

#include "engine/math/transform.h"
#include "engine/math/vector.h"

namespace ZAN {

// Where a widget answers the pointer: a circle or a rectangle placed by a
// transform (usually the widget's own, so it follows the widget and its
// parents). Points are logical screen pixels.
struct ZS_HIT_AREA {
  static constexpr int SHAPE_NONE = 0;
  static constexpr int SHAPE_CIRCLE = 1;
  static constexpr int SHAPE_RECTANGLE = 2;

  int shape = SHAPE_NONE;
  float width = 0.0f;  // a circle's radius
  float height = 0.0f;
  ZS_TRANSFORM3* transform = nullptr;  // not owned

  ZS_HIT_AREA() = default;
  ZS_HIT_AREA(int shape, ZS_TRANSFORM3* transform, float width, float height)
      : shape(shape), width(width), height(height), transform(transform) {}
  ZS_HIT_AREA(int shape, ZS_TRANSFORM3& transform, float width, float height)
      : ZS_HIT_AREA(shape, &transform, width, height) {}

  // A circle hits strictly inside its radius about the world position,
  // neither scaled nor pivoted. A rectangle first rejects points outside the
  // square of half-side max(scaled width, scaled height) / 2 about the world
  // position, then hits when the point, turned back and taken into local
  // coordinates, lies strictly inside width x height times the scale.
  bool fHitTest(float x, float y) const;
  bool fHitTest(const ZS_VECTOR2& point) const { return fHitTest(point.x, point.y); }
  // A rectangle test and a segment test that no area supports: always false.
  bool fIntersects(float, float, float, float) const { return false; }
  bool fIntersects(const ZS_VECTOR2&, const ZS_VECTOR2&) const { return false; }
  void fSetWidth(float value) { width = value; }
  void fSetHeight(float value) { height = value; }
};

}  // namespace ZAN
