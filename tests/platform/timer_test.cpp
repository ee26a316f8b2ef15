/*
 * Drives ZC_TIMER from a fake clock, so each delta is exact. A tick measures the milliseconds
 * since the previous one, or since construction, then updates deltaMs and the running total and
 * writes the seconds to output if one is set.
 */
#include "engine/platform/timer.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace ZAN {
namespace {

TEST(Timer, FirstTickMeasuresFromConstructionAndTotalsDeltas) {
  test::ZC_FAKE_CLOCK clock(5000);
  ZC_TIMER timer;
  EXPECT_EQ(timer.startMs, 5000u);
  clock.fAdvance(250);
  EXPECT_FLOAT_EQ(timer.fTick(), 0.25f);
  EXPECT_EQ(timer.deltaMs, 250u);
  // fGetTime follows the clock itself, 5250 ms, and not the time since construction.
  EXPECT_FLOAT_EQ(timer.fGetTime(), 5.25f);
  EXPECT_FLOAT_EQ(timer.fTick(), 0.0f) << "two ticks in the same millisecond";
  clock.fAdvance(1);
  timer.fTick();
  EXPECT_EQ(timer.deltaMs, 1u);
  EXPECT_FLOAT_EQ(timer.totalSeconds, 0.251f);
}

TEST(Timer, ClampWritesTheBoundIntoTheOutput) {
  struct Case {
    float maxDelta;
    uint32_t gapMs;
    float seconds;
    uint32_t ms;
  };
  const Case cases[] = {
      {0.0f, 2000, 2.0f, 2000},                     // no clamp: the full gap
      {1.0f / 30.0f, 2000, 1.0f / 30.0f, 33},       // a stall is cut to 1/30 s
      {1.0f / 30.0f, 20, 0.02f, 20},                // under the bound: untouched
  };
  for (const Case& c : cases) {
    test::ZC_FAKE_CLOCK clock;
    // No tick can give -1, so a value left unwritten would show.
    std::atomic<float> out{-1.0f};
    ZC_TIMER timer;
    timer.output = &out;
    timer.maxDelta = c.maxDelta;
    clock.fAdvance(c.gapMs);
    timer.fTick();
    EXPECT_FLOAT_EQ(out.load(), c.seconds) << c.gapMs;
    EXPECT_EQ(timer.deltaMs, c.ms) << c.gapMs;
  }
}

TEST(Timer, DeltaIsRightAcrossTheClockWrap) {
  test::ZC_FAKE_CLOCK clock(0xFFFFFF00u);
  ZC_TIMER timer;
  // Unsigned subtraction gives 0x40 - 0xFFFFFF00 = 0x140, which is 320 ms.
  clock.fAdvance(0x140);  // wraps to 0x40
  EXPECT_EQ(clock.fNow(), 0x40u);
  EXPECT_FLOAT_EQ(timer.fTick(), 0.32f);
  EXPECT_EQ(timer.deltaMs, 320u);
}

}  // namespace
}  // namespace ZAN
