#pragma once

#include <cstdint>

#include "engine/windows/pages.h"

namespace game {

class GG_PACK_PROGRESS;

// The level browser's grid: one gLevel_Item per element, bound to a pack of
// the current player. A click on an open tile starts its level behind the
// fade; without hearts it offers the shop instead.
class gPages_Level : public ZAN::gPages {
 public:
  ZAN::ZC_BASE* fCreateItem(pugi::xml_node element, int index) override;
  void fOnItemClick(ZAN::ZC_BASE* item) override;
  // The fade has covered the screen: the menu frame closes, then the level
  // starts.
  virtual void fOnFadeOpened();

  // The tiles show the record's levels: open ones their stars, the open
  // tile just before the first locked one as the newest. Without a current
  // player only the pack is forgotten.
  void fShowPack(const GG_PACK_PROGRESS* record);
  // Starts the chosen level of the template player's record and takes the
  // menus down; when the level does not start, the browser comes back.
  void fStartChosenLevel();
  void fOnNoHealthAnswer(bool yes);

  int32_t fGetPackId() const { return packId; }
  int32_t fGetChosenLevel() const { return chosenLevel; }

 private:
  int32_t packId = -1;
  int32_t chosenLevel = -1;
};

}  // namespace game
