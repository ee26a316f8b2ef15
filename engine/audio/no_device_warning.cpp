/*
 * Opens the sound manager and, on any result but RC_OK, warns the user through the window or,
 * without one, an ownerless box; the result is passed on.
 */
#include "engine/audio/no_device_warning.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_manager.h"
#include "engine/platform/sdl/message_box.h"
#include "engine/platform/window.h"

namespace ZAN {

int fOpenSoundOrWarn(ZC_SOUND_MANAGER& manager, ZC_WINDOW* window) {
  const int result = manager.fOpen();
  if (result == RC_OK) return result;
  if (window) {
    window->fMessageBox(zcNO_SOUND_CAPTION, zcNO_SOUND_TEXT);
  } else {
    sdl::fShowMessageBox(zcNO_SOUND_CAPTION, zcNO_SOUND_TEXT, nullptr);
  }
  return result;
}

}  // namespace ZAN
