/*
 * Manages off-screen targets and stencil masks, and hands lights and materials to the device.
 * Drawing into a target counts as a frame of its own: fBeginRenderTarget needs the idle state and
 * makes flushes use the target's camera, and fEndRenderTarget flushes before it restores the back
 * buffer. A stencil mask goes through begin, use and end, each flushing first so that queued draws
 * keep the stencil settings they were queued under.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SERVICE/result_codes.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/projection.h"
#include "engine/render/renderer.h"

namespace ZAN {

// The renderer owns the target, and the pointer holds until it is freed. A target without device
// buffers is still returned, but fBeginRenderTarget refuses it.
ZS_RENDER_TARGET* ZC_RENDERER::fCreateRenderTarget(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto target = std::make_unique<ZS_RENDER_TARGET>();
  target->id = nextRenderTargetId++;
  target->width = width;
  target->height = height;
  target->colour.width = width;
  target->colour.height = height;
  target->colour.ownedByTarget = true;
  // The handle points into the target itself, so it must not be used after the target is freed.
  target->texture.texture = &target->colour;
  target->texture.size = ZS_POINT(width, height);
  // The screen's mapping for the target's size: 1 unit = 1 pixel, y down.
  const float tangent = static_cast<float>(std::tan(std::numbers::pi / 8));
  // The vertical view is 45 degrees, so the tangent of its half is about 0.414. At height 768, one
  // unit covers one pixel at distance 384 / 0.414, about 927; the far plane lies at 769 / 0.414,
  // about 1857, or further if farPlane is larger.
  const float farthest = std::max(farPlane, static_cast<float>(height + 1) / tangent);
  target->projection = fMatrixPerspectiveFovLH(std::numbers::pi_v<float> / 4,
                                               static_cast<float>(width) / static_cast<float>(height), nearPlane,
                                               farthest);
  target->camera = ZC_CAMERA(static_cast<float>(width), static_cast<float>(height)).fGetView();
  fMakeTargetBuffers(target.get());
  ZS_RENDER_TARGET* result = target.get();
  renderTargets[result->id] = std::move(target);
  return result;
}

void ZC_RENDERER::fMakeTargetBuffers(ZS_RENDER_TARGET* target) {
  if (!deviceCreated) return;
  target->colour.name = device->fCreateTexture(target->width, target->height);
  target->target = device->fCreateRenderTarget(target->colour.name, target->width, target->height);
  // A failed target gives its colour texture back as well, so no half-made pair remains.
  if (target->target == 0) fReleaseTargetBuffers(target);
}

// Zero means no buffer, so a second call releases nothing.
void ZC_RENDERER::fReleaseTargetBuffers(ZS_RENDER_TARGET* target) {
  if (target->target != 0) device->fReleaseRenderTarget(target->target);
  if (target->colour.name != 0) device->fDeleteTexture(target->colour.name);
  target->target = 0;
  target->colour.name = 0;
}

int ZC_RENDERER::fBeginRenderTarget(ZS_RENDER_TARGET* target) {
  if (frameState != FRAME_IDLE || target == nullptr || !deviceReady || target->target == 0) return RC_FAIL;
  device->fSetRenderTarget(target->target, target->width, target->height);
  activeTarget = target;
  device->fSetTransform(ZE_TRANSFORM::PROJECTION, target->projection);
  device->fSetTransform(ZE_TRANSFORM::WORLD, target->camera);
  world.fSetIdentity();
  flatWorld = true;
  int result = RC_OK;
  if (!device->fBeginScene()) {
    result = RC_NOTHING;
  } else if (device->fClear(CLEAR_TARGET | CLEAR_DEPTH, 0, 1.0f, 0) != 0) {
    // The scene had already begun, so it must be ended before the failure is reported.
    device->fEndScene();
    result = RC_FAIL;
  }
  if (result != RC_OK) {
    // Back to the back buffer, so the next frame draws where it should.
    activeTarget = nullptr;
    device->fSetRenderTarget(0, screenWidth, screenHeight);
    fApplyProjection();
    return result;
  }
  frameState = FRAME_RENDER_TARGET;
  return RC_OK;
}

int ZC_RENDERER::fEndRenderTarget() {
  if (frameState != FRAME_RENDER_TARGET) return RC_FAIL;
  // Must come before activeTarget is cleared, or the last draws would land in the back buffer with
  // the wrong camera.
  fFlush();
  activeTarget = nullptr;
  device->fSetRenderTarget(0, screenWidth, screenHeight);
  fApplyProjection();
  if (currentCamera != nullptr) device->fSetTransform(ZE_TRANSFORM::WORLD, *currentCamera);
  device->fEndScene();
  frameState = FRAME_IDLE;
  return 0;
}

void ZC_RENDERER::fFreeRenderTarget(ZS_RENDER_TARGET* target) {
  if (target == nullptr || target == activeTarget) return;
  auto found = renderTargets.find(target->id);
  if (found == renderTargets.end() || found->second.get() != target) return;
  // Queued draws may still use this texture, so they go out before its buffers are deleted.
  if (currentTexture == &target->texture) {
    fFlush();
    fBindStageTexture(nullptr);
  }
  if (deviceCreated) fReleaseTargetBuffers(target);
  renderTargets.erase(found);
}

// Until fUseStencilMask, what is drawn marks its pixels with 255.
void ZC_RENDERER::fBeginStencilMask(int /*unused*/) {
  fFlush();
  fClearStencil();
  stencilReference = 255;
  if (!deviceReady) return;
  device->fSetState(ZE_DEVICE_STATE::STENCIL_ENABLE, 1);
  device->fSetState(ZE_DEVICE_STATE::STENCIL_FUNC, COMPARE_ALWAYS);
  device->fSetState(ZE_DEVICE_STATE::STENCIL_REF, 255);
  device->fSetState(ZE_DEVICE_STATE::STENCIL_PASS, STENCIL_REPLACE);
}

