/*
 * Blends floats, 2D and 3D vectors and whole transforms along straight lines and along quadratic,
 * cubic and many-point Bezier curves. The public functions are thin: number and vector forms go to
 * templates in the unnamed namespace, while transform forms visit pivot, rotation, scale and
 * position float by float through member pointers. Transform forms treat t outside 0 to 1 as the
 * nearer end, but the Bezier forms for numbers and vectors extrapolate. Nothing is kept between
 * calls.
 */
#include "engine/math/geometry.h"

#include <cmath>

namespace ZAN {
namespace {

// The 12 interpolated values of a transform, as member paths.
struct ZS_TRANSFORM_VALUE {
  // The path has two steps, first the vector inside the transform, then the float inside that
  // vector: &ZS_TRANSFORM3::scale with &ZS_VECTOR3::y reaches t.scale.y.
  ZS_VECTOR3 ZS_TRANSFORM3::*part;
  float ZS_VECTOR3::*component;

  float& operator()(ZS_TRANSFORM3& t) const { return (t.*part).*component; }
  float operator()(const ZS_TRANSFORM3& t) const { return (t.*part).*component; }
};

// A vector member takes part in copying and blending only if it is listed here. The order has no
// effect, since each float is handled on its own.
constexpr ZS_VECTOR3 ZS_TRANSFORM3::*kParts[] = {&ZS_TRANSFORM3::pivot, &ZS_TRANSFORM3::rotation,
                                                 &ZS_TRANSFORM3::scale, &ZS_TRANSFORM3::position};
constexpr float ZS_VECTOR3::*kComponents[] = {&ZS_VECTOR3::x, &ZS_VECTOR3::y, &ZS_VECTOR3::z};

// Hands fn a path instead of a value, so that one lambda can read the same float from several
// transforms and write it to another.
template <typename FN>
void fForEachValue(FN fn) {
  for (auto part : kParts) {
    for (auto component : kComponents) fn(ZS_TRANSFORM_VALUE{part, component});
  }
}

// Copies the 12 values of `from` into `out`, keeping out's parent link.
void fCopyValues(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& from) {
  fForEachValue([&](ZS_TRANSFORM_VALUE value) { value(out) = value(from); });
}

// Calls weigh(i, weight) with the Bernstein weight of each control value i of
// an n-point curve at t, built up incrementally from one power.
template <typename WEIGH>
void fForBezierWeights(int count, float t, WEIGH weigh) {
  const float oneMinusT = 1.0f - t;
  float binomial = 1.0f;
  // The power belonging to control value 0; each later step divides one factor out instead of
  // calling pow again. With two or more points t must not be 1, as that division would be 0 / 0,
  // so the callers return the last point beforehand.
  float oneMinusPower = std::pow(oneMinusT, static_cast<float>(count - 1));
  float tPower = 1.0f;
  for (int i = 0; i < count; ++i) {
    weigh(i, binomial * tPower * oneMinusPower);
    // Steps from one binomial coefficient to the next: four points give 1, 3, 3, 1. With three
    // points and t = 0.5 the weights come out as 0.25, 0.5 and 0.25.
    binomial = binomial * static_cast<float>(count - 1 - i) / static_cast<float>(i + 1);
    oneMinusPower /= oneMinusT;
    tPower *= t;
  }
}

template <typename VALUE>
VALUE fBezierMany(const VALUE* points, int count, float t) {
  // Must precede the end tests, which read points[0] and points[count - 1]. An empty std::vector
  // arrives here with count 0.
  if (count <= 0 || points == nullptr) return VALUE{};
  if (t == 0.0f) return points[0];
  if (t == 1.0f) return points[count - 1];
  VALUE sum{};
  fForBezierWeights(count, t, [&](int i, float weight) { sum = sum + points[i] * weight; });
  return sum;
}

// Holds the end values outside the range, unlike fLerp: from 2 to 6 at t = 1.5 this gives 6, fLerp
// 8.
template <typename VALUE>
VALUE fLerpClamped(const VALUE& a, const VALUE& b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  return a + (b - a) * t;
}

// The three weights add up to 1: t = 0.25 gives 0.5625, 0.375 and 0.0625. Only the exact ends
// return early, so t = 2 gives 1, -4 and 4 and runs on past p2.
template <typename VALUE>
VALUE fQuad(const VALUE& p0, const VALUE& p1, const VALUE& p2, float t) {
  if (t == 0.0f) return p0;
  if (t == 1.0f) return p2;
  const float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

// At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125. The curve starts at p0 and ends at p3,
// while p1 and p2 only pull it towards them.
template <typename VALUE>
VALUE fCubic(const VALUE& p0, const VALUE& p1, const VALUE& p2, const VALUE& p3, float t) {
  if (t == 0.0f) return p0;
  if (t == 1.0f) return p3;
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

}  // namespace

float fLerp(float a, float b, float t) {
  if (t == 0.0f) return a;
  // The formula could miss b through rounding: with a = 1e8 and b = 1, b - a rounds to -1e8 and
  // the sum would be 0.
  if (t == 1.0f) return b;
  return a + t * (b - a);
}

ZS_VECTOR2 fLerpVector2(const ZS_VECTOR2& a, const ZS_VECTOR2& b, float t) { return fLerpClamped(a, b, t); }

ZS_VECTOR3 fLerpVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b, float t) { return fLerpClamped(a, b, t); }

void fLerpTransform(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& from, const ZS_TRANSFORM3& to, float t) {
  if (t <= 0.0f) return fCopyValues(out, from);
  if (t >= 1.0f) return fCopyValues(out, to);
  fForEachValue([&](ZS_TRANSFORM_VALUE value) {
    if (value(from) != value(to)) value(out) = fLerp(value(from), value(to), t);
  });
}

float fBezierQuad(float p0, float p1, float p2, float t) { return fQuad(p0, p1, p2, t); }

ZS_VECTOR2 fBezierQuadVector2(const ZS_VECTOR2& p0, const ZS_VECTOR2& p1, const ZS_VECTOR2& p2, float t) {
  return fQuad(p0, p1, p2, t);
}

ZS_VECTOR3 fBezierQuadVector3(const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2, float t) {
  return fQuad(p0, p1, p2, t);
}

void fBezierQuadTransform(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& p0, const ZS_TRANSFORM3& p1,
                          const ZS_TRANSFORM3& p2, float t) {
  if (t <= 0.0f) return fCopyValues(out, p0);
  if (t >= 1.0f) return fCopyValues(out, p2);
  // Each float of out depends only on the same float of the inputs, which is read before it is
  // written, so out may also be one of the control transforms.
  fForEachValue([&](ZS_TRANSFORM_VALUE value) { value(out) = fQuad(value(p0), value(p1), value(p2), t); });
}

float fBezierCubic(float p0, float p1, float p2, float p3, float t) { return fCubic(p0, p1, p2, p3, t); }

ZS_VECTOR2 fBezierCubicVector2(const ZS_VECTOR2& p0, const ZS_VECTOR2& p1, const ZS_VECTOR2& p2,
                               const ZS_VECTOR2& p3, float t) {
  return fCubic(p0, p1, p2, p3, t);
}

ZS_VECTOR3 fBezierCubicVector3(const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2,
                               const ZS_VECTOR3& p3, float t) {
  return fCubic(p0, p1, p2, p3, t);
}

void fBezierCubicTransform(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& p0, const ZS_TRANSFORM3& p1,
                           const ZS_TRANSFORM3& p2, const ZS_TRANSFORM3& p3, float t) {
  if (t <= 0.0f) return fCopyValues(out, p0);
  if (t >= 1.0f) return fCopyValues(out, p3);
  fForEachValue([&](ZS_TRANSFORM_VALUE value) {
    value(out) = fCubic(value(p0), value(p1), value(p2), value(p3), t);
  });
}

float fBezierFloatArray(const float* values, int count, float t) { return fBezierMany(values, count, t); }

ZS_VECTOR2 fBezierVector2Array(const ZS_VECTOR2* points, int count, float t) {
  return fBezierMany(points, count, t);
}

ZS_VECTOR2 fBezierVector2List(const std::vector<ZS_VECTOR2>& points, float t) {
  return fBezierMany(points.data(), static_cast<int>(points.size()), t);
}

ZS_VECTOR3 fBezierVector3Array(const ZS_VECTOR3* points, int count, float t) {
  return fBezierMany(points, count, t);
}

ZS_VECTOR3 fBezierVector3List(const std::vector<ZS_VECTOR3>& points, float t) {
  return fBezierMany(points.data(), static_cast<int>(points.size()), t);
}

void fBezierTransformArray(ZS_TRANSFORM3& out, const ZS_TRANSFORM3* transforms, int count, float t) {
  // Without control transforms out keeps its old values.
  if (count <= 0 || transforms == nullptr) return;
  if (t <= 0.0f) return fCopyValues(out, transforms[0]);
  if (t >= 1.0f) return fCopyValues(out, transforms[count - 1]);
  fForEachValue([&](ZS_TRANSFORM_VALUE value) {
    // Gathered in a local, because out may be one of the transforms and its float must stay
    // unchanged until the last weight has been applied.
    float sum = 0.0f;
    fForBezierWeights(count, t, [&](int i, float weight) { sum += value(transforms[i]) * weight; });
    value(out) = sum;
  });
}

}  // namespace ZAN
