/*
 * Passes drawing, updates and input on to a single button read from the file, and opens the level
 * menu when that button reports a click. Every handler tolerates a missing button.
 */
#include "game/puzzle/pause.h"

#include "engine/gui/gui_buttons.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"

namespace game {

GG_PAUSE::GG_PAUSE() = default;
GG_PAUSE::~GG_PAUSE() = default;

bool GG_PAUSE::fReadRoot(pugi::xml_node root) {
  button = fReadButton(root, "BUTTON5");
  return button != nullptr;
}

void GG_PAUSE::fDraw() {
  if (button) button->fDrawTree();
}

int GG_PAUSE::fUpdate() {
  if (button) button->fDispatchUpdate();
  return 0;
}

int GG_PAUSE::fOnMouseMove() {
  if (button) button->fDispatchMouseMove();
  return 0;
}

int GG_PAUSE::fOnKeyUp(int) {
  if (!button || button->fDispatchKeyUp() == nullptr) return 0;
  // The level is paused before the menu opens. Either step is skipped when its service is absent,
  // and the result is 0 even for a handled click.
  if (gGame* theGame = fGetGGame()) theGame->fPauseLevel();
  if (ZAN::G_WINDOW_MANAGER* windows = fGetWindowManager()) windows->fOpenWindow(MENU_WINDOW, false);
  return 0;
}

int GG_PAUSE::fOnKeyDown(int) { return button && button->fDispatchKeyDown() != nullptr ? TAKEN : 0; }

void GG_PAUSE::fLoadGraphics() {
  // Repeated calls do nothing while the graphics are loaded.
  if (graphicsLoaded) return;
  GG_BASE_CONTROL::fLoadGraphics();
  if (button) button->fLoadResourcesTree();
}

void GG_PAUSE::fReleaseGraphics() {
  GG_BASE_CONTROL::fReleaseGraphics();
  if (button) button->fReleaseResourcesTree();
}

}  // namespace game
