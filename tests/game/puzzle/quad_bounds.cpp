/*
 * Reduces drawn vertices to one record per quad, so that tests can compare sizes and places
 * whatever the order of the corners.
 */
#include "game/puzzle/quad_bounds.h"

#include <algorithm>
#include <cmath>

namespace game::test {

std::vector<ZS_QUAD> fQuads(const std::vector<ZAN::ZS_VERTEX>& vertices) {
  std::vector<ZS_QUAD> quads;
  // Fewer than four vertices left at the end are ignored, and an empty list gives no quads.
  for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
    float left = vertices[q].x, right = left, top = vertices[q].y, bottom = top, u = vertices[q].u;
    for (size_t k = q; k < q + 4; ++k) {
      left = std::min(left, vertices[k].x);
      right = std::max(right, vertices[k].x);
      top = std::min(top, vertices[k].y);
      bottom = std::max(bottom, vertices[k].y);
      u = std::min(u, vertices[k].u);
    }
    quads.push_back({std::round(right - left), std::round(bottom - top), (left + right) / 2, (top + bottom) / 2, u,
                     vertices[q].color.fToArgb()});
  }
  return quads;
}

}  // namespace game::test
