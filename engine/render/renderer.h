#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/frame_skipper.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_state.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"
#include "engine/render/vertex_copy.h"

namespace ZAN {

struct ZS_LIGHT;
struct ZS_MATERIAL;
struct ZS_TRANSFORM3;

// Frame states.
inline constexpr int FRAME_INSIDE = 0;
inline constexpr int FRAME_IDLE = 1;
inline constexpr int FRAME_RENDER_TARGET = 2;

// The engine's one drawing service. It draws a logical screen (1024x768 in
// the game) with 1 unit = 1 logical pixel, y down, either in a window whose
// back buffer has the logical size or in full screen at the desktop size,
// where the logical screen is scaled in with its aspect kept (the
// letterbox). Draws are gathered into batches that share a texture and a
// render state; vertices are transformed by the world matrix as they are
// queued. Textures may be made on any thread; everything else runs on the
// thread that called fInit.
class ZC_RENDERER {
 public:
  // Draws through OpenGL.
  ZC_RENDERER();
  // Draws through the given device (tests use a recording one).
  explicit ZC_RENDERER(std::unique_ptr<ZC_RENDER_DEVICE> device);
  ~ZC_RENDERER();
  ZC_RENDERER(const ZC_RENDERER&) = delete;
  ZC_RENDERER& operator=(const ZC_RENDERER&) = delete;

  // ---- device, video mode, frame ----
  // window: the SDL window to draw in. 1, or -1 when there is no window or
  // no device and default texture can be made (the last-error text says why).
  int fInit(void* window, float nearPlane, float farPlane);
  int fSetVideoMode(int width, int height, bool fullscreen, bool useDesktopResolution);
  int fResetDevice();
  // 1 draw this frame; 0 the scene could not begin; -1 no frame may begin
  // (not idle, no device, device lost, clear failed); RC_SKIPPED the device
  // was just reset.
  int fBeginFrame();
  // 0; -1 when no frame is open. A frame that repeats the last one call
  // for call is neither drawn nor presented: the window keeps showing it.
  int fEndFrame();
  // The next frame is drawn and presented even if it repeats the last one.
  void fRedrawNextFrame() { device->fInvalidate(); }
  // Frames so far that repeated the last one and were not drawn.
  uint32_t fGetSkippedFrames() const { return device->fGetSkippedFrames(); }
  void fSetClearColor(uint32_t argb) { clearColor = ZS_COLOR(argb); }
  // The device result, 0 on success.
  int fClear();
  int fClearDepth();
  int fClearStencil();
  int fClearBuffers(uint8_t flags, bool stencil, bool depth);
  void fApplyProjection();
  // The device itself, for a caller that reads or drives it directly: the
  // open frame is drawn from here on, and so is the next one.
  ZC_RENDER_DEVICE* fGetDevice() { return deviceReady ? device->fGoLive() : nullptr; }
  int fReleaseAll();

  int fGetFrameState() const { return frameState; }
  ZS_POINT fGetScreenSize() const { return {screenWidth, screenHeight}; }
  const ZS_MATRIX4& fGetLetterbox() const { return letterbox; }
  float fGetFarPlane() const { return farPlane; }
  uint32_t fGetDrawRequests() const { return drawRequests; }
  uint32_t fGetDrawCalls() const { return drawCalls; }
  uint32_t fGetStateChanges() const { return stateChanges; }
  int fGetPointCursor() const { return pointCursor; }

  // ---- batches and render states ----
  // Queues a draw; a null state draws nothing, and so does a single draw
  // larger than the batch buffers. The common draw, a sprite's quad joining
  // the open batch, is queued inline.
  void fDrawBatched(const ZS_VERTEX* vertices, ZS_TEXTURE* texture, const ZS_RENDER_STATE* state, int count,
                    const uint16_t* indices, int indexCount);
  // Draws at once, with the world matrix applied by the device.
  void fDrawTransformed(const ZS_VERTEX* vertices, ZS_TEXTURE* texture, const ZS_RENDER_STATE* state,
                        int count, const uint16_t* indices, int indexCount);
  // Draws a linked list of particles as points. A particle starts with its
  // ZS_POINT_VERTEX and links the next one through `next` (null ends the
  // list); the count is not used.
  template <class PARTICLE>
  void fDrawPoints(const PARTICLE* first, ZS_TEXTURE* texture, const ZS_RENDER_STATE* state, int count);
  void fFlush();
  bool fApplyRenderState(const ZS_RENDER_STATE* state);
  const ZS_RENDER_STATE& fGetCachedState() const { return cachedState; }
  // The world matrix := the transform's own matrix (its parent is not folded in).
  void fSetWorldTransform(const ZS_TRANSFORM3* transform);
  void fSetDeviceWorld(const ZS_MATRIX4* matrix);
  void fUseSceneCamera();
  void fUseScreenCamera();
  // Null selects the scene camera; the projection is not touched.
  void fSetCamera(ZS_MATRIX4* camera);
  void fSetCameraTransform(const ZS_TRANSFORM3* transform);
  void fMoveSceneCamera(const ZS_TRANSFORM3* transform);
  ZC_CAMERA* fGetSceneCamera() { return sceneCamera.get(); }
  ZC_CAMERA* fGetScreenCamera() { return screenCamera.get(); }
  const ZS_MATRIX4* fGetCurrentCamera() const { return currentCamera; }

