/*
 * Swaps the window and renderer entries of the engine's service table for ones that need no
 * display. The caller's desktop size is reached through a shared pointer, read when a window or
 * renderer is made, so it must outlive those calls.
 */
#include "support/recording_services.h"

#include <memory>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/render/renderer.h"
#include "support/recording_device.h"

namespace ZAN::test {

namespace {

const ZS_POINT* gDesktop = nullptr;

bool fCreateWindow(const std::string&, ZS_POINT, ZS_POINT* desktopSize) {
  *desktopSize = *gDesktop;
  return true;
}

bool fCreateRenderer(ZS_POINT resolution, bool fullscreen, bool useDesktopResolution) {
  auto device = std::make_unique<ZC_RECORDING_DEVICE>();
  device->desktopSize = *gDesktop;
  // Long game runs would otherwise pile up log lines and vertex copies.
  device->recordData = false;
  zcAPP_RENDERER = new ZC_RENDERER(std::move(device));
  // Static, so the address handed over as the window is non-null and stays valid after this
  // returns.
  static int window = 0;
  // On failure the renderer stays installed until fDeleteRenderer frees it.
  if (zcAPP_RENDERER->fInit(&window, 0.1f, 0.0f) != RC_OK) return false;
  zcAPP_RENDERER->fSetVideoMode(resolution.x, resolution.y, fullscreen, useDesktopResolution);
  return true;
}

void fSetRendererMode(int width, int height, bool fullscreen, bool useDesktopResolution) {
  if (zcAPP_RENDERER) zcAPP_RENDERER->fSetVideoMode(width, height, fullscreen, useDesktopResolution);
}

void fDeleteRenderer() {
  delete zcAPP_RENDERER;
  // Cleared so that a later mode change or second delete does nothing.
  zcAPP_RENDERER = nullptr;
}

}  // namespace

ZS_APP_SERVICES fRecordingServices(const ZS_POINT* desktop) {
  gDesktop = desktop;
  ZS_APP_SERVICES services = fEngineServices();
  services.fCreateWindow = &fCreateWindow;
  services.fSetWindowMode = nullptr;
  services.fPumpMessages = nullptr;
  services.fDeleteWindow = nullptr;
  services.fCreateRenderer = &fCreateRenderer;
  services.fSetRendererMode = &fSetRendererMode;
  services.fDeleteRenderer = &fDeleteRenderer;
  return services;
}

}  // namespace ZAN::test
