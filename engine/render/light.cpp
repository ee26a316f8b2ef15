#include "engine/render/light.h"
#include "engine/render/material.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/render/renderer.h"

namespace ZAN {

namespace {

void fSet4(float* target, float r, float g, float b, float a) {
  target[0] = r;
  target[1] = g;
  target[2] = b;
  target[3] = a;
}

void fSet3(float* target, float x, float y, float z) {
  target[0] = x;
  target[1] = y;
  target[2] = z;
}

}  // namespace

void ZS_LIGHT::fSetDiffuse(float r, float g, float b, float a) { fSet4(diffuse, r, g, b, a); }
void ZS_LIGHT::fSetAmbient(float r, float g, float b, float a) { fSet4(ambient, r, g, b, a); }
void ZS_LIGHT::fSetSpecular(float r, float g, float b, float a) { fSet4(specular, r, g, b, a); }
void ZS_LIGHT::fSetExtraColor(float r, float g, float b, float a) { fSet4(extraColor, r, g, b, a); }
void ZS_LIGHT::fSetPosition(float x, float y, float z) { fSet3(position, x, y, z); }
void ZS_LIGHT::fSetDirection(float x, float y, float z) { fSet3(direction, x, y, z); }
void ZS_LIGHT::fSetAttenuation(float a0, float a1, float a2) { fSet3(attenuation, a0, a1, a2); }

void ZS_LIGHT::fSetCone(float newRange, float newFalloff, float newTheta, float newPhi) {
  range = newRange;
  falloff = newFalloff;
  theta = newTheta;
  phi = newPhi;
}

int ZS_LIGHT::fApply() { return zcRENDERER != nullptr ? zcRENDERER->fSetLight(this, index) : RC_FAIL; }

void ZS_LIGHT::fEnable(bool on) {
  if (zcRENDERER != nullptr) zcRENDERER->fEnableLight(index, on);
}

void ZS_MATERIAL::fSetDiffuse(float r, float g, float b, float a) { fSet4(diffuse, r, g, b, a); }
void ZS_MATERIAL::fSetAmbient(float r, float g, float b, float a) { fSet4(ambient, r, g, b, a); }
void ZS_MATERIAL::fSetSpecular(float r, float g, float b, float a) { fSet4(specular, r, g, b, a); }
void ZS_MATERIAL::fSetEmissive(float r, float g, float b, float a) { fSet4(emissive, r, g, b, a); }

void ZS_MATERIAL::fApply() {
  if (zcRENDERER != nullptr) zcRENDERER->fSetMaterial(this);
}

}  // namespace ZAN
