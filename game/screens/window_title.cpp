/*
 * Routes the title's buttons, putting a name question in front of play and options when there is
 * no current player. The answer arrives later in a static callback that gets this window as data,
 * and the wanted action runs only if a player was made. The packs replace the title inside the
 * fade's callback.
 */
#include "game/screens/window_title.h"

#include "engine/SERVICE/game.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/screens/player_name.h"

namespace game {

void GG_WINDOW_TITLE::fOnCommand(int id) {
  switch (id) {
    case PLAY:
      fOnPlay();
      break;
    case OPTIONS:
      fOnOptions();
      break;
    case QUIT:
      fAskExit();
      break;
    default:
      break;
  }
}

void GG_WINDOW_TITLE::fOnPlay() {
  if (fGetPlayerList()->fGetCurrentPlayer()) {
    fFadeToPacks();
  } else {
    fAskNewPlayerName(this, &fOnPlayPlayerMade);
  }
}

void GG_WINDOW_TITLE::fOnOptions() {
  if (fGetPlayerList()->fGetCurrentPlayer()) {
    gGame::fOpenOptions();
  } else {
    fAskNewPlayerName(this, &fOnOptionsPlayerMade);
  }
}

void GG_WINDOW_TITLE::fOnPlayPlayerMade(void* data, bool ok, const std::wstring& name) {
  if (fMakeAnsweredPlayer(data, ok, name)) static_cast<GG_WINDOW_TITLE*>(data)->fFadeToPacks();
}

void GG_WINDOW_TITLE::fOnOptionsPlayerMade(void* data, bool ok, const std::wstring& name) {
  if (fMakeAnsweredPlayer(data, ok, name)) gGame::fOpenOptions();
}

void GG_WINDOW_TITLE::fAskExit() {
  auto* question = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fGetWindowManager()->fOpenWindow("Confirm_Exit", false));
  // If the window is absent or of another type, no callback is set and quitting goes no further.
  if (question) question->fSetAnswerCallback(this, &fOnExitAnswer);
}

void GG_WINDOW_TITLE::fFadeToPacks() { gGame::fStartFade(this, &fOnFadeToPacksOpened); }

void GG_WINDOW_TITLE::fOnFadeToPacksOpened(void*) {
  gGame& game = *fGetGGame();
  game.fCloseTitle();
  game.fOpenPacks();
  // Called after both window changes, so neither is left to do once the fade ends.
  gGame::fEndFade();
}

void GG_WINDOW_TITLE::fOnExitAnswer(void*, bool yes) {
  // Only clears the flag; nothing is torn down inside the dialog's callback.
  if (yes && ZAN::zcGAME) ZAN::zcGAME->running = false;
}

}  // namespace game
