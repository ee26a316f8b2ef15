/*
 * Fills a light's values in place; the setters leave the device alone until fApply hands the whole
 * light to the global renderer, while fEnable passes on just the slot number and the switch.
 */
#include "engine/render/light.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/render/renderer.h"

namespace ZAN {

namespace {

void fSet3(float* target, float x, float y, float z) {
  target[0] = x;
  target[1] = y;
  target[2] = z;
}

}  // namespace

void ZS_LIGHT::fSetPosition(float x, float y, float z) { fSet3(position, x, y, z); }
void ZS_LIGHT::fSetDirection(float x, float y, float z) { fSet3(direction, x, y, z); }
void ZS_LIGHT::fSetAttenuation(float a0, float a1, float a2) { fSet3(attenuation, a0, a1, a2); }

void ZS_LIGHT::fSetCone(float newRange, float newFalloff, float newTheta, float newPhi) {
  range = newRange;
  falloff = newFalloff;
  theta = newTheta;
  phi = newPhi;
}

// Without a renderer this returns RC_FAIL, whereas fEnable does nothing and reports nothing.
int ZS_LIGHT::fApply() { return zcRENDERER != nullptr ? zcRENDERER->fSetLight(this, index) : RC_FAIL; }

void ZS_LIGHT::fEnable(bool on) {
  if (zcRENDERER != nullptr) zcRENDERER->fEnableLight(index, on);
}

}  // namespace ZAN
