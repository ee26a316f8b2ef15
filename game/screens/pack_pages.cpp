/*
 * Shows which packs the current player has opened and sells the closed ones. fRefresh sets each
 * tile from the player's records; fOnItemClick then goes by the tile's open flag, leading either
 * to the levels or to the purchase question. The answer arrives later through fBuyStub, so
 * chosenPack carries the pack from the click to fOnBuyAnswer.
 */
#include "game/screens/pack_pages.h"

#include <cstdint>

#include "engine/text/number_text.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_info.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/screens/pack_item.h"

namespace game {

namespace {

const char* const PACKS = "Packs";
const char* const BUY = "Confirm_Buy_Pack";
const char* const NO_MONEY = "Confirm_NoMoney";

// The void pointer must come from a gPages_Pack pointer, as the cast back is unchecked.
void fBuyStub(void* grid, bool yes) { static_cast<gPages_Pack*>(grid)->fOnBuyAnswer(yes); }

}  // namespace

ZAN::ZC_BASE* gPages_Pack::fCreateItem(pugi::xml_node element, int index) {
  if (!fGetGGame()->fFindPack(index)) return nullptr;
  return new gPackItem(element, index);
}

void gPages_Pack::fRefresh() {
  gPages::fRefresh();
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  if (!player) return;
  const gGame& game = *fGetGGame();
  // With tiles open, open, closed, closed, lastOpen is the second tile when the first closed one
  // is met, and it gets the badge. If all are open, no tile does.
  gPackItem* lastOpen = nullptr;
  bool badgePending = true;
  for (ZAN::ZC_BASE* object : items.objects) {
    auto* tile = static_cast<gPackItem*>(object);
    // Cleared on every tile first, since an earlier refresh may have left the badge on a tile that
    // is no longer the newest.
    tile->fSetImageVisible(gPackItem::BADGE, false);
    tile->fHideImage7();
    const int32_t packId = static_cast<int32_t>(tile->id);
    if (player->fHasUnlockedLevel(packId)) {
      tile->fSetOpen(true);
      tile->fSetProgressText(game.fGetPackStarsText(packId));
      lastOpen = tile;
      continue;
    }
    tile->fSetOpen(false);
    tile->fSetStarsNeededText(game.fGetPackStarsToPassText(packId));
    // Only an open tile carries the badge: a closed first tile marks none.
    if (badgePending && lastOpen) {
      lastOpen->fSetImageVisible(gPackItem::BADGE, true);
      badgePending = false;
    }
  }
}

void gPages_Pack::fOnItemClick(ZAN::ZC_BASE* item) {
  const auto* tile = static_cast<const gPackItem*>(item);
  chosenPack = static_cast<int32_t>(tile->id);
  if (!fGetPlayerList()->fGetCurrentPlayer()) return;
  ZAN::G_WINDOW_MANAGER& windows = *fGetWindowManager();
  if (tile->fIsOpen()) {
    // The levels open only if the pack window agreed to close.
    if (windows.fCloseWindow(PACKS, false)) fGetGGame()->fOpenLevels(chosenPack, false);
    return;
  }
  auto* question = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(windows.fOpenWindow(BUY, false));
  const GG_PACK_INFO* pack = fGetGGame()->fFindPack(chosenPack);
  if (!question || !pack) return;
  question->fSetAnswerCallback(this, &fBuyStub);
  question->fSetText(ZAN::fIntToWString(pack->fGetPrice()));
}

void gPages_Pack::fOnBuyAnswer(bool yes) {
  if (!yes) return;
  gGame& game = *fGetGGame();
  GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  const GG_PACK_INFO* pack = game.fFindPack(chosenPack);
  // Without the player's record of the pack nothing could be unlocked, so
  // nothing is paid either.
  GG_PACK_PROGRESS* record = player ? player->fFindPack(chosenPack) : nullptr;
  GG_LEVEL_PROGRESS* first = record ? record->fGetLevelAt(0) : nullptr;
  if (!pack || !first) return;
  const uint32_t price = static_cast<uint32_t>(pack->fGetPrice());
  // A reference, so the subtraction below changes the player's own statistics.
  uint32_t& balance = player->fGetStatistics().score;
  // Both values are unsigned, so this test must precede the subtraction, which would otherwise
  // wrap round. A price equal to the balance passes and leaves 0.
  if (price > balance) {
    fGetWindowManager()->fOpenWindow(NO_MONEY, false);
    return;
  }
  balance -= price;
  first->fSetLocked(false);
  // Refreshing after the unlock lets the tiles be set from the changed record; the save then holds
  // both payment and unlock.
  fGetWindowManager()->fRefreshAll();
  game.fSavePlayers();
}

}  // namespace game
