/*
 * Slides a shop button between two resting places as the hint count changes, and opens the shop on
 * a press. Only a count of 0 lets the button be drawn or receive input. The shown place comes from
 * the button as read, the hidden one from its height in fLoadGraphics, and fUpdate advances the
 * slides.
 */
#include "game/puzzle/store_button.h"

#include "engine/bots/bot_movers.h"
#include "engine/gui/gui_buttons.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"

namespace game {

GG_STORE_BUTTON::GG_STORE_BUTTON() = default;
GG_STORE_BUTTON::~GG_STORE_BUTTON() { movers.fDeleteAll(); }

bool GG_STORE_BUTTON::fReadRoot(pugi::xml_node root) {
  speed = root.attribute("speed").as_float(1.0f);
  button = fReadButton(root, "BUTTON5");
  if (button) {
    shownPosition = button->fGetTransform()->fGetPositionXY();
    // Both places are equal until fLoadGraphics adds the height, so a slide out before that has no
    // distance to cover.
    hiddenPosition = shownPosition;
  }
  return true;
}

void GG_STORE_BUTTON::fSetHintCount(int32_t count) {
  hintCount = count;
  if (count != 0) {
    fSlideOut();
  } else {
    fSlideIn();
  }
}

void GG_STORE_BUTTON::fSlideIn() {
  if (button)
    movers.fAdd(ZAN::fCreateBotMove(button->fGetTransform(), speed, 0, shownPosition.x, shownPosition.y, 0, 0));
}

void GG_STORE_BUTTON::fSlideOut() {
  if (button)
    movers.fAdd(ZAN::fCreateBotMove(button->fGetTransform(), speed, 0, hiddenPosition.x, hiddenPosition.y, 0, 0));
}

void GG_STORE_BUTTON::fDraw() {
  if (hintCount != 0) return;
  GG_BASE_CONTROL::fDraw();
  if (button) button->fDrawTree();
}

int GG_STORE_BUTTON::fUpdate() {
  movers.fUpdate();
  return 0;
}

int GG_STORE_BUTTON::fOnMouseMove() {
  if (hintCount == 0 && button) button->fDispatchMouseMove();
  return 0;
}

int GG_STORE_BUTTON::fOnKeyUp(int) {
  if (hintCount == 0 && button) button->fDispatchKeyUp();
  return 0;
}

int GG_STORE_BUTTON::fOnKeyDown(int key) {
  if (GG_BASE_CONTROL::fOnKeyDown(key) == TAKEN || hintCount != 0 || !button) return 0;
  if (button->fDispatchKeyDown() == nullptr) return 0;
  if (ZAN::G_WINDOW_MANAGER* windows = fGetWindowManager()) windows->fOpenWindow(SHOP_WINDOW, false);
  if (gGame* theGame = fGetGGame()) theGame->fPauseLevel();
  return TAKEN;
}

void GG_STORE_BUTTON::fLoadGraphics() {
  if (graphicsLoaded) return;
  GG_BASE_CONTROL::fLoadGraphics();
  // Starts again from the shown y, so loading a second time does not add the height twice: 500
  // with a height of 80 gives 580 each time.
  hiddenPosition.y = shownPosition.y;
  if (button) {
    button->fLoadResourcesTree();
    hiddenPosition.y += button->fGetHeight();
  }
  // The count may have been set before the hidden place was known, so the slide that fits it is
  // started again here.
  if (hintCount != 0) {
    fSlideOut();
  } else {
    fSlideIn();
  }
}

void GG_STORE_BUTTON::fReleaseGraphics() {
  GG_BASE_CONTROL::fReleaseGraphics();
  if (button) button->fReleaseResourcesTree();
}

}  // namespace game
