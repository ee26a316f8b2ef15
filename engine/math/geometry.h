#pragma once

#include <vector>

#include "engine/math/transform.h"
#include "engine/math/vector.h"

namespace ZAN {

// Hit tests and distances. Polygons are closed implicitly (the last vertex
// joins the first) and tested even-odd: a point on a left edge is outside, one
// on a right edge inside. Integer forms compute in 64 bits or more, so
// extreme coordinates cannot overflow.

// Strict: a point on an edge is outside.
bool fIsPointInRect(const ZS_POINT& point, int left, int top, int right, int bottom);
float fDistanceInt(int x1, int y1, int x2, int y2);
float fDistance(float x1, float y1, float x2, float y2);
bool fIsPointInPolygon(const std::vector<ZS_VECTOR2>& polygon, float x, float y);
bool fIsPointInPolygonInt(const std::vector<ZS_POINT>& polygon, int x, int y);
// The polygon placed at the transform's world position; rotation and scale
// are not applied. The integer form truncates the position toward zero.
bool fIsPointInPolygonAt(const std::vector<ZS_VECTOR2>& polygon, float x, float y,
                         const ZS_TRANSFORM3& transform);
bool fIsPointInPolygonIntAt(const std::vector<ZS_POINT>& polygon, int x, int y,
                            const ZS_TRANSFORM3& transform);
// A screen point in a widget's local space, given the widget's world
// transform: unrotated about its position, then (position - point + pivot)
// times the scale. The GUI's rectangle hit test compares the result with 0
// and with the hit area's size times the scale.
void fPointToLocal(float& x, float& y, const ZS_TRANSFORM3& world);
// The point unrotated about the transform's own position, then
// point - position + pivot, truncated toward zero; no parent is folded in.
ZS_POINT fPointToLocalInt(const ZS_POINT& point, const ZS_TRANSFORM3& transform);

// Interpolation. "Exact ends" forms give the first value at t == 0 and the
// last at t == 1 and extrapolate outside [0, 1]; the vector lerps and every
// transform form clamp t to [0, 1]. The 12 values of a transform are its
// pivot, rotation, scale and position; the parent link is never touched.

float fLerp(float a, float b, float t);
ZS_VECTOR2 fLerpVector2(const ZS_VECTOR2& a, const ZS_VECTOR2& b, float t);
ZS_VECTOR3 fLerpVector3(const ZS_VECTOR3& a, const ZS_VECTOR3& b, float t);
// Between the ends only the values in which from and to differ are written;
// callers start from an out that holds the shared values (usually from).
void fLerpTransform(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& from, const ZS_TRANSFORM3& to, float t);

float fBezierQuad(float p0, float p1, float p2, float t);
ZS_VECTOR2 fBezierQuadVector2(const ZS_VECTOR2& p0, const ZS_VECTOR2& p1, const ZS_VECTOR2& p2, float t);
ZS_VECTOR3 fBezierQuadVector3(const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2, float t);
void fBezierQuadTransform(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& p0, const ZS_TRANSFORM3& p1,
                          const ZS_TRANSFORM3& p2, float t);

float fBezierCubic(float p0, float p1, float p2, float p3, float t);
ZS_VECTOR2 fBezierCubicVector2(const ZS_VECTOR2& p0, const ZS_VECTOR2& p1, const ZS_VECTOR2& p2,
                               const ZS_VECTOR2& p3, float t);
ZS_VECTOR3 fBezierCubicVector3(const ZS_VECTOR3& p0, const ZS_VECTOR3& p1, const ZS_VECTOR3& p2,
                               const ZS_VECTOR3& p3, float t);
void fBezierCubicTransform(ZS_TRANSFORM3& out, const ZS_TRANSFORM3& p0, const ZS_TRANSFORM3& p1,
                           const ZS_TRANSFORM3& p2, const ZS_TRANSFORM3& p3, float t);

// Bezier curves of any number of control values. No control values give 0
// (the zero vector; the transform form leaves out as it is).
float fBezierFloatArray(const float* values, int count, float t);
ZS_VECTOR2 fBezierVector2Array(const ZS_VECTOR2* points, int count, float t);
ZS_VECTOR2 fBezierVector2List(const std::vector<ZS_VECTOR2>& points, float t);
ZS_VECTOR3 fBezierVector3Array(const ZS_VECTOR3* points, int count, float t);
ZS_VECTOR3 fBezierVector3List(const std::vector<ZS_VECTOR3>& points, float t);
void fBezierTransformArray(ZS_TRANSFORM3& out, const ZS_TRANSFORM3* transforms, int count, float t);

// Turns (x, y) about (cx, cy) by the angle, from +x toward +y; an angle of
// exactly 0 leaves the point as it is. fRotatePoint takes sine and cosine in
// double precision, the in-place forms in float precision, and the point
// form truncates each result toward zero.
ZS_VECTOR2 fRotatePoint(float cx, float cy, float x, float y, float angle);
void fRotatePointInPlace(float cx, float cy, float& x, float& y, float angle);
void fRotateVector2InPlace(float cx, float cy, ZS_VECTOR2& v, float angle);
void fRotatePointInPlaceInt(float cx, float cy, ZS_POINT& point, float angle);

// lo when v <= lo, otherwise hi when v >= hi, otherwise v.
float fClamp(float v, float lo, float hi);
// sin(2*pi*f*t) * amplitude / exp(2*pi*t*damping): a wobble that decays for
// t >= 0 and damping >= 0.
float fDampedSine(float t, float frequency, float amplitude, float damping);

// A random point inside the convex hull of the vertices: their average
// weighted by the cube of one draw of zcRANDOM per vertex, in vertex order.
// An empty polygon gives (0, 0); when every draw is 0, the first vertex.
ZS_VECTOR2 fRandomPointInPolygon(const std::vector<ZS_VECTOR2>& polygon);
// The same, accumulated in floats and truncated toward zero.
ZS_POINT fRandomPointInPolygonInt(const std::vector<ZS_POINT>& polygon);

ZS_VECTOR3 fZeroVector3();

}  // namespace ZAN
