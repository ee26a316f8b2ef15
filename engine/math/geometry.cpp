/*
 * Computes hit tests, distances, rotations, a decaying wobble and random points for 2D shapes. The
 * float and integer polygon tests share fEvenOdd and hand it their own formula for where an edge
 * crosses the point's row. The in-place rotations and both conversions to local coordinates rest
 * on fRotatePointInPlace. The random points advance the shared zcRANDOM, so calling them changes
 * later draws.
 */
#include "engine/math/geometry.h"

#include <cmath>
#include <cstdint>

#include "engine/platform/random.h"

namespace ZAN {
namespace {

// Wide enough for the crossing product of two 32-bit coordinate spans.
__extension__ using ZT_WIDE_INT = __int128;

// Counts the edges crossed to the left of the point on its row; an odd count means inside. For an
// empty polygon count - 1 wraps, but the loop never runs and the answer is false.
template <typename VERTEX, typename CROSSING>
bool fEvenOdd(const std::vector<VERTEX>& polygon, decltype(VERTEX::x) x, decltype(VERTEX::y) y,
              CROSSING crossing) {
  bool inside = false;
  const size_t count = polygon.size();
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    const VERTEX& vi = polygon[i];
    const VERTEX& vj = polygon[j];
    // One end must lie strictly below y in value and the other at or above it. A vertex exactly on
    // the row is thus not counted twice where the outline passes through, and horizontal edges are
    // skipped, so crossing never divides by zero.
    if ((vi.y < y && vj.y >= y) || (vj.y < y && vi.y >= y)) {
      if (x > crossing(vi, vj)) inside = !inside;
    }
  }
  return inside;
}

}  // namespace

bool fIsPointInRect(const ZS_POINT& point, int left, int top, int right, int bottom) {
  return left < point.x && point.x < right && top < point.y && point.y < bottom;
}

