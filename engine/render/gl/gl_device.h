#pragma once

#include <cstdint>
#include <map>

#include "engine/math/matrix.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/window_damage.h"

struct SDL_Window;

namespace ZAN {

// The drawing device over OpenGL 3.3 core, in a context on an SDL window
// that was made with depth 24, stencil 8 and double buffering. Not final: a
// benchmark's device derives from it to capture the draws it makes.
class ZC_GL_DEVICE : public ZC_RENDER_DEVICE {
 public:
  ~ZC_GL_DEVICE() override;

  bool fOpen(void* window) override;
  int fCreationAttempts() const override { return 2; }
  bool fCreate(int attempt, const ZS_PRESENT_PARAMETERS& parameters) override;
  int fReset(const ZS_PRESENT_PARAMETERS& parameters) override;
  ZE_COOPERATIVE fTestCooperativeLevel() override { return ZE_COOPERATIVE::OK; }
  const ZS_DEVICE_CAPS& fGetCaps() const override { return caps; }
  ZS_POINT fGetDesktopSize() const override { return desktopSize; }
  std::vector<ZS_DISPLAY_MODE> fGetDisplayModes() const override;
  void fRelease() override;
  bool fContentLost() override { return damage.fTake(); }

  bool fBeginScene() override;
  void fEndScene() override {}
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
  void fApplyViewport();
  void fApplyFilter();
  void fApplyStencil();
  // Carries out the current target's depth and stencil clears that wait for
  // a draw that tests depth or stencil.
  void fApplyDeferredClears();
  // Sends the matrix and the point-sprite switch that the coming draw needs.
  void fPrepareDraw(ZE_PRIMITIVE type);

  SDL_Window* window = nullptr;
  ZC_WINDOW_DAMAGE damage;
  void* context = nullptr;
  ZS_DEVICE_CAPS caps;
  ZS_POINT desktopSize;
  ZC_GL_PROGRAM program;
  uint32_t sampler = 0;
  uint32_t vertexArrays[2] = {};  // 36-byte vertices, point vertices
  uint32_t vertexBuffer = 0;
  uint32_t indexBuffer = 0;
  uint32_t pointBuffer = 0;
  ZE_STREAM stream = ZE_STREAM::VERTICES;
  bool textured = false;

  ZS_MATRIX4 worldMatrix;
  ZS_MATRIX4 viewMatrix;
  ZS_MATRIX4 projectionMatrix;
  bool matrixDirty = true;

  uint32_t states[static_cast<int>(ZE_DEVICE_STATE::COUNT)] = {};
  std::map<uint32_t, uint32_t> depthStencilBuffers;  // framebuffer to its depth-stencil buffer
  // Depth and stencil clears not yet made, by framebuffer: a buffer is only
  // read or written by draws that test it, so its clear waits for the first
  // of them. A software rasteriser then leaves untouched the depth and
  // stencil of a frame that never tests them, which was a quarter of the
  // title's pixel cost.
  struct ZS_DEFERRED_CLEAR {
    uint8_t flags = 0;  // CLEAR_DEPTH and CLEAR_STENCIL
    float depth = 1;
    uint8_t stencil = 0;
  };
  std::map<uint32_t, ZS_DEFERRED_CLEAR> deferredClears;
  uint32_t boundTexture = 0;
  uint32_t currentTarget = 0;
  int targetWidth = 0;
  int targetHeight = 0;
};

}  // namespace ZAN
