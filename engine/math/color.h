#pragma once

#include <cstdint>

namespace ZAN {

// Packed colour: the bytes blue, green, red, alpha, so that the value read as
// one little-endian word is the ARGB word 0xAARRGGBB the renderer takes.
// Channel arithmetic wraps modulo 256.
struct ZS_COLOR {
  uint8_t b = 255;
  uint8_t g = 255;
  uint8_t r = 255;
  uint8_t a = 255;

  ZS_COLOR() = default;
  ZS_COLOR(uint32_t argb) { *this = argb; }
  // Each channel is reduced to its low 8 bits (256 gives 0, -1 gives 255).
  ZS_COLOR(int alpha, int red, int green, int blue);

  ZS_COLOR& operator=(uint32_t argb);
  uint32_t fToArgb() const;

  ZS_COLOR operator+(const ZS_COLOR& c) const;
  ZS_COLOR operator-(const ZS_COLOR& c) const;
  // Each channel times the low byte of n.
  ZS_COLOR operator*(int n) const;
  // Each channel divided by the low byte of n; a low byte of 0 leaves the
  // colour as it is.
  ZS_COLOR operator/(int n) const;

  // Reads "alpha red green blue" as integers; fewer than four numbers leave
  // the colour as it was.
  void fParse(const char* text);
};
static_assert(sizeof(ZS_COLOR) == 4, "ZS_COLOR must be one 32-bit word");

// Reads a hexadecimal ARGB word ("ff444444", "0xff444444"): alpha comes
// first, so six digits give a fully transparent colour; no digits give 0 and
// a value beyond 32 bits gives 0xFFFFFFFF.
ZS_COLOR fParseHexColor(const char* text);

// Float colour, nominally 0..1 per channel but never clamped while stored.
struct ZS_COLOR_F {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  ZS_COLOR_F() = default;
  ZS_COLOR_F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  // Each channel byte of the word times 1/255.
  explicit ZS_COLOR_F(uint32_t argb);

  // Per channel: 255 from 1 up, 0 from 0 down and for not-a-number, else
  // v * 255 + 0.5 truncated.
  uint32_t fToArgb() const;

  ZS_COLOR_F operator+(const ZS_COLOR_F& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  ZS_COLOR_F operator-(const ZS_COLOR_F& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  ZS_COLOR_F operator*(const ZS_COLOR_F& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  ZS_COLOR_F operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  ZS_COLOR_F operator/(float f) const { return {r / f, g / f, b / f, a / f}; }
  void operator+=(const ZS_COLOR_F& c) { *this = *this + c; }
  void operator-=(const ZS_COLOR_F& c) { *this = *this - c; }
  void operator*=(float f) { *this = *this * f; }
  bool operator==(const ZS_COLOR_F& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  bool operator!=(const ZS_COLOR_F& c) const { return !(*this == c); }
};

}  // namespace ZAN
