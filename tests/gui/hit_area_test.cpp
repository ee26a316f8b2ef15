/*
 * Tests whether a point lies on a hit area, which combines a shape and its size with a transform.
 * A table of cases places one area per row and tries one point through both overloads of fHitTest.
 * Two separate tests cover an area without shape or transform and one whose transform has a
 * parent.
 */
#include "engine/gui/hit_area.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/case_name.h"

namespace ZAN::test {
namespace {

// For a circle, width is the radius and height is unused. The turn is in radians, and x and y are
// the tested point.
struct HIT_CASE {
  const char* what;
  int shape;
  float width, height;
  float pivotX, pivotY, turn, scale;
  float x, y;
  bool hits;
};

class HitAreaCases : public ::testing::TestWithParam<HIT_CASE> {};

TEST_P(HitAreaCases, AnswersWhetherThePointLiesOnTheArea) {
  const HIT_CASE& c = GetParam();
  ZS_TRANSFORM3 transform;
  // The table's points rely on these places: circles are centred on 100, 100, while a rectangle's
  // pivot lands on 200, 100. With pivot 50, 20 a 100 x 40 rectangle covers x 150 to 250 and y 80
  // to 120.
  transform.fSetPosition(c.shape == ZS_HIT_AREA::SHAPE_CIRCLE ? 100.0f : 200.0f,
                         100.0f, 0.0f);
  transform.fSetPivot(c.pivotX, c.pivotY, 0.0f);
  transform.fSetRotationZ(c.turn);
  transform.fSetScale(c.scale, c.scale, 1.0f);
  const ZS_HIT_AREA area(c.shape, &transform, c.width, c.height);
  EXPECT_EQ(area.fHitTest(c.x, c.y), c.hits) << c.what;
  EXPECT_EQ(area.fHitTest(ZS_VECTOR2{c.x, c.y}), c.hits) << c.what;
}

constexpr float QUARTER = std::numbers::pi_v<float> / 2.0f;

// Edges do not count: 150 misses and 150.5 hits. The point 108, 108 is about 11.3 from the
// circle's centre, beyond the radius of 10. A quarter turn makes the rectangle cover x 180 to 220
// and y 50 to 150. Doubling by scale would reach x 300, so the miss at 260 shows that scale is
// left out.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HitAreaCases,
    ::testing::Values(
        HIT_CASE{"no shape", ZS_HIT_AREA::SHAPE_NONE, 100, 40, 50, 20, 0, 1, 200, 100, false},
        HIT_CASE{"circle inside", ZS_HIT_AREA::SHAPE_CIRCLE, 10, 0, 0, 0, 0, 1, 109, 100, true},
        HIT_CASE{"circle at its radius", ZS_HIT_AREA::SHAPE_CIRCLE, 10, 0, 0, 0, 0, 1, 110, 100, false},
        HIT_CASE{"circle corner of the square", ZS_HIT_AREA::SHAPE_CIRCLE, 10, 0, 0, 0, 0, 1, 108, 108, false},
        HIT_CASE{"rectangle just inside the left edge", ZS_HIT_AREA::SHAPE_RECTANGLE, 100, 40, 50, 20, 0, 1, 150.5f,
                 100, true},
        HIT_CASE{"rectangle on the left edge", ZS_HIT_AREA::SHAPE_RECTANGLE, 100, 40, 50, 20, 0, 1, 150, 100, false},
        HIT_CASE{"rectangle bottom right corner", ZS_HIT_AREA::SHAPE_RECTANGLE, 100, 40, 50, 20, 0, 1, 249, 119,
                 true},
        HIT_CASE{"rectangle below", ZS_HIT_AREA::SHAPE_RECTANGLE, 100, 40, 50, 20, 0, 1, 200, 121, false},
        HIT_CASE{"turned rectangle runs vertically", ZS_HIT_AREA::SHAPE_RECTANGLE, 100, 40, 50, 20, QUARTER, 1, 200,
                 145, true},
        HIT_CASE{"turned rectangle is narrow across", ZS_HIT_AREA::SHAPE_RECTANGLE, 100, 40, 50, 20, QUARTER, 1, 245,
                 100, false},
        HIT_CASE{"scaled rectangle keeps its size", ZS_HIT_AREA::SHAPE_RECTANGLE, 100, 40, 50, 20, 0, 2, 260, 100,
                 false}),
    [](const ::testing::TestParamInfo<HIT_CASE>& info) { return fCaseName(info.param.what); });

TEST(HitArea, DefaultAreaNeverHits) {
  const ZS_HIT_AREA area;
  EXPECT_FALSE(area.fHitTest(0.0f, 0.0f));
}

TEST(HitArea, FollowsTheParentChain) {
  ZS_TRANSFORM3 window;
  window.fSetPosition(300.0f, 0.0f, 0.0f);
  ZS_TRANSFORM3 widget;
  widget.parent = &window;
  widget.fSetPosition(200.0f, 100.0f, 0.0f);
  widget.fSetPivot(50.0f, 20.0f, 0.0f);
  const ZS_HIT_AREA area(ZS_HIT_AREA::SHAPE_RECTANGLE, &widget, 100.0f, 40.0f);
  // The positions add up to 500, 100. The second point is where the centre would be if the parent
  // were ignored.
  EXPECT_TRUE(area.fHitTest(500.0f, 100.0f));
  EXPECT_FALSE(area.fHitTest(200.0f, 100.0f));
}

}  // namespace
}  // namespace ZAN::test
