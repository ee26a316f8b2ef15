/*
 * Draws the ordinary question first and the extra line after it, in a font whose name the
 * constructor reads and fOnLoad looks up.
 */
#include "game/screens/window_confirm_ex.h"

#include "engine/objects/font_list.h"
#include "engine/objects/hot_spot.h"
#include "game/app/game_services.h"

namespace game {

GG_WINDOW_CONFIRM_EX::GG_WINDOW_CONFIRM_EX(pugi::xml_node root) : G_WINDOW_CONFIRM(root) {
  fontName = root.child("SETTINGS").attribute("font_extra_text").value();
}

void GG_WINDOW_CONFIRM_EX::fOnLoad() {
  const ZAN::ZC_FONT_LIST* fonts = fGetFontList();
  font = fonts ? fonts->fFind(fontName) : nullptr;
}

void GG_WINDOW_CONFIRM_EX::fDraw() {
  G_WINDOW_CONFIRM::fDraw();
  if (!font || extraText.empty()) return;
  // The font comes from the shared list, so its alignment is set anew before each text, and stays
  // so afterwards.
  font->alignment = ZAN::HS_MID;
  const ZAN::ZS_VECTOR2 place = fGetTransform().fGetPositionXY();
  // A name is shown as typed: never read as a format.
  font->fDrawTextW(static_cast<int>(place.x + extraOffset.x), static_cast<int>(place.y + extraOffset.y),
                   extraText.c_str());
}

}  // namespace game
