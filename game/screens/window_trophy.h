#pragma once

#include "game/screens/browser_window.h"
#include "game/screens/trophy_pages.h"

namespace game {

// The trophy browser "Trophy": its grid drawn over the window's widgets.
// Controls 1 and 2 turn the pages back and on, never hidden, and do nothing
// while a page is still turning.
class GG_WINDOW_TROPHY : public GG_BROWSER_WINDOW<gPages_Trophy> {
 public:
  static constexpr int PREVIOUS = 1;
  static constexpr int NEXT = 2;

  explicit GG_WINDOW_TROPHY(pugi::xml_node root) : GG_BROWSER_WINDOW(root) { fMakeDotsFromSettings(root); }

  void fDraw() override { G_WINDOW::fDraw(); }
  void fOnDrawOver() override { fDrawGrid(); }
  void fOnOpenBegin() override { fUpdateArrows(PREVIOUS, NEXT, false, true); }
  void fOnRefresh() override {
    if (grid) grid->fRefresh();
  }
  void fOnCommand(int id) override;
};

}  // namespace game
