#pragma once

#include <cstdint>
#include <type_traits>

namespace ZAN {

// Float 2-D vector: positions, offsets, speeds and sizes in logical pixels.
// Ordering comparisons compare lengths. Between two vectors == compares the
// lengths while != compares the components, so both can hold at once; new
// code should compare components itself.
struct ZS_VECTOR2 {
  float x = 0.0f;
  float y = 0.0f;

  ZS_VECTOR2() = default;
  explicit ZS_VECTOR2(float v) : x(v), y(v) {}
  ZS_VECTOR2(float x, float y) : x(x), y(y) {}

  void fZero() { x = y = 0.0f; }
  void fSet(float newX, float newY) { x = newX; y = newY; }
  void fAdd(const ZS_VECTOR2& v) { *this += v; }

  // "x y" with three decimals, in a buffer of the calling thread that the
  // next vector text on that thread overwrites.
  const char* fToString() const;
  // Reads "x y"; a text with fewer than two numbers leaves the vector as it was.
  void fParse(const char* text);

  float fMinComponent() const { return x < y ? x : y; }
  float fMaxComponent() const { return x > y ? x : y; }
  float fLength() const;
  float fLengthSquared() const { return x * x + y * y; }
  // Direction in [0, 2*pi), from +x toward +y (clockwise on screen).
  float fAngle() const;
  // Makes the vector unit length and returns its former length; a zero
  // vector stays as it is and gives 0.
  float fNormalize();
  ZS_VECTOR2 fPerpendicular() const { return {-y, x}; }
  bool fIsZero() const { return x == 0.0f && y == 0.0f; }

  ZS_VECTOR2 operator-() const { return {-x, -y}; }
  float operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : 0.0f; }

  ZS_VECTOR2 operator+(const ZS_VECTOR2& v) const { return {x + v.x, y + v.y}; }
  ZS_VECTOR2 operator-(const ZS_VECTOR2& v) const { return {x - v.x, y - v.y}; }
  ZS_VECTOR2 operator*(const ZS_VECTOR2& v) const { return {x * v.x, y * v.y}; }
  ZS_VECTOR2 operator/(const ZS_VECTOR2& v) const { return {x / v.x, y / v.y}; }
  ZS_VECTOR2 operator+(float f) const { return {x + f, y + f}; }
  ZS_VECTOR2 operator-(float f) const { return {x - f, y - f}; }
  ZS_VECTOR2 operator*(float f) const { return {x * f, y * f}; }
  ZS_VECTOR2 operator/(float f) const { return {x / f, y / f}; }

  ZS_VECTOR2& operator=(float f) { x = y = f; return *this; }
  void operator+=(const ZS_VECTOR2& v) { x += v.x; y += v.y; }
  void operator-=(const ZS_VECTOR2& v) { x -= v.x; y -= v.y; }
  void operator*=(const ZS_VECTOR2& v) { x *= v.x; y *= v.y; }
  void operator/=(const ZS_VECTOR2& v) { x /= v.x; y /= v.y; }
  void operator+=(float f) { x += f; y += f; }
  void operator-=(float f) { x -= f; y -= f; }
  void operator*=(float f) { x *= f; y *= f; }
  void operator/=(float f) { x /= f; y /= f; }

  // The ordering comparisons and those with an int are shared with
  // ZS_VECTOR3, after it.
  bool operator==(const ZS_VECTOR2& v) const { return fLength() == v.fLength(); }
  bool operator!=(const ZS_VECTOR2& v) const { return x != v.x || y != v.y; }
};

float fDotVector2(const ZS_VECTOR2& a, const ZS_VECTOR2& b);
// The turn from a to b in the +x-toward-+y sense, in (0, 2*pi]: vectors
// pointing the same way give 2*pi, and so does a zero vector.
float fAngleBetween(const ZS_VECTOR2& a, const ZS_VECTOR2& b);
float fDistanceVector2(const ZS_VECTOR2& a, const ZS_VECTOR2& b);

