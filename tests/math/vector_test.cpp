/*
 * Checks arithmetic, comparison, angles and lengths of ZS_VECTOR2, ZS_VECTOR3 and ZS_POINT, with
 * zero, NaN and the integer limits among the inputs. Equality differs between the types:
 * ZS_VECTOR3 and ZS_POINT compare components, so EXPECT_EQ works on them directly, while
 * ZS_VECTOR2 results go through fSame or are read one component at a time. Many inputs are 3-4-5
 * triangles, whose lengths are whole numbers and can be compared exactly.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "tests/math/expect_near.h"

namespace ZAN {
namespace {

constexpr float kPi = kTestPi;

// == between two ZS_VECTOR2 compares lengths, so tests compare components.
bool fSame(const ZS_VECTOR2& a, const ZS_VECTOR2& b) { return a.x == b.x && a.y == b.y; }

// A zero vector has no direction, and dividing it by its length would fill it with NaN. It has to
// stay zero and report 0.
TEST(VectorTest, NormalizeReturnsFormerLengthAndKeepsZeroVector) {
  ZS_VECTOR2 zero;
  EXPECT_EQ(zero.fNormalize(), 0.0f);
  EXPECT_TRUE(zero.fIsZero());
  ZS_VECTOR2 v(3.0f, 4.0f);
  EXPECT_EQ(v.fNormalize(), 5.0f);
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
  ZS_VECTOR3 w(0.0f, 3.0f, 4.0f);
  EXPECT_EQ(w.fNormalize(), 5.0f);
  EXPECT_FLOAT_EQ(w.z, 0.8f);
  ZS_VECTOR3 zero3;
  EXPECT_EQ(zero3.fNormalize(), 0.0f);
  EXPECT_TRUE(zero3.fIsZero());
}

TEST(VectorTest, AngleCountsFromPlusXTowardPlusY) {
  // Directions below the x axis count on past pi, so (0, -1) gives 3 * pi / 2 and not -pi / 2.
  // Zero and NaN vectors have no angle and give 0.
  const struct {
    ZS_VECTOR2 v;
    float angle;
  } cases[] = {
      {{1.0f, 0.0f}, 0.0f},
      {{1.0f, 1.0f}, kPi / 4.0f},
      {{0.0f, 1.0f}, kPi / 2.0f},
      {{-1.0f, 0.0f}, kPi},
      {{0.0f, -1.0f}, 3.0f * kPi / 2.0f},
      {{1.0f, -1.0f}, 7.0f * kPi / 4.0f},
      {{0.0f, 0.0f}, 0.0f},
      {{std::nanf(""), 1.0f}, 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.v.fAngle(), c.angle) << c.v.fToString();
}

TEST(VectorTest, AngleBetweenLiesInHalfOpenRangeUpToTwoPi) {
  // The angle runs from a to b, so swapping them turns pi / 2 into 3 * pi / 2. Equal directions
  // give 2 * pi, never 0, and a zero vector gives the same; a caller looking for "no turn" has to
  // test for 2 * pi.
  const struct {
    ZS_VECTOR2 a, b;
    float angle;
  } cases[] = {
      {{1.0f, 0.0f}, {0.0f, 1.0f}, kPi / 2.0f},
      {{0.0f, 1.0f}, {1.0f, 0.0f}, 3.0f * kPi / 2.0f},
      {{1.0f, 0.0f}, {2.0f, 0.0f}, 2.0f * kPi},
      {{1.0f, 0.0f}, {-1.0f, 0.0f}, kPi},
      {{0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f * kPi},
      // Rounding makes dot / lengths exceed 1 here; the result stays a number.
      {{0.1f, 0.4f}, {0.2f, 0.8f}, 2.0f * kPi},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(fAngleBetween(c.a, c.b), c.angle) << c.a.fToString() << " to " << c.b.fToString();
  }
  EXPECT_FLOAT_EQ(fAngleBetweenVector3({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), kPi / 2.0f);
  EXPECT_FLOAT_EQ(fAngleBetweenVector3({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}), 3.0f * kPi / 2.0f);
  EXPECT_FLOAT_EQ(fAngleBetweenVector3({}, {1.0f, 0.0f, 0.0f}), 2.0f * kPi);
}

TEST(VectorTest, ComparisonsFollowLengthsExceptComponentInequality) {
  // Lengths 5, 5 and 6. Since == looks at lengths and != at components, both hold for a and b at
  // once.
  const ZS_VECTOR2 a(3.0f, 4.0f), b(4.0f, 3.0f), c(0.0f, 6.0f);
  EXPECT_TRUE(a == b);  // lengths
  EXPECT_TRUE(a != b);  // components
  EXPECT_FALSE(a != ZS_VECTOR2(3.0f, 4.0f));
  EXPECT_TRUE(a < c);
  EXPECT_TRUE(c >= a);
  EXPECT_TRUE(a <= b);
  // Against a number both == and != use the length, so here they are true opposites.
  EXPECT_TRUE(a == 5);
  EXPECT_FALSE(a != 5);
  EXPECT_TRUE(a < 6);
  EXPECT_TRUE(a > 4);

  // Both have length sqrt(1 + 4 + 4) = 3. The ordering still goes by length, so <= and >= can both
  // hold while == is false.
  const ZS_VECTOR3 d(1.0f, 2.0f, 2.0f), e(2.0f, 2.0f, 1.0f);
  EXPECT_FALSE(d == e);  // components for the 3-D vector
  EXPECT_TRUE(d != e);
  EXPECT_TRUE(d <= e && d >= e);
  EXPECT_TRUE(d == 3);
  const float nan = std::nanf("");
  EXPECT_TRUE(ZS_VECTOR3(nan, 0.0f, 0.0f) != ZS_VECTOR3(nan, 0.0f, 0.0f));
}

TEST(VectorTest, ArithmeticIndexAndFreeFunctions) {
  ZS_VECTOR2 v(1.0f, 2.0f);
  EXPECT_TRUE(fSame(v - 1.0f, ZS_VECTOR2(0.0f, 1.0f)));
  EXPECT_TRUE(fSame(v / ZS_VECTOR2(2.0f, 4.0f), ZS_VECTOR2(0.5f, 0.5f)));
  v *= 3.0f;
  v.fAdd(ZS_VECTOR2(1.0f, 1.0f));
  EXPECT_TRUE(fSame(v, ZS_VECTOR2(4.0f, 7.0f)));
  v = 2.0f;
  EXPECT_TRUE(fSame(v, ZS_VECTOR2(2.0f, 2.0f)));
  EXPECT_EQ(v[0], 2.0f);
  // An index past the last component reads 0.
  EXPECT_EQ(v[2], 0.0f);
  EXPECT_TRUE(fSame(ZS_VECTOR2(1.0f, 2.0f).fPerpendicular(), ZS_VECTOR2(-2.0f, 1.0f)));
  EXPECT_EQ(fDistanceVector2({1.0f, 1.0f}, {4.0f, 5.0f}), 5.0f);

  const ZS_VECTOR3 w(1.0f, 2.0f, 3.0f);
  EXPECT_EQ(w[2], 3.0f);
  EXPECT_EQ(w[3], 0.0f);
  EXPECT_EQ(w.fMinComponent(), 1.0f);
  EXPECT_EQ(ZS_VECTOR3(5.0f, 9.0f, -1.0f).fMaxComponent(), 9.0f);
  EXPECT_EQ(w.fPerpendicular(), ZS_VECTOR3(-2.0f, 1.0f, 3.0f));
  EXPECT_EQ(fCrossVector3({1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}), ZS_VECTOR3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(fDotVector3(w, w), 14.0f);
  // The lengths 5 and 1 differ by 4; this is not the distance between the two points.
  EXPECT_EQ(fLengthDifferenceVector3({3.0f, 4.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), 4.0f);
  EXPECT_TRUE(std::isinf((w / 0.0f).x));
}

TEST(PointTest, ComparisonsArithmeticAndDivisionByZero) {
  // Points are ordered by x + y: 2 < 3, then 5 > 4. (1, 2) and (2, 1) tie at 3 without being
  // equal.
  EXPECT_TRUE(ZS_POINT(1, 1) < ZS_POINT(0, 3));
  EXPECT_TRUE(ZS_POINT(0, 5) > ZS_POINT(2, 2));
  EXPECT_TRUE(ZS_POINT(1, 2) <= ZS_POINT(2, 1));
  EXPECT_FALSE(ZS_POINT(1, 2) == ZS_POINT(2, 1));
  // The sums of extreme points do not overflow.
  EXPECT_TRUE(ZS_POINT(INT_MAX, INT_MAX) > ZS_POINT(0, 0));

  // Integer division cuts toward zero, so -7 / 2 is -3.
  EXPECT_EQ(ZS_POINT(7, -7) / 2, ZS_POINT(3, -3));
  EXPECT_EQ(ZS_POINT(7, -7) / 0, ZS_POINT(7, -7));
  // Each component has its own divisor, and a zero one leaves just that component as it was: 8 / 2
  // = 4, 9 stays.
  EXPECT_EQ(ZS_POINT(8, 9) / ZS_POINT(2, 0), ZS_POINT(4, 9));
  ZS_POINT p(6, 4);
  p /= 0;
  EXPECT_EQ(p, ZS_POINT(6, 4));
  p *= ZS_POINT(2, 3);
  p -= 1;
  EXPECT_EQ(p, ZS_POINT(11, 11));
  EXPECT_EQ(-p, ZS_POINT(-11, -11));
  EXPECT_EQ(p[1], 11);
  EXPECT_EQ(p[5], 0);
  p = 4;
  EXPECT_EQ(p, ZS_POINT(4));
}

TEST(PointTest, DistancesAreExactForExtremeCoordinates) {
  EXPECT_EQ(ZS_POINT(0, 0).fDistanceTo(3, 4), 5.0f);
  EXPECT_EQ(fLengthDifferencePoint({3, 4}, {6, 8}), 5);
  EXPECT_EQ(fLengthDifferencePoint({6, 8}, {3, 4}), 5);
  // 32-bit squares would overflow here.
  EXPECT_EQ(fLengthDifferencePoint({100000, 0}, {0, 0}), 100000);
  // The distance is 2^32 - 1, which a 32-bit int difference could not hold.
  EXPECT_FLOAT_EQ(ZS_POINT(INT_MIN, 0).fDistanceTo(INT_MAX, 0), 4294967295.0f);
  // The length is about 3.04e9, above INT_MAX, so the integer result saturates.
  EXPECT_EQ(fLengthDifferencePoint({INT_MIN, INT_MIN}, {0, 0}), INT_MAX);
}

}  // namespace
}  // namespace ZAN
