/*
 * Checks the splitting and formatting of a time in seconds, and the mapping of platform names to
 * codes and back, against tables of inputs and results.
 */
#include "engine/objects/clock_text.h"

#include <gtest/gtest.h>

namespace ZAN {
namespace {

TEST(ClockText, FormatsMinutesAndHours) {
  // Fractions are cut, not rounded, so 3599.9 stays 59:59 and shows no hours.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{65.7f, "01:05"}, {3725, "01:02:05"}, {0, "00:00"}, {3599.9f, "59:59"}, {36000, "10:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(fFormatClock(c.seconds), c.text) << c.seconds;
  int hours = 0, minutes = 0, seconds = 0;
  // 7384.5 is 2 x 3600 + 3 x 60 + 4.5; the half second is dropped.
  fSplitSeconds(7384.5f, &hours, &minutes, &seconds);
  EXPECT_EQ(hours, 2);
  EXPECT_EQ(minutes, 3);
  EXPECT_EQ(seconds, 4);
}

TEST(ClockText, PlatformCodes) {
  const struct {
    const char* text;
    int code;
  } cases[] = {{"and", 3}, {"Android", 3}, {"ios", 2}, {"IOS", 2}, {"osx", 1}, {"win", 0}, {"", 0}, {nullptr, 0}};
  for (const auto& c : cases) EXPECT_EQ(fParsePlatform(c.text), c.code) << (c.text ? c.text : "null");
  EXPECT_STREQ(fGetPlatformName(3), "and");
  EXPECT_STREQ(fGetPlatformName(0), "win");
  EXPECT_STREQ(fGetPlatformName(4), "");
  EXPECT_STREQ(fGetPlatformName(-1), "");
}

}  // namespace
}  // namespace ZAN
