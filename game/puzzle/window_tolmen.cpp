/*
 * Shows the current player's star total and currency. The stars are written once at the opening,
 * while the balance is written again whenever the ticker says so.
 */
#include "game/puzzle/window_tolmen.h"

#include <string>

#include "engine/gui/gui_labels.h"
#include "engine/platform/timer.h"
#include "engine/text/number_text.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"

namespace game {

namespace {

const GG_PLAYER* fCurrentPlayer() { return fGetPlayerList() ? fGetPlayerList()->fGetCurrentPlayer() : nullptr; }

}  // namespace

void GG_WINDOW_TOLMEN::fOnOpenBegin() {
  const GG_PLAYER* player = fCurrentPlayer();
  if (!player) return;
  if (auto* stars = fFindWidget<ZAN::ZC_GUI_WLABEL>(1)) stars->fSetText(ZAN::fIntToWString(player->fGetTotalStars()));
  // Looked up after the player test: if the first opening finds no player, the pointer stays null
  // and fShowCurrency writes nothing.
  currencyLabel = fFindWidget<ZAN::ZC_GUI_WLABEL>(2);
  fShowCurrency();
}

// The balance is unsigned: above 2^31 it must not turn negative.
void GG_WINDOW_TOLMEN::fShowCurrency() {
  const GG_PLAYER* player = fCurrentPlayer();
  if (!currencyLabel || !player) return;
  // A balance of 3000000000 prints as it is; as a signed 32-bit number it would read -1294967296.
  currencyLabel->fSetText(std::to_wstring(player->fGetStatistics().score));
}

void GG_WINDOW_TOLMEN::fOnUpdate() {
  if (ticker.fAdd(ZAN::zcFRAME_DELTA.load())) fShowCurrency();
}

}  // namespace game
