/*
 * Owns the graphics device and brings it up, resets it, frames its drawing and releases it. fInit
 * opens the window and sets a video mode, which leads to fResetDevice; that one creates the device
 * the first time, resets it later, and then rebuilds what depends on it: buffers, render targets,
 * default states, transforms and cameras. Three flags mark the progress, deviceOpen, deviceCreated
 * and deviceReady, the last meaning that the buffers exist. Drawing belongs between fBeginFrame
 * and fEndFrame, which frameState keeps in pairs.
 */
#include "engine/render/renderer.h"

#include <cmath>
#include <numbers>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/projection.h"
#include "engine/render/renderer_settings.h"

namespace ZAN {

ZC_RENDERER* zcRENDERER = nullptr;

namespace {

// tan(pi/8): a camera (h/2)/tan(pi/8) away sees h units through pi/4.
const float HALF_FOV_TANGENT = static_cast<float>(std::tan(std::numbers::pi / 8));

}  // namespace

ZC_RENDERER::ZC_RENDERER() : ZC_RENDERER(std::make_unique<ZC_GL_DEVICE>()) {}

ZC_RENDERER::ZC_RENDERER(std::unique_ptr<ZC_RENDER_DEVICE> newDevice)
    : device(std::make_unique<ZC_FRAME_SKIPPER>(std::move(newDevice))) {
  ZS_RENDERER_SETTINGS settings;
  vertexLimit = settings.vertexLimit;
  // Enough for one fan over the full vertex queue: n vertices make n - 2 triangles, so 4 vertices
  // need 4 x 3 - 6 = 6 indices.
  indexLimit = settings.vertexLimit * 3 - 6;  // 16-bit indices in vertex limit x 6 - 12 bytes
  pointLimit = settings.pointLimit;
  queuedVertices.resize(vertexLimit);
  queuedIndices.resize(indexLimit);
  pointBlock.resize(POINT_BLOCK);
  zcRENDERER = this;
}

ZC_RENDERER::~ZC_RENDERER() {
  fReleaseAll();
  // A renderer constructed later has taken the global pointer over and must keep it.
  if (zcRENDERER == this) zcRENDERER = nullptr;
}

int ZC_RENDERER::fInit(void* window, float newNearPlane, float newFarPlane) {
  nearPlane = newNearPlane;
  farPlane = newFarPlane;
  deviceOpen = device->fOpen(window);
  if (!deviceOpen) {
    fSetLastError("There is no window to draw in.");
    return RC_FAIL;
  }
  presentParameters = ZS_PRESENT_PARAMETERS();
  fSetVideoMode(1024, 768, false, false);
  // The result of fSetVideoMode is not looked at; a null texture here is what makes fInit fail.
  defaultTexture = fCreateTexture(16, 16);
  if (defaultTexture == nullptr) {
    fSetLastError("The graphics device could not be created: OpenGL 3.3 is needed.");
    return RC_FAIL;
  }
  fUseScreenCamera();
  return RC_OK;
}

int ZC_RENDERER::fSetVideoMode(int width, int height, bool newFullscreen, bool newUseDesktop) {
  // The comparison uses the logical size, not the screen size, which can differ in desktop
  // fullscreen.
  if (width == logicalWidth && height == logicalHeight && newFullscreen == fullscreen &&
      newUseDesktop == useDesktopResolution) {
    return RC_NOTHING;
  }
  fullscreen = newFullscreen;
  useDesktopResolution = newUseDesktop;
  logicalWidth = width;
  logicalHeight = height;
  screenWidth = width;
  screenHeight = height;
  // Only the back buffer takes the desktop's size; the logical size stays as asked, and the
  // letterbox makes up for a difference in shape.
  if (fullscreen && useDesktopResolution) {
    ZS_POINT desktop = device->fGetDesktopSize();
    screenWidth = desktop.x;
    screenHeight = desktop.y;
  }
  presentParameters.windowed = !fullscreen;
  presentParameters.backBufferWidth = screenWidth;
  presentParameters.backBufferHeight = screenHeight;
  return fResetDevice();
}

// Tries the device's creation attempts in order from 0, keeps the first that succeeds and
// remembers the thread it was created on.
bool ZC_RENDERER::fCreateDevice() {
  for (int attempt = 0; attempt < device->fCreationAttempts(); ++attempt) {
    if (device->fCreate(attempt, presentParameters)) {
      deviceCreated = true;
      deviceThread = std::this_thread::get_id();
      return true;
    }
  }
  return false;
}

int ZC_RENDERER::fResetDevice() {
  if (deviceReady) device->fReleaseBuffers();
  // Lowered before anything can fail, so each early return below leaves it false and the next
  // fBeginFrame tries the reset again.
  deviceReady = false;
  for (auto& [id, target] : renderTargets) fReleaseTargetBuffers(target.get());

  if (deviceCreated) {
    int result = device->fReset(presentParameters);
    if (result != 0) return result;
  } else if (!deviceOpen || !fCreateDevice()) {
    return RC_NOTHING;
  }

  if (!device->fCreateBuffers(vertexLimit, indexLimit, pointLimit)) return RC_FAIL;
  deviceReady = true;
  // The buffers are new, so whatever was still queued for the old ones is dropped.
  vertexCount = 0;
  indexCount = 0;
  pointCursor = 0;
  for (auto& [id, target] : renderTargets) fMakeTargetBuffers(target.get());

  fSetDefaultDeviceStates();
  // Keeps x and negates y and z: logical y grows downwards, and the
  // cameras, looking along +z, see the plane z = 0 in front of them.
  device->fSetTransform(ZE_TRANSFORM::VIEW, fMatrixYawPitchRoll(std::numbers::pi_v<float>, 0, std::numbers::pi_v<float>));
  device->fSetRenderTarget(0, screenWidth, screenHeight);
  fUpdateLetterbox();
  fSetupProjection();
  // The camera in use before the reset has to be sent again, after the default states and the
  // projection.
  if (currentCamera != nullptr) device->fSetTransform(ZE_TRANSFORM::WORLD, *currentCamera);
  // The result is the callback's, so deviceReady, not this value, tells whether the device works.
  return fFire(zcON_DEVICE_RESET);
}

void ZC_RENDERER::fSetDefaultDeviceStates() {
  // The cache and the device are set side by side: later draws send only differences from the
  // cache, so a default changed in one place alone would leave the device in a state the cache
  // denies.
  cachedState.fClear();
  cachedState.alphaBlend = 1;
  cachedState.screenCamera = 1;
  currentTexture = nullptr;
  device->fBindTexture(0);
  device->fSetState(ZE_DEVICE_STATE::DEPTH_TEST, 0);
  device->fSetState(ZE_DEVICE_STATE::LIGHTING, 0);
  device->fSetState(ZE_DEVICE_STATE::BLEND, 1);
  device->fSetState(ZE_DEVICE_STATE::DEST_BLEND_ONE, 0);
  // The sampler as the cached state describes it (point filter, clamp), so
  // a first state equal to the cache draws as it says.
  device->fSetState(ZE_DEVICE_STATE::MAG_FILTER, FILTER_POINT);
  device->fSetState(ZE_DEVICE_STATE::MIN_FILTER, FILTER_POINT);
  device->fSetState(ZE_DEVICE_STATE::ADDRESS_U, ADDRESS_CLAMP);
  device->fSetState(ZE_DEVICE_STATE::ADDRESS_V, ADDRESS_CLAMP);
  device->fSetState(ZE_DEVICE_STATE::POINT_SPRITE, 0);
  device->fSetState(ZE_DEVICE_STATE::STENCIL_ENABLE, 0);
}

void ZC_RENDERER::fUpdateLetterbox() {
  letterbox.fSetIdentity();
  if (!fullscreen || !useDesktopResolution || logicalWidth <= 0 || logicalHeight <= 0) return;
  if (screenWidth == logicalWidth && screenHeight == logicalHeight) return;
  // A 1024 x 768 picture on a 1920 x 1080 screen gives a = 1.875 and b = 1.40625, so x shrinks by
  // 0.75 to 1440 pixels and keeps its 4:3 shape. Equal ratios leave the identity.
  float a = static_cast<float>(screenWidth) / static_cast<float>(logicalWidth);
  float b = static_cast<float>(screenHeight) / static_cast<float>(logicalHeight);
  if (a > b) {
    letterbox.fElement(0, 0) = b / a;
  } else if (a < b) {
    letterbox.fElement(1, 1) = a / b;
  }
}

void ZC_RENDERER::fSetupProjection() {
  // A far plane of 0 asks for a derived one: height 768 gives 769 / 0.4142, about 1857, roughly
  // twice the distance from which a camera sees the full height.
  if (farPlane == 0) farPlane = static_cast<float>(logicalHeight + 1) / HALF_FOV_TANGENT;
  // The device applies the letterbox after the perspective.
  projection = letterbox * fMatrixPerspectiveFovLH(std::numbers::pi_v<float> / 4,
                                                   static_cast<float>(logicalWidth + 1) /
                                                       static_cast<float>(logicalHeight + 1),
                                                   0.1f, farPlane);
  float width = static_cast<float>(logicalWidth);
  float height = static_cast<float>(logicalHeight);
  // Existing cameras are set up again in place rather than replaced, so pointers to them stay
  // valid across resets.
  if (screenCamera) {
    screenCamera->fSetup(width, height);
  } else {
    screenCamera = std::make_unique<ZC_CAMERA>(width, height);
  }
  if (sceneCamera) {
    sceneCamera->fSetup(width, height);
  } else {
    sceneCamera = std::make_unique<ZC_CAMERA>(width, height);
  }
  fApplyProjection();
}

// A render target being drawn into brings its own projection, which wins over the screen's.
// fResetDevice raises deviceReady before it gets here, otherwise the new projection would not be
// sent.
void ZC_RENDERER::fApplyProjection() {
  if (!deviceReady) return;
  device->fSetTransform(ZE_TRANSFORM::PROJECTION, activeTarget != nullptr ? activeTarget->projection : projection);
}

int ZC_RENDERER::fBeginFrame() {
  if (frameState != FRAME_IDLE || !deviceCreated) return RC_FAIL;
  ZE_COOPERATIVE level = device->fTestCooperativeLevel();
  if (level == ZE_COOPERATIVE::LOST) return RC_FAIL;
  // A failed reset left the device without buffers: it is reset again first.
  if (level == ZE_COOPERATIVE::NOT_RESET || !deviceReady) {
    fResetDevice();
    // Even a successful reset opens no frame: RC_SKIPPED tells the caller to begin again, and
    // fEndFrame would return RC_FAIL.
    return deviceReady ? RC_SKIPPED : RC_FAIL;
  }
  fDeletePendingTextures();
  if (!device->fBeginScene()) return RC_NOTHING;
  device->fOpenFrame();
  // The scene is already open, so a failed clear has to close it here; frameState is still
  // FRAME_IDLE and fEndFrame would refuse to.
  if (fClear() != 0) {
    device->fCloseFrame();
    device->fInvalidate();
    device->fEndScene();
    return RC_FAIL;
  }
  frameState = FRAME_INSIDE;
  drawRequests = drawCalls = stateChanges = 0;
  return RC_OK;
}

int ZC_RENDERER::fEndFrame() {
  if (frameState != FRAME_INSIDE) return RC_FAIL;
  // Draws still queued belong to this frame and must reach the device before it closes.
  fFlush();
  const bool drawn = device->fCloseFrame();
  device->fEndScene();
  // When fCloseFrame returns false the present is left out, yet the frame ends normally and
  // returns 0.
  if (drawn) device->fPresent();  // a lost device shows at the next begin
  frameState = FRAME_IDLE;
  return 0;
}

int ZC_RENDERER::fClear() {
  if (!deviceReady) return RC_FAIL;
  // Depth is cleared to 1, the far end of the range; the stencil keeps its contents.
  return device->fClear(CLEAR_TARGET | CLEAR_DEPTH, clearColor.fToArgb(), 1.0f, 0);
}

int ZC_RENDERER::fClearDepth() { return fClearBuffers(0, false, true); }

int ZC_RENDERER::fClearStencil() { return fClearBuffers(0, true, false); }

// The switches only add to the caller's flags, so the colour is cleared only if flags already asks
// for it.
int ZC_RENDERER::fClearBuffers(uint8_t flags, bool stencil, bool depth) {
  if (!deviceReady) return RC_FAIL;
  if (stencil) flags |= CLEAR_STENCIL;
  if (depth) flags |= CLEAR_DEPTH;
  return device->fClear(flags, clearColor.fToArgb(), 1.0f, 0) == 0 ? RC_OK : RC_FAIL;
}

int ZC_RENDERER::fReleaseAll() {
  // A second call, such as the destructor's after an explicit release, finds no device and skips
  // the whole block.
  if (deviceCreated) {
    std::lock_guard<std::mutex> guard(textureLock);
    for (auto& [key, entry] : textures) {
      device->fDeleteTexture(entry.deviceTexture->name);
      // The entries stay in the registry, so their names go to 0 instead of naming deleted
      // textures.
      entry.deviceTexture->name = 0;
    }
    for (uint32_t name : texturesToDelete) device->fDeleteTexture(name);
    texturesToDelete.clear();
    for (auto& [id, target] : renderTargets) fReleaseTargetBuffers(target.get());
    if (deviceReady) device->fReleaseBuffers();
    // The device goes last, since the deletions above are calls on it.
    device->fRelease();
  }
  deviceReady = false;
  deviceCreated = false;
  return RC_OK;
}

}  // namespace ZAN
