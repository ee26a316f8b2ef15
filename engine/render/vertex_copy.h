#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/vertex.h"

// The copies that queue vertices and indices into the batch, inline so that
// a sprite's quad is queued without a call.
namespace ZAN {

using ZT_FLOAT4 = float __attribute__((vector_size(16)));
using ZT_SHORT4 = uint16_t __attribute__((vector_size(8)));

inline ZT_FLOAT4 fLoad4(const float* p) {
  ZT_FLOAT4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Copies the vertices with their positions moved by the matrix, four lanes
// at a time: the fourth lane lands on the normal's x, which the copy of the
// vertex's remaining bytes then puts right. A fixed count (a quad's 4) is
// unrolled.
template <int FIXED>
inline __attribute__((always_inline)) void fCopyTransformed(const ZS_VERTEX* in, ZS_VERTEX* out, int count,
                                                            const float* m) {
  const ZT_FLOAT4 column0 = fLoad4(m), column1 = fLoad4(m + 4), column2 = fLoad4(m + 8), column3 = fLoad4(m + 12);
  const int n = FIXED > 0 ? FIXED : count;
#pragma GCC unroll 4
  for (int i = 0; i < n; ++i) {
    const ZT_FLOAT4 position = column0 * in[i].x + column1 * in[i].y + column2 * in[i].z + column3;
    std::memcpy(&out[i].x, &position, sizeof position);
    std::memcpy(&out[i].nx, &in[i].nx, sizeof(ZS_VERTEX) - offsetof(ZS_VERTEX, nx));
  }
}

// Whether the matrix lets a quad whose four z's are +0 or -0 leave out the
// z term: it adds c * z, a signed zero while the third column c is finite,
// to the sum of the x and y terms, and so changes that sum only from -0 to
// +0; adding the translation afterwards gives the same bits either way
// unless the translation is itself -0 (or not finite).
inline bool fZeroZTermIsExact(const float* m) {
  for (int i = 8; i < 11; ++i) {
    if (!std::isfinite(m[i])) return false;
  }
  for (int i = 12; i < 15; ++i) {
    if (!std::isfinite(m[i]) || (m[i] == 0 && std::signbit(m[i]))) return false;
  }
  return true;
}

// A sprite's quad: every z +0 or -0 (the bits of the four z's but their
// signs are all clear).
inline __attribute__((always_inline)) bool fQuadIsFlat(const ZS_VERTEX* in) {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    uint32_t z;
    std::memcpy(&z, &in[i].z, sizeof z);
    bits |= z;
  }
  return (bits << 1) == 0;
}

// A quad's four vertices moved by the matrix. Where the world matrix allows
// it (flatWorld, from fZeroZTermIsExact) and the quad is flat, the z term is
// left out: a third fewer operations for the same bits.
inline __attribute__((always_inline)) void fCopyQuadTransformed(const ZS_VERTEX* in, ZS_VERTEX* out, const float* m,
                                                                bool flatWorld) {
  if (!(flatWorld && fQuadIsFlat(in))) {
    fCopyTransformed<4>(in, out, 4, m);
    return;
  }
  const ZT_FLOAT4 column0 = fLoad4(m), column1 = fLoad4(m + 4), column3 = fLoad4(m + 12);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) {
    const ZT_FLOAT4 position = column0 * in[i].x + column1 * in[i].y + column3;
    std::memcpy(&out[i].x, &position, sizeof position);
    std::memcpy(&out[i].nx, &in[i].nx, sizeof(ZS_VERTEX) - offsetof(ZS_VERTEX, nx));
  }
}

// Each index plus the base, wrapping at 16 bits.
inline __attribute__((always_inline)) void fCopyOffset(const uint16_t* in, uint16_t* out, int count,
                                                       uint16_t base) {
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    ZT_SHORT4 four;
    std::memcpy(&four, in + i, sizeof four);
    four += base;
    std::memcpy(out + i, &four, sizeof four);
  }
  for (; i < count; ++i) out[i] = static_cast<uint16_t>(in[i] + base);
}

// A quad's six indices plus the base: two four-lane adds, the second over
// indices 2 to 5, writing indices 2 and 3 twice with the same values.
inline __attribute__((always_inline)) void fCopyQuadIndices(const uint16_t* in, uint16_t* out, uint16_t base) {
  ZT_SHORT4 low, high;
  std::memcpy(&low, in, sizeof low);
  std::memcpy(&high, in + 2, sizeof high);
  low += base;
  high += base;
  std::memcpy(out, &low, sizeof low);
  std::memcpy(out + 2, &high, sizeof high);
}

}  // namespace ZAN
