#pragma once

#include <cstdint>

#include "engine/render/light.h"
#include "engine/render/material.h"

namespace ZAN {

inline constexpr int MAX_LIGHTS = 8;

// A linked program of the two stages' sources; 0, with the compiler's log
// on the standard error, when the context cannot run it.
uint32_t fLinkGlProgram(const char* vertexSource, const char* fragmentSource);

// The shader program that stands in for the fixed-function pipeline: the
// transform, texture stage 0 as texel x vertex colour, point sizes and point
// sprites, and per-vertex lighting with up to eight lights. It is built in
// variants that share the vertex stage: a sprite's (texel x colour) and a
// flat draw's (the colour alone) beside the whole one that point sprites and
// specular light need. A software rasteriser runs the fragment stage for
// every pixel, branches and unused inputs included, so a sprite's pixels
// cost less in the lean variant; each variant draws exactly the pixels the
// whole one would. The setters keep the values; fPrepareDraw makes the
// variant a draw needs current and sends it what it has not seen.
class ZC_GL_PROGRAM {
 public:
  // Compiles the shared vertex stage and links the sprite's variant, the
  // others at their first draw; false when the context cannot run it.
  bool fBuild();
  void fDestroy();

  void fSetMatrix(const float* columnMajor);
  void fSetWorld(const float* columnMajor);
  void fSetTextured(bool on);
  void fSetPointSizeRange(float minimum, float maximum);
  void fSetPointStream(bool on);
  void fSetLighting(bool on);
  void fSetSpecular(bool on);
  void fSetNormalize(bool on);
  void fSetLight(int index, const ZS_LIGHT& light);
  void fEnableLight(int index, bool on);
  void fSetMaterial(const ZS_MATERIAL& material);
  // Before each draw; points drawn as point sprites need the whole variant.
  void fPrepareDraw(bool pointSprite);

 private:
  enum ZE_VARIANT { WHOLE, SPRITE, FLAT, VARIANT_COUNT };
  // Groups of values, each sent whole to a variant that has not seen it.
  static constexpr uint8_t TRANSFORM = 1, SWITCHES = 2, LIGHTS = 4, MATERIAL = 8, EVERYTHING = 15;

  struct ZS_LIGHT_LOCATIONS {
    int type, enabled, diffuse, specular, ambient, position, direction, range, falloff, attenuation, theta, phi;
  };
  struct ZS_VARIANT {
    uint32_t program = 0;
    bool failed = false;  // would not link: not tried again
    uint8_t stale = EVERYTHING;
    int matrix = -1, world = -1, textured = -1, pointSprite = -1, pointStream = -1, pointRange = -1;
    int lighting = -1, specularOn = -1, normalize = -1;
    int materialAmbient = -1, materialSpecular = -1, materialEmissive = -1, materialPower = -1;
    ZS_LIGHT_LOCATIONS lights[MAX_LIGHTS] = {};
  };

  // Links the variant unless it is linked; makes a new one current.
  bool fLink(int index);
  void fLocate(ZS_VARIANT& variant) const;
  void fSend(ZS_VARIANT& variant) const;
  void fMarkStale(uint8_t groups);

  uint32_t vertexShader = 0;
  ZS_VARIANT variants[VARIANT_COUNT];
  int current = -1;

  float matrix[16] = {};
  float world[16] = {};
  bool textured = false;
  bool pointSprite = false;
  bool pointStream = false;
  bool lighting = false;
  bool specularOn = false;
  bool normalize = false;
  float pointRange[2] = {1, 1};
  ZS_LIGHT lights[MAX_LIGHTS];
  bool lightOn[MAX_LIGHTS] = {};
  ZS_MATERIAL material;
};

}  // namespace ZAN
