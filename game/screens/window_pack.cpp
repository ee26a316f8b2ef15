/*
 * Keeps a separate title window open for as long as the page grid is shown, and brings the arrows
 * up to date on opening and after commands.
 */
#include "game/screens/window_pack.h"

#include "engine/windows/window_manager.h"

namespace game {

namespace {

const char* const TITLE = "Pack_Title";

}  // namespace

void GG_WINDOW_PACK::fOnOpenBegin() {
  if (fGetManager()) fGetManager()->fOpenWindow(TITLE, false);
  fUpdateArrows(PREVIOUS, NEXT, true, false);
  fOnRefresh();
}

void GG_WINDOW_PACK::fOnCloseBegin() {
  if (fGetManager()) fGetManager()->fCloseWindow(TITLE, false);
}

void GG_WINDOW_PACK::fOnCommand(int id) {
  if (id == PREVIOUS || id == NEXT) fTurn(id == NEXT);
  // Runs for any id, even when no page was turned.
  fUpdateArrows(PREVIOUS, NEXT, true, false);
}

}  // namespace game
