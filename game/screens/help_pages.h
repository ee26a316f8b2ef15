#pragma once

#include "engine/windows/pages.h"
#include "game/screens/widget_tile.h"

namespace game {

// A page of the help browser: texts and pictures, never clicked.
class gHelpItem : public GG_WIDGET_TILE {
 public:
  using GG_WIDGET_TILE::GG_WIDGET_TILE;
};

// The help browser's grid: one page of widgets per element.
class gPages_Help : public ZAN::gPages {
 public:
  ZAN::ZC_BASE* fCreateItem(pugi::xml_node element, int index) override { return new gHelpItem(element, index); }
  void fOnItemClick(ZAN::ZC_BASE*) override {}
};

}  // namespace game
