#pragma once

#include <pugixml.hpp>

#include <memory>

#include "engine/gui/gui_buttons.h"
#include "engine/math/vector.h"
#include "engine/windows/page_number.h"
#include "engine/windows/window.h"

namespace game {

// The frame the game's browsers share: a paged grid of the class GRID read
// from the file of the element "gPages", page dots, and two arrow buttons.
// Grid and dots hang under the window's widget root, so they move with the
// window's transitions. The grid is drawn after the window and gets the
// keys the window leaves and every update.
template <class GRID>
class GG_BROWSER_WINDOW : public ZAN::G_WINDOW {
 public:
  // The grid, when the file has a "gPages" element.
  explicit GG_BROWSER_WINDOW(pugi::xml_node root) : G_WINDOW(root) {
    const pugi::xml_node pages = root.child("gPages");
    if (!pages) return;
    grid = std::make_unique<GRID>();
    grid->fLoadFromFile(pages.attribute("file").value());
    grid->fSetParentTransform(fGetGui()->fGetRoot()->fGetTransform());
  }

  GRID* fGetGrid() const { return grid.get(); }
  const ZAN::ZC_PAGE_NUMBER* fGetDots() const { return dots.get(); }

  void fDraw() override {
    G_WINDOW::fDraw();
    fDrawGrid();
  }
  // The window's answer when it has one, else the grid's.
  int fOnKeyDown(int key) override {
    const int answer = G_WINDOW::fOnKeyDown(key);
    return answer != 0 || !grid ? answer : grid->fOnKeyDown(key);
  }
  int fOnKeyUp(int key) override {
    const int answer = G_WINDOW::fOnKeyUp(key);
    return answer != 0 || !grid ? answer : grid->fOnKeyUp(key);
  }
  void fOnUpdate() override {
    if (grid) grid->fUpdate();
  }
  void fOnLoad() override {
    if (grid) grid->fLoadResources();
    if (dots) dots->fLoadResources();
  }
  void fOnUnload() override {
    if (grid) grid->fReleaseResources();
    if (dots) dots->fReleaseResources();
  }

 protected:
  // Dots of the texture "settings/@page_number" at "settings/@pos".
  void fMakeDotsFromSettings(pugi::xml_node root) {
    const pugi::xml_node settings = root.child("settings");
    const pugi::xml_attribute texture = settings.attribute("page_number");
    if (!grid || !texture) return;
    fAdoptDots(std::make_unique<ZAN::ZC_PAGE_NUMBER>(std::string(texture.value())));
    if (pugi::xml_attribute pos = settings.attribute("pos")) {
      ZAN::ZS_VECTOR2 place;
      place.fParse(pos.value());
      dots->fSetPosition(place.x, place.y);
    }
  }
  void fAdoptDots(std::unique_ptr<ZAN::ZC_PAGE_NUMBER> made) {
    if (!grid) return;
    dots = std::move(made);
    dots->fSetParentTransform(fGetGui()->fGetRoot()->fGetTransform());
    dots->fSetPageCount(static_cast<uint32_t>(grid->fGetPageCount()));
  }

  // A page on or back. The dots move only when the grid turns, so they
  // always show the page the grid is showing or sliding to.
  void fTurn(bool next) {
    if (!grid) return;
    const bool turned = next ? grid->fNextPage() : grid->fPreviousPage();
    if (!turned || !dots) return;
    if (next) {
      dots->fNextPage();
    } else {
      dots->fPreviousPage();
    }
  }

  void fDrawGrid() {
    if (grid) grid->fDraw();
    if (dots) dots->fDraw();
  }

  // Each arrow enabled while the grid can turn that way. With hideSingle both
  // are hidden once there is no page to turn to (and never shown again);
  // with refreshHover each arrow's hover follows the mouse at once.
  void fUpdateArrows(int previousId, int nextId, bool hideSingle, bool refreshHover) {
    if (!grid) return;
    const bool hasNext = grid->fHasNextPage();
    const bool hasPrevious = grid->fHasPreviousPage();
    auto* next = fFindWidget<ZAN::ZC_GUI_BUTTON5>(nextId);
    auto* previous = fFindWidget<ZAN::ZC_GUI_BUTTON5>(previousId);
    if (hideSingle && !hasNext && !hasPrevious) {
      if (next) next->fSetVisible(false);
      if (previous) previous->fSetVisible(false);
    }
    fSetArrow(next, hasNext, refreshHover);
    fSetArrow(previous, hasPrevious, refreshHover);
  }

  std::unique_ptr<GRID> grid;
  std::unique_ptr<ZAN::ZC_PAGE_NUMBER> dots;

 private:
  static void fSetArrow(ZAN::ZC_GUI_BUTTON5* button, bool on, bool refreshHover) {
    if (!button) return;
    if (on) {
      button->fEnable();
    } else {
      button->fDisable();
    }
    if (refreshHover) button->fDispatchMouseMove();
  }
};

}  // namespace game
