#pragma once

namespace ZAN {

// The surface of lit drawing: four colours (r, g, b, a) and a specular power.
struct ZS_MATERIAL {
  float diffuse[4] = {1, 1, 1, 1};
  float ambient[4] = {0.6f, 0.6f, 0.6f, 0.6f};
  float specular[4] = {0.3f, 0.3f, 0.3f, 0.3f};
  float emissive[4] = {0, 0, 0, 0};
  float power = 5;

  void fSetDiffuse(float r, float g, float b, float a);
  void fSetDiffuse(float value) { fSetDiffuse(value, value, value, value); }
  void fSetAmbient(float r, float g, float b, float a);
  void fSetAmbient(float value) { fSetAmbient(value, value, value, value); }
  void fSetSpecular(float r, float g, float b, float a);
  void fSetSpecular(float value) { fSetSpecular(value, value, value, value); }
  void fSetEmissive(float r, float g, float b, float a);
  void fSetEmissive(float value) { fSetEmissive(value, value, value, value); }
  void fSetPower(float value) { power = value; }

  // Through the renderer (zcRENDERER).
  void fApply();
};

}  // namespace ZAN
