#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector.h"
#include "engine/render/vertex.h"

namespace ZAN {

// Anchor kinds, counted row by row from the top left. The anchor point
// becomes the pivot of the object's transform, so it lands on the position.
// Fonts use the same numbering for their alignments.
inline constexpr int HS_UL = 0;
inline constexpr int HS_MU = 1;
inline constexpr int HS_UR = 2;
inline constexpr int HS_ML = 3;
inline constexpr int HS_MID = 4;
inline constexpr int HS_MR = 5;
inline constexpr int HS_DL = 6;
inline constexpr int HS_MD = 7;
inline constexpr int HS_DR = 8;

// The kind of an "HS_..." name, compared exactly; any other text gives HS_MID.
int fParseHotSpot(const char* name);

// The anchor point of a width x height rectangle, plus (dx, dy); false for
// a kind outside 0..8, which has no anchor.
bool fHotSpotPivot(int kind, float width, float height, float dx, float dy, ZS_VECTOR2& pivot);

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
