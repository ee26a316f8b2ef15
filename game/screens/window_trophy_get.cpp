#include "game/screens/window_trophy_get.h"

#include "engine/objects/string_table.h"
#include "engine/windows/window_manager.h"
#include "game/app/trophy.h"

namespace game {

bool GG_WINDOW_TROPHY_GET::fShow(ZAN::G_WINDOW_MANAGER& windows, const ZAN::ZC_STRING_TABLE& strings,
                                 const gTrophy& trophy, const GG_TROPHY_POPUP_CALLBACKS& callbacks) {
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
}

void GG_WINDOW_TROPHY_GET::fOnCommand(int id) {
  if (id == 1 && fGetManager()) fGetManager()->fCloseWindow(NAME, false);
}

}  // namespace game
