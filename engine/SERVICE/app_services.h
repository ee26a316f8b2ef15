#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/platform/posix/thread.h"

namespace ZAN {

// The calls the application makes on the services that live on the window
// system, the graphics device, the audio device and the data tree. Start-up,
// the frame loop and shutdown go through this table only, so the engine's
// own table (fEngineServices) can be swapped for stand-ins that need no
// display, device or data. Each creator puts its service into its zcAPP_
// global and each deleter deletes it and sets the global to null; an entry
// left null is skipped.
struct ZS_APP_SERVICES {
  // A new window of the logical size, opened with the title; desktopSize
  // receives the desktop size that the window recorded. False when no
  // window could be made (the user has been told).
  bool (*fCreateWindow)(const std::string& title, ZS_POINT resolution, ZS_POINT* desktopSize) = nullptr;
  // An OK box owned by the window, or by nothing when there is none yet.
  void (*fMessageBox)(const char* caption, const char* text) = nullptr;
  void (*fSetWindowMode)(int width, int height, bool fullscreen, bool useDesktopResolution) = nullptr;
  // Takes every waiting window message and feeds the input state.
  void (*fPumpMessages)() = nullptr;
  void (*fDeleteWindow)() = nullptr;

  // A new renderer on the window with its video mode; false when no device
  // could be made (the last-error text says why).
  bool (*fCreateRenderer)(ZS_POINT resolution, bool fullscreen, bool useDesktopResolution) = nullptr;
  bool (*fHasRenderer)() = nullptr;
  // 1 when a frame may be drawn.
  int (*fBeginFrame)() = nullptr;
  void (*fEndFrame)() = nullptr;
  void (*fSetRendererMode)(int width, int height, bool fullscreen, bool useDesktopResolution) = nullptr;
  void (*fDeleteRenderer)() = nullptr;

  // A new sound manager; true when it opened a sound device.
  bool (*fCreateSoundManager)() = nullptr;
  void (*fDeleteSoundManager)() = nullptr;
  // Body of the sound thread; it returns once the thread is asked to stop.
  ZT_THREAD_FUNCTION fSoundThreadLoop = nullptr;

  void (*fCreateRepository)() = nullptr;
  void (*fDeleteRepository)() = nullptr;
  // Releases the repository's entry whose loaded data is the object.
  void (*fReleaseResourceObject)(void* object) = nullptr;
};

// The services on the real window system, device and data tree.
const ZS_APP_SERVICES& fEngineServices();

// The table in use: the engine's own until a replacement is installed.
const ZS_APP_SERVICES& fAppServices();
// Installs a replacement (tests); returns the table installed before.
ZS_APP_SERVICES fSetAppServices(const ZS_APP_SERVICES& services);

}  // namespace ZAN
