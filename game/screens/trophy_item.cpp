/*
 * Shows one trophy, found by name in the trophy list. The constructor reads the name and the
 * fonts, fLoadResources takes the trophy's texts, bonus and picture files, and fRefresh takes only
 * the won state, which decides what the draw passes show. The three sprites hang on the tile's
 * transform, so they follow it.
 */
#include "game/screens/trophy_item.h"

#include <algorithm>

#include "engine/objects/string_table.h"
#include "game/app/game_services.h"
#include "game/app/trophy.h"
#include "game/app/trophy_list.h"

namespace game {

gItem_Trophy::gItem_Trophy(pugi::xml_node element, int index) : G_PAGES_ITEM(element, index) {
  const pugi::xml_attribute name = element.attribute("name_tr");
  // Without "name_tr" the fonts stay unread and the sprites get no parent.
  if (!name) return;
  trophyName = name.value();
  if (pugi::xml_node sprite = element.child("tolmen")) coin.fReadXml(sprite);
  titleFont.fRead(element.child("fontTitle"));
  descriptionFont.fRead(element.child("fontDescr"));
  coinFont.fRead(element.child("fontTolmen"));
  // The sprites keep the address of this tile's transform, so the tile must stay where it was
  // built.
  for (ZAN::G_SPRITE* sprite : {&closedImage, &openImage, &coin}) sprite->fGetTransform()->parent = &transform;
}

int gItem_Trophy::fHandleMessage(int message, float a, float b, float c, void* data) {
  // The base class answers first; a nonzero answer ends the message here and nothing is drawn for
  // it.
  const int answer = G_PAGES_ITEM::fHandleMessage(message, a, b, c, data);
  if (answer != 0) return answer;
  switch (message) {
    case ZAN::MSG_DRAW_PASS1:
      if (won) {
        openImage.fDraw();
      } else {
        closedImage.fDraw();
      }
      break;
    case ZAN::MSG_DRAW_PASS2:
      if (!won) coin.fDraw();
      break;
    case ZAN::MSG_DRAW_PASS3: fDrawTexts(); break;
    default: break;
  }
  return 0;
}

void gItem_Trophy::fDrawTexts() {
  const ZAN::ZS_VECTOR3 origin = transform.fGetWorld().position;
  int x = 0;
  int y = 0;
  // A won trophy gives a null font, so the bonus is skipped without calling fPrepare.
  if (ZAN::ZC_BITMAP_FONT* font = won ? nullptr : coinFont.fPrepare(origin, x, y)) font->fPrint(x, y, "%i", bonus);
  if (ZAN::ZC_BITMAP_FONT* font = titleFont.fPrepare(origin, x, y)) font->fDrawTextW(x, y, title.c_str());
  if (ZAN::ZC_BITMAP_FONT* font = descriptionFont.fPrepare(origin, x, y)) {
    font->fDrawTextW(x, y, description.c_str());
  }
}

float gItem_Trophy::fGetWidth() const {
  // The cast drops the fraction: pictures 100.6 and 98 wide make a tile 100 wide.
  return static_cast<float>(static_cast<int>(std::max(closedImage.fGetWidth(), openImage.fGetWidth())));
}

float gItem_Trophy::fGetHeight() const {
  return static_cast<float>(static_cast<int>(std::max(closedImage.fGetHeight(), openImage.fGetHeight())));
}

void gItem_Trophy::fLoadResources() {
  // When the list or the trophy is missing, texts, bonus and picture files keep their values and
  // the textures are still asked to load.
  const gTrophy* trophy = fGetTrophyList() ? fGetTrophyList()->fFindTrophy(trophyName) : nullptr;
  if (trophy) {
    const ZAN::ZC_STRING_TABLE& strings = *fGetStringTable();
    title = strings.fGetWideText(trophy->fGetName().c_str());
    description = strings.fGetWideText(trophy->fGetDescription().c_str());
    bonus = trophy->fGetBonus();
    closedImage.fSetFile(trophy->fGetImageClose());
    openImage.fSetFile(trophy->fGetImageOpen());
  }
  for (ZAN::G_SPRITE* sprite : {&closedImage, &openImage, &coin}) sprite->fLoadTexture();
}

void gItem_Trophy::fReleaseResources() {
  for (ZAN::G_SPRITE* sprite : {&closedImage, &openImage, &coin}) sprite->fReleaseTexture();
}

void gItem_Trophy::fRefresh() {
  if (!fGetTrophyList()) return;
  if (const gTrophy* trophy = fGetTrophyList()->fFindTrophy(trophyName)) won = trophy->fIsOpened();
}

}  // namespace game
