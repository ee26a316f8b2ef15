#pragma once

#include <cstddef>

#include "engine/math/color.h"

namespace ZAN {

struct ZS_MATRIX4;

// The engine's one vertex: 36 bytes, position, normal, ARGB colour (bytes
// B, G, R, A in memory), texture coordinates. Construction sets only the
// colour (opaque white), so arrays of vertices cost nothing to make.
struct ZS_VERTEX {
  float x, y, z;
  float nx, ny, nz;  // copied unchanged, never transformed
  ZS_COLOR color;
  float u, v;

  ZS_VERTEX() {}  // NOLINT: the other members stay as the storage held them

  void fSetPosition(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }
  void fSetColor(uint32_t argb) { color = ZS_COLOR(argb); }
  void fSetUv(float newU, float newV) { u = newU; v = newV; }
  // The position as a point times m (translation in elements 12 to 14).
  void fTransform(const ZS_MATRIX4& m);
};

static_assert(sizeof(ZS_VERTEX) == 36);
static_assert(offsetof(ZS_VERTEX, nx) == 12);
static_assert(offsetof(ZS_VERTEX, color) == 24);
static_assert(offsetof(ZS_VERTEX, u) == 28);

// The 20-byte point vertex of point lists and point sprites: the first
// fields of every particle.
struct ZS_POINT_VERTEX {
  float x, y, z;
  float size;  // in back-buffer pixels
  ZS_COLOR color;
};

static_assert(sizeof(ZS_POINT_VERTEX) == 20);
static_assert(offsetof(ZS_POINT_VERTEX, size) == 12);
static_assert(offsetof(ZS_POINT_VERTEX, color) == 16);

}  // namespace ZAN
