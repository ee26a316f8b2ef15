#pragma once

#include <cstdint>

namespace ZAN {

struct ZS_LIGHT;
struct ZS_MATERIAL;

inline constexpr int MAX_LIGHTS = 8;

// A linked program of the two stages' sources; 0, with the compiler's log
// on the standard error, when the context cannot run it.
uint32_t fLinkGlProgram(const char* vertexSource, const char* fragmentSource);

// The one shader program that stands in for the fixed-function pipeline:
// the transform, texture stage 0 as texel x vertex colour, point sizes and
// point sprites, and per-vertex lighting with up to eight lights.
class ZC_GL_PROGRAM {
 public:
  // Compiles and links; false when the context cannot run it.
  bool fBuild();
  void fDestroy();
  void fUse() const;

  void fSetMatrix(const float* columnMajor) const;
  void fSetWorld(const float* columnMajor) const;
  void fSetTextured(bool on) const;
  void fSetPointSprite(bool on) const;
  void fSetPointSizeRange(float minimum, float maximum) const;
  void fSetPointStream(bool on) const;
  void fSetLighting(bool on) const;
  void fSetSpecular(bool on) const;
  void fSetNormalize(bool on) const;
  void fSetLight(int index, const ZS_LIGHT& light) const;
  void fEnableLight(int index, bool on) const;
  void fSetMaterial(const ZS_MATERIAL& material) const;

 private:
  int fUniform(const char* name) const;

  uint32_t program = 0;
  int matrixLocation = -1;
  int worldLocation = -1;
  int texturedLocation = -1;
  int pointSpriteLocation = -1;
  int pointStreamLocation = -1;
  int pointRangeLocation = -1;
  int lightingLocation = -1;
  int specularLocation = -1;
  int normalizeLocation = -1;
};

}  // namespace ZAN
