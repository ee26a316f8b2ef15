/*
 * Checks hit tests, distances, turns, clamping, a damped sine and random points in polygons.
 * Several functions come in a float and an integer form, so tables are shared where the two agree
 * and separate cases show where truncation parts them. The random tests use the global generator
 * zcRANDOM and repeat its draws on a second generator with the same seed. Constructing that second
 * one takes over zcRANDOM, so it must be pointed back before the function under test runs.
 */
#include "engine/math/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/platform/random.h"
#include "tests/math/expect_near.h"

namespace ZAN {
namespace {

constexpr float kPi = kTestPi;

TEST(HitTestTest, RectangleIsStrict) {
  const struct {
    ZS_POINT point;
    bool inside;
  } cases[] = {
      {{10, 10}, false},  // on the left edge
      {{11, 10}, true},
      {{19, 19}, true},
      {{20, 10}, false},
      {{15, 0}, false},
      {{15, 20}, false},
      {{-5, 10}, false},
  };
  for (const auto& c : cases) {
    // The four numbers are the left, top, right and bottom edges: x must lie strictly between 10
    // and 20, y between 0 and 20. Were the last two a width and height, (20, 10) would be inside.
    EXPECT_EQ(fIsPointInRect(c.point, 10, 0, 20, 20), c.inside) << c.point.fToString();
  }
}

TEST(HitTestTest, DistancesDoNotOverflow) {
  EXPECT_EQ(fDistance(1.0f, 1.0f, 4.0f, 5.0f), 5.0f);
  EXPECT_EQ(fDistanceInt(1, 1, 4, 5), 5.0f);
  EXPECT_EQ(fDistanceInt(0, 0, 100000, 0), 100000.0f);  // 32-bit squares would overflow
  // The span 2147483647 - (-2147483648) = 4294967295 does not fit an int, so the subtraction
  // itself needs a wider type, not just the squares.
  EXPECT_FLOAT_EQ(fDistanceInt(INT_MIN, 0, INT_MAX, 0), 4294967295.0f);
}

// The coordinates are small whole numbers, so one row feeds both forms without rounding.
struct POLYGON_CASE {
  int x, y;
  bool inside;
};

// Shared by the float and the integer test: a square and a U shape.
const POLYGON_CASE kSquareCases[] = {
    {5, 5, true}, {15, 5, false}, {10, 5, true} /* right edge */, {0, 5, false} /* left edge */,
    {5, -1, false}, {5, 11, false},
};
// At y = 5 the U has sides at x = 0, 3, 7 and 10. The point x = 5 has two of them to its left, an
// even count and so outside; x = 2 has one and x = 8 has three, both odd. At y = 1 the notch has
// not begun.
const POLYGON_CASE kNotchCases[] = {
    {2, 5, true}, {5, 5, false} /* the notch */, {8, 5, true}, {5, 1, true},
};

TEST(HitTestTest, PolygonIsEvenOddInFloatsAndInts) {
  const std::vector<ZS_VECTOR2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<ZS_POINT> squareInt = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (const auto& c : kSquareCases) {
    EXPECT_EQ(fIsPointInPolygon(square, c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(fIsPointInPolygonInt(squareInt, c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  const std::vector<ZS_VECTOR2> notch = {{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};
  std::vector<ZS_POINT> notchInt;
  // The integer outline is made from the float one to keep the two shapes the same; the casts lose
  // nothing on whole numbers.
  for (const auto& v : notch) notchInt.push_back({static_cast<int>(v.x), static_cast<int>(v.y)});
  for (const auto& c : kNotchCases) {
    EXPECT_EQ(fIsPointInPolygon(notch, c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(fIsPointInPolygonInt(notchInt, c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  // Without edges there is no crossing to count, so an empty polygon holds no point.
  EXPECT_FALSE(fIsPointInPolygon({}, 0.0f, 0.0f));
  EXPECT_FALSE(fIsPointInPolygonInt({}, 0, 0));
}

TEST(HitTestTest, IntegerPolygonTruncatesTheCrossingAndSurvivesExtremeCoordinates) {
  // The left edge, from (0, 0) to (-3, 2), crosses y = 1 at -1.5: the
  // integer form multiplies first, 1 * -3, and truncates -3 / 2 toward zero.
  const std::vector<ZS_POINT> slanted = {{0, 0}, {10, 0}, {10, 2}, {-3, 2}};
  EXPECT_TRUE(fIsPointInPolygonInt(slanted, 0, 1));
  // The truncated crossing is -1, so this point sits right on a left edge, which counts as
  // outside. The float form keeps -1.5 and finds the same point inside.
  EXPECT_FALSE(fIsPointInPolygonInt(slanted, -1, 1));
  EXPECT_TRUE(fIsPointInPolygon({{0, 0}, {10, 0}, {10, 2}, {-3, 2}}, -1.0f, 1.0f));
  // Spans of 4e9 in both axes: the crossing product exceeds even 64 bits.
  const std::vector<ZS_POINT> huge = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  EXPECT_TRUE(fIsPointInPolygonInt(huge, 0, 0));
  // Near the apex, at y = 1.9e9, the triangle reaches only 5e7 to either side; at y = -1e9 it
  // reaches 1.5e9, which takes in the next point.
  EXPECT_FALSE(fIsPointInPolygonInt(huge, 1900000000, 1900000000));
  EXPECT_TRUE(fIsPointInPolygonInt(huge, -1000000000, -1000000000));
}

TEST(HitTestTest, PolygonAtUsesTheWorldPositionOnly) {
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(100.0f, 0.0f, 0.0f);
  ZS_TRANSFORM3 t;
  t.fSetPosition(0.7f, 50.9f, 0.0f);
  t.fSetRotationZ(kPi / 4.0f);  // neither rotation nor scale is applied
  t.fSetScale(3.0f, 3.0f, 1.0f);
  t.parent = &parent;
  const std::vector<ZS_VECTOR2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The world position is (100.7, 50.9), parent included, so this point is (4.3, 4.1) in the
  // square. (5, 5) would be inside if the position were ignored, and (115, 55) if the scale of 3
  // alone were applied.
  EXPECT_TRUE(fIsPointInPolygonAt(square, 105.0f, 55.0f, t));
  EXPECT_FALSE(fIsPointInPolygonAt(square, 5.0f, 5.0f, t));
  EXPECT_FALSE(fIsPointInPolygonAt(square, 115.0f, 55.0f, t));
  // The integer form truncates the world position (100.7, 50.9) to (100, 50).
  const std::vector<ZS_POINT> squareInt = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(fIsPointInPolygonIntAt(squareInt, 110, 55, t));  // right edge of the truncated square
  EXPECT_FALSE(fIsPointInPolygonIntAt(squareInt, 100, 55, t));
}

TEST(HitTestTest, PointToLocalIsPositionMinusPointTimesScale) {
  ZS_TRANSFORM3 world;
  world.fSetPosition(100.0f, 100.0f, 0.0f);
  world.fSetPivot(50.0f, 20.0f, 0.0f);
  // Position minus point is turned back by the angle, the pivot is added, and the sum is scaled.
  // For (110, 100) at scale 2 this gives (-10 + 50) * 2 = 80 and (0 + 20) * 2 = 40, so the pivot
  // is scaled too.
  const struct {
    float x, y, scale, angle;
    float localX, localY;
  } cases[] = {
      {100.0f, 100.0f, 1.0f, 0.0f, 50.0f, 20.0f},
      {110.0f, 100.0f, 1.0f, 0.0f, 40.0f, 20.0f},
      {110.0f, 100.0f, 2.0f, 0.0f, 80.0f, 40.0f},
      {100.0f, 110.0f, 1.0f, kPi / 2.0f, 40.0f, 20.0f},  // below turns to the local +x side
  };
  for (const auto& c : cases) {
    world.fSetScale(c.scale, c.scale, 1.0f);
    world.fSetRotationZ(c.angle);
    float x = c.x, y = c.y;
    fPointToLocal(x, y, world);
    EXPECT_NEAR(x, c.localX, kTestTolerance);
    EXPECT_NEAR(y, c.localY, kTestTolerance);
  }
}

TEST(HitTestTest, PointToLocalIntIsPointMinusPositionTruncated) {
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(1000.0f, 1000.0f, 0.0f);  // not folded in
  ZS_TRANSFORM3 t;
  t.fSetPosition(100.7f, 50.0f, 0.0f);
  t.fSetPivot(3.0f, 4.0f, 0.0f);
  t.fSetScale(5.0f, 5.0f, 1.0f);  // not applied
  t.parent = &parent;
  // Here it is point minus position plus pivot, the opposite sign to the float form: 110 - 100.7 +
  // 3 = 12.3 and 60 - 50 + 4 = 14. Truncating the position first would give 13.
  ZS_POINT local = fPointToLocalInt({110, 60}, t);
  EXPECT_EQ(local, ZS_POINT(12, 14));  // 12.3 truncated
  local = fPointToLocalInt({90, 40}, t);
  EXPECT_EQ(local, ZS_POINT(-7, -6));  // -7.7 truncated toward zero
}

TEST(TurnTest, TurnsFromPlusXTowardPlusYAboutTheCentre) {
  fExpectNear(fRotatePoint(0.0f, 0.0f, 1.0f, 0.0f, kPi / 2.0f), {0.0f, 1.0f});
  fExpectNear(fRotatePoint(10.0f, 10.0f, 11.0f, 10.0f, kPi), {9.0f, 10.0f});
  const ZS_VECTOR2 unturned = fRotatePoint(0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
  EXPECT_EQ(unturned.x, 1.0f);
  EXPECT_EQ(unturned.y, 0.0f);

  float x = 5.0f, y = 3.0f;
  // The offset from the centre (5, 0) is (0, 3); a quarter turn makes it (-3, 0), which lands on
  // (2, 0).
  fRotatePointInPlace(5.0f, 0.0f, x, y, kPi / 2.0f);
  EXPECT_NEAR(x, 2.0f, kTestTolerance);
  EXPECT_NEAR(y, 0.0f, kTestTolerance);
  ZS_VECTOR2 v(1.0f, 1.0f);
  fRotateVector2InPlace(0.0f, 0.0f, v, -kPi / 2.0f);
  fExpectNear(v, {1.0f, -1.0f});

  const struct {
    ZS_POINT point;
    float angle;
    ZS_POINT turned;
  } cases[] = {
      {{10, 0}, kPi / 2.0f, {0, 10}},
      {{3, 0}, kPi / 4.0f, {2, 2}},      // 2.12 truncated
      {{-3, 0}, kPi / 4.0f, {-2, -2}},   // toward zero, not down
      {{7, -4}, 0.0f, {7, -4}},
  };
  for (const auto& c : cases) {
    ZS_POINT p = c.point;
    fRotatePointInPlaceInt(0.0f, 0.0f, p, c.angle);
    EXPECT_EQ(p, c.turned) << c.point.fToString() << " by " << c.angle;
  }
}

TEST(TurnTest, ClampAndDampedSine) {
  EXPECT_EQ(fClamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(fClamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(fClamp(2.0f, 0.0f, 3.0f), 2.0f);
  // With the limits swapped, 2 is below lo = 3 and lo comes back before hi is looked at.
  EXPECT_EQ(fClamp(2.0f, 3.0f, 0.0f), 3.0f);  // lo is tested first

  EXPECT_EQ(fDampedSine(0.0f, 3.0f, 2.0f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(fDampedSine(0.25f, 1.0f, 1.0f, 0.0f), 1.0f);
  // A quarter of a cycle is a phase of pi / 2, where the sine is 1. The damping of 1 multiplies
  // that phase in the exponent, so the amplitude 2 shrinks to 2 * exp(-pi / 2), about 0.416.
  EXPECT_NEAR(fDampedSine(0.25f, 1.0f, 2.0f, 1.0f), 2.0f / std::exp(kPi / 2.0f), 1e-5f);
  EXPECT_NEAR(fDampedSine(0.125f, 1.0f, 1.0f, 0.0f), std::sqrt(0.5f), 1e-5f);
  EXPECT_EQ(fZeroVector3(), ZS_VECTOR3());
}

// GoogleTest builds a new fixture for each test, so each one starts again from seed 12345.
class RandomPointTest : public ::testing::Test {
 protected:
  ZC_RANDOM generator{12345};  // publishes itself as zcRANDOM
};

TEST_F(RandomPointTest, AveragesVerticesByCubedDrawsInOrder) {
  const std::vector<ZS_VECTOR2> triangle = {{0, 0}, {100, 0}, {0, 50}};
  // This constructor publishes replay as zcRANDOM, which is why generator is put back before the
  // call below.
  ZC_RANDOM replay(12345);
  float weights[3], sum = 0.0f;
  for (float& w : weights) {
    const float r = replay.fRandomFloat(0.0f, 1.0f);
    // Cubing spreads the weights, since draws of 0.5 and 1 become 0.125 and 1, and so pulls the
    // average toward the vertex with the largest draw.
    w = r * r * r;
    sum += w;
  }
  zcRANDOM = &generator;
  const ZS_VECTOR2 p = fRandomPointInPolygon(triangle);
  // Only the second vertex has an x and only the third a y, so each coordinate shows a single
  // weight.
  EXPECT_FLOAT_EQ(p.x, weights[1] * 100.0f / sum);
  EXPECT_FLOAT_EQ(p.y, weights[2] * 50.0f / sum);
  EXPECT_EQ(generator.fGetSeed(), replay.fGetSeed());  // one draw per vertex

  for (int i = 0; i < 200; ++i) {
    const ZS_VECTOR2 q = fRandomPointInPolygon(triangle);
    // Weights that are not negative and sum to 1 keep the point within the triangle, whose slanted
    // side is x / 100 + y / 50 = 1; the extra 0.0001 allows for rounding.
    EXPECT_TRUE(q.x >= 0.0f && q.y >= 0.0f && q.x / 100.0f + q.y / 50.0f <= 1.0001f) << q.fToString();
  }
}

TEST_F(RandomPointTest, DegenerateInputsGiveDefinedPoints) {
  zcRANDOM = &generator;
  const ZS_VECTOR2 empty = fRandomPointInPolygon({});
  EXPECT_TRUE(empty.fIsZero());
  EXPECT_EQ(fRandomPointInPolygonInt({}), ZS_POINT());
  EXPECT_EQ(generator.fGetSeed(), 12345u);  // no draws

  const ZS_VECTOR2 single = fRandomPointInPolygon({{7.5f, -2.0f}});
  EXPECT_EQ(single.x, 7.5f);
  EXPECT_EQ(single.y, -2.0f);

  // From this seed the next state is 0, so the draw is exactly 0.
  generator.fSetSeed(634785765u);
  // A draw of 0 makes both the weight and the sum 0, and 0 / 0 would be NaN; the answer must be
  // the vertex itself.
  const ZS_VECTOR2 zeroDraw = fRandomPointInPolygon({{3.0f, 4.0f}});
  EXPECT_EQ(zeroDraw.x, 3.0f);
  EXPECT_EQ(zeroDraw.y, 4.0f);
  // The call above moved the state on, so the seed is set again for the integer form to meet the
  // same zero draw.
  generator.fSetSeed(634785765u);
  EXPECT_EQ(fRandomPointInPolygonInt({{3, 4}}), ZS_POINT(3, 4));
}

TEST_F(RandomPointTest, IntegerFormTruncatesTheAverage) {
  zcRANDOM = &generator;
  const std::vector<ZS_POINT> segment = {{0, 0}, {0, -10}};
  for (int i = 0; i < 50; ++i) {
    const ZS_POINT p = fRandomPointInPolygonInt(segment);
    EXPECT_EQ(p.x, 0);
    EXPECT_TRUE(p.y <= 0 && p.y >= -10);
  }
  // The replay starts from the state left by the 50 calls, so its next two draws match those of
  // the call below. Declarators are evaluated left to right, which makes a the first vertex's draw
  // and b the second's.
  ZC_RANDOM replay(generator.fGetSeed());
  const float a = replay.fRandomFloat(0.0f, 1.0f), b = replay.fRandomFloat(0.0f, 1.0f);
  const float wa = a * a * a, wb = b * b * b;
  zcRANDOM = &generator;
  // The cast cuts toward zero, so an average of -6.9 gives -6.
  EXPECT_EQ(fRandomPointInPolygonInt(segment).y, static_cast<int>(wb * -10.0f / (wa + wb)));
}

}  // namespace
}  // namespace ZAN
