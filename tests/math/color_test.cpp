/*
 * Pins down the byte colour ZS_COLOR, its two text parsers and the float colour ZS_COLOR_F. Many
 * checks pack the result into one ARGB word, so a single comparison covers four channels. Byte
 * channels wrap modulo 256, while float channels keep values outside 0 to 1 until packing clamps
 * them.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZAN {
namespace {

TEST(ColorTest, PackedLayoutIsTheLittleEndianArgbWord) {
  ZS_COLOR c(0x11223344u);
  EXPECT_EQ(c.a, 0x11);
  EXPECT_EQ(c.r, 0x22);
  EXPECT_EQ(c.g, 0x33);
  EXPECT_EQ(c.b, 0x44);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&c);
  EXPECT_EQ(bytes[0], 0x44);  // blue first in memory
  EXPECT_EQ(bytes[3], 0x11);
  EXPECT_EQ(ZS_COLOR().fToArgb(), 0xFFFFFFFFu);
  // The arguments run alpha, red, green, blue, and each is cut to a byte: 256 becomes 0 and -1
  // becomes 255.
  EXPECT_EQ(ZS_COLOR(256, -1, 1, 2).fToArgb(), 0x00FF0102u);
  c = 0x80000000u;
  EXPECT_EQ(c.fToArgb(), 0x80000000u);
}

TEST(ColorTest, ChannelTextReadsAlphaRedGreenBlue) {
  const struct {
    const char* text;
    uint32_t argb;
  } cases[] = {
      {"255 255 0 0", 0xFFFF0000u},
      {"128 0 0 255", 0x800000FFu},
      {"300 0 0 0", 0x2C000000u},  // 300 modulo 256 = 44
      {"-1 0 0 0", 0xFF000000u},
      {"255 1 2 3 4", 0xFF010203u},
      {"255 0 0", 0x12345678u},  // three tokens: unchanged
      {"255  0 0", 0xFF000000u},  // the empty token is a channel of 0
      {"", 0x12345678u},
  };
  for (const auto& c : cases) {
    // The starting colour is none of the parsed results, so a text that leaves the colour
    // unchanged can be told from one that sets it.
    ZS_COLOR color(0x12345678u);
    color.fParse(c.text);
    EXPECT_EQ(color.fToArgb(), c.argb) << c.text;
  }
}

// Reading skips leading spaces, takes an optional sign and 0x, and stops at the first character
// that is no hex digit, so "#ff0000" has no digits and gives 0. Numbers beyond 32 bits stick at
// 0xFFFFFFFF, with or without the sign.
TEST(ColorTest, HexTextNamesAlphaFirst) {
  const struct {
    const char* text;
    uint32_t argb;
  } cases[] = {
      {"ff444444", 0xFF444444u},
      {"0xff444444", 0xFF444444u},
      {"  0XFF444444zz", 0xFF444444u},
      {"ff0000", 0x00FF0000u},  // six digits: alpha 0
      {"#ff0000", 0u},
      {"", 0u},
      {"-1", 0xFFFFFFFFu},
      {"1ffffffff", 0xFFFFFFFFu},  // beyond 32 bits
      {"-1ffffffff", 0xFFFFFFFFu},
      {"0x", 0u},
      {"0xg", 0u},
  };
  for (const auto& c : cases) EXPECT_EQ(fParseHexColor(c.text).fToArgb(), c.argb) << c.text;
  EXPECT_EQ(fParseHexColor(nullptr).fToArgb(), 0u);
}

TEST(ColorTest, ArithmeticWrapsAndDivisionByZeroByteKeepsColour) {
  const ZS_COLOR sum = ZS_COLOR(10, 20, 30, 40) + ZS_COLOR(250, 250, 250, 250);
  // 10 + 250 = 260 wraps to 4; the other channels follow in the same way.
  EXPECT_EQ(sum.fToArgb(), ZS_COLOR(4, 14, 24, 34).fToArgb());
  EXPECT_EQ((ZS_COLOR(10, 0, 0, 0) - ZS_COLOR(20, 0, 0, 0)).a, 246);
  EXPECT_EQ((ZS_COLOR(100, 1, 2, 3) * 3).fToArgb(), ZS_COLOR(300, 3, 6, 9).fToArgb());
  EXPECT_EQ((ZS_COLOR(100, 1, 2, 3) * 258).fToArgb(), ZS_COLOR(200, 2, 4, 6).fToArgb());
  EXPECT_EQ((ZS_COLOR(200, 9, 8, 7) / 2).fToArgb(), ZS_COLOR(100, 4, 4, 3).fToArgb());
  EXPECT_EQ((ZS_COLOR(200, 9, 8, 7) / 0).fToArgb(), ZS_COLOR(200, 9, 8, 7).fToArgb());
  // The divisor counts as a byte, so 256 becomes 0 and the colour is kept, as with a plain 0.
  EXPECT_EQ((ZS_COLOR(200, 9, 8, 7) / 256).fToArgb(), ZS_COLOR(200, 9, 8, 7).fToArgb());
}

TEST(ColorFTest, PacksWithClampingRoundingAndNanAsZero) {
  // Initialisers run red, green, blue, alpha, but the word puts alpha first. In the first row 1.5
  // clamps to 255, -0.2 to 0, and 0.5 * 255 + 0.5 = 128 is the 0x80 of blue.
  const struct {
    ZS_COLOR_F color;
    uint32_t argb;
  } cases[] = {
      {{1.5f, -0.2f, 0.5f, 1.0f}, 0xFFFF0080u},
      {{}, 0u},
      {{0.0019f, 0.002f, 0.998f, 0.9999f}, 0xFF0001FEu},  // x * 255 + 0.5 truncated
      {{std::nanf(""), std::nanf(""), 1.0f, std::nanf("")}, 0x000000FFu},
      {{INFINITY, -INFINITY, 0.0f, 1.0f}, 0xFFFF0000u},
  };
  for (const auto& c : cases) EXPECT_EQ(c.color.fToArgb(), c.argb);
}

TEST(ColorFTest, EveryChannelByteSurvivesTheRoundTrip) {
  for (uint32_t v = 0; v < 256; ++v) {
    // Alpha and green count up, red counts down and the xor shuffles blue, so each channel takes
    // all 256 values; v = 1 gives 0x01FE015B.
    const uint32_t word = v << 24 | (255 - v) << 16 | v << 8 | (v ^ 0x5A);
    EXPECT_EQ(ZS_COLOR_F(word).fToArgb(), word) << v;
  }
  const ZS_COLOR_F grey(0xFF808080u);
  // The byte is multiplied by a float near 1/255, not divided by 255, which an exact comparison
  // can tell apart.
  EXPECT_EQ(grey.r, 128.0f * 0.003921569f);
  EXPECT_EQ(grey.g, grey.r);
  EXPECT_FLOAT_EQ(grey.a, 1.0f);
}

TEST(ColorFTest, ArithmeticIsPerChannelWithoutClamping) {
  ZS_COLOR_F c(0.5f, 0.25f, 1.0f, 1.0f);
  EXPECT_EQ(c + c, ZS_COLOR_F(1.0f, 0.5f, 2.0f, 2.0f));
  EXPECT_EQ(c - ZS_COLOR_F(1.0f, 0.0f, 0.0f, 0.0f), ZS_COLOR_F(-0.5f, 0.25f, 1.0f, 1.0f));
  EXPECT_EQ(c * ZS_COLOR_F(2.0f, 4.0f, 0.5f, 0.0f), ZS_COLOR_F(1.0f, 1.0f, 0.5f, 0.0f));
  EXPECT_EQ(c / 2.0f, ZS_COLOR_F(0.25f, 0.125f, 0.5f, 0.5f));
  // Red goes 0.5, 2, 1, 1 and alpha 1, 4, 3, 4 through the three steps.
  c *= 4.0f;
  c -= ZS_COLOR_F(1.0f, 1.0f, 1.0f, 1.0f);
  c += ZS_COLOR_F(0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(c, ZS_COLOR_F(1.0f, 0.0f, 3.0f, 4.0f));
  EXPECT_TRUE(c != ZS_COLOR_F(1.0f, 0.0f, 3.0f, 4.5f));
  EXPECT_TRUE(std::isinf((c / 0.0f).r));
}

}  // namespace
}  // namespace ZAN
