#include "engine/math/value_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "engine/math/vector.h"

namespace ZAN {
namespace {

// The number-text rules, seen through the value types that read and write
// them.

struct VECTOR2_PARSE_CASE {
  const char* text;
  float x, y;
};

TEST(NumberTextTest, Vector2ReadsBySingleBlanksAndKeepsValueOnShortText) {
  const VECTOR2_PARSE_CASE cases[] = {
      {"1.5 2", 1.5f, 2.0f},
      {"3 4 ", 3.0f, 4.0f},         // a trailing blank adds no token
      {"1  2", 1.0f, 0.0f},         // two blanks: the middle token is empty
      {" 3 4", 0.0f, 3.0f},         // a leading blank shifts the numbers
      {"3,5 7", 3.0f, 7.0f},        // a token reads as far as it is a number
      {"abc 7", 0.0f, 7.0f},        // a word reads 0
      {"1e2 -2.5x", 100.0f, -2.5f},
      {"1 2 3 4", 1.0f, 2.0f},      // extra tokens are ignored
      {"1\t2 5", 1.0f, 5.0f},       // a tab is not a separator
      {"9", -7.0f, -7.0f},          // one number: unchanged
      {"", -7.0f, -7.0f},
      {" ", -7.0f, -7.0f},          // one empty token only
      {nullptr, -7.0f, -7.0f},
  };
  for (const auto& c : cases) {
    ZS_VECTOR2 v(-7.0f, -7.0f);
    v.fParse(c.text);
    EXPECT_EQ(v.x, c.x) << (c.text ? c.text : "null");
    EXPECT_EQ(v.y, c.y) << (c.text ? c.text : "null");
  }
}

TEST(NumberTextTest, Vector3AndPointNeedTheirCountOfNumbers) {
  ZS_VECTOR3 v(1.0f, 2.0f, 3.0f);
  v.fParse("4 5");
  EXPECT_EQ(v, ZS_VECTOR3(1.0f, 2.0f, 3.0f));
  v.fParse("4 5 6 7");
  EXPECT_EQ(v, ZS_VECTOR3(4.0f, 5.0f, 6.0f));
  v.fParse("4  6");
  EXPECT_EQ(v, ZS_VECTOR3(4.0f, 0.0f, 6.0f));

  ZS_POINT p(1, 2);
  p.fParse("10.9 -3");
  EXPECT_EQ(p, ZS_POINT(10, -3));
  p.fParse("8");
  EXPECT_EQ(p, ZS_POINT(10, -3));
  p.fParse("x7 +12");
  EXPECT_EQ(p, ZS_POINT(0, 12));
  // Out-of-range integers saturate instead of being undefined.
  p.fParse("99999999999 -99999999999");
  EXPECT_EQ(p, ZS_POINT(INT_MAX, INT_MIN));
}

TEST(NumberTextTest, TextFormsUseThreeDecimalsOrThreeDigits) {
  EXPECT_STREQ(ZS_VECTOR2(1.5f, -2.0f).fToString(), "1.500 -2.000");
  EXPECT_STREQ(ZS_VECTOR3(0.0f, 0.25f, 100.0f).fToString(), "0.000 0.250 100.000");
  EXPECT_STREQ(ZS_POINT(5, -12).fToString(), "005 -012");
  EXPECT_STREQ(ZS_POINT(1024, 768).fToString(), "1024 768");
}

TEST(NumberTextTest, TextOfExtremeValuesIsWholeAndReadsBack) {
  const ZS_VECTOR3 huge(-FLT_MAX, FLT_MAX, -FLT_MAX);
  std::string text = huge.fToString();
  EXPECT_EQ(text.size(), 44 + 1 + 43 + 1 + 44u);
  ZS_VECTOR3 back;
  back.fParse(text.c_str());
  EXPECT_EQ(back, huge);
  EXPECT_STREQ(ZS_POINT(INT_MIN, INT_MAX).fToString(), "-2147483648 2147483647");
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_STREQ(ZS_VECTOR2(inf, -inf).fToString(), "inf -inf");
}

TEST(NumberTextTest, EachThreadHasItsOwnTextBuffer) {
  const char* mine = ZS_VECTOR2(1.0f, 2.0f).fToString();
  std::string other;
  std::thread([&other] {
    for (int i = 0; i < 1000; ++i) other = ZS_VECTOR2(9.0f, 9.0f).fToString();
  }).join();
  EXPECT_STREQ(mine, "1.000 2.000");
  EXPECT_EQ(other, "9.000 9.000");
  // Different types do not share a buffer either.
  const char* point = ZS_POINT(1, 2).fToString();
  ZS_VECTOR3(3.0f, 3.0f, 3.0f).fToString();
  EXPECT_STREQ(point, "001 002");
}

}  // namespace
}  // namespace ZAN