void ZC_RENDERER::fUseStencilMask() {
  fFlush();
  // The first use after fBeginStencilMask sends 254 and leaves 253 behind; the next sends 252.
  // With 254, a pixel marked 255 passes because 254 is less than 255, and a pixel that fails is
  // set to 254.
  --stencilReference;
  const int reference = stencilReference;
  --stencilReference;
  if (!deviceReady) return;
  device->fSetState(ZE_DEVICE_STATE::STENCIL_REF, static_cast<uint32_t>(reference & 0xFF));
  device->fSetState(ZE_DEVICE_STATE::STENCIL_FUNC, COMPARE_LESS);
  device->fSetState(ZE_DEVICE_STATE::STENCIL_FAIL, STENCIL_REPLACE);
}

void ZC_RENDERER::fEndStencilMask() {
  fFlush();
  if (deviceReady) device->fSetState(ZE_DEVICE_STATE::STENCIL_ENABLE, 0);
}

void ZC_RENDERER::fListDisplayModes(std::vector<ZS_POINT>& modes) {
  modes.clear();
  for (const ZS_DISPLAY_MODE& mode : device->fGetDisplayModes()) {
    if (mode.bitsPerPixel == 24 && mode.width >= mode.height && mode.refreshRate == 60) {
      modes.emplace_back(mode.width, mode.height);
    }
  }
}

// The shader file was written for a compiler that does not exist here, so
// the fixed pipeline stays in use whether "shader.txt" exists or not.
int ZC_RENDERER::fLoadVertexShader() { return RC_FAIL; }

// Success only means that the light was not null; without a ready device it is not stored for
// later.
int ZC_RENDERER::fSetLight(const ZS_LIGHT* light, int index) {
  if (light == nullptr) return RC_FAIL;
  if (deviceReady) device->fSetLight(index, *light);
  return RC_OK;
}

void ZC_RENDERER::fEnableLight(int index, bool on) {
  if (deviceReady) device->fEnableLight(index, on);
}

void ZC_RENDERER::fSetMaterial(const ZS_MATERIAL* material) {
  if (material != nullptr && deviceReady) device->fSetMaterial(*material);
}

// Goes straight to the device and leaves cachedState alone, so it lasts until an applied state
// changes its lighting field.
void ZC_RENDERER::fSetLighting(bool on) {
  if (deviceReady) device->fSetState(ZE_DEVICE_STATE::LIGHTING, on);
}

}  // namespace ZAN
