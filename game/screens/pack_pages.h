#pragma once

#include <cstdint>

#include "engine/windows/pages.h"

namespace game {

// The pack browser's grid: the tile at position n shows the pack of id n,
// and the grid ends at the first id without a pack. An open pack's tile
// leads to its levels; a closed one offers to buy it.
class gPages_Pack : public ZAN::gPages {
 public:
  ZAN::ZC_BASE* fCreateItem(pugi::xml_node element, int index) override;
  void fOnItemClick(ZAN::ZC_BASE* item) override;
  // Open or closed from the current player's records, with progress or
  // stars needed; the open tile before the first closed one gets the badge.
  void fRefresh() override;
  // Yes pays the price from the balance, when it covers it, and opens the
  // pack's first level; otherwise the player is told there is not enough.
  void fOnBuyAnswer(bool yes);

  int32_t fGetChosenPack() const { return chosenPack; }

 private:
  int32_t chosenPack = 0;
};

}  // namespace game
