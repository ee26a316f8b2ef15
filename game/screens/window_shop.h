#pragma once

#include <memory>

#include "engine/windows/window.h"

namespace game {

class gPagesShop;

// The shop: the articles of the store catalogue on a page grid ("gPages"
// with "file", and "pos_x" and "pos_y" together) and the player's balance
// (label 2); 1 closes it. Closing resumes a paused level unless its menu
// "GP_Menu" is still open, and a level's bought hint refill is used up.
class GG_WINDOW_SHOP : public ZAN::G_WINDOW {
 public:
  static constexpr int CLOSE = 1;
  static constexpr int BALANCE = 2;

  explicit GG_WINDOW_SHOP(pugi::xml_node root);
  ~GG_WINDOW_SHOP() override;

  void fDraw() override;
  // The window's handling, then the pages' unless a transition runs.
  int fOnKeyDown(int key) override;
  int fOnKeyUp(int key) override;
  int fOnMouseMove() override;
  void fOnOpenBegin() override;
  void fOnClosed() override;
  void fOnRefresh() override;
  void fOnLoad() override;
  void fOnUnload() override;
  void fOnCommand(int id) override;

  void fShowBalance();
  void fRefreshItems();

  gPagesShop* fGetPages() const { return pages.get(); }

 private:
  std::unique_ptr<gPagesShop> pages;
};

}  // namespace game
