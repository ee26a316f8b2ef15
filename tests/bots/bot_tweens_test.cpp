/*
 * Checks the tweens between whole transforms: the one-way tween, the two-state switch and the
 * scene zoom. They run in the fixture's list at 0.25 s a frame unless fSetDelta changes it. The
 * one-way tween and the zoom end and leave the list, while the switch goes idle by clearing its
 * updateFilter and waits for the next fSwitchTo or fToggle. The zoom also holds the global
 * zcZOOM_BUSY at 1 from its creation until it ends.
 */
#include "engine/bots/bot_tweens.h"

#include <cmath>

#include "bots/bot_fixture.h"

namespace ZAN {
namespace {

using BotTweens = test::BotTest;

// Pivot and parent keep their defaults, so the result has no parent.
ZS_TRANSFORM3 fTransform(ZS_VECTOR3 position, ZS_VECTOR3 rotation, ZS_VECTOR3 scale) {
  ZS_TRANSFORM3 transform;
  transform.position = position;
  transform.rotation = rotation;
  transform.scale = scale;
  return transform;
}

TEST_F(BotTweens, TransformTweenMovesOnItsFirstTickAndEndsExactlyOnTheEnd) {
  ZS_TRANSFORM3 target;
  target.pivot = {7, 7, 0};
  const ZS_TRANSFORM3 end = fTransform({100, 40, 0}, {0, 0, 2}, {3, 3, 1});
  fStart(fCreateBotTransform(&target, end, 1, 0));
  list.fUpdate();
  // The first tick already covers a quarter of the way, unlike the plain move, which first writes
  // its start.
  EXPECT_EQ(target.position, ZS_VECTOR3(25, 10, 0));
  EXPECT_EQ(target.rotation, ZS_VECTOR3(0, 0, 0.5f));
  EXPECT_EQ(target.scale, ZS_VECTOR3(1.5f, 1.5f, 1));
  EXPECT_EQ(fPassesUntilDone(), 4);
  EXPECT_EQ(target.position, end.position);
  EXPECT_EQ(target.rotation, end.rotation);
  EXPECT_EQ(target.scale, end.scale);
  // The pivot is not part of the tween: the end's own pivot does not replace it.
  EXPECT_EQ(target.pivot, ZS_VECTOR3(7, 7, 0));
  EXPECT_EQ(finished, 1);
}

TEST_F(BotTweens, TransformTweenReachesAParentedEndInWorldTerms) {
  ZS_TRANSFORM3 parent;
  parent.position = {100, 0, 0};
  parent.scale = {2, 2, 1};
  ZS_TRANSFORM3 end;
  end.position = {10, 5, 0};
  end.parent = &parent;
  ZS_TRANSFORM3 target;
  fStart(fCreateBotTransform(&target, end, 0.5f, 0));
  fPassesUntilDone();
  // The end is resolved through its parent: 100 + 10 x 2 = 120 and 0 + 5 x 2 = 10, with a scale of
  // 1 x 2. The target itself gets no parent, so these world values are what it holds.
  EXPECT_EQ(target.position, ZS_VECTOR3(120, 10, 0));
  EXPECT_EQ(target.scale, ZS_VECTOR3(2, 2, 1));
  EXPECT_EQ(target.parent, nullptr);
}

TEST_F(BotTweens, TransformTweenWithoutDurationEndsAtOnceEvenWithoutFrameTime) {
  fSetDelta(0);
  ZS_TRANSFORM3 target;
  fStart(fCreateBotTransform(&target, fTransform({5, 5, 5}, {1, 1, 1}, {2, 2, 2}), 0, 0));
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(target.position, ZS_VECTOR3(5, 5, 5));
}

// Also serves as a finish record in the last zoom test; the pointer must lead to an int that
// outlives the bot's call.
int fCountStart(void* count) {
  ++*static_cast<int*>(count);
  return 0;
}

TEST_F(BotTweens, TransformTweenFiresItsStartCallbackWhenItTakesTheStart) {
  int immediate = 0, delayed = 0;
  ZS_TRANSFORM3 target;
  // Without a delay the start has already been taken, so setting the callback fires it at once.
  fStart(fCreateBotTransform(&target, ZS_TRANSFORM3{}, 1, 0))->fSetStartCallback({fCountStart, "start", &immediate});
  EXPECT_EQ(immediate, 1);

  ZS_TRANSFORM3 other;
  auto* late = fStart(fCreateBotTransform(&other, ZS_TRANSFORM3{}, 1, 0.5f));
  late->fSetStartCallback({fCountStart, "start", &delayed});
  other.position = {9, 9, 9};
  list.fUpdate();
  EXPECT_EQ(delayed, 0);
  list.fUpdate();
  EXPECT_EQ(delayed, 1);
  // The start is read in the same pass that fires the callback, so it includes the move to (9, 9,
  // 9) made during the delay.
  EXPECT_EQ(late->from.position, ZS_VECTOR3(9, 9, 9));
}

TEST_F(BotTweens, SwitchTweensToTheChosenStateAndNeverFinishes) {
  ZS_TRANSFORM3 target;
  const ZS_TRANSFORM3 a = fTransform({0, 0, 0}, {}, {1, 1, 1});
  const ZS_TRANSFORM3 b = fTransform({100, 0, 0}, {}, {2, 2, 1});
  auto* toggle = fStart(fCreateBotSwitch(&target, 1, a, b, 0));
  EXPECT_EQ(toggle->updateFilter, 0);  // idle: the list does not tick it
  toggle->fSwitchTo(true);
  for (int tick = 0; tick < 2; ++tick) list.fUpdate();
  EXPECT_FLOAT_EQ(target.position.x, 50);
  // Reversed midway: back in the 0.5 s it had been running.
  toggle->fToggle();
  list.fUpdate();
  // Coming back from 50 in 0.5 s makes 25 a tick. The full duration of 1 s would give only 12.5.
  EXPECT_FLOAT_EQ(target.position.x, 25);
  list.fUpdate();
  EXPECT_FLOAT_EQ(target.position.x, 0);
  // Having arrived, the switch is idle again but stays in the list and fires no finish, ready for
  // the next call.
  EXPECT_EQ(toggle->updateFilter, 0);
  EXPECT_EQ(list.objects.size(), 1u);
  EXPECT_EQ(finished, 0);
}

TEST_F(BotTweens, SwitchJumpsWhenSwitchedTwiceOrWithoutDuration) {
  const ZS_TRANSFORM3 a = fTransform({0, 0, 0}, {}, {1, 1, 1});
  const ZS_TRANSFORM3 b = fTransform({100, 0, 0}, {}, {1, 1, 1});
  for (float duration : {0.0f, 1.0f}) {
    SCOPED_TRACE(duration);
    ZS_TRANSFORM3 target;
    auto* toggle = fStart(fCreateBotSwitch(&target, duration, a, b, 0));
    toggle->fSwitchTo(false);
    // A reversed tween lasts as long as the one before had been running. Here that is 0 s, so the
    // next update has to jump to the end without dividing by it.
    toggle->fSwitchTo(true);  // finds the first tween at elapsed 0
    if (duration == 0) toggle->fSwitchTo(true);
    list.fUpdate();
    EXPECT_EQ(target.position.x, 100);
    // A switch never leaves the list by itself, and it points at this iteration's target, which is
    // about to go out of scope.
    list.fDeleteAll();
  }
}

TEST_F(BotTweens, SwitchWaitsItsDelayBeforeEachTween) {
  ZS_TRANSFORM3 target;
  auto* toggle = fStart(fCreateBotSwitch(&target, 0.5f, ZS_TRANSFORM3{}, fTransform({10, 0, 0}, {}, {1, 1, 1}), 0.5f));
  toggle->fSwitchTo(true);
  list.fUpdate();
  list.fUpdate();
  EXPECT_EQ(target.position.x, 0);
  list.fUpdate();
  // Two passes went to the delay; the third is half of the 0.5 s tween.
  EXPECT_FLOAT_EQ(target.position.x, 5);
}

TEST_F(BotTweens, ZoomTowardsAPointShiftsAndScalesTheSceneAndPutsItBack) {
  ZS_TRANSFORM3 scene;
  scene.position = {10, 20, 5};
  scene.pivot = {3, 4, 0};
  // Logical screen 1024 x 768: the point (768, 576) is a quarter off centre both ways.
  auto* zoom = fStart(fCreateBotZoomInto(&scene, {768, 576}, 1));
  EXPECT_EQ(zcZOOM_BUSY, 1);
  EXPECT_EQ(zoom->renderFilter, 1);
  list.fUpdate();
  list.fUpdate();  // half way: f = 0.25
  // The point lies 256 and 192 from the centre (512, 384). At f = 0.25 the scene shifts by -64 and
  // -48 and its scale is 1.0625.
  EXPECT_FLOAT_EQ(scene.scale.x, 0.25f * 0.25f + 1);
  EXPECT_FLOAT_EQ(scene.position.x, -256 * 0.25f + 10);
  EXPECT_FLOAT_EQ(scene.position.y, -192 * 0.25f + 20);
  EXPECT_EQ(scene.position.z, 5);
  // Changed in the middle of the zoom to show that the end restores the pivot saved at the start.
  scene.pivot = {0, 0, 0};
  EXPECT_EQ(fPassesUntilDone(), 3);
  EXPECT_EQ(scene.position, ZS_VECTOR3(10, 20, 5));
  EXPECT_EQ(scene.pivot, ZS_VECTOR3(3, 4, 0));
  // The scale is not put back from a saved copy: z began as 1 and ends as 0.
  EXPECT_EQ(scene.scale, ZS_VECTOR3(1, 1, 0));
  EXPECT_EQ(zcZOOM_BUSY, 0);
}

TEST_F(BotTweens, ZoomTowardsTheCentreChangesNothingVisible) {
  ZS_TRANSFORM3 scene;
  fStart(fCreateBotZoomInto(&scene, {512, 384}, 0.5f));
  list.fUpdate();
  list.fUpdate();
  // An offset of 0 leaves the scale at 1 even half way, so the scale depends on how far the point
  // is off centre.
  EXPECT_EQ(scene.scale, ZS_VECTOR3(1, 1, 0));
  EXPECT_EQ(scene.position, ZS_VECTOR3(0, 0, 0));
  fPassesUntilDone();
  EXPECT_EQ(scene.scale, ZS_VECTOR3(1, 1, 0));
}

TEST_F(BotTweens, ZoomWithoutDurationFinishesWithoutDividingByZero) {
  ZS_TRANSFORM3 scene;
  int fired = 0;
  const ZS_CALLBACK record(fCountStart, "zoomed", &fired);
  // Built directly, so that it carries its own finish record into the list.
  list.fAdd(new ZC_BOT_ZOOM_INTO(&scene, {1024, 768}, 0, &record, 0));
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(scene.scale, ZS_VECTOR3(1, 1, 0));
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace ZAN
