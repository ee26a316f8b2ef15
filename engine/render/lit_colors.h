#pragma once

namespace ZAN {

// Sets the four channels r, g, b, a of a colour of lit drawing.
void fSetChannels(float (&target)[4], float r, float g, float b, float a);

// The colours a light and a material both carry, r, g, b, a each; every
// setter also has a one-value form that sets all four channels.
struct ZS_LIT_COLORS {
  float diffuse[4];
  float ambient[4];
  float specular[4];

  void fSetDiffuse(float r, float g, float b, float a) { fSetChannels(diffuse, r, g, b, a); }
  void fSetDiffuse(float value) { fSetDiffuse(value, value, value, value); }
  void fSetAmbient(float r, float g, float b, float a) { fSetChannels(ambient, r, g, b, a); }
  void fSetAmbient(float value) { fSetAmbient(value, value, value, value); }
  void fSetSpecular(float r, float g, float b, float a) { fSetChannels(specular, r, g, b, a); }
  void fSetSpecular(float value) { fSetSpecular(value, value, value, value); }
};

}  // namespace ZAN
