#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace ZAN {

// The device the renderer draws through: it passes every call on to the
// real device, except that inside a frame it holds back the drawing (the
// clear, states, buffers, draws) for as long as the frame repeats the last
// one call for call, byte for byte, from the same device state and the same
// texture contents. A frame that ends equal to the last one is not drawn and
// not presented: the window keeps showing that last frame. At the first
// difference the held calls are sent and the rest of the frame goes straight
// on. A still screen thus costs no pixels at all.
//
// A frame is drawn whatever it holds after fInvalidate (a device reset, a
// caller taking the device itself) and when the device reports its window's
// content lost (exposed again, resized, shown). Calls that make, fill, read
// or free resources inside a frame send the held calls first, so what they
// touch happens in its place in the frame.
class ZC_FRAME_SKIPPER final : public ZC_RENDER_DEVICE {
 public:
  explicit ZC_FRAME_SKIPPER(std::unique_ptr<ZC_RENDER_DEVICE> device);

  // Starts comparing: between these two the frame's drawing may be held.
  void fOpenFrame();
  // Ends the frame: true when it was drawn and must be presented, false
  // when it repeated the last one and nothing of it went to the device.
  bool fCloseFrame();
  // The next frame (and the open one, from here on) goes to the device.
  void fInvalidate();
  // The real device, for a caller that uses it directly: the open frame
  // goes to the device at once and the next one is drawn too.
  ZC_RENDER_DEVICE* fGoLive();
  // Frames so far that repeated the last one and were not drawn.
  uint32_t fGetSkippedFrames() const { return skippedFrames; }

  bool fOpen(void* window) override { return device->fOpen(window); }
  int fCreationAttempts() const override { return device->fCreationAttempts(); }
  bool fCreate(int attempt, const ZS_PRESENT_PARAMETERS& parameters) override;
  int fReset(const ZS_PRESENT_PARAMETERS& parameters) override;
  ZE_COOPERATIVE fTestCooperativeLevel() override { return device->fTestCooperativeLevel(); }
  const ZS_DEVICE_CAPS& fGetCaps() const override { return device->fGetCaps(); }
  ZS_POINT fGetDesktopSize() const override { return device->fGetDesktopSize(); }
  std::vector<ZS_DISPLAY_MODE> fGetDisplayModes() const override { return device->fGetDisplayModes(); }
  void fRelease() override;
  bool fContentLost() override { return device->fContentLost(); }

  bool fBeginScene() override { return device->fBeginScene(); }
  void fEndScene() override { device->fEndScene(); }
  int fPresent() override { return device->fPresent(); }
  // A held clear answers 0: the same clear succeeded in the last frame.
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
  static constexpr int LIGHT_SLOTS = 8;
  // The device state that a frame's drawing depends on; every member is
  // 4-byte sized, so the whole is compared as bytes.
  struct ZS_DEVICE_STATE_COPY {
    uint32_t states[static_cast<int>(ZE_DEVICE_STATE::COUNT)] = {};
    ZS_MATRIX4 transforms[3];
    uint32_t stream = 0;
    uint32_t texture = 0;
    uint32_t textureContent = 0;  // which upload of the texture is bound
    uint32_t target = 0;
    ZS_LIGHT lights[LIGHT_SLOTS];
    uint32_t lightOn[LIGHT_SLOTS] = {};
    ZS_MATERIAL material;
  };

  // Records a call of the open frame, compares it with the last frame's
  // and holds it while they agree: true when the call must not go on to
  // the device now.
  bool fHold(uint32_t op, uint32_t a, uint32_t b = 0, uint32_t c = 0, const void* data = nullptr,
             size_t size = 0);
  // Sends the held calls, in order, and lets the rest of the frame through.
  void fSendHeld();
  // Makes the recorded calls again through this device's own entries.
  void fReplay(const uint8_t* from, const uint8_t* to);
  // Brings the device to the state the frames asked for (after a frame
  // that was not sent).
  void fCatchUp();
  // Any call that changes a texture or the buffers: the frame so far goes
  // to the device first.
  void fGoOn();
  void fTouchTexture(uint32_t texture);
  void fDrawn();

  std::unique_ptr<ZC_RENDER_DEVICE> device;
  ZS_DEVICE_STATE_COPY wanted;  // as the calls left it
  ZS_DEVICE_STATE_COPY sent;    // as the device has it
  std::unordered_map<uint32_t, uint32_t> contents;         // texture to the count of its last upload
  std::unordered_map<uint32_t, uint32_t> targetTextures;  // render target to its colour texture
  uint32_t nextContent = 0;

  bool open = false;       // a frame is being compared
  bool replaying = false;  // the held calls are being sent
  bool through = false;    // the open frame differs: its calls go on to the device
  bool dropRecord = false;  // the open frame must not be compared with
  size_t matched = 0;      // bytes of the last frame's record the open one repeats
  std::vector<uint8_t> last;     // the last frame's calls
  std::vector<uint8_t> current;  // the open frame's, once it differs
  uint32_t skippedFrames = 0;
};

}  // namespace ZAN