// Float 3-D vector; the same operations as ZS_VECTOR2, except that == and !=
// both compare the components.
struct ZS_VECTOR3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  ZS_VECTOR3() = default;
  explicit ZS_VECTOR3(float v) : x(v), y(v), z(v) {}
  ZS_VECTOR3(float x, float y, float z) : x(x), y(y), z(z) {}

  void fZero() { x = y = z = 0.0f; }
  void fSet(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

  const char* fToString() const;
  // Reads "x y z"; fewer than three numbers leave the vector as it was.
  void fParse(const char* text);

  float fMinComponent() const;
  float fMaxComponent() const;
  float fLength() const;
  float fLengthSquared() const { return x * x + y * y + z * z; }
  float fNormalize();
  // A quarter turn about z.
  ZS_VECTOR3 fPerpendicular() const { return {-y, x, z}; }
  bool fIsZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }

  ZS_VECTOR3 operator-() const { return {-x, -y, -z}; }
  float operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : 0.0f; }

  ZS_VECTOR3 operator+(const ZS_VECTOR3& v) const { return {x + v.x, y + v.y, z + v.z}; }
  ZS_VECTOR3 operator-(const ZS_VECTOR3& v) const { return {x - v.x, y - v.y, z - v.z}; }
  ZS_VECTOR3 operator*(const ZS_VECTOR3& v) const { return {x * v.x, y * v.y, z * v.z}; }
  ZS_VECTOR3 operator/(const ZS_VECTOR3& v) const { return {x / v.x, y / v.y, z / v.z}; }
  ZS_VECTOR3 operator+(float f) const { return {x + f, y + f, z + f}; }
  ZS_VECTOR3 operator-(float f) const { return {x - f, y - f, z - f}; }
  ZS_VECTOR3 operator*(float f) const { return {x * f, y * f, z * f}; }
  ZS_VECTOR3 operator/(float f) const { return {x / f, y / f, z / f}; }

  ZS_VECTOR3& operator=(float f) { x = y = z = f; return *this; }
  void operator+=(const ZS_VECTOR3& v) { x += v.x; y += v.y; z += v.z; }
  void operator-=(const ZS_VECTOR3& v) { x -= v.x; y -= v.y; z -= v.z; }
  void operator*=(const ZS_VECTOR3& v) { x *= v.x; y *= v.y; z *= v.z; }
  void operator/=(const ZS_VECTOR3& v) { x /= v.x; y /= v.y; z /= v.z; }
  void operator+=(float f) { x += f; y += f; z += f; }
  void operator-=(float f) { x -= f; y -= f; z -= f; }
  void operator*=(float f) { x *= f; y *= f; z *= f; }
  void operator/=(float f) { x /= f; y /= f; z /= f; }

  bool operator==(const ZS_VECTOR3& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const ZS_VECTOR3& v) const { return !(*this == v); }
};

// Comparisons of either vector type by length (exact float comparisons):
// <, >, <=, >= between two vectors, and all six against an int.
template <typename V>
concept ZT_LENGTH_ORDERED = std::is_same_v<V, ZS_VECTOR2> || std::is_same_v<V, ZS_VECTOR3>;

template <ZT_LENGTH_ORDERED V> bool operator<(const V& a, const V& b) { return a.fLength() < b.fLength(); }
template <ZT_LENGTH_ORDERED V> bool operator>(const V& a, const V& b) { return a.fLength() > b.fLength(); }
template <ZT_LENGTH_ORDERED V> bool operator<=(const V& a, const V& b) { return a.fLength() <= b.fLength(); }
template <ZT_LENGTH_ORDERED V> bool operator>=(const V& a, const V& b) { return a.fLength() >= b.fLength(); }
template <ZT_LENGTH_ORDERED V> bool operator<(const V& v, int n) { return v.fLength() < static_cast<float>(n); }
template <ZT_LENGTH_ORDERED V> bool operator>(const V& v, int n) { return v.fLength() > static_cast<float>(n); }
template <ZT_LENGTH_ORDERED V> bool operator<=(const V& v, int n) { return v.fLength() <= static_cast<float>(n); }
template <ZT_LENGTH_ORDERED V> bool operator>=(const V& v, int n) { return v.fLength() >= static_cast<float>(n); }
template <ZT_LENGTH_ORDERED V> bool operator==(const V& v, int n) { return v.fLength() == static_cast<float>(n); }
template <ZT_LENGTH_ORDERED V> bool operator!=(const V& v, int n) { return v.fLength() != static_cast<float>(n); }

float fDotVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b);
ZS_VECTOR3 fCrossVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b);
// abs(length(a) - length(b)).
float fLengthDifferenceVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b);
// The angle between a and b, oriented as fAngleBetween in the x-y plane: the
// unsigned angle when the z of a x b is positive, 2*pi minus it otherwise,
// and 2*pi when either vector has length 0.
float fAngleBetweenVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b);

// Signed 32-bit integer 2-D point; also sizes and resolutions. Ordering
// comparisons compare the sums x + y; == and != compare the components.
// Squares and distances are computed in doubles, so they cannot overflow.
struct ZS_POINT {
  int32_t x = 0;
  int32_t y = 0;

  ZS_POINT() = default;
  explicit ZS_POINT(int32_t n) : x(n), y(n) {}
  ZS_POINT(int32_t x, int32_t y) : x(x), y(y) {}

  void fZero() { x = y = 0; }
  void fSet(int32_t newX, int32_t newY) { x = newX; y = newY; }

  // "x y" with at least three digits each ("005 -012").
  const char* fToString() const;
  // Reads "x y" as integers ("10.9" reads 10); fewer than two numbers leave
  // the point as it was.
  void fParse(const char* text);

  float fDistanceTo(int32_t toX, int32_t toY) const;
  bool fIsZero() const { return x == 0 && y == 0; }

  ZS_POINT operator-() const { return {-x, -y}; }
  int32_t operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : 0; }

  ZS_POINT operator+(const ZS_POINT& p) const { return {x + p.x, y + p.y}; }
  ZS_POINT operator-(const ZS_POINT& p) const { return {x - p.x, y - p.y}; }
  ZS_POINT operator*(const ZS_POINT& p) const { return {x * p.x, y * p.y}; }
  // Integer division truncating toward zero; a zero divisor leaves that
  // component as it was.
  ZS_POINT operator/(const ZS_POINT& p) const;
  ZS_POINT operator+(int32_t n) const { return {x + n, y + n}; }
  ZS_POINT operator-(int32_t n) const { return {x - n, y - n}; }
  ZS_POINT operator*(int32_t n) const { return {x * n, y * n}; }
  ZS_POINT operator/(int32_t n) const { return *this / ZS_POINT(n); }

  ZS_POINT& operator=(int32_t n) { x = y = n; return *this; }
  void operator+=(const ZS_POINT& p) { *this = *this + p; }
  void operator-=(const ZS_POINT& p) { *this = *this - p; }
  void operator*=(const ZS_POINT& p) { *this = *this * p; }
  void operator/=(const ZS_POINT& p) { *this = *this / p; }
  void operator+=(int32_t n) { *this = *this + n; }
  void operator-=(int32_t n) { *this = *this - n; }
  void operator*=(int32_t n) { *this = *this * n; }
  void operator/=(int32_t n) { *this = *this / n; }

  bool operator<(const ZS_POINT& p) const { return fSum() < p.fSum(); }
  bool operator>(const ZS_POINT& p) const { return fSum() > p.fSum(); }
  bool operator<=(const ZS_POINT& p) const { return fSum() <= p.fSum(); }
  bool operator>=(const ZS_POINT& p) const { return fSum() >= p.fSum(); }
  bool operator==(const ZS_POINT& p) const { return x == p.x && y == p.y; }
  bool operator!=(const ZS_POINT& p) const { return !(*this == p); }

 private:
  int64_t fSum() const { return int64_t{x} + y; }
};

// abs(|a| - |b|), truncated toward zero.
int32_t fLengthDifferencePoint(const ZS_POINT& a, const ZS_POINT& b);

}  // namespace ZAN
