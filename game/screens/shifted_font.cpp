/*
 * Reads a font reference with an offset and later sets the font up for printing at a place moved
 * by that offset.
 */
#include "game/screens/shifted_font.h"

#include "game/app/game_services.h"

namespace game {

void GG_SHIFTED_FONT::fRead(pugi::xml_node element) {
  if (!element) return;
  reference.fReadXml(element, fGetFontList());
  if (pugi::xml_attribute text = element.attribute("shift")) shift.fParse(text.value());
}

ZAN::ZC_BITMAP_FONT* GG_SHIFTED_FONT::fPrepare(const ZAN::ZS_VECTOR3& origin, int& x, int& y) const {
  // On null, x and y keep the caller's values.
  if (!reference.fIsValid()) return nullptr;
  // Added before truncation: 10.6 + 2.7 gives 13, not 12.
  x = static_cast<int>(origin.x + shift.x);
  y = static_cast<int>(origin.y + shift.y);
  reference.font->fSetColor(reference.color.fToArgb());
  reference.font->alignment = reference.hotSpot;
  return reference.font;
}

}  // namespace game
