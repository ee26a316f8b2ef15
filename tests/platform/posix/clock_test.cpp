#include "engine/platform/posix/clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/posix/sleep.h"
#include "support/fake_clock.h"

namespace ZAN {
namespace {

// Readings of the real clock lie between readings of the steady clock taken
// around them (differences, so the 32-bit wrap does not matter), and a
// sleep takes at least its time; how much longer is up to the machine.
TEST(Clock, RealClockIsTheSteadyClockAndASleepTakesAtLeastItsTime) {
  const uint32_t steadyBefore = fSteadyClockMs();
  const uint32_t before = fGetTimeMs();
  fSleep(15);
  uint32_t into = 0;
  const uint32_t after = fGetTimeMsInto(&into);
  const uint32_t steadyAfter = fSteadyClockMs();
  EXPECT_EQ(after, into);
  EXPECT_GE(after - before, 15u);
  EXPECT_LE(before - steadyBefore, steadyAfter - steadyBefore);
  EXPECT_LE(steadyAfter - after, steadyAfter - steadyBefore);
  EXPECT_LE(after - before, steadyAfter - steadyBefore);

  using std::chrono::system_clock;
  const auto unixSeconds = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
  };
  const auto unixBefore = unixSeconds();
  const int unixNow = fGetUnixTime();
  const auto unixAfter = unixSeconds();
  EXPECT_LE(unixBefore, unixNow);
  EXPECT_LE(unixNow, unixAfter);
}

TEST(Clock, FakeClockReplacesClockAndSleepUntilRemoved) {
  {
    test::ZC_FAKE_CLOCK fake(0xFFFFFFF0u);
    EXPECT_EQ(fGetTimeMs(), 0xFFFFFFF0u);
    fSleep(0);
    fSleep(32);
    EXPECT_EQ(fGetTimeMs(), 0x10u);  // wrapped past 2^32
    EXPECT_EQ(fGetTimeMs() - 0xFFFFFFF0u, 32u);
    EXPECT_EQ(fake.fSleeps(), (std::vector<int>{0, 32}));
  }
  // Removed, it hands back the real clock.
  const uint32_t steadyBefore = fSteadyClockMs();
  const uint32_t real = fGetTimeMs();
  const uint32_t steadyAfter = fSteadyClockMs();
  EXPECT_LE(real - steadyBefore, steadyAfter - steadyBefore);
}

}  // namespace
}  // namespace ZAN
