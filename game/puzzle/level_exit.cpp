/*
 * Opens the question asked before a level is left, and swaps the level for a browser behind the
 * fade.
 */
#include "game/puzzle/level_exit.h"

#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/pack_info.h"

namespace game {

void fAskFirstOf(ZAN::G_WINDOW_MANAGER& windows, std::initializer_list<const char*> names, ZT_ANSWER answer) {
  for (const char* name : names) {
    if (windows.fIsOpen(name)) continue;
    ZAN::G_WINDOW* question = windows.fOpenWindow(name, false);
    if (!question) continue;
    // A window of another type still ends the search, but gets no answer callback.
    if (auto* confirm = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(question)) {
      confirm->fSetAnswerCallback(answer.object, answer.function);
    }
    return;
  }
}

void fLeaveLevelBehindFade(bool toPacks) {
  gGame* theGame = fGetGGame();
  if (!theGame) return;
  theGame->fUnloadLevel();
  theGame->fReleaseLevelGraphics();
  if (toPacks) {
    theGame->fOpenPacks();
  } else {
    const GG_PACK_INFO* pack = theGame->fGetCurrentPack();
    // Without a current pack the level browser is opened with id 0.
    theGame->fOpenLevels(pack ? pack->fGetId() : 0, true);
  }
  gGame::fEndFade();
}

}  // namespace game
