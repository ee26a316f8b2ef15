/*
 * Moves a transform along quadratic, cubic and general Bezier curves and compares its position
 * with the curve functions evaluated at the expected time. The factories take the control points
 * and the end, then duration, speed and delay. The number of passes matters as much as the
 * position, because the kinds differ in the tick on which they finish.
 */
#include "engine/bots/bot_curves.h"

#include "bots/bot_fixture.h"
#include "engine/bots/bot_movers.h"
#include "engine/math/geometry.h"

namespace ZAN {
namespace {

using BotCurves = test::BotTest;

// The time comes from the straight distance to the end, not from the longer curve: 100 / 50 gives
// 2 s.
TEST_F(BotCurves, QuadraticTakesItsTimeFromTheSpeedAndEndsExactlyOnTheEnd) {
  ZS_TRANSFORM3 transform;
  fStart(fCreateBotMoveQuadBezier(&transform, {50, 100, 0}, {100, 0, 0}, 0, 50, 0));
  list.fUpdate();
  // One frame along the curve: t = 0.25 / 2.
  const ZS_VECTOR3 expected = fBezierQuadVector3({0, 0, 0}, {50, 100, 0}, {100, 0, 0}, 0.125f);
  EXPECT_NEAR(transform.position.x, expected.x, 1e-4);
  EXPECT_NEAR(transform.position.y, expected.y, 1e-4);
  // 100 px at 50 px/s: the eighth tick, in which the time runs out, finishes.
  EXPECT_EQ(fPassesUntilDone(), 7);
  EXPECT_EQ(transform.position, ZS_VECTOR3(100, 0, 0));
  EXPECT_EQ(finished, 1);
}

TEST_F(BotCurves, CubicWithDurationAndSpeedTakesTheDurationAndMayOvershoot) {
  fSetDelta(0.3f);
  ZS_TRANSFORM3 transform;
  const ZS_VECTOR3 c1{0, 50, 0}, c2{100, 50, 0}, end{100, 0, 0};
  // Duration 1 wins over speed 7, which would stretch the move to 100 / 7, about 14 s.
  fStart(fCreateBotMoveCubeBezier(&transform, c1, c2, end, 1, 7, 0));
  EXPECT_EQ(fPassesUntilDone(), 5);  // four moving ticks of 0.3 s, then the finish
  // Followed to t = 1.2, past the end, and not corrected.
  const ZS_VECTOR3 past = fBezierCubicVector3({0, 0, 0}, c1, c2, end, 1.2f);
  EXPECT_NEAR(transform.position.x, past.x, 1e-3);
  EXPECT_NEAR(transform.position.y, past.y, 1e-3);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotCurves, GeneralMoverWithoutControlsFollowsTheStraightLine) {
  ZS_TRANSFORM3 transform;
  transform.position = {0, 10, 0};
  fStart(fCreateBotMoveBezier(&transform, {}, {40, 10, 0}, 1, 0, 0));
  for (int tick = 1; tick <= 4; ++tick) {
    list.fUpdate();
    EXPECT_NEAR(transform.position.x, 10.0f * tick, 1e-4);
    EXPECT_FLOAT_EQ(transform.position.y, 10);
  }
  // The fourth tick already stands on the end at x = 40; finishing takes a tick of its own.
  EXPECT_EQ(fPassesUntilDone(), 1);
}

TEST_F(BotCurves, MoverWithoutDistanceOrTimingWaitsOneSecondInPlace) {
  ZS_TRANSFORM3 transform;
  transform.position = {3, 4, 0};
  fStart(fCreateBotMoveCubeBezier(&transform, {50, 50, 0}, {-50, 50, 0}, {3, 4, 0}, 0, 0, 0));
  fStart(fCreateBotMoveQuadBezier(&transform, {50, 50, 0}, {3, 4, 0}, 0, 0, 0));
  // Both follow a closed loop of one second back to the start.
  EXPECT_EQ(fPassesUntilDone(), 5);
  EXPECT_NEAR(transform.position.x, 3, 1e-4);
  EXPECT_NEAR(transform.position.y, 4, 1e-4);
  EXPECT_EQ(finished, 2);
}

// The curve adds its own movement to the current position instead of writing an absolute one, so
// the 20 units in y from the second mover remain at the end.
TEST_F(BotCurves, AnotherMoveOfTheSameTransformShiftsTheRestOfThePath) {
  ZS_TRANSFORM3 transform;
  fStart(fCreateBotMoveCubeBezier(&transform, {0, 50, 0}, {100, 50, 0}, {100, 0, 0}, 1, 0, 0));
  fStart(fCreateBotMoveOn(&transform, 0.5f, 0, 0, 20, 0, 0));
  fPassesUntilDone();
  EXPECT_NEAR(transform.position.x, 100, 1e-3);
  EXPECT_NEAR(transform.position.y, 20, 1e-3);
}

TEST_F(BotCurves, DelayedMoverStartsFromWhereTheTransformIsWhenTheDelayEnds) {
  ZS_TRANSFORM3 transform;
  fStart(fCreateBotMoveQuadBezier(&transform, {0, 0, 0}, {100, 0, 0}, 1, 0, 0.25f));
  transform.position = {100, 50, 0};
  list.fUpdate();  // start taken here: the chord is (0, -50)
  list.fUpdate();
  // Here t is 0.25, which gives (62.5, 28.125). With the start taken at creation, from the origin,
  // x would be only 6.25.
  const ZS_VECTOR3 expected = fBezierQuadVector3({100, 50, 0}, {0, 0, 0}, {100, 0, 0}, 0.25f);
  EXPECT_NEAR(transform.position.x, expected.x, 1e-3);
  EXPECT_NEAR(transform.position.y, expected.y, 1e-3);
}

}  // namespace
}  // namespace ZAN
