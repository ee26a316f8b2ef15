#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/vertex.h"

namespace game::test {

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
std::vector<ZS_QUAD> fQuads(const std::vector<ZAN::ZS_VERTEX>& vertices);

}  // namespace game::test
