#pragma once

#include "engine/render/lit_colors.h"

namespace ZAN {

// Light types, numbered as the fixed-function pipeline numbered them.
inline constexpr int LIGHT_POINT = 1;
inline constexpr int LIGHT_SPOT = 2;
inline constexpr int LIGHT_DIRECTIONAL = 3;

// One light of lit drawing, with its slot index. Colours are r, g, b, a.
struct ZS_LIGHT : ZS_LIT_COLORS {
  int type = LIGHT_DIRECTIONAL;
  float extraColor[4] = {1, 1, 1, 1};  // kept for the caller; the device never sees it
  float extraValue = 10;               // likewise
  float position[3] = {0, 0, 0};
  float direction[3] = {1, 0, 0};
  float range = 0;
  float falloff = 0;
  float theta = 0;  // inner cone angle
  float phi = 0;    // outer cone angle
  float attenuation[3] = {0.1f, 0, 0};
  int index = 0;

  explicit ZS_LIGHT(int slot = 0) : ZS_LIT_COLORS{{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}, index(slot) {}

  void fSetExtraColor(float r, float g, float b, float a) { fSetChannels(extraColor, r, g, b, a); }
  void fSetExtraColor(float value) { fSetExtraColor(value, value, value, value); }
  void fSetExtraValue(float value) { extraValue = value; }
  void fSetPosition(float x, float y, float z);
  void fSetDirection(float x, float y, float z);
  void fSetCone(float newRange, float newFalloff, float newTheta, float newPhi);
  void fSetAttenuation(float a0, float a1, float a2);
  void fSetType(int newType) { type = newType; }
  void fSetIndex(int newIndex) { index = newIndex; }

  // Through the renderer (zcRENDERER): sets this light into its slot, and
  // switches the slot on or off.
  int fApply();
  void fEnable(bool on);
};

}  // namespace ZAN
