/*
 * Fills a pop-up that the window manager already holds with one trophy's data. fShow sets both
 * callbacks before opening, so the first is in place when the opening begins, and then hands over
 * the trophy. fSetTrophy copies what it needs, so the trophy need not outlive the call, and
 * fOnDrawOver prints the stored title and description, which are not widgets.
 */
#include "game/screens/window_trophy_get.h"

#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "engine/objects/string_table.h"
#include "engine/text/wide_format.h"
#include "engine/windows/window_manager.h"
#include "game/app/trophy.h"

namespace game {

namespace {

constexpr int BONUS_TEXT_SIZE = 200;  // the terminator included

}  // namespace

GG_WINDOW_TROPHY_GET::GG_WINDOW_TROPHY_GET(pugi::xml_node root) : G_WINDOW(root) {
  const pugi::xml_node settings = root.child("settings");
  titleFont.fRead(settings.child("fontTitle"));
  descriptionFont.fRead(settings.child("fontDescription"));
  picture = fFindWidget<ZAN::ZC_GUI_IMAGE>(IMAGE);
  bonusLabel = fFindWidget<ZAN::ZC_GUI_WLABEL>(BONUS);
}

bool GG_WINDOW_TROPHY_GET::fShow(ZAN::G_WINDOW_MANAGER& windows, const ZAN::ZC_STRING_TABLE& strings,
                                 const gTrophy& trophy, const GG_TROPHY_POPUP_CALLBACKS& callbacks) {
  // Refusing here keeps the trophy on show and its callbacks from being overwritten.
  if (windows.fIsOpen(NAME)) return false;
  auto* popup = dynamic_cast<GG_WINDOW_TROPHY_GET*>(windows.fFindWindow(NAME));
  if (!popup) return false;
  popup->fSetCallback(ZAN::WCB_OPEN_BEGIN, callbacks.data, callbacks.onOpenBegin);
  popup->fSetCallback(ZAN::WCB_CLOSED, callbacks.data, callbacks.onClosed);
  windows.fOpenWindow(NAME, false);
  popup->fSetTrophy(&trophy, strings);
  return true;
}

void GG_WINDOW_TROPHY_GET::fSetTrophy(const gTrophy* trophy, const ZAN::ZC_STRING_TABLE& strings) {
  if (!trophy) return;
  title = strings.fGetWideText(trophy->fGetName().c_str());
  description = strings.fGetWideText(trophy->fGetDescription().c_str());
  image = trophy->fGetImageOpen();
  bonus = trophy->fGetBonus();
  if (picture) picture->fSetTexture(image);
  if (!bonusLabel) return;
  // The label's text is overwritten below, so the format is taken only once. A label starting as
  // "Bonus: %d", say, shows "Bonus: 50" afterwards, and reading that back would leave no place for
  // the next number.
  if (!formatTaken) bonusFormat = bonusLabel->fGetText();
  formatTaken = true;
  wchar_t text[BONUS_TEXT_SIZE];
  ZAN::fFormatWide(text, BONUS_TEXT_SIZE, bonusFormat.c_str(), bonus);
  bonusLabel->fSetText(text);
}

void GG_WINDOW_TROPHY_GET::fOnDrawOver() {
  const ZAN::ZS_VECTOR3 origin = fGetTransform().fGetWorld().position;
  int x = 0;
  int y = 0;
  // A null font skips only its own text.
  if (ZAN::ZC_BITMAP_FONT* font = titleFont.fPrepare(origin, x, y)) font->fDrawTextW(x, y, title.c_str());
  if (ZAN::ZC_BITMAP_FONT* font = descriptionFont.fPrepare(origin, x, y)) {
    font->fDrawTextW(x, y, description.c_str());
  }
}

void GG_WINDOW_TROPHY_GET::fOnCommand(int id) {
  if (id == CLOSE && fGetManager()) fGetManager()->fCloseWindow(NAME, false);
}

}  // namespace game
