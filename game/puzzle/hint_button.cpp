/*
 * Shows the number of hints left as a frame of the button's sprite and turns a click into a hint
 * request. A click slides the button out, and the end of that slide calls onHint, so the request
 * comes after the movement and not with the press. Meanwhile sliding blocks further clicks.
 * fSetCount picks the frame and slides the button in or out to match.
 */
#include "game/puzzle/hint_button.h"

#include <algorithm>

#include "engine/bots/bot_colors.h"
#include "engine/bots/bot_common.h"
#include "engine/bots/bot_movers.h"
#include "engine/objects/hot_spot.h"

namespace game {
namespace {

int fSlideOutDone(void* button) {
  static_cast<GG_HINT_BUTTON*>(button)->fOnSlideOutDone();
  return 0;
}

}  // namespace

GG_HINT_BUTTON::GG_HINT_BUTTON(GG_GAMEPLAY* level, GG_LEVEL_CALLBACK onHint)
    : level(level), onHint(onHint), finish(&fSlideOutDone, "", this) {
  // Both sprites hang on this object's transform and the finish callback holds its address, so a
  // button must not be moved or copied.
  sprite.fGetTransform()->parent = &transform;
  hint.fGetTransform()->parent = &transform;
}

GG_HINT_BUTTON::~GG_HINT_BUTTON() { movers.fDeleteAll(); }

bool GG_HINT_BUTTON::fReadRoot(pugi::xml_node root) {
  speed = root.attribute("speed").as_float(1.0f);
  if (const pugi::xml_node node = root.child("hint")) hint.fReadXml(node);
  const pugi::xml_node node = root.child("button_sprite");
  if (!node) return false;
  sprite.fReadXml(node);
  shownPosition = sprite.fGetTransform()->fGetPositionXY();
  // The same place until fLoadGraphics knows the height to slide by.
  hiddenPosition = shownPosition;
  return true;
}

void GG_HINT_BUTTON::fSetCount(int32_t newCount) {
  count = newCount;
  fShowCount();
}

void GG_HINT_BUTTON::fShowCount() {
  // Counts beyond the last frame show the last one: with 4 frames, a count of 7 shows frame 3.
  sprite.fSetGridCell(kFrames, 1, std::clamp(count, 0, kFrames - 1));
  if (count != 0) {
    fSlideIn();
  } else {
    fSlideOut(false);
  }
}

void GG_HINT_BUTTON::fSlideIn() {
  movers.fAdd(ZAN::fCreateBotColor(&sprite.fGetGeometry(), speed, 0xffffffffu, 0));
  movers.fAdd(ZAN::fCreateBotMove(sprite.fGetTransform(), speed, 0, shownPosition.x, shownPosition.y, 0, 0));
}

void GG_HINT_BUTTON::fSlideOut(bool notify) {
  if (notify) sliding = 1;
  ZAN::ZC_BOT_MOVE* move =
      ZAN::fCreateBotMove(sprite.fGetTransform(), speed, 0, hiddenPosition.x, hiddenPosition.y, 0, 0);
  movers.fAdd(move);
  movers.fAdd(ZAN::fCreateBotColor(&sprite.fGetGeometry(), speed, 0x00ffffffu, 0));
  // Hooked to the move alone and not to the fade, so one click gives one request.
  if (notify) move->fHandleMessage(ZAN::MSG_SET_FINISH_CALLBACK, 0, 0, 0, &finish);
}

void GG_HINT_BUTTON::fOnSlideOutDone() {
  if (onHint != nullptr) onHint(level);
  sliding = 0;
}

void GG_HINT_BUTTON::fEndSlides() {
  movers.fDeleteAll();
  // A deleted move never reports its end, so the flag is cleared here; otherwise the button would
  // refuse every later click.
  sliding = 0;
}

void GG_HINT_BUTTON::fDraw() {
  if (count == 0) return;
  GG_BASE_CONTROL::fDraw();
  hint.fDraw();
  sprite.fDraw();
}

int GG_HINT_BUTTON::fUpdate() {
  movers.fUpdate();
  return 0;
}

int GG_HINT_BUTTON::fOnKeyDown(int key) {
  if (GG_BASE_CONTROL::fOnKeyDown(key) == TAKEN || sliding || count == 0 || key != 1 || !sprite.fIsMouseOver())
    return 0;
  fSlideOut(true);
  return TAKEN;
}

void GG_HINT_BUTTON::fLoadGraphics() {
  if (graphicsLoaded) return;
  GG_BASE_CONTROL::fLoadGraphics();
  // Starts again from the shown place, so that loading after a release doesn't add the height a
  // second time.
  hiddenPosition.y = shownPosition.y;
  hint.fLoadTexture();
  sprite.fLoadTexture();
  // The texture holds its frames side by side: 400 pixels with 4 frames make a button 100 wide.
  if (sprite.fHasTexture()) sprite.fSetWidth(static_cast<float>(static_cast<int>(sprite.fGetWidth()) / kFrames));
  sprite.fSetHotSpot(ZAN::HS_MID, 0, 0);
  hiddenPosition.y += sprite.fGetHeight();
  fShowCount();
}

void GG_HINT_BUTTON::fReleaseGraphics() {
  GG_BASE_CONTROL::fReleaseGraphics();
  sprite.fReleaseTexture();
  hint.fReleaseTexture();
}

}  // namespace game
