/*
 * Checks the bots that turn a transform, tween its scale or make it grow and wobble, by running
 * them in the fixture's list and comparing pass counts and end values. The expected counts rest on
 * a 0.25 s frame unless fSetDelta changes it, and they include the pass that finishes the bot. The
 * bots differ in when they read the transform: the absolute rotation measures at creation, the
 * scale when its delay has run out, and the blob writes its start size as soon as it is created.
 */
#include "engine/bots/bot_rotate_scale.h"

#include <cmath>
#include <numbers>

#include "bots/bot_fixture.h"
#include "engine/math/geometry.h"

namespace ZAN {
namespace {

using BotRotateScale = test::BotTest;
constexpr float kPi = std::numbers::pi_v<float>;

// One second is four turning ticks and a finishing pass, two seconds are eight and one. With both
// duration and speed given, the rotation does not stop at the requested angle: from 0.5 towards
// 1.5 the difference is 1, turned at 1 x 2 per second for 1 s, which ends at 2.5.
TEST_F(BotRotateScale, RotationsTurnAtTheirRateForTheirTime) {
  struct Case {
    const char* what;
    bool absolute;
    float duration, speed;
    ZS_VECTOR3 angles, startRotation;
    int passes;
    float endZ;
  };
  const Case cases[] = {
      {"relative, from the speed", false, 0, kPi, {0, 0, kPi}, {0, 0, 1}, 5, 1 + kPi},
      {"relative, one second", false, 0, 0, {0, 0, 2}, {0, 0, 0}, 5, 2},
      {"relative, from the duration", false, 2, 0, {0, 0, 1}, {0, 0, 0}, 9, 1},
      // Both given: |delta| x speed radians per second for the whole duration.
      {"absolute, both given", true, 1, 2, {0, 0, 1.5f}, {0, 0, 0.5f}, 5, 0.5f + 1 * 2},
      {"absolute, one second", true, 0, 0, {0, 0, -1}, {0, 0, 1}, 5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    finished = 0;
    ZS_TRANSFORM3 transform;
    transform.rotation = c.startRotation;
    // The cast gives both branches a common pointer type, so one variable can hold either bot.
    ZC_BASE* bot = c.absolute ? static_cast<ZC_BASE*>(fCreateBotRotateTo(&transform, c.duration, c.speed, c.angles.x,
                                                                          c.angles.y, c.angles.z, 0))
                              : fCreateBotRotateOn(&transform, c.duration, c.speed, c.angles.x, c.angles.y,
                                                   c.angles.z, 0);
    fStart(bot);
    EXPECT_EQ(fPassesUntilDone(), c.passes);
    EXPECT_NEAR(transform.rotation.z, c.endZ, 1e-4);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(BotRotateScale, RotateToMeasuresAtConstructionAndTheDelayIsAPlainWait) {
  ZS_TRANSFORM3 transform;
  fStart(fCreateBotRotateTo(&transform, 1, 0, 0, 0, 1, 0.5f));
  // The difference of 1 was fixed at creation, when z was 0, so the turn ends at 3 + 1 and not at
  // the requested 1. Two passes go to the delay, then five to the turn.
  transform.rotation.z = 3;  // changed during the delay: the end moves with it
  EXPECT_EQ(fPassesUntilDone(), 2 + 5);
  EXPECT_NEAR(transform.rotation.z, 4, 1e-5);
}

// The given duration wins over the speed: 0.5 s makes two ticks and a finishing pass. A frame
// longer than the duration must stop at the end scale instead of overshooting it, which the exact
// comparison checks.
TEST_F(BotRotateScale, ScaleEndsExactlyOnItsEndScale) {
  struct Case {
    const char* what;
    float duration, speed, delta;
    ZS_VECTOR3 end;
    int passes;
  };
  const Case cases[] = {
      {"duration", 1, 0, 0.25f, {2, 3, 1}, 5},
      {"speed", 0, 2, 0.25f, {3, 1, 1}, 5},  // a change of 2 at 2 per second
      {"both given", 0.5f, 1, 0.25f, {2, 2, 1}, 3},
      {"frame longer than the duration", 0.1f, 0, 0.25f, {5, 5, 5}, 2},
      {"to the current scale: waits one second", 0, 0, 0.25f, {1, 1, 1}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fSetDelta(c.delta);
    finished = 0;
    ZS_TRANSFORM3 transform;
    fStart(fCreateBotScale(&transform, c.duration, c.speed, c.end.x, c.end.y, c.end.z, 0));
    EXPECT_EQ(fPassesUntilDone(), c.passes);
    EXPECT_EQ(transform.scale, c.end);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(BotRotateScale, ScaleTakesItsStartWhenTheDelayRunsOut) {
  ZS_TRANSFORM3 transform;
  fStart(fCreateBotScale(&transform, 1, 0, 3, 3, 3, 0.25f));
  transform.fSetScale(2, 2, 2);
  list.fUpdate();
  list.fUpdate();
  // The start is the 2 set during the delay. The first pass uses up the delay and the second moves
  // a quarter of the way from 2 to 3.
  EXPECT_NEAR(transform.scale.x, 2.25f, 1e-5);
}

TEST_F(BotRotateScale, BlobGrowsInHalfItsTimeThenWobblesAndEndsOnItsSize) {
  ZS_TRANSFORM3 transform;
  transform.scale.z = 4;
  fStart(fCreateBotBlob(&transform, 2, 0.3f, 2, 0.5f, 0.5f, 1, 0, false));
  // No update has run yet: creating the blob already writes the start size, and sets z to 0
  // although it was 4.
  EXPECT_EQ(transform.scale, ZS_VECTOR3(0.5f, 0.5f, 0));
  // Growth: s = 0.5 + 0.5 x t x 2 reaches 1 at t = 0.5, i.e. after 1 s.
  for (int tick = 0; tick < 4; ++tick) {
    list.fUpdate();
    // Each tick advances t by 0.25 / 2 = 0.125, and the first one still has t = 0, so the sizes
    // are 0.5, 0.625, 0.75 and 0.875.
    EXPECT_FLOAT_EQ(transform.scale.x, 0.5f + 0.5f * (0.125f * tick) * 2);
    EXPECT_EQ(transform.scale.z, 0);
  }
  list.fUpdate();  // t = 0.5: s = 1, grown
  EXPECT_FLOAT_EQ(transform.scale.x, 1);
  list.fUpdate();  // the wobble goes on from the current t
  EXPECT_FLOAT_EQ(transform.scale.x, 1 + fDampedSine(0.625f, 2, 0.3f, 0.5f));
  // Six passes are spent. The rest are t = 0.75, 0.875 and 1, and the pass that finishes.
  EXPECT_EQ(fPassesUntilDone(), 4);
  EXPECT_EQ(transform.scale, ZS_VECTOR3(1, 1, 0));
  EXPECT_EQ(finished, 1);
}

TEST_F(BotRotateScale, LoopingBlobPausesAndStartsAgainAndIgnoresFinish) {
  ZS_TRANSFORM3 transform;
  auto* blob = fStart(fCreateBotBlob(&transform, 0.5f, 0.3f, 1, 0, 0.5f, 1, 0.5f, true));
  blob->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr);
  EXPECT_EQ(finished, 0);
  // Pause 0.5 s (2 ticks), 3 ticks of the round, one tick back to the start size.
  for (int tick = 0; tick < 6; ++tick) list.fUpdate();
  EXPECT_EQ(transform.scale, ZS_VECTOR3(0.5f, 0.5f, 0));
  // The delay is back at its full value, so the next round pauses again before it grows.
  EXPECT_EQ(blob->delay, 0.5f);
  EXPECT_EQ(list.objects.size(), 1u);
  EXPECT_EQ(finished, 0);
}

TEST_F(BotRotateScale, BlobWithoutADurationEndsAtOnce) {
  // With a frame delta of 0 both elapsed time and duration are 0; the size must still come out as
  // 1 and not as NaN.
  for (float delta : {0.25f, 0.0f}) {
    SCOPED_TRACE(delta);
    fSetDelta(delta);
    ZS_TRANSFORM3 transform;
    fStart(fCreateBotBlob(&transform, 0, 0.3f, 1, 0, 0.5f, 1, 0, false));
    EXPECT_EQ(fPassesUntilDone(), 1);
    EXPECT_EQ(transform.scale, ZS_VECTOR3(1, 1, 0));
  }
}

}  // namespace
}  // namespace ZAN
