/*
 * Opens and closes the title window along with the level browser, and updates the arrows after
 * whatever may change the page.
 */
#include "game/screens/window_level.h"

#include "engine/windows/window_manager.h"

namespace game {

namespace {

const char* const TITLE = "Level_Title";

}  // namespace

GG_WINDOW_LEVEL::GG_WINDOW_LEVEL(pugi::xml_node root) : GG_BROWSER_WINDOW(root) { fMakeDotsFromSettings(root); }

void GG_WINDOW_LEVEL::fOnOpenBegin() {
  if (fGetManager()) fGetManager()->fOpenWindow(TITLE, false);
  fUpdateArrows(PREVIOUS, NEXT, true, false);
}

void GG_WINDOW_LEVEL::fOnCloseBegin() {
  if (fGetManager()) fGetManager()->fCloseWindow(TITLE, false);
}

void GG_WINDOW_LEVEL::fOnCommand(int id) {
  if (id == PREVIOUS || id == NEXT) fTurn(id == NEXT);
  // This runs for other commands as well, not just for the two arrows.
  fUpdateArrows(PREVIOUS, NEXT, true, false);
}

void GG_WINDOW_LEVEL::fShowPack(const GG_PACK_PROGRESS* record) {
  if (!grid) return;
  grid->fShowPack(record);
  // Grid and dots return to the start together, after the new pack is in and before the arrows are
  // updated.
  grid->fResetPage();
  if (dots) dots->fReset();
  fUpdateArrows(PREVIOUS, NEXT, true, false);
}

}  // namespace game
