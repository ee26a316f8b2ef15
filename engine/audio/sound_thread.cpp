/*
 * Drives the sound manager from a thread; a stop request is noticed only between rounds, after the
 * pass and its sleep.
 */
#include "engine/audio/sound_thread.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_manager.h"
#include "engine/platform/posix/sleep.h"
#include "engine/platform/posix/thread.h"

namespace ZAN {

int fSoundThreadLoop(void*) {
  while (!fStopRequested()) {
    if (ZC_SOUND_MANAGER* manager = zcSOUND_MANAGER) manager->fUpdate();
    fSleep(zcSOUND_THREAD_PERIOD_MS);
  }
  return RC_FINISHED;
}

}  // namespace ZAN
