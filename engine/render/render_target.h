#pragma once

#include <cstdint>
#include "engine/math/matrix.h"
#include "engine/render/texture.h"

namespace ZAN {

// A texture that frames can be drawn into, with its own camera and
// projection. Its texture can be drawn like any other once the target ends.
struct ZS_RENDER_TARGET {
  uint16_t id = 0;  // key in the renderer's registry; ids are never reused
  int width = 0;
  int height = 0;
  uint32_t target = 0;  // the device's framebuffer; 0 while released
  ZS_DEVICE_TEXTURE colour;  // the device texture drawn into
  ZS_TEXTURE texture;        // a handle on it for the draw calls
  ZS_MATRIX4 camera;      // device world transform while drawing into it
  ZS_MATRIX4 projection;  // its projection
};

}  // namespace ZAN
