#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/render/vertex.h"

// What the recording device was given to draw, read back as quads and as
// the glyphs of a font: the drawing tests compare these with what they
// expect rather than vertices.
namespace ZAN::test {

// A drawn quad by its size, centre, least texture coordinate u and colour.
struct ZS_QUAD {
  float width;
  float height;
  float x;
  float y;
  float u;
  uint32_t color;
};

// The quads of vertices drawn four per quad, in order.
std::vector<ZS_QUAD> fQuads(const std::vector<ZS_VERTEX>& vertices);

// One glyph drawn with a font whose glyphs lie side by side on one row of
// its page: which glyph (its quad's least u over the glyphs' spacing in u),
// the centre of its quad and its colour.
struct ZS_DRAWN_GLYPH {
  int glyph;
  float x;
  float y;
  uint32_t color;
  bool operator==(const ZS_DRAWN_GLYPH&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ZS_DRAWN_GLYPH& drawn);

// The glyphs of quads drawn four vertices each, in order, with glyphs
// `spacingU` apart in u.
std::vector<ZS_DRAWN_GLYPH> fDrawnGlyphs(const std::vector<ZS_VERTEX>& vertices, float spacingU);

}  // namespace ZAN::test
