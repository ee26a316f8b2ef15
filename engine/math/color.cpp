/*
 * Converts colours between packed ARGB words, byte channels, text and floats. Byte arithmetic is
 * done in int and cut to the low byte by the four-channel constructor, so it wraps instead of
 * saturating; float colours are limited when fPackChannel turns them into bytes.
 */
#include "engine/math/color.h"

#include <cctype>

#include "engine/math/value_text.h"

namespace ZAN {
namespace {

uint8_t fLowByte(int value) { return static_cast<uint8_t>(value & 0xFF); }

uint32_t fPackChannel(float v) {
  if (v >= 1.0f) return 255;
  if (!(v > 0.0f)) return 0;  // also not-a-number, whose conversion is undefined
  // Adding 0.5 makes the truncation round to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
  return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

int fHexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

ZS_COLOR::ZS_COLOR(int alpha, int red, int green, int blue)
    : b(fLowByte(blue)), g(fLowByte(green)), r(fLowByte(red)), a(fLowByte(alpha)) {}

ZS_COLOR& ZS_COLOR::operator=(uint32_t argb) {
  b = static_cast<uint8_t>(argb);
  g = static_cast<uint8_t>(argb >> 8);
  r = static_cast<uint8_t>(argb >> 16);
  a = static_cast<uint8_t>(argb >> 24);
  return *this;
}

uint32_t ZS_COLOR::fToArgb() const {
  return uint32_t{a} << 24 | uint32_t{r} << 16 | uint32_t{g} << 8 | uint32_t{b};
}

// Alpha is added like the rest: two opaque colours give 510, stored as 254.
ZS_COLOR ZS_COLOR::operator+(const ZS_COLOR& c) const { return {a + c.a, r + c.r, g + c.g, b + c.b}; }

ZS_COLOR ZS_COLOR::operator-(const ZS_COLOR& c) const { return {a - c.a, r - c.r, g - c.g, b - c.b}; }

ZS_COLOR ZS_COLOR::operator*(int n) const {
  // For n = 258 the factor is 2, and for n = 256 it is 0, which clears every channel.
  int factor = fLowByte(n);
  return {a * factor, r * factor, g * factor, b * factor};
}

ZS_COLOR ZS_COLOR::operator/(int n) const {
  int divisor = fLowByte(n);
  if (divisor == 0) return *this;
  return {a / divisor, r / divisor, g / divisor, b / divisor};
}

void ZS_COLOR::fParse(const char* text) {
  int values[4];
  // The numbers go to a local array first, so a failed read cannot leave the colour half changed.
  if (fReadIntTokens(text, values, 4)) *this = ZS_COLOR(values[0], values[1], values[2], values[3]);
}

ZS_COLOR fParseHexColor(const char* text) {
  if (text == nullptr) return ZS_COLOR(0u);
  const char* cursor = text;
  while (std::isspace(static_cast<unsigned char>(*cursor))) ++cursor;
  bool negative = *cursor == '-';
  if (*cursor == '-' || *cursor == '+') ++cursor;
  // The prefix is skipped only if a hex digit follows; otherwise the 0 itself is read as the
  // number and parsing stops at the x.
  if (cursor[0] == '0' && (cursor[1] == 'x' || cursor[1] == 'X') && fHexDigit(cursor[2]) >= 0) cursor += 2;
  uint64_t value = 0;
  bool tooLarge = false;
  for (int digit; (digit = fHexDigit(*cursor)) >= 0; ++cursor) {
    value = value * 16 + static_cast<uint64_t>(digit);
    if (value > 0xFFFFFFFFull) tooLarge = true;
    // Holding the value at the 32-bit limit keeps a long run of digits from overflowing the 64-bit
    // accumulator.
    if (tooLarge) value = 0xFFFFFFFFull;
  }
  if (tooLarge) return ZS_COLOR(0xFFFFFFFFu);
  uint32_t word = static_cast<uint32_t>(value);
  // A minus sign negates modulo 2^32, so "-1" gives 0xFFFFFFFF.
  return ZS_COLOR(negative ? 0u - word : word);
}

ZS_COLOR_F::ZS_COLOR_F(uint32_t argb) {
  constexpr float kByteScale = 1.0f / 255.0f;
  ZS_COLOR packed(argb);
  r = packed.r * kByteScale;
  g = packed.g * kByteScale;
  b = packed.b * kByteScale;
  a = packed.a * kByteScale;
}

uint32_t ZS_COLOR_F::fToArgb() const {
  return fPackChannel(a) << 24 | fPackChannel(r) << 16 | fPackChannel(g) << 8 | fPackChannel(b);
}

}  // namespace ZAN
