/*
 * Supplies the shared index table and the corner arithmetic behind quad sizes and texture
 * coordinates.
 */
#include "engine/objects/quad_vertices.h"

namespace ZAN {

uint16_t* fQuadIndices() {
  // Static storage keeps the returned pointer valid after the call, for as long as quads draw with
  // it.
  static uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  return indices;
}

void fSetQuadWidth(ZT_QUAD& quad, float width) {
  quad[1].x = quad[0].x + width;
  quad[2].x = quad[0].x + width;
}

void fSetQuadHeight(ZT_QUAD& quad, float height) {
  quad[2].y = quad[0].y + height;
  quad[3].y = quad[0].y + height;
}

void fSetQuadUvs(ZT_QUAD& quad, float l, float t, float r, float b) {
  quad[0].fSetUv(l, t);
  quad[1].fSetUv(r, t);
  quad[2].fSetUv(r, b);
  quad[3].fSetUv(l, b);
}

}  // namespace ZAN
