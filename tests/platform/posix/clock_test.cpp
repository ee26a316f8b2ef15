#include "engine/platform/posix/clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/posix/sleep.h"
#include "support/fake_clock.h"

namespace ZAN {
namespace {

TEST(Clock, RealClockAdvancesWithRealSleep) {
  const uint32_t before = fGetTimeMs();
  fSleep(15);
  const uint32_t gap = fGetTimeMs() - before;
  EXPECT_GE(gap, 15u);
  EXPECT_LT(gap, 5000u);
  uint32_t into = 0;
  EXPECT_EQ(fGetTimeMsInto(&into), into);
  const auto unixNow = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(fGetUnixTime(), unixNow, 2);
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
  const uint32_t real = fGetTimeMs();
  EXPECT_NEAR(static_cast<double>(real), static_cast<double>(fSteadyClockMs()), 100.0);
}

}  // namespace
}  // namespace ZAN
