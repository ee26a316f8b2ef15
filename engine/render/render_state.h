#pragma once

#include <cstdint>
#include <cstring>

namespace ZAN {

// The 32-bit render-state word that travels with every draw. The renderer
// caches the last word it applied and sets on the device only what changed.
struct ZS_RENDER_STATE {
  // primitive
  static constexpr uint32_t PRIMITIVE_POINTS = 0;
  static constexpr uint32_t PRIMITIVE_LINES = 1;
  static constexpr uint32_t PRIMITIVE_TRIANGLES = 2;
  static constexpr uint32_t PRIMITIVE_POINT_SPRITES = 3;
  // filter (0 and 1 both mean point)
  static constexpr uint32_t FILTER_POINT = 0;
  static constexpr uint32_t FILTER_LINEAR = 2;
  static constexpr uint32_t FILTER_ANISOTROPIC = 3;
  // addressMode
  static constexpr uint32_t ADDRESS_CLAMP = 0;
  static constexpr uint32_t ADDRESS_WRAP_U = 1;
  static constexpr uint32_t ADDRESS_WRAP_V = 2;
  static constexpr uint32_t ADDRESS_WRAP = 3;

  uint32_t noBlend : 1 = 0;     // forces blending off whatever alphaBlend says
  uint32_t alphaBlend : 1 = 0;  // straight (not premultiplied) alpha
  uint32_t additive : 1 = 0;    // destination factor one instead of 1 - source alpha
  uint32_t reserved3 : 1 = 0;
  uint32_t filter : 4 = 0;
  uint32_t reserved8 : 1 = 0;
  uint32_t zEnable : 1 = 0;
  uint32_t textured : 1 = 0;
  uint32_t lighting : 1 = 0;
  uint32_t primitive : 3 = 0;
  uint32_t addressMode : 2 = 0;
  uint32_t screenCamera : 1 = 0;
  uint32_t antialias : 1 = 0;  // no multisample buffer exists: stored, compared by nobody
  uint32_t unused : 13 = 0;

  void fClear() { *this = ZS_RENDER_STATE(); }

  uint32_t fGetBits() const {
    uint32_t bits;
    std::memcpy(&bits, this, sizeof bits);
    return bits;
  }

  // Bits 0 to 17 take part; antialias and the unused bits do not.
  bool operator==(const ZS_RENDER_STATE& other) const {
    return ((fGetBits() ^ other.fGetBits()) & COMPARED_BITS) == 0;
  }
  bool operator!=(const ZS_RENDER_STATE& other) const { return !(*this == other); }

  static constexpr uint32_t COMPARED_BITS = (1u << 18) - 1;
};

static_assert(sizeof(ZS_RENDER_STATE) == 4, "the render state is one 32-bit word");

}  // namespace ZAN
