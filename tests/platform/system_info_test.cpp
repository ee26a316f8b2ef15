#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <sys/sysinfo.h>

#include <string>

namespace ZAN {
namespace {

TEST(SystemInfo, FreeMemoryIsPartOfTheTotal) {
  struct sysinfo machine {};
  ASSERT_EQ(sysinfo(&machine), 0);
  const long long totalMb = static_cast<long long>(machine.totalram) * machine.mem_unit / 1048576;
  const int freeMb = fGetFreeMemoryMB();
  // Machines here have more memory than a signed 32-bit byte count holds.
  EXPECT_GT(freeMb, 0);
  EXPECT_LE(freeMb, totalMb);
}

TEST(SystemInfo, FixedAnswersOfThisPlatform) {
  EXPECT_EQ(fGetMemoryBytes(), 0);
  EXPECT_EQ(fGetMemoryMB(), 0);
  std::string language = "x";
  EXPECT_EQ(fGetSystemLanguage(&language), &language);
  EXPECT_EQ(language, "no locale");
  EXPECT_EQ(fGetSystemLanguage(nullptr), nullptr);
}

}  // namespace
}  // namespace ZAN