  void fDrawLine(int x1, int y1, int x2, int y2, uint32_t argb);
  void fDrawLine3(float x1, float y1, float z1, float x2, float y2, float z2, uint32_t argb);
  void fDrawRectOutline(int left, int top, int right, int bottom, uint32_t argb);
  void fDrawFilledSquare(int x, int y, uint32_t argb, float size);

  // ---- textures ----
  // Null when no texture of that size can be made.
  ZS_TEXTURE* fCreateTexture(int width, int height);
  // The default texture when the image cannot be read or decoded.
  ZS_TEXTURE* fLoadTextureFile(const char* path);
  ZS_TEXTURE* fLoadTextureMemory(const void* bytes, size_t size, const char* name);
  // 1 when freed; -1 for null, the default texture and unknown handles.
  int fFreeTexture(ZS_TEXTURE* texture);
  void fUploadPixels(ZS_TEXTURE* texture, const uint32_t* pixels);
  // Level 0 as width x 4-byte rows, or null.
  void* fLockTexture(ZS_TEXTURE* texture);
  bool fUnlockTexture(ZS_TEXTURE* texture);
  ZS_TEXTURE* fGetDefaultTexture() const { return defaultTexture; }
  size_t fGetTextureCount() const;

  // ---- lights, material ----
  int fSetLight(const ZS_LIGHT* light, int index);
  void fEnableLight(int index, bool on);
  void fSetMaterial(const ZS_MATERIAL* material);
  void fSetLighting(bool on);

  // ---- render targets, stencil masks, display modes, shader ----
  ZS_RENDER_TARGET* fCreateRenderTarget(int width, int height);
  // 1 drawing goes into the target; 0 the scene could not begin; -1 not
  // idle, no device or the clear failed.
  int fBeginRenderTarget(ZS_RENDER_TARGET* target);
  int fEndRenderTarget();
  void fFreeRenderTarget(ZS_RENDER_TARGET* target);
  void fBeginStencilMask(int unused = 0);
  void fUseStencilMask();
  void fEndStencilMask();
  // Landscape modes at 60 Hz with 8-bit red, green and blue.
  void fListDisplayModes(std::vector<ZS_POINT>& modes);
  // No shader compiler for the original shader language exists here: -1.
  int fLoadVertexShader();

 private:
  bool fCreateDevice();
  void fUpdateLetterbox();
  void fSetupProjection();
  void fSetDefaultDeviceStates();
  void fBindStageTexture(ZS_TEXTURE* texture);
  uint32_t fPrepareTexture(ZS_DEVICE_TEXTURE* deviceTexture);
  // Every other batched draw, which may start a batch first.
  void fDrawBatchedInGeneral(const ZS_VERTEX* vertices, ZS_TEXTURE* texture, const ZS_RENDER_STATE* state,
                             int count, const uint16_t* indices, int indexCount);
  void fStartBatch(ZS_TEXTURE* texture, const ZS_RENDER_STATE* state);
  void fQueue(const ZS_VERTEX* vertices, int count, const uint16_t* indices, int indexCount, bool transform);
  void fQueueDebug(const ZS_VERTEX* vertices, int count, const uint16_t* indices, int indexCount,
                   uint32_t primitive);
  ZS_TEXTURE* fRegisterTexture(std::unique_ptr<ZS_DEVICE_TEXTURE> deviceTexture);
  // The decoded image as a new texture, or the default texture.
  ZS_TEXTURE* fTextureFromImage(bool decoded, int width, int height, std::vector<uint8_t>& pixels);
  void fDeletePendingTextures();
  void fMakeTargetBuffers(ZS_RENDER_TARGET* target);
  void fReleaseTargetBuffers(ZS_RENDER_TARGET* target);
  bool fOnDeviceThread() const { return std::this_thread::get_id() == deviceThread; }
  void fBeginPoints(ZS_TEXTURE* texture, const ZS_RENDER_STATE* state);
  void fQueuePoint(const ZS_POINT_VERTEX& point);
  void fEndPoints();

