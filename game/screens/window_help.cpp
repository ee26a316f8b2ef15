/*
 * Places the help grid, adds page dots if its file describes them, and turns commands into page
 * turns or closing.
 */
#include "game/screens/window_help.h"

#include "engine/windows/window_manager.h"

namespace game {

GG_WINDOW_HELP::GG_WINDOW_HELP(pugi::xml_node root) : GG_BROWSER_WINDOW(root) {
  const pugi::xml_node pages = root.child("gPages");
  const pugi::xml_attribute x = pages.attribute("pos_x");
  const pugi::xml_attribute y = pages.attribute("pos_y");
  // Both coordinates are needed: with "pos_x" alone the grid is not moved.
  if (grid && x && y) grid->fSetPosition(x.as_float(), y.as_float());
  if (pugi::xml_node element = root.child("IOS_PAGE_NUMBER")) {
    fAdoptDots(std::make_unique<ZAN::ZC_PAGE_NUMBER>(element));
  }
}

void GG_WINDOW_HELP::fOnCommand(int id) {
  if (id == CLOSE) {
    if (fGetManager()) fGetManager()->fCloseWindow(fGetName(), false);
    return;
  }
  if (id != PREVIOUS && id != NEXT) return;
  fTurn(id == NEXT);
  // The arrows follow the turn so that they match the new page.
  fUpdateArrows(PREVIOUS, NEXT, false, true);
}

}  // namespace game
