#pragma once

#include "engine/windows/pages.h"
#include "game/screens/widget_tile.h"

namespace game {

// A page of the help browser: texts and pictures, never clicked.
class gHelpItem : public GG_WIDGET_TILE {
 public:
  using GG_WIDGET_TILE::GG_WIDGET_TILE;

  // Two operations of one value that answer 0; nothing calls them.
  virtual int fUnusedQuery1(int) { return 0; }
  virtual int fUnusedQuery2(int) { return 0; }
};

// The help browser's grid: one page of widgets per element.
class gPages_Help : public ZAN::gPages {
 public:
  ZAN::ZC_BASE* fCreateItem(pugi::xml_node element, int index) override { return new gHelpItem(element, index); }
  void fOnItemClick(ZAN::ZC_BASE*) override {}
};

}  // namespace game
