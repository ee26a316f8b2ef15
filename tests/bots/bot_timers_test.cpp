/*
 * Checks the bots that wait or change a plain value over time: the sleeps, the float change, the
 * swing and the chart placeholder. Each is put into the fixture's list and updated frame by frame,
 * at 0.25 s unless fSetDelta says otherwise. The pass counts pin down the order of subtracting,
 * testing and finishing inside a tick, so a reordering there shows up as a count off by one. The
 * swing is the one that stays in the list.
 */
#include "engine/bots/bot_timers.h"

#include <cmath>
#include <numbers>

#include "bots/bot_fixture.h"
#include "engine/math/transform.h"

namespace ZAN {
namespace {

using BotTimers = test::BotTest;

TEST_F(BotTimers, SleepWritesItsValueAndFiresOnceAfterTheDelay) {
  struct Case {
    float delay;
    bool withTarget;
    int passes;
  };
  // The test follows the subtraction: a delay of 0 finishes on the first tick.
  for (const Case& c : {Case{0, true, 1}, Case{1, true, 4}, Case{0.9f, false, 4}}) {
    SCOPED_TRACE(c.delay);
    finished = 0;
    float target = 0;
    list.fAdd(fCreateBotSleep(c.withTarget ? &target : nullptr, &record, c.delay, 7));
    EXPECT_EQ(fPassesUntilDone(), c.passes);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(target, c.withTarget ? 7 : 0);
  }
}

TEST_F(BotTimers, SleepFinishedEarlyDoesNotFireAgain) {
  float target = 0;
  ZC_BOT_SLEEP* sleep = fCreateBotSleep(&target, nullptr, 5, 3);
  fStart(sleep);
  sleep->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr);
  EXPECT_EQ(target, 3);
  // The bot stays in the list after the message; the next pass takes it out without firing again.
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotTimers, NullFinishRecordKeepsTheEarlierOne) {
  // fStart has already set the fixture's record. The null sent here must not clear it, or finished
  // would stay 0.
  fStart(fCreateBotSleep(nullptr, nullptr, 0, 0))->fHandleMessage(MSG_SET_FINISH_CALLBACK, 0, 0, 0, nullptr);
  fPassesUntilDone();
  EXPECT_EQ(finished, 1);
}

TEST_F(BotTimers, TemplateSleepCopiesTheWholeValueIncludingTheParentLink) {
  ZS_TRANSFORM3 parent;
  ZS_TRANSFORM3 value;
  value.position = {10, 20, 0};
  value.parent = &parent;
  ZS_TRANSFORM3 target;
  auto* sleep = fStart(new ZT_BOT_SLEEP<ZS_TRANSFORM3>(&target, value, 0.5f));
  EXPECT_EQ(sleep->orderKey, BOT_ORDER_KEY);
  EXPECT_EQ(sleep->renderFilter, 0);
  // The target's parent is still null after this, and the sleep runs its full two passes.
  sleep->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr);  // not handled
  EXPECT_EQ(target.parent, nullptr);
  EXPECT_EQ(fPassesUntilDone(), 2);
  EXPECT_EQ(target.parent, &parent);
  EXPECT_EQ(target.position, value.position);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotTimers, ChangeFloatResolvesItsTimingFromTotalDurationAndRate) {
  struct Case {
    float total, duration, rate;
    float expected;  // the float after the change
    int passes;
  };
  const Case cases[] = {
      {10, 0, 0, 10, 5},      // one second at the rate of the total
      {10, 2, 0, 10, 9},      // rate = total / duration
      {10, 0, 5, 10, 9},      // duration = total / rate
      {10, 1, 2, 2, 5},       // both given: unchanged
      {10, 0, -5, 0, 1},      // duration -2: finishes without changing
      {10, 0.9f, 0, 10 / 0.9f * 1.0f, 5},  // passes the total by less than a frame's share
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " " << c.duration << " " << c.rate);
    float value = 0;
    finished = 0;
    fStart(fCreateBotChangeFloat(&value, c.total, c.duration, c.rate, 0));
    EXPECT_EQ(fPassesUntilDone(), c.passes);
    EXPECT_NEAR(value, c.expected, 1e-4);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(BotTimers, ChangeFloatWaitsForItsDelay) {
  float value = 0;
  fStart(fCreateBotChangeFloat(&value, 1, 0.25f, 0, 0.5f));
  list.fUpdate();
  list.fUpdate();
  EXPECT_EQ(value, 0);
  // One tick adds the whole total, since the duration is a single frame, and one pass finishes.
  EXPECT_EQ(fPassesUntilDone(), 2);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(BotTimers, SwingFollowsASineAboutItsStartValue) {
  fSetDelta(0.01f);
  float value = 5;
  const float amplitude = 2, period = 0.5f;
  auto* swing = fStart(fCreateBotSwing(&value, amplitude, 0, period, 0));
  // The swing returns 0 and ignores the message; it is still in the list at the end.
  EXPECT_EQ(swing->fHandleMessage(MSG_FINISH, 0, 0, 0, nullptr), 0);
  // A quarter swing lasts pi / 2 * period.
  const int quarter = static_cast<int>(std::round(std::numbers::pi / 2 * period / 0.01));
  for (int i = 0; i < quarter; ++i) list.fUpdate();
  EXPECT_NEAR(value, 5 + amplitude, 0.03);
  // Two more quarters lead from the highest point through the start value to the lowest.
  for (int i = 0; i < 2 * quarter; ++i) list.fUpdate();
  EXPECT_NEAR(value, 5 - amplitude, 0.05);
  EXPECT_EQ(list.objects.size(), 1u);
}

TEST_F(BotTimers, SwingWithADelayStartsWithAKickTowardsTheStartPhase) {
  float value = 0;
  fStart(fCreateBotSwing(&value, 1, 0.5f, 1, 0.5f));
  list.fUpdate();
  EXPECT_EQ(value, 0);
  list.fUpdate();  // the delay runs out: phase = start phase, kick 0.5 / 1 * 1 * 0.85
  // This is the kick alone; the sine of the start phase 0.5 would have given 0.479.
  EXPECT_FLOAT_EQ(value, 0.425f);
}

TEST_F(BotTimers, ChartPlaceholderFinishesOnItsFirstTick) {
  list.fAdd(fCreateBotChartBoost("a", "b", 3));
  EXPECT_EQ(fPassesUntilDone(), 1);
}

}  // namespace
}  // namespace ZAN
