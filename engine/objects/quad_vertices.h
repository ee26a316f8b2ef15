#pragma once

#include <array>
#include <cstdint>

#include "engine/render/vertex.h"

namespace ZAN {

// Four quad vertices: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
// Vertex 0 stays where it is; sizes move the other corners relative to it.
using ZT_QUAD = std::array<ZS_VERTEX, 4>;

// The one index table every quad draws with: triangles 0-1-2 and 0-2-3.
uint16_t* fQuadIndices();

void fSetQuadWidth(ZT_QUAD& quad, float width);
void fSetQuadHeight(ZT_QUAD& quad, float height);
inline float fQuadWidth(const ZT_QUAD& quad) { return quad[1].x - quad[0].x; }
inline float fQuadHeight(const ZT_QUAD& quad) { return quad[3].y - quad[0].y; }
// Texture coordinates straight: vertex 0 (l, t), 1 (r, t), 2 (r, b), 3 (l, b).
void fSetQuadUvs(ZT_QUAD& quad, float l, float t, float r, float b);

}  // namespace ZAN
