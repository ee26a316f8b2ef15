/*
 * Adds a level number and a row of stars to the tile that the base class paints. The constructor
 * reads the star strip's name and shift, fLoadResources narrows the sprite to one frame, and fDraw
 * spaces the row by that width. The text point and font come from GG_PAGE_ITEM.
 */
#include "game/screens/level_item.h"

#include <cstdint>
#include <string>

#include "engine/math/transform.h"
#include "engine/render/texture.h"

namespace game {

namespace {

constexpr int STAR_FRAMES = 2;
constexpr int EARNED = 1;
constexpr int TO_EARN = 0;
constexpr int CENTRED = 4;

}  // namespace

gLevel_Item::gLevel_Item(pugi::xml_node element, int index) : GG_PAGE_ITEM(element, index) {
  const pugi::xml_node row = element.child("star");
  if (pugi::xml_attribute name = row.attribute("picture")) {
    star = std::make_unique<ZAN::G_SPRITE>(std::string(name.value()));
  }
  starShiftX = row.attribute("shift_x").as_int();
  starShiftY = row.attribute("shift_y").as_int();
}

void gLevel_Item::fDraw() {
  GG_PAGE_ITEM::fDraw();
  if (state == 0 || !background) return;
  int x = 0;
  int y = 0;
  fTextPoint(x, y);
  // Ids count from 0, so id 0 prints 1; without a font the number is skipped.
  if (ZAN::ZC_BITMAP_FONT* printer = fTextFont(CENTRED)) printer->fPrint(x, y, "%i", static_cast<int>(id) + 1);
  if (!star) return;
  const ZAN::ZS_VECTOR3 origin = background->fGetTransform()->fGetWorld().position;
  float starX = origin.x + static_cast<float>(starShiftX);
  const float starY = origin.y + static_cast<float>(starShiftY);
  const int earned = static_cast<uint8_t>(stars);
  star->fSetGridCell(STAR_FRAMES, 1, EARNED);
  for (int place = 0; place < STAR_PLACES; ++place) {
    // The frame switches once: with 2 stars, places 0 and 1 are earned and place 2 is not; with 3
    // the switch is not reached.
    if (place == earned) star->fSetGridCell(STAR_FRAMES, 1, TO_EARN);
    star->fDrawAt(starX, starY, 0.0f, 1.0f, 1.0f);
    starX += star->fGetWidth();
  }
}

void gLevel_Item::fLoadResources() {
  GG_PAGE_ITEM::fLoadResources();
  if (!star) return;
  star->fLoadTexture();
  if (star->fHasTexture()) {
    // A strip 64 pixels wide gives a width of 32, so a row starting at x 68 continues at 100 and
    // 132.
    star->fSetSize(static_cast<float>(star->fGetTexture()->size.x / STAR_FRAMES), star->fGetHeight());
  }
}

void gLevel_Item::fReleaseResources() {
  GG_PAGE_ITEM::fReleaseResources();
  if (star) star->fReleaseTexture();
}

}  // namespace game