  std::unique_ptr<ZC_FRAME_SKIPPER> device;  // in front of the device given
  bool deviceOpen = false;   // a window to draw in was given
  bool deviceCreated = false;
  bool deviceReady = false;  // the device exists and has its buffers
  std::thread::id deviceThread;

  // statistics
  uint32_t drawRequests = 0;
  uint32_t drawCalls = 0;
  uint32_t stateChanges = 0;

  // state cache and the open batch
  ZS_RENDER_STATE cachedState;
  ZS_TEXTURE* currentTexture = nullptr;
  int vertexLimit;
  int indexLimit;
  int pointLimit;
  static constexpr int POINT_BLOCK = 512;  // points written and drawn per block of the point ring
  std::vector<ZS_VERTEX> queuedVertices;  // the batch, uploaded at its flush
  std::vector<uint16_t> queuedIndices;
  int vertexCount = 0;
  int indexCount = 0;
  std::vector<ZS_POINT_VERTEX> pointBlock;
  int pointCursor = 0;
  int pointsInBlock = 0;

  // frame
  int frameState = FRAME_IDLE;
  ZS_COLOR clearColor{0xff444444u};
  ZS_PRESENT_PARAMETERS presentParameters;

  // textures: the registry is shared with the loader thread
  struct ZS_TEXTURE_ENTRY {
    std::unique_ptr<ZS_DEVICE_TEXTURE> deviceTexture;
    std::unique_ptr<ZS_TEXTURE> handle;
  };
  mutable std::mutex textureLock;
  std::map<const ZS_DEVICE_TEXTURE*, ZS_TEXTURE_ENTRY> textures;
  std::vector<uint32_t> texturesToDelete;  // freed away from the drawing thread
  ZS_TEXTURE* defaultTexture = nullptr;

  // render targets and stencil
  std::map<uint16_t, std::unique_ptr<ZS_RENDER_TARGET>> renderTargets;
  uint16_t nextRenderTargetId = 0;
  ZS_RENDER_TARGET* activeTarget = nullptr;
  int stencilReference = 255;

  // projection and cameras
  float nearPlane = 0.1f;
  float farPlane = 0.0f;
  ZS_MATRIX4 world;
  bool flatWorld = true;  // fZeroZTermIsExact(world), kept with every change of the world matrix
  ZS_MATRIX4 projection;
  ZS_MATRIX4 letterbox;
  ZS_MATRIX4* currentCamera = nullptr;
  std::unique_ptr<ZC_CAMERA> sceneCamera;
  std::unique_ptr<ZC_CAMERA> screenCamera;

  // video mode
  bool fullscreen = false;
  bool useDesktopResolution = false;
  int logicalWidth = 0;
  int logicalHeight = 0;
  int screenWidth = 0;
  int screenHeight = 0;
};

// The renderer, published by its constructor and cleared by its destructor.
extern ZC_RENDERER* zcRENDERER;

inline void ZC_RENDERER::fDrawBatched(const ZS_VERTEX* vertices, ZS_TEXTURE* texture, const ZS_RENDER_STATE* state,
                                      int count, const uint16_t* indices, int newIndexCount) {
  // Tests that fail only where a batch breaks: a predicted branch each costs
  // fewer instructions than folding them into one.
  if (state != nullptr && count == 4 && newIndexCount == 6 && indices != nullptr && vertices != nullptr &&
      *state == cachedState && texture == currentTexture && vertexCount + 4 <= vertexLimit &&
      indexCount + 6 <= indexLimit && (vertexCount == 0 || indexCount > 0)) {
    ++drawRequests;
    fCopyQuadTransformed(vertices, queuedVertices.data() + vertexCount, world.fGetElements(), flatWorld);
    fCopyQuadIndices(indices, queuedIndices.data() + indexCount, static_cast<uint16_t>(vertexCount));
    vertexCount += 4;
    indexCount += 6;
    return;
  }
  fDrawBatchedInGeneral(vertices, texture, state, count, indices, newIndexCount);
}

template <class PARTICLE>
void ZC_RENDERER::fDrawPoints(const PARTICLE* first, ZS_TEXTURE* texture, const ZS_RENDER_STATE* state,
                              int /*count*/) {
  static_assert(std::is_standard_layout_v<PARTICLE>, "a particle must begin with its point vertex");
  fFlush();
  if (first == nullptr || state == nullptr) return;
  fBeginPoints(texture, state);
  for (const PARTICLE* particle = first; particle != nullptr; particle = particle->next) {
    fQueuePoint(*reinterpret_cast<const ZS_POINT_VERTEX*>(particle));
  }
  fEndPoints();
}

}  // namespace ZAN
