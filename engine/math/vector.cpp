/*
 * Implements the text forms, lengths, angles and products of the 2D and 3D float vectors and the
 * integer point. Text goes through the shared number readers and formatters, with one buffer slot
 * per type, so texts of different types can be held side by side. Both angle-between functions end
 * in fOrientedAngle, which they feed with lengths, dot product and cross product. Point lengths
 * are computed in double.
 */
#include "engine/math/vector.h"

#include <cmath>
#include <cstdint>

#include "engine/math/value_text.h"

namespace ZAN {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = kPi + kPi;

// The turn from a to b given the lengths' product, the dot product and the
// z of the cross product; the acos argument is kept in [-1, 1] so that
// rounding cannot turn parallel vectors into not-a-number.
float fOrientedAngle(float lengths, float dot, float cross) {
  // Avoids the division by zero when either vector has no length.
  if (lengths == 0.0f) return kTwoPi;
  float cosine = dot / lengths;
  if (cosine > 1.0f) cosine = 1.0f;
  if (cosine < -1.0f) cosine = -1.0f;
  float angle = std::acos(cosine);
  // acos alone cannot tell left from right, so the sign of the cross product decides. From (1, 0),
  // the vector (0, 1) gives a quarter turn and (0, -1) three quarters.
  return cross > 0.0f ? angle : kTwoPi - angle;
}

}  // namespace

// ZS_VECTOR2

const char* ZS_VECTOR2::fToString() const {
  const float values[] = {x, y};
  return fFormatFloats(ZT_TEXT_SLOT::VECTOR2, values, 2);
}

void ZS_VECTOR2::fParse(const char* text) {
  float values[2];
  // A text with too few numbers leaves the vector as it was, unlike ZS_TRANSFORM3::fParse, which
  // resets first.
  if (fReadFloatTokens(text, values, 2)) fSet(values[0], values[1]);
}

float ZS_VECTOR2::fLength() const { return std::sqrt(fLengthSquared()); }

float ZS_VECTOR2::fAngle() const {
  if (x > 0.0f) {
    float angle = std::atan(y / x);
    // atan covers only the right half-plane and is negative below the x axis; a full turn makes it
    // positive.
    return y >= 0.0f ? angle : angle + kTwoPi;
  }
  // Opposite vectors have the same quotient, so half a turn is added: (-1, -1) gives atan(1) + pi,
  // five quarters of pi.
  if (x < 0.0f) return std::atan(y / x) + kPi;
  if (x == 0.0f) {
    if (y > 0.0f) return kPi / 2.0f;
    if (y < 0.0f) return 3.0f * kPi / 2.0f;
  }
  return 0.0f;
}

// Returns the length from before the division: (3, 4) becomes (0.6, 0.8) and the result is 5. A
// zero vector stays as it is and gives 0.
float ZS_VECTOR2::fNormalize() {
  float length = fLength();
  if (length == 0.0f) return 0.0f;
  x /= length;
  y /= length;
  return length;
}

float fDotVector2(const ZS_VECTOR2& a, const ZS_VECTOR2& b) { return a.x * b.x + a.y * b.y; }

float fAngleBetween(const ZS_VECTOR2& a, const ZS_VECTOR2& b) {
  return fOrientedAngle(a.fLength() * b.fLength(), fDotVector2(a, b), a.x * b.y - a.y * b.x);
}

float fDistanceVector2(const ZS_VECTOR2& a, const ZS_VECTOR2& b) { return (a - b).fLength(); }

// ZS_VECTOR3

const char* ZS_VECTOR3::fToString() const {
  const float values[] = {x, y, z};
  return fFormatFloats(ZT_TEXT_SLOT::VECTOR3, values, 3);
}

void ZS_VECTOR3::fParse(const char* text) {
  float values[3];
  if (fReadFloatTokens(text, values, 3)) fSet(values[0], values[1], values[2]);
}

float ZS_VECTOR3::fMinComponent() const {
  float smaller = x < y ? x : y;
  return smaller < z ? smaller : z;
}

float ZS_VECTOR3::fMaxComponent() const {
  float larger = x > y ? x : y;
  return larger > z ? larger : z;
}

float ZS_VECTOR3::fLength() const { return std::sqrt(fLengthSquared()); }

float ZS_VECTOR3::fNormalize() {
  float length = fLength();
  if (length == 0.0f) return 0.0f;
  x /= length;
  y /= length;
  z /= length;
  return length;
}

float fDotVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Swapping the arguments flips the sign: x cross y is z, y cross x is -z. fMatrixLookAt depends on
// this order.
ZS_VECTOR3 fCrossVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Compares lengths, not positions: (3, 0, 0) and (0, 3, 0) give 0.
float fLengthDifferenceVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b) {
  return std::fabs(a.fLength() - b.fLength());
}

// The size of the angle comes from all three components, but the choice of side only from x and y.
float fAngleBetweenVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b) {
  return fOrientedAngle(a.fLength() * b.fLength(), fDotVector3(a, b), a.x * b.y - a.y * b.x);
}

// ZS_POINT

const char* ZS_POINT::fToString() const {
  const int values[] = {x, y};
  return fFormatInts(ZT_TEXT_SLOT::POINT, values, 2);
}

void ZS_POINT::fParse(const char* text) {
  int values[2];
  if (fReadIntTokens(text, values, 2)) fSet(values[0], values[1]);
}

namespace {

// In doubles: the squares of 32-bit differences do not fit even a 64-bit
// integer sum.
double fPointLength(double x, double y) { return std::sqrt(x * x + y * y); }

}  // namespace

float ZS_POINT::fDistanceTo(int32_t toX, int32_t toY) const {
  // The casts come before the subtraction, which could overflow in 32 bits, for example 2147483647
  // - (-1).
  return static_cast<float>(fPointLength(static_cast<double>(x) - toX, static_cast<double>(y) - toY));
}

// Divides per coordinate and rounds towards zero: (7, -7) / (2, 2) gives (3, -3). A zero divisor
// leaves its coordinate unchanged.
ZS_POINT ZS_POINT::operator/(const ZS_POINT& p) const {
  return {p.x == 0 ? x : x / p.x, p.y == 0 ? y : y / p.y};
}

int32_t fLengthDifferencePoint(const ZS_POINT& a, const ZS_POINT& b) {
  double difference = std::fabs(fPointLength(a.x, a.y) - fPointLength(b.x, b.y));
  // The fraction is dropped: (3, 4) and (1, 1) differ by about 3.59, which gives 3. The cap is
  // needed because a point's length can reach about 3.04e9, more than int32_t holds.
  return difference >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(difference);
}

}  // namespace ZAN
