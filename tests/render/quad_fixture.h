#pragma once

#include <array>
#include <cstdint>

#include "engine/render/render_state.h"
#include "engine/render/vertex.h"

// Quads and the sprite state that renderer tests and benchmarks draw with;
// no test framework needed.
namespace ZAN::test {

// A sprite's quad: four corners clockwise from the top left, and the shared
// index table.
inline std::array<ZS_VERTEX, 4> fQuad(float x, float y, float w, float h, uint32_t argb = 0xFFFFFFFF) {
  std::array<ZS_VERTEX, 4> quad;
  const float corners[4][4] = {{x, y, 0, 0}, {x + w, y, 1, 0}, {x + w, y + h, 1, 1}, {x, y + h, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    quad[i].fSetPosition(corners[i][0], corners[i][1], 0);
    quad[i].nx = quad[i].ny = 0;
    quad[i].nz = -1;
    quad[i].fSetColor(argb);
    quad[i].fSetUv(corners[i][2], corners[i][3]);
  }
  return quad;
}

inline constexpr uint16_t QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

// Alpha-blended, textured, screen-camera triangles: a sprite's state.
inline ZS_RENDER_STATE fSpriteState() {
  ZS_RENDER_STATE state;
  state.alphaBlend = 1;
  state.textured = 1;
  state.screenCamera = 1;
  state.primitive = ZS_RENDER_STATE::PRIMITIVE_TRIANGLES;
  return state;
}

}  // namespace ZAN::test
