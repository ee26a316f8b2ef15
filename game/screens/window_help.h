#pragma once

#include "game/screens/browser_window.h"
#include "game/screens/help_pages.h"

namespace game {

// The help browser "Help": pages of texts and pictures turned by controls 3
// (back) and 4 (on), which are never hidden; control 2 closes it. Its grid
// gets neither input nor updates, so its file turns pages at once.
class GG_WINDOW_HELP : public GG_BROWSER_WINDOW<gPages_Help> {
 public:
  static constexpr int CLOSE = 2;
  static constexpr int PREVIOUS = 3;
  static constexpr int NEXT = 4;

  explicit GG_WINDOW_HELP(pugi::xml_node root);

  int fOnKeyDown(int key) override { return G_WINDOW::fOnKeyDown(key); }
  int fOnKeyUp(int key) override { return G_WINDOW::fOnKeyUp(key); }
  void fOnUpdate() override {}
  void fOnOpenBegin() override { fUpdateArrows(PREVIOUS, NEXT, false, true); }
  void fOnCommand(int id) override;
};

}  // namespace game