float fDistanceInt(int x1, int y1, int x2, int y2) {
  // Widening before the subtraction keeps far apart coordinates from overflowing int.
  const double dx = static_cast<double>(x1) - x2;
  const double dy = static_cast<double>(y1) - y2;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float fDistance(float x1, float y1, float x2, float y2) {
  const float dx = x1 - x2;
  const float dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

bool fIsPointInPolygon(const std::vector<ZS_VECTOR2>& polygon, float x, float y) {
  return fEvenOdd(polygon, x, y, [y](const ZS_VECTOR2& vi, const ZS_VECTOR2& vj) {
    return vi.x + (y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y);
  });
}

bool fIsPointInPolygonInt(const std::vector<ZS_POINT>& polygon, int x, int y) {
  return fEvenOdd(polygon, x, y, [y](const ZS_POINT& vi, const ZS_POINT& vj) {
    // The product comes before the division, which truncates toward zero.
    const ZT_WIDE_INT product = ZT_WIDE_INT{y - int64_t{vi.y}} * (int64_t{vj.x} - vi.x);
    // For the edge from (0, 0) to (5, 10) at y = 3 this is 0 + 15 / 10 = 1.
    return static_cast<int64_t>(vi.x + product / (int64_t{vj.y} - vi.y));
  });
}

bool fIsPointInPolygonAt(const std::vector<ZS_VECTOR2>& polygon, float x, float y,
                         const ZS_TRANSFORM3& transform) {
  const ZS_VECTOR3 at = transform.fGetWorld().position;
  // Moving the point back by the position gives the same answer as moving each vertex forward,
  // without copying the polygon.
  return fIsPointInPolygon(polygon, x - at.x, y - at.y);
}

bool fIsPointInPolygonIntAt(const std::vector<ZS_POINT>& polygon, int x, int y,
                            const ZS_TRANSFORM3& transform) {
  const ZS_VECTOR3 at = transform.fGetWorld().position;
  return fIsPointInPolygonInt(polygon, x - static_cast<int>(at.x), y - static_cast<int>(at.y));
}

void fPointToLocal(float& x, float& y, const ZS_TRANSFORM3& world) {
  // The turn has to be undone first, because the subtractions below work along the unrotated axes.
  fRotatePointInPlace(world.position.x, world.position.y, x, y, -world.rotation.z);
  // Local x grows as screen x falls: position 100, pivot 20, scale 1 and x = 90 without rotation
  // give 100 - 90 + 20 = 30.
  x = (world.position.x - x + world.pivot.x) * world.scale.x;
  y = (world.position.y - y + world.pivot.y) * world.scale.y;
}

// The difference has the opposite sign to fPointToLocal and no scale is applied: x = 90 with
// position 100 and pivot 20 gives 10. The turned point is already truncated before the
// subtraction.
ZS_POINT fPointToLocalInt(const ZS_POINT& point, const ZS_TRANSFORM3& transform) {
  ZS_POINT turned = point;
  fRotatePointInPlaceInt(transform.position.x, transform.position.y, turned, -transform.rotation.z);
  return {static_cast<int32_t>(turned.x - transform.position.x + transform.pivot.x),
          static_cast<int32_t>(turned.y - transform.position.y + transform.pivot.y)};
}

ZS_VECTOR2 fRotatePoint(float cx, float cy, float x, float y, float angle) {
  if (angle == 0.0f) return {x, y};
  const double cosine = std::cos(static_cast<double>(angle));
  const double sine = std::sin(static_cast<double>(angle));
  const double dx = x - cx;
  const double dy = y - cy;
  return {static_cast<float>(cx + dx * cosine - dy * sine), static_cast<float>(cy + dy * cosine + dx * sine)};
}

void fRotatePointInPlace(float cx, float cy, float& x, float& y, float angle) {
  if (angle == 0.0f) return;
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  // Both offsets are saved before x is overwritten, since the new y also depends on the old x. A
  // quarter turn takes (1, 0) about the origin to (0, 1), up to rounding.
  const float dx = x - cx;
  const float dy = y - cy;
  x = cx + dx * cosine - dy * sine;
  y = cy + dy * cosine + dx * sine;
}

void fRotateVector2InPlace(float cx, float cy, ZS_VECTOR2& v, float angle) {
  fRotatePointInPlace(cx, cy, v.x, v.y, angle);
}

void fRotatePointInPlaceInt(float cx, float cy, ZS_POINT& point, float angle) {
  if (angle == 0.0f) return;
  float x = static_cast<float>(point.x);
  float y = static_cast<float>(point.y);
  fRotatePointInPlace(cx, cy, x, y, angle);
  point.fSet(static_cast<int32_t>(x), static_cast<int32_t>(y));
}

// The lower bound is tested first, so with lo = 10 and hi = 0 a v of 5 gives 10. Not-a-number
// fails both comparisons and is returned unchanged.
float fClamp(float v, float lo, float hi) {
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return v;
}

// The wave makes frequency full cycles per unit of t and starts at 0. With damping 1, one unit of
// t divides it by exp(2*pi), about 535.
float fDampedSine(float t, float frequency, float amplitude, float damping) {
  constexpr float kTwoPi = 6.2831855f;
  const double wave = std::sin(static_cast<double>(kTwoPi * frequency * t));
  const double decay = std::exp(static_cast<double>(kTwoPi * t * damping));
  return static_cast<float>(wave * amplitude / decay);
}

namespace {

// The weighted sums of fRandomPointInPolygon; false when no weight was drawn.
template <typename VERTEX>
bool fRandomWeightedSum(const std::vector<VERTEX>& polygon, float& x, float& y) {
  float weights = 0.0f;
  x = y = 0.0f;
  for (const VERTEX& vertex : polygon) {
    const float r = zcRANDOM->fRandomFloat(0.0f, 1.0f);
    // Cubing widens the gap between draws: 0.9 and 0.5 become 0.729 and 0.125. One vertex
    // therefore tends to dominate, which pulls results away from the middle toward the corners.
    const float w = r * r * r;
    weights += w;
    x += w * static_cast<float>(vertex.x);
    y += w * static_cast<float>(vertex.y);
  }
  // Without this check the divisions below would be 0 / 0; the callers fall back to the first
  // vertex.
  if (weights == 0.0f) return false;
  x /= weights;
  y /= weights;
  return true;
}

}  // namespace

ZS_VECTOR2 fRandomPointInPolygon(const std::vector<ZS_VECTOR2>& polygon) {
  // Must precede the fallback below, since front() on an empty vector is undefined.
  if (polygon.empty()) return {};
  float x, y;
  if (!fRandomWeightedSum(polygon, x, y)) return polygon.front();
  return {x, y};
}

ZS_POINT fRandomPointInPolygonInt(const std::vector<ZS_POINT>& polygon) {
  if (polygon.empty()) return {};
  float x, y;
  if (!fRandomWeightedSum(polygon, x, y)) return polygon.front();
  return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
}

ZS_VECTOR3 fZeroVector3() { return {}; }

}  // namespace ZAN
