// gGame's texts of a pack's stars and its look-up of the shop's offers for
// the current player.
#include <string>

#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/pack_info.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"

namespace game {

// Reads the pack's definition, not a player's record, so it works without a current player. An
// unknown id gives an empty text.
std::wstring gGame::fGetPackStarsToPassText(int32_t id) const {
  const GG_PACK_INFO* pack = fFindPack(id);
  return pack ? std::to_wstring(pack->fGetStarsToPass()) : std::wstring();
}

std::wstring gGame::fGetPackStarsText(int32_t id) const {
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  GG_PACK_PROGRESS* record = player ? player->fFindPack(id) : nullptr;
  if (!record) return std::wstring();
  // A level gives at most 3 stars: 20 stars in a pack of 12 levels read "20/36".
  return std::to_wstring(record->fGetStars()) + L"/" + std::to_wstring(3 * record->fGetLevelCount());
}

const gStoreItem* gGame::fFindBuyableStoreItem(const std::string& name) const {
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  // The number the player already owns goes into the search, so the answer can change after a
  // purchase. Null without a current player.
  return player ? fGetStoreCatalogue()->fFindBuyable(name, player->fGetItemCount(name)) : nullptr;
}

}  // namespace game
