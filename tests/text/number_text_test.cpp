/*
 * Pins the exact text of number conversions and their edges: the ends of the integer ranges, hex
 * parsing that meets other characters, and float rounding.
 */
#include "engine/text/number_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace ZAN {
namespace {

TEST(NumberText, IntegerTexts) {
  std::string out = "old";
  // The old content must be replaced and the same pointer returned, which lets the call be
  // dereferenced directly below.
  EXPECT_EQ(fIntToString(&out, -2147483647 - 1), &out);
  EXPECT_EQ(out, "-2147483648");
  EXPECT_EQ(*fIntToString(&out, 905), "905");
  EXPECT_EQ(fIntToWString(-17), L"-17");
  EXPECT_EQ(fUIntToWString(4294967295u), L"4294967295");
  EXPECT_EQ(fUIntToHexWString(0xFF44AB0Cu), L"ff44ab0c");
}

TEST(NumberText, HexToUInt) {
  EXPECT_EQ(fHexToUInt("ff444444"), 0xFF444444u);
  EXPECT_EQ(fHexToUInt("  FFffFFff"), 0xFFFFFFFFu);
  // Parsing stops at the first character that is no hex digit, keeping 0x1A.
  EXPECT_EQ(fHexToUInt("1a zz"), 0x1Au);
  EXPECT_EQ(fHexToUInt("zz"), 0u);
  EXPECT_EQ(fHexToUInt(""), 0u);
}

TEST(NumberText, FloatTextsAndBits) {
  EXPECT_EQ(fFloatToWString(0.5f), L"0.5");
  // Six significant digits are kept.
  EXPECT_EQ(fFloatToWString(1234567.0f), L"1.23457e+06");
  EXPECT_EQ(fFloatToWString(-3.0f), L"-3");
  EXPECT_EQ(fFloatToWString(0.1f), L"0.1");
  EXPECT_EQ(fFloatBits(1.0f), 0x3F800000);
  // Negative zero has only the sign bit set, which as an int is INT_MIN.
  EXPECT_EQ(fFloatBits(-0.0f), INT_MIN);
}

}  // namespace
}  // namespace ZAN
