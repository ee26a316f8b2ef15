#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/vertex.h"

namespace ZAN {

// A drawing device without a GPU: it answers as a script says and records
// what the renderer asked of it, so batching, state and frame logic can be
// tested anywhere. A test double, so it lives with the tests (and the
// benchmarks, which link test_support): #include "support/recording_device.h".
class ZC_RECORDING_DEVICE final : public ZC_RENDER_DEVICE {
 public:
  // One device draw with what it would have drawn.
  struct ZS_DRAW {
    ZE_PRIMITIVE type = ZE_PRIMITIVE::TRIANGLES;
    bool indexed = false;
    ZE_STREAM stream = ZE_STREAM::VERTICES;
    int first = 0;
    int primitives = 0;
    uint32_t texture = 0;
    uint32_t target = 0;
    std::vector<ZS_VERTEX> vertices;       // the vertices drawn (indexed: every uploaded one)
    std::vector<uint16_t> indices;         // the indices drawn
    std::vector<ZS_POINT_VERTEX> points;   // the point vertices drawn
    ZS_MATRIX4 world;
    ZS_MATRIX4 projection;
    uint32_t states[static_cast<int>(ZE_DEVICE_STATE::COUNT)] = {};
  };

  // ---- script ----
  bool windowResult = true;
  int failingCreations = 0;  // creation attempts that fail before one succeeds
  int resetResult = 0;
  std::vector<ZE_COOPERATIVE> cooperativeLevels;  // answered in turn, then OK
  bool beginSceneResult = true;
  int clearResult = 0;
  bool refuseTextures = false;
  bool recordData = true;  // keep vertices and the call log (benchmarks turn it off)
  ZS_DEVICE_CAPS caps;
  ZS_POINT desktopSize{1024, 768};
  std::vector<ZS_DISPLAY_MODE> displayModes;

  // ---- record ----
  std::vector<std::string> calls;  // "fName arguments..." in call order
  std::vector<ZS_DRAW> draws;
  uint32_t states[static_cast<int>(ZE_DEVICE_STATE::COUNT)] = {};
  std::map<ZE_TRANSFORM, ZS_MATRIX4> transforms;
  std::map<uint32_t, std::vector<uint8_t>> textureContents;  // live textures
  uint32_t boundTexture = 0;
  uint32_t currentTarget = 0;
  std::map<int, ZS_LIGHT> lights;
  std::map<int, bool> enabledLights;
  ZS_MATERIAL material;
  int presents = 0;
  int creations = 0;
  int resets = 0;
  ZS_PRESENT_PARAMETERS parameters;

  ZC_RECORDING_DEVICE();

  // Calls whose log line starts with the text.
  int fCount(const std::string& prefix) const;
  uint32_t fState(ZE_DEVICE_STATE state) const { return states[static_cast<int>(state)]; }
  void fForget();  // empties the call log and the draws

  bool fOpen(void* window) override;
  int fCreationAttempts() const override { return 7; }
  bool fCreate(int attempt, const ZS_PRESENT_PARAMETERS& parameters) override;
  int fReset(const ZS_PRESENT_PARAMETERS& parameters) override;
  ZE_COOPERATIVE fTestCooperativeLevel() override;
  const ZS_DEVICE_CAPS& fGetCaps() const override { return caps; }
  ZS_POINT fGetDesktopSize() const override { return desktopSize; }
  std::vector<ZS_DISPLAY_MODE> fGetDisplayModes() const override { return displayModes; }
  void fRelease() override;

  bool fBeginScene() override;
  void fEndScene() override;
  int fPresent() override;
  int fClear(uint8_t flags, uint32_t argb, float depth, uint8_t stencil) override;

  void fSetState(ZE_DEVICE_STATE state, uint32_t value) override;
  void fSetTransform(ZE_TRANSFORM which, const ZS_MATRIX4& matrix) override;

  bool fCreateBuffers(int vertices, int indices, int points) override;
  void fReleaseBuffers() override;
  void fSetStream(ZE_STREAM stream) override;
  void fUploadVertices(const ZS_VERTEX* vertices, int count) override;
  void fUploadIndices(const uint16_t* indices, int count) override;
  void fUploadPoints(int first, const ZS_POINT_VERTEX* points, int count) override;
  void fDrawIndexed(ZE_PRIMITIVE type, int vertexCount, int primitiveCount) override;
  void fDraw(ZE_PRIMITIVE type, int firstVertex, int primitiveCount) override;

  uint32_t fCreateTexture(int width, int height) override;
  void fUploadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT format,
                      const uint8_t* pixels) override;
  bool fReadTexture(uint32_t texture, int width, int height, ZE_PIXEL_FORMAT format, uint8_t* pixels) override;
  void fDeleteTexture(uint32_t texture) override;
  void fBindTexture(uint32_t texture) override;

  uint32_t fCreateRenderTarget(uint32_t texture, int width, int height) override;
  void fReleaseRenderTarget(uint32_t target) override;
  void fSetRenderTarget(uint32_t target, int width, int height) override;

  void fSetLight(int index, const ZS_LIGHT& light) override;
  void fEnableLight(int index, bool on) override;
  void fSetMaterial(const ZS_MATERIAL& material) override;

  void fReadPixels(int x, int y, int width, int height, uint32_t* argb) override;

 private:
  void fLog(std::string line);
  ZS_DRAW& fRecordDraw(ZE_PRIMITIVE type, bool indexed, int first, int primitives);

  bool created = false;
  ZE_STREAM stream = ZE_STREAM::VERTICES;
  std::vector<ZS_VERTEX> vertexBuffer;
  std::vector<uint16_t> indexBuffer;
  std::vector<ZS_POINT_VERTEX> pointBuffer;
  uint32_t nextName = 1;
};

}  // namespace ZAN
