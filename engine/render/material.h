#pragma once

#include "engine/render/lit_colors.h"

namespace ZAN {

// The surface of lit drawing: four colours (r, g, b, a) and a specular power.
struct ZS_MATERIAL : ZS_LIT_COLORS {
  float emissive[4] = {0, 0, 0, 0};
  float power = 5;

  ZS_MATERIAL() : ZS_LIT_COLORS{{1, 1, 1, 1}, {0.6f, 0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.3f, 0.3f}} {}

  void fSetEmissive(float r, float g, float b, float a) { fSetChannels(emissive, r, g, b, a); }
  void fSetEmissive(float value) { fSetEmissive(value, value, value, value); }
  void fSetPower(float value) { power = value; }

  // Through the renderer (zcRENDERER).
  void fApply();
};

}  // namespace ZAN
