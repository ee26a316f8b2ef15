#pragma once

#include "engine/math/vector.h"

namespace ZAN::bench {

// Installs the engine's own window and renderer in place of a game
// fixture's stand-ins (the window is never shown or pumped); with
// `createRenderer`, that in place of the engine's renderer.
void fUseEngineWindow(bool (*createRenderer)(ZS_POINT resolution, bool fullscreen,
                                             bool useDesktopResolution) = nullptr);

}  // namespace ZAN::bench
