#pragma once

#include "game/screens/browser_window.h"
#include "game/screens/level_pages.h"

namespace game {

// The level browser "Levels": the levels of one pack, with "Level_Title"
// above it. Controls 1 and 2 turn the pages back and on; both arrows hide
// when there is only one page.
class GG_WINDOW_LEVEL : public GG_BROWSER_WINDOW<gPages_Level> {
 public:
  static constexpr int PREVIOUS = 1;
  static constexpr int NEXT = 2;

  explicit GG_WINDOW_LEVEL(pugi::xml_node root);

  void fOnOpenBegin() override;
  void fOnCloseBegin() override;
  void fOnCommand(int id) override;

  // Binds the browser to the record and shows its first page.
  void fShowPack(const GG_PACK_PROGRESS* record);
};

}  // namespace game
