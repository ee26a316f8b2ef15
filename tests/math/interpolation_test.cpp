/*
 * Checks linear interpolation and Bezier curves over floats, vectors and transforms. Transform
 * tests build their inputs with fNumbered, whose distinct values expose a result written to the
 * wrong slot, and compare them with fExpectValues. Float curves run on beyond their ends, while
 * transform curves clamp. The curves through many points are compared with the quadratic and cubic
 * ones, whose own values are worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/geometry.h"
#include "tests/math/expect_near.h"

namespace ZAN {
namespace {

// A transform whose 12 values are all different, starting at `base`.
ZS_TRANSFORM3 fNumbered(float base) {
  ZS_TRANSFORM3 t;
  t.fSetPivot(base, base + 1, base + 2);
  t.fSetRotation(base + 3, base + 4, base + 5);
  t.fSetScale(base + 6, base + 7, base + 8);
  t.fSetPosition(base + 9, base + 10, base + 11);
  return t;
}

// The parent link is not compared here, so tests that care about it check it on their own.
void fExpectValues(const ZS_TRANSFORM3& actual, const ZS_TRANSFORM3& expected) {
  fExpectNear(actual.pivot, expected.pivot);
  fExpectNear(actual.rotation, expected.rotation);
  fExpectNear(actual.scale, expected.scale);
  fExpectNear(actual.position, expected.position);
}

TEST(LerpTest, FloatLerpHasExactEndsAndExtrapolates) {
  // Floats near 1e8 lie 8 apart, so 1 - 1e8 rounds to -1e8 and the 1 is lost. The ends must come
  // out exact in spite of that, hence the strict comparison.
  const struct {
    float a, b, t, value;
  } cases[] = {
      {2.0f, 4.0f, 0.5f, 3.0f},
      {2.0f, 4.0f, 1.5f, 5.0f},
      {2.0f, 4.0f, -1.0f, 0.0f},
      {1e8f, 1.0f, 1.0f, 1.0f},  // a + 1 * (b - a) would round to 0
      {1.0f, 1e8f, 0.0f, 1.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(fLerp(c.a, c.b, c.t), c.value) << c.a << " " << c.b << " " << c.t;
}

TEST(LerpTest, VectorLerpsClamp) {
  const ZS_VECTOR2 a(0.0f, 10.0f), b(10.0f, 30.0f);
  // A t of 1.5 counts as 1 here, while the float form above runs on to 5 for the same t.
  fExpectNear(fLerpVector2(a, b, 1.5f), b);
  fExpectNear(fLerpVector2(a, b, -2.0f), a);
  fExpectNear(fLerpVector2(a, b, 0.25f), {2.5f, 15.0f});
  EXPECT_EQ(fLerpVector3({1.0f, 1.0f, 1.0f}, {3.0f, 5.0f, 7.0f}, 0.5f), ZS_VECTOR3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(fLerpVector3({1.0f, 1.0f, 1.0f}, {3.0f, 5.0f, 7.0f}, 9.0f), ZS_VECTOR3(3.0f, 5.0f, 7.0f));
}

TEST(LerpTest, TransformLerpWritesOnlyDifferingValues) {
  // The two inputs differ in a single value and out starts with numbers found in neither, so a
  // slot that should have been skipped shows up. The one written slot is halfway from 9 to 19,
  // which is 14.
  ZS_TRANSFORM3 from = fNumbered(0.0f);
  ZS_TRANSFORM3 to = from;
  to.position.x = 19.0f;  // from 9
  ZS_TRANSFORM3 parent;
  ZS_TRANSFORM3 out = fNumbered(100.0f);
  out.parent = &parent;
  fLerpTransform(out, from, to, 0.5f);
  ZS_TRANSFORM3 expected = fNumbered(100.0f);
  expected.position.x = 14.0f;
  fExpectValues(out, expected);

  // At the clamped ends values equal in both inputs are written too, so the eleven slots the first
  // call left alone change now.
  fLerpTransform(out, from, to, 2.0f);  // clamped: all of to's values
  fExpectValues(out, to);
  fLerpTransform(out, from, to, 0.0f);
  fExpectValues(out, from);
  EXPECT_EQ(out.parent, &parent);
}

TEST(BezierTest, QuadraticAndCubicCurves) {
  EXPECT_EQ(fBezierQuad(0.0f, 10.0f, 0.0f, 0.5f), 5.0f);
  EXPECT_EQ(fBezierQuad(1e8f, 3.0f, 1.0f, 1.0f), 1.0f);
  // At t = 2 the weights are 1, -4 and 4, so the middle value 10 gives -40.
  EXPECT_FLOAT_EQ(fBezierQuad(0.0f, 10.0f, 0.0f, 2.0f), -40.0f);  // no clamping
  EXPECT_EQ(fBezierCubic(0.0f, 0.0f, 10.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(fBezierCubic(1e8f, 3.0f, 7.0f, 1.0f, 1.0f), 1.0f);
  // Evenly spaced control values make the curve a straight line, so a third of the way from 0 to 9
  // is 3.
  EXPECT_FLOAT_EQ(fBezierCubic(0.0f, 3.0f, 6.0f, 9.0f, 1.0f / 3.0f), 3.0f);

  fExpectNear(fBezierQuadVector2({0, 0}, {10, 20}, {20, 0}, 0.5f), {10.0f, 10.0f});
  fExpectNear(fBezierQuadVector3({0, 0, 0}, {10, 20, 4}, {20, 0, 0}, 0.5f), {10.0f, 10.0f, 2.0f});
  // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8: x = 3.75 + 1.25 = 5 and y = 3.75 +
  // 3.75 = 7.5.
  fExpectNear(fBezierCubicVector2({0, 0}, {0, 10}, {10, 10}, {10, 0}, 0.5f), {5.0f, 7.5f});
  fExpectNear(fBezierCubicVector3({0, 0, 1}, {0, 10, 1}, {10, 10, 1}, {10, 0, 1}, 0.5f), {5.0f, 7.5f, 1.0f});
}

TEST(BezierTest, TransformCurvesClampAndKeepTheLink) {
  const ZS_TRANSFORM3 p0 = fNumbered(0.0f), p1 = fNumbered(10.0f), p2 = fNumbered(20.0f), p3 = fNumbered(30.0f);
  ZS_TRANSFORM3 parent;
  ZS_TRANSFORM3 out;
  out.parent = &parent;
  fBezierQuadTransform(out, p0, p1, p2, 0.5f);
  // Matching slots of p0, p1 and p2 are 10 apart, so the midpoint is p1 slot by slot; with four
  // transforms it lies halfway between p1 and p2, at 15.
  fExpectValues(out, fNumbered(10.0f));
  fBezierQuadTransform(out, p0, p1, p2, 1.5f);
  fExpectValues(out, p2);
  fBezierCubicTransform(out, p0, p1, p2, p3, 0.5f);
  fExpectValues(out, fNumbered(15.0f));
  fBezierCubicTransform(out, p0, p1, p2, p3, -0.5f);
  fExpectValues(out, p0);
  EXPECT_EQ(out.parent, &parent);
}

TEST(BezierTest, ManyPointCurvesMatchTheFixedDegreeCurves) {
  const float three[] = {0.0f, 10.0f, 0.0f};
  EXPECT_FLOAT_EQ(fBezierFloatArray(three, 3, 0.5f), fBezierQuad(0.0f, 10.0f, 0.0f, 0.5f));
  const float four[] = {1.0f, -4.0f, 8.0f, 2.0f};
  // The last two values lie outside 0 to 1, since the many-point float curve must run on just as
  // the cubic does.
  for (float t : {0.1f, 0.5f, 0.9f, 1.5f, -0.5f}) {
    EXPECT_NEAR(fBezierFloatArray(four, 4, t), fBezierCubic(1.0f, -4.0f, 8.0f, 2.0f, t), 1e-4f) << t;
  }
  // A single point is a curve of degree 0, so its value holds for any t.
  const float one[] = {7.0f};
  for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(fBezierFloatArray(one, 1, t), 7.0f) << t;
  const float ends[] = {1e8f, 3.0f, 1.0f};
  EXPECT_EQ(fBezierFloatArray(ends, 3, 1.0f), 1.0f);
  EXPECT_EQ(fBezierFloatArray(ends, 3, 0.0f), 1e8f);
  // A count of 0 answers 0 even with a null array.
  EXPECT_EQ(fBezierFloatArray(nullptr, 0, 0.5f), 0.0f);

  const std::vector<ZS_VECTOR2> points2 = {{0, 0}, {10, 20}, {20, 0}};
  fExpectNear(fBezierVector2List(points2, 0.3f), fBezierQuadVector2(points2[0], points2[1], points2[2], 0.3f));
  fExpectNear(fBezierVector2Array(points2.data(), 3, 0.7f),
              fBezierQuadVector2(points2[0], points2[1], points2[2], 0.7f));
  EXPECT_TRUE(fBezierVector2List({}, 0.5f).fIsZero());

  const std::vector<ZS_VECTOR3> points3 = {{0, 0, 0}, {0, 10, 2}, {10, 10, 4}, {10, 0, 6}};
  fExpectNear(fBezierVector3List(points3, 0.5f),
              fBezierCubicVector3(points3[0], points3[1], points3[2], points3[3], 0.5f));
  // The end must be exact, as with the floats above, so no tolerance is given.
  EXPECT_EQ(fBezierVector3Array(points3.data(), 4, 1.0f), points3[3]);
  EXPECT_TRUE(fBezierVector3List({}, 0.5f).fIsZero());
}

TEST(BezierTest, ManyPointTransformCurve) {
  // The uneven spacing 0, 10, 40 matters: the curve gives 0.5 * 10 + 0.25 * 40 = 15 in the first
  // slot at t = 0.5, while a straight line between the ends would give 20.
  const ZS_TRANSFORM3 transforms[] = {fNumbered(0.0f), fNumbered(10.0f), fNumbered(40.0f)};
  ZS_TRANSFORM3 out = fNumbered(500.0f);
  fBezierTransformArray(out, transforms, 0, 0.5f);  // nothing to follow: unchanged
  fExpectValues(out, fNumbered(500.0f));
  fBezierTransformArray(out, transforms, 3, 0.5f);
  ZS_TRANSFORM3 quad;
  fBezierQuadTransform(quad, transforms[0], transforms[1], transforms[2], 0.5f);
  fExpectValues(out, quad);
  fBezierTransformArray(out, transforms, 3, 3.0f);
  fExpectValues(out, transforms[2]);
  fBezierTransformArray(out, transforms, 3, -3.0f);
  fExpectValues(out, transforms[0]);
}

}  // namespace
}  // namespace ZAN
