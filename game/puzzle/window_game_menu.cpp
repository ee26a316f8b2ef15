/*
 * Turns the pause menu's buttons into actions on the running level. Resume, options and shop act
 * at once, while restart and leave first ask a question and go on in the matching answer method,
 * where a yes spends a heart. Leaving takes one step more: a fade runs first and then calls
 * fGoToLevels, which closes the menu and leaves the level.
 */
#include "game/puzzle/window_game_menu.h"

#include "engine/SERVICE/closure.h"
#include "engine/gui/gui_buttons.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/puzzle/level_exit.h"

namespace game {

namespace {

const char* const LEAVE_QUESTION = "Confirm_Close_Lvl";

}  // namespace

void GG_WINDOW_GAME_MENU::fOnOpenStarted() {
  auto* restart = fFindWidget<ZAN::ZC_GUI_BUTTON5>(RESTART);
  if (!restart) return;
  const GG_PLAYER* player = fGetPlayerList() ? fGetPlayerList()->fGetCurrentPlayer() : nullptr;
  // No player list or no current player counts as no heart, so restart is then disabled.
  const bool hasHeart = player && player->fGetHearts().fGetCount() > 0;
  restart->fSetEnabled(hasHeart);
  if (hasHeart) {
    restart->fEnable();
  } else {
    restart->fDisable();
  }
}

void GG_WINDOW_GAME_MENU::fOnCommand(int id) {
  switch (id) {
    case RESUME:
      fOnResume();
      break;
    case RESTART:
      fOnRestart();
      break;
    case LEAVE:
      fOnLeave();
      break;
    case OPTIONS:
      fOnOptions();
      break;
    case SHOP:
      // The menu is not closed, so it is still open when the shop goes away.
      if (fGetManager()) fGetManager()->fOpenWindow("Shop", false);
      break;
    default:
      break;
  }
}

void GG_WINDOW_GAME_MENU::fOnResume() {
  // Closes the menu even when there is no game to resume.
  if (fGetManager()) fGetManager()->fCloseWindow(NAME, false);
  if (gGame* theGame = fGetGGame()) theGame->fResumeLevel();
}

void GG_WINDOW_GAME_MENU::fOnRestart() {
  if (!fGetManager()) return;
  fAskFirstOf(*fGetManager(), {"Confirm_Restart_Level", "Confirm_Restart_In_Finish"},
              ZT_ANSWER::fBind<&GG_WINDOW_GAME_MENU::fOnRestartAnswer>(this));
}

void GG_WINDOW_GAME_MENU::fOnLeave() {
  if (!fGetManager()) return;
  fAskFirstOf(*fGetManager(), {LEAVE_QUESTION}, ZT_ANSWER::fBind<&GG_WINDOW_GAME_MENU::fOnLeaveAnswer>(this));
}

void GG_WINDOW_GAME_MENU::fOnOptions() { gGame::fOpenOptions(); }

void GG_WINDOW_GAME_MENU::fOnRestartAnswer(bool yes) {
  gGame* theGame = fGetGGame();
  // After a no the menu stays open and the level is not resumed.
  if (!yes || !theGame) return;
  theGame->fSpendHeart();
  theGame->fRestartLevel();
  if (fGetManager()) fGetManager()->fCloseWindow(NAME, false);
}

void GG_WINDOW_GAME_MENU::fOnLeaveAnswer(bool yes) {
  gGame* theGame = fGetGGame();
  if (!yes || !theGame) return;
  // Paid at the yes, before the fade, and not when the level is finally left.
  theGame->fSpendHeart();
  gGame::fStartFade(this, ZAN::Closure<void()>::fBind<&GG_WINDOW_GAME_MENU::fGoToLevels>(this).function);
}

void GG_WINDOW_GAME_MENU::fGoToLevels() {
  if (fGetManager()) fGetManager()->fCloseWindow(NAME, false);
  fLeaveLevelBehindFade(false);
}

}  // namespace game
