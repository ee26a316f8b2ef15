/*
 * Reads a font and a place from an element and prints the amount there, once a read has succeeded.
 */
#include "game/puzzle/tolmen_counter.h"

#include "game/app/game_services.h"

namespace game {

using namespace ZAN;

bool GG_TOLMEN_COUNTER::fReadXml(pugi::xml_node element) {
  if (!element || !element.attribute("pos")) return false;
  if (!font.fReadXml(element, fGetFontList())) return false;
  pos.fParse(element.attribute("pos").value());
  ready = 1;
  return true;
}

void GG_TOLMEN_COUNTER::fDraw() {
  if (!ready || font.font == nullptr) return;
  // The font belongs to the list, so colour and alignment are set before each print.
  font.font->fSetColor(font.color.fToArgb());
  font.font->alignment = font.hotSpot;
  font.font->fPrintW(pos.x, pos.y, L"%i", amount);
}

}  // namespace game
