#pragma once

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

}  // namespace ZAN
