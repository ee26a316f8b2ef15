/*
 * Answers the shop's questions from the player, catalogue and scene found at the moment of the
 * call; nothing is kept between calls.
 */
#include "game/screens/shop_rules.h"

#include "engine/objects/gameplay.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"

namespace game {

namespace {

ZAN::G_GAMEPLAY* fScene() { return fGetGGame() ? fGetGGame()->fGetScene() : nullptr; }

}  // namespace

// The sign is tested before the cast, which would turn -5 into 4294967291. A balance of 100 pays a
// price of 100.
bool fCanAfford(uint32_t balance, int32_t price) { return price >= 0 && balance >= static_cast<uint32_t>(price); }

const gStoreItem* fFindBuyableStoreItem(const std::string& article) {
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  if (!player || !fGetStoreCatalogue()) return nullptr;
  return fGetStoreCatalogue()->fFindBuyable(article, player->fGetItemCount(article));
}

bool fIsLevelActive() { return fScene() && fScene()->active; }

bool fCanRefillHints() {
  // A scene that does not implement the interface, or no scene at all, gives null here.
  const auto* level = dynamic_cast<const GG_HINT_REFILLS*>(fScene());
  return level && level->fCanRefillHints();
}

void fResumeLevel() {
  if (fIsLevelActive()) fScene()->fResume();
}

void fSendLevelEvent(const std::string& name, const std::string& parameter) {
  if (fScene()) fScene()->fOnEvent(name, parameter);
}

}  // namespace game
