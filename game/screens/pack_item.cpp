/*
 * Switches the images and labels of a pack's tile by widget id and tests the mouse against the
 * tile's own size. The pack grid calls the setters when it refreshes and later reads fIsOpen to
 * decide what a click does.
 */
#include "game/screens/pack_item.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "engine/platform/input.h"

namespace game {

gPackItem::gPackItem(pugi::xml_node element, int index) : GG_WIDGET_TILE(element, index) {
  // All four start hidden, so none of them shows before the grid has set the tile open or closed.
  for (int image : {BADGE, CLOSED, OPEN, HIDDEN}) fSetImageVisible(image, false);
}

void gPackItem::fUpdate() {
  if (widgets) widgets->fUpdate();
}

int gPackItem::fOnKeyUp(int) {
  if (!widgets || !ZAN::zcMOUSE_POSITION) return 0;
  const ZAN::ZS_VECTOR3 centre = widgets->fGetRoot()->fGetTransform()->fGetWorld().position;
  // The world position is the tile's middle: with a width of 100 centred at 200, x from 150 to 250
  // counts, both edges included.
  const int left = static_cast<int>(centre.x) - size.x / 2;
  const int top = static_cast<int>(centre.y) - size.y / 2;
  const int mx = ZAN::zcMOUSE_POSITION->x;
  const int my = ZAN::zcMOUSE_POSITION->y;
  return left <= mx && mx <= left + size.x && top <= my && my <= top + size.y ? ZAN::RC_STOP : 0;
}

void gPackItem::fSetImageVisible(int imageId, bool visible) {
  if (!widgets) return;
  // An id that is absent or belongs to another kind of widget is passed over.
  if (auto* image = dynamic_cast<ZAN::ZC_GUI_IMAGE*>(widgets->fFindById(imageId))) image->fSetVisible(visible);
}

void gPackItem::fSetOpen(bool value) {
  open = value;
  fSetImageVisible(OPEN, open);
  fSetImageVisible(CLOSED, !open);
}

void gPackItem::fSetLabel(int labelId, const std::wstring& text) {
  if (!widgets) return;
  if (auto* label = dynamic_cast<ZAN::ZC_GUI_WLABEL*>(widgets->fFindById(labelId))) label->fSetText(text);
}

}  // namespace game
