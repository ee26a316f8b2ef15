/*
 * Turns a flat vertex list back into quads, and quads into glyph numbers by dividing each one's
 * least u by the glyph spacing.
 */
#include "support/drawn_quads.h"

#include <algorithm>
#include <cmath>

namespace ZAN::test {

std::vector<ZS_QUAD> fQuads(const std::vector<ZS_VERTEX>& vertices) {
  std::vector<ZS_QUAD> quads;
  // One to three left-over vertices are ignored.
  for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
    float left = vertices[q].x, right = left, top = vertices[q].y, bottom = top, u = vertices[q].u;
    for (size_t k = q; k < q + 4; ++k) {
      left = std::min(left, vertices[k].x);
      right = std::max(right, vertices[k].x);
      top = std::min(top, vertices[k].y);
      bottom = std::max(bottom, vertices[k].y);
      u = std::min(u, vertices[k].u);
    }
    // Sizes are rounded, centres are not; the first vertex alone gives the colour.
    quads.push_back({std::round(right - left), std::round(bottom - top), (left + right) / 2, (top + bottom) / 2, u,
                     vertices[q].color.fToArgb()});
  }
  return quads;
}

std::ostream& operator<<(std::ostream& out, const ZS_DRAWN_GLYPH& drawn) {
  return out << drawn.glyph << "@(" << drawn.x << "," << drawn.y << ")#" << std::hex << drawn.color << std::dec;
}

std::vector<ZS_DRAWN_GLYPH> fDrawnGlyphs(const std::vector<ZS_VERTEX>& vertices, float spacingU) {
  std::vector<ZS_DRAWN_GLYPH> glyphs;
  // Adding 0.5 makes the cast round to nearest: at spacing 0.125 a u of 0.374 gives 2.992, then
  // 3.492, hence glyph 3 and not 2.
  for (const ZS_QUAD& quad : fQuads(vertices))
    glyphs.push_back({static_cast<int>(quad.u / spacingU + 0.5f), quad.x, quad.y, quad.color});
  return glyphs;
}

}  // namespace ZAN::test
