#pragma once

#include "engine/SERVICE/app_services.h"
#include "engine/math/vector.h"

namespace ZAN::test {

// The engine's services for running the game without a display: a window
// that is only the desktop size it reports (read from *desktop whenever a
// window is made, so the caller may change it), no window messages, and a
// renderer on the recording device that decodes images but keeps no draws.
// Message boxes and sound stay the engine's until the caller replaces them.
ZS_APP_SERVICES fRecordingServices(const ZS_POINT* desktop);

}  // namespace ZAN::test
