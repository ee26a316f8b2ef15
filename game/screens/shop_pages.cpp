#include "game/screens/shop_pages.h"

#include <cstdint>

#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_items.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"
#include "game/screens/shop_item.h"
#include "game/screens/shop_rules.h"

namespace game {

namespace {

// What a bought article gives beside its count: a bought refill brings every
// heart back, a bought heart is also there at once.
void fGiveHearts(GG_PLAYER& player, const std::string& article) {
  if (article == GG_PLAYER_ITEM::REFILL_HEALTH) player.fGetHearts().fFill();
  if (article == GG_PLAYER_ITEM::HEALTH) player.fGetHearts().fGainHeart();
}

}  // namespace

ZAN::ZC_BASE* gPagesShop::fCreateItem(pugi::xml_node element, int index) {
  return new gPages_Shop_Item(element, index);
}

void gPagesShop::fOnItemClick(ZAN::ZC_BASE* item) {
  const auto* article = dynamic_cast<gPages_Shop_Item*>(item);
  if (article) fBuy(fFindBuyableStoreItem(article->fGetArticle()));
}

void gPagesShop::fBuy(const gStoreItem* offer) {
  GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  if (!offer || !player) return;
  GG_STATISTICS& statistics = player->fGetStatistics();
  if (!fCanAfford(statistics.score, offer->fGetPrice())) return;
  // The shop refreshes only at its opening and after a purchase: a heart
  // that came back meanwhile can leave a refill offered at full hearts.
  if (!gPages_Shop_Item::fArticleRuleHolds(offer->fGetName())) return;
  const std::string& name = offer->fGetName();
  player->fSetItemCount(name, player->fGetItemCount(name) + 1);
  statistics.score -= static_cast<uint32_t>(offer->fGetPrice());
  fGiveHearts(*player, name);
  fSendLevelEvent("buy", name);
  fGetGGame()->fSavePlayers();
  fGetWindowManager()->fRefreshAll();
}

}  // namespace game
