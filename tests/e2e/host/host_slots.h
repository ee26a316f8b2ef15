#pragma once

#include <cstdio>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/render/renderer.h"

namespace ZAN {

// Puts a new record of the function into an engine slot, deleting the old.
inline void fSetHostSlot(ZS_CALLBACK*& slot, ZT_CALLBACK_FUNCTION function) {
  delete slot;
  slot = fCreateCallback(function, nullptr, nullptr);
}

// The close request: "exit" on standard output, and the loop ends.
inline int fHostExit(void*) {
  std::printf("exit\n");
  zcGAME->running = false;
  return RC_OK;
}

// A host of windows or widgets: its title and its slots.
struct ZS_GUI_HOST {
  const char* title;
  ZT_CALLBACK_FUNCTION init, draw, keyDown, keyUp, mouseMove, shutdown;
};

// Line-buffered output (the log is a file: every line must be there when
// the tests look), the slots and the close request, 60 updates and frames
// a second in a 1024 x 768 window on grey, then the loop; the entry's result.
inline int fRunGuiHost(const ZS_GUI_HOST& host) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  zcGAME = ZC_GAME::fGetGame();
  fSetHostSlot(zcON_INIT, host.init);
  fSetHostSlot(zcON_DRAW, host.draw);
  fSetHostSlot(zcON_KEY_DOWN, host.keyDown);
  fSetHostSlot(zcON_KEY_UP, host.keyUp);
  fSetHostSlot(zcON_MOUSE_MOVE, host.mouseMove);
  fSetHostSlot(zcON_EXIT, &fHostExit);
  fSetHostSlot(zcON_SHUTDOWN, host.shutdown);
  zcGAME->targetUps = 60;
  zcGAME->targetFps = 60;
  if (zcGAME->fStartUp(host.title) < 0) return RC_MAIN_FAILED;
  zcGAME->fSetVideoMode(1024, 768, false, true);
  zcAPP_RENDERER->fSetClearColor(0xff444444);
  zcGAME->fRun();
  return RC_MAIN_DONE;
}

}  // namespace ZAN
