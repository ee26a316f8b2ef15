/*
 * Checks how ZS_TRANSFORM3 reads and writes its twelve-number text, folds a chain of parents into
 * a world transform, and maps a world point into its own space. Transforms live on the test's
 * stack and are linked by a plain pointer, so a parent has to stay alive while fGetWorld walks up
 * from its child. Angles are radians, and the planar turn sits in rotation.z. Results that involve
 * a quarter turn are compared with a tolerance, because sine and cosine of a rounded pi/2 are not
 * exact.
 */
#include "engine/math/transform.h"

#include <gtest/gtest.h>

#include "tests/math/expect_near.h"

namespace ZAN {
namespace {

constexpr float kPi = kTestPi;
constexpr float kTolerance = kTestTolerance;

TEST(TransformTextTest, DefaultTextAndTwelveNumberOrder) {
  EXPECT_STREQ(ZS_TRANSFORM3().fToString(),
               "0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000 1.000 1.000 1.000");
  ZS_TRANSFORM3 t;
  // The numbers come in threes: position, pivot, rotation, scale. The ninth, 0.5, is therefore
  // rotation.z, and the last three are the scale.
  t.fParse("10 20 0 5 5 0 0 0 0.5 2 2 1");
  EXPECT_EQ(t.position, ZS_VECTOR3(10.0f, 20.0f, 0.0f));
  EXPECT_EQ(t.pivot, ZS_VECTOR3(5.0f, 5.0f, 0.0f));
  EXPECT_EQ(t.rotation, ZS_VECTOR3(0.0f, 0.0f, 0.5f));
  EXPECT_EQ(t.scale, ZS_VECTOR3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(t.parent, nullptr);
  EXPECT_STREQ(t.fToString(), "10.000 20.000 0.000 5.000 5.000 0.000 0.000 0.000 0.500 2.000 2.000 1.000");
}

TEST(TransformTextTest, ParseResetsFirstAndShortTextGivesDefaults) {
  ZS_TRANSFORM3 parent;
  ZS_TRANSFORM3 t;
  t.fSetPosition(1.0f, 2.0f, 3.0f);
  t.parent = &parent;
  // Taken before the parse, so the copy still has a parent link of its own for fSetFromText to
  // drop at the end.
  ZS_TRANSFORM3 copy = t;
  EXPECT_EQ(copy.parent, &parent);  // assignment copies the link

  // One number short, so none is used: position becomes zero instead of 1 2 3, and the old parent
  // link is gone as well.
  t.fParse("1 2 3 4 5 6 7 8 9 10 11");  // eleven numbers
  EXPECT_EQ(t.position, ZS_VECTOR3());
  EXPECT_EQ(t.scale, ZS_VECTOR3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(t.parent, nullptr);

  t.fSetFromText("1 2 3 4 5 6 7 8 9 10 11 12 13");  // the thirteenth is ignored
  EXPECT_EQ(t.scale, ZS_VECTOR3(10.0f, 11.0f, 12.0f));
  // The empty token counts, which makes twelve in all; the eleven visible numbers alone would have
  // given the defaults.
  copy.fSetFromText("9  9 0 0 0 0 0 0 1 1 1");  // the empty token reads 0
  EXPECT_EQ(copy.position, ZS_VECTOR3(9.0f, 0.0f, 9.0f));
  EXPECT_EQ(copy.parent, nullptr);
}

TEST(TransformWorldTest, ParentScalesMovesAndTurnsTheChild) {
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(100.0f, 50.0f, 0.0f);
  parent.fSetRotationZ(kPi / 2.0f);
  parent.fSetScale(2.0f, 2.0f, 1.0f);
  ZS_TRANSFORM3 child;
  child.fSetPosition(10.0f, 0.0f, 7.0f);
  child.fSetPivot(3.0f, 4.0f, 5.0f);
  child.parent = &parent;

  const ZS_TRANSFORM3 world = child.fGetWorld();
  // Scale, move, then turn: (10, 0) * 2 + (100, 50) = (120, 50), and a quarter turn about (100,
  // 50) gives (100, 70). The parent's z scale is 1 and its z is 0, so z stays 7.
  fExpectNear(world.position, {100.0f, 70.0f, 7.0f});
  EXPECT_EQ(world.scale, ZS_VECTOR3(2.0f, 2.0f, 1.0f));
  EXPECT_FLOAT_EQ(world.rotation.z, kPi / 2.0f);
  EXPECT_EQ(world.pivot, child.pivot);
  EXPECT_EQ(world.parent, &parent);  // a snapshot that keeps the link
  EXPECT_EQ(child.position, ZS_VECTOR3(10.0f, 0.0f, 7.0f));
}

TEST(TransformWorldTest, SkipFlagsLeaveOutTheirStep) {
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(100.0f, 50.0f, 0.0f);
  parent.fSetRotationZ(kPi / 2.0f);
  parent.fSetScale(2.0f, 3.0f, 4.0f);
  ZS_TRANSFORM3 child;
  child.fSetPosition(10.0f, 0.0f, 0.0f);
  child.parent = &parent;

  // With no flag set the result would be (100, 70). Without the turn it stays at (120, 50);
  // without the scale, (10, 0) moves to (110, 50) and turns to (100, 60). A skipped rotation or
  // scale is also left out of the world's own rotation or scale.
  const struct {
    bool skipPosition, skipRotation, skipScale;
    ZS_VECTOR3 position, scale;
    float rotationZ;
  } cases[] = {
      // (20, 0) turned a quarter about (100, 50) without being moved there.
      {true, false, false, {150.0f, -30.0f, 0.0f}, {2.0f, 3.0f, 4.0f}, kPi / 2.0f},
      {false, true, false, {120.0f, 50.0f, 0.0f}, {2.0f, 3.0f, 4.0f}, 0.0f},
      {false, false, true, {100.0f, 60.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, kPi / 2.0f},
  };
  for (const auto& c : cases) {
    const ZS_TRANSFORM3 world = child.fGetWorld(c.skipPosition, c.skipRotation, c.skipScale);
    fExpectNear(world.position, c.position);
    EXPECT_EQ(world.scale, c.scale);
    EXPECT_FLOAT_EQ(world.rotation.z, c.rotationZ);
  }
}

TEST(TransformWorldTest, GrandparentIsFoldedIntoParentFirst) {
  ZS_TRANSFORM3 grandparent;
  grandparent.fSetPosition(10.0f, 0.0f, 0.0f);
  grandparent.fSetScale(2.0f, 2.0f, 1.0f);
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(5.0f, 0.0f, 0.0f);
  parent.fSetRotationZ(kPi / 2.0f);
  parent.parent = &grandparent;
  ZS_TRANSFORM3 child;
  child.fSetPosition(1.0f, 0.0f, 0.0f);
  child.parent = &parent;

  // Parent's world: position 5 * 2 + 10 = (20, 0), scale 2, angle pi/2.
  // Child: (1 * 2 + 20, 0) turned a quarter about (20, 0) gives (20, 2).
  const ZS_TRANSFORM3 world = child.fGetWorld();
  fExpectNear(world.position, {20.0f, 2.0f, 0.0f});
  EXPECT_EQ(world.scale, ZS_VECTOR3(2.0f, 2.0f, 1.0f));
  EXPECT_FLOAT_EQ(world.rotation.z, kPi / 2.0f);
}

TEST(TransformWorldTest, CyclicChainEndsAtTheDepthLimit) {
  ZS_TRANSFORM3 a, b;
  a.fSetPosition(1.0f, 0.0f, 0.0f);
  b.fSetPosition(1.0f, 0.0f, 0.0f);
  a.parent = &b;
  b.parent = &a;
  // Each fold adds 1 to x, and a's own position supplies the last 1. Without the limit the walk
  // between a and b would not end.
  const ZS_TRANSFORM3 world = a.fGetWorld();
  EXPECT_FLOAT_EQ(world.position.x, ZS_TRANSFORM3::kMaxParentDepth + 1.0f);
}

TEST(TransformWorldTest, UnscaledFoldKeepsTheChildPosition) {
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(100.0f, 50.0f, 0.0f);
  parent.fSetScale(2.0f, 2.0f, 1.0f);
  parent.fSetRotation(0.1f, 0.2f, 0.0f);
  ZS_TRANSFORM3 child;
  child.fSetPosition(10.0f, 5.0f, 0.0f);
  // Changes the child in place. Its position is added unscaled, 10 + 100 = 110, where fGetWorld
  // would have given 10 * 2 + 100 = 120; the scale itself is still passed on.
  child.fFoldParentUnscaled(parent);
  EXPECT_EQ(child.position, ZS_VECTOR3(110.0f, 55.0f, 0.0f));
  EXPECT_EQ(child.scale, ZS_VECTOR3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(child.rotation, ZS_VECTOR3(0.1f, 0.2f, 0.0f));
}

TEST(TransformWorldTest, WorldToLocalAddsPivotButDoesNotUndoScale) {
  ZS_TRANSFORM3 t;
  t.fSetPosition(30.0f, 40.0f, 0.0f);
  t.fSetPivot(5.0f, 5.0f, 0.0f);
  float x = 30.0f, y = 40.0f;
  // Both coordinates are overwritten: the point at the position has offset 0, so only the pivot,
  // 5, remains.
  fWorldToLocal(x, y, t);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(y, 5.0f);
  t.fSetScale(2.0f, 2.0f, 1.0f);
  x = 40.0f, y = 40.0f;
  // The offset 40 - 30 = 10 plus the pivot gives 15 despite the scale of 2; undoing the scale
  // would give 10.
  t.fWorldToLocal(x, y);
  EXPECT_EQ(x, 15.0f);
  EXPECT_EQ(y, 5.0f);

  // A quarter turn: the point below the position lies on the local +x side.
  t.fSetRotationZ(kPi / 2.0f);
  x = 30.0f, y = 50.0f;
  fWorldToLocalNoPivot(x, y, t);
  EXPECT_NEAR(x, 10.0f, kTolerance);
  EXPECT_NEAR(y, 0.0f, kTolerance);

  // Through a parent: the world position is used.
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(100.0f, 0.0f, 0.0f);
  ZS_TRANSFORM3 child;
  child.fSetPosition(1.0f, 2.0f, 0.0f);
  child.parent = &parent;
  x = 101.0f, y = 2.0f;
  child.fWorldToLocalNoPivot(x, y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
}

TEST(TransformTest, MoveAndAddRotationChangeOnlyWhatTheyAddTo) {
  ZS_TRANSFORM3 t;
  t.fSetPositionV3({7.0f, 8.0f, 3.0f});
  t.fSetRotationV3({0.5f, 0.0f, 1.0f});
  t.fMove(1.0f, -1.0f);  // x and y only
  // Adds component by component, so the z angles 1 and 1 give 2.
  t.fAddRotation({0.5f, 1.0f, 1.0f});
  EXPECT_EQ(t.position, ZS_VECTOR3(8.0f, 7.0f, 3.0f));
  EXPECT_EQ(t.rotation, ZS_VECTOR3(1.0f, 1.0f, 2.0f));
}

}  // namespace
}  // namespace ZAN
