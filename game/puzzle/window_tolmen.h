#pragma once

#include "engine/windows/window.h"
#include "game/puzzle/second_ticker.h"

namespace ZAN {
class ZC_GUI_WLABEL;
}

namespace game {

// "Tolma": the current player's total stars (label 1, set when it opens)
// and currency balance (label 2, refreshed once a second).
class GG_WINDOW_TOLMEN : public ZAN::G_WINDOW {
 public:
  explicit GG_WINDOW_TOLMEN(pugi::xml_node root) : G_WINDOW(root) {}

  void fShowCurrency();

  void fOnOpenBegin() override;
  void fOnUpdate() override;
  void fOnCommand(int) override {}

 private:
  GG_SECOND_TICKER ticker;
  ZAN::ZC_GUI_WLABEL* currencyLabel = nullptr;
};

}  // namespace game
