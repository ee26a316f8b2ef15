/*
 * Starts from a copy of the current services and replaces just the window and renderer entries, so
 * whatever else the game fixture installed keeps working once the copy is set.
 */
#include "bench/support/engine_window.h"

#include "engine/SERVICE/app_services.h"

namespace ZAN::bench {

void fUseEngineWindow(bool (*createRenderer)(ZS_POINT resolution, bool fullscreen, bool useDesktopResolution)) {
  ZS_APP_SERVICES services = fAppServices();
  const ZS_APP_SERVICES& engine = fEngineServices();
  services.fCreateWindow = engine.fCreateWindow;
  services.fDeleteWindow = engine.fDeleteWindow;
  services.fCreateRenderer = createRenderer != nullptr ? createRenderer : engine.fCreateRenderer;
  services.fSetRendererMode = engine.fSetRendererMode;
  services.fDeleteRenderer = engine.fDeleteRenderer;
  fSetAppServices(services);
}

}  // namespace ZAN::bench
