/*
 * Asks for a new profile's name and turns the answer into the current player. fAskNewPlayerName
 * gives the edit box its name check and the caller's result function, which can hand the answer on
 * to fMakeAnsweredPlayer.
 */
#include "game/screens/player_name.h"

#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"

namespace game {

bool fIsPlayerNameFree(void*, const std::wstring& name) { return !fGetPlayerList()->fFindPlayer(name); }

void fAskNewPlayerName(void* data, ZAN::ZT_EDIT_RESULT onResult) {
  auto* box = dynamic_cast<ZAN::G_WINDOW_EDITBOX*>(fGetWindowManager()->fOpenWindow("Players_EditBox", false));
  if (!box) return;
  box->fSetResultCallback(onResult, data);
  box->fSetValidator(&fIsPlayerNameFree, nullptr);
  // The box keeps the last limit it was given: every asker sets it.
  box->fSetMaxLength(MOST_NAME_CHARACTERS);
}

bool fMakeAnsweredPlayer(const void* data, bool ok, const std::wstring& name) {
  if (!data || !ok) return false;
  gGame& game = *fGetGGame();
  GG_PLAYER* player = game.fCreatePlayer(name);
  // A failed creation leaves the selection and the saved players untouched.
  if (!player) return false;
  // Selected first, so the save runs with the new player current.
  game.fSelectPlayer(player);
  game.fSavePlayers();
  return true;
}

}  // namespace game
