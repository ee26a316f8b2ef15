#pragma once

#include "game/screens/browser_window.h"
#include "game/screens/pack_pages.h"

namespace game {

// The pack browser "Packs", with "Pack_Title" above it. Controls 1 and 2
// turn the pages back and on; both arrows hide when there is only one page.
// Each opening shows the player's packs as they are now.
class GG_WINDOW_PACK : public GG_BROWSER_WINDOW<gPages_Pack> {
 public:
  static constexpr int PREVIOUS = 1;
  static constexpr int NEXT = 2;

  explicit GG_WINDOW_PACK(pugi::xml_node root) : GG_BROWSER_WINDOW(root) { fMakeDotsFromSettings(root); }

  void fOnOpenBegin() override;
  void fOnCloseBegin() override;
  void fOnRefresh() override {
    if (grid) grid->fRefresh();
  }
  void fOnCommand(int id) override;
};

}  // namespace game
