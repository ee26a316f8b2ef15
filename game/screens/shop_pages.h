#pragma once

#include "engine/windows/pages.h"

namespace game {

class gStoreItem;

// The shop's page grid: one gPages_Shop_Item per element; a click on an
// item buys the catalogue's offer of its article.
class gPagesShop : public ZAN::gPages {
 public:
  ZAN::ZC_BASE* fCreateItem(pugi::xml_node element, int index) override;
  void fOnItemClick(ZAN::ZC_BASE* item) override;

  // Counts the item, pays, tells the level, saves, then refreshes every
  // window, so that what is shown has been saved. Nothing without an offer
  // or a current player, for a short balance (no message), or for an
  // article that may not be bought at this moment.
  static void fBuy(const gStoreItem* offer);
};

}  // namespace game
