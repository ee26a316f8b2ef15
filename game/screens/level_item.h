#pragma once

#include <memory>

#include "game/screens/page_item.h"

namespace game {

// A level's tile in the level browser: state 0 locked, 1 open, 2 the newest
// open level. Open tiles show the level's number and three star places from
// a two-frame strip (frame 1 earned, frame 0 not).
class gLevel_Item : public GG_PAGE_ITEM {
 public:
  static constexpr int STAR_PLACES = 3;

  gLevel_Item(pugi::xml_node element, int index);

  void fDraw() override;
  void fLoadResources() override;
  void fReleaseResources() override;
  void fSetStars(int count) { stars = count; }
  int fGetStars() const { return stars; }

 private:
  std::unique_ptr<ZAN::G_SPRITE> star;
  int stars = 0;
  int starShiftX = 0;
  int starShiftY = 0;
};

}  // namespace game
