#pragma once

#include "engine/windows/pages.h"

namespace game {

// The trophy browser's grid: a gItem_Trophy per element, drawn a page at a
// time in three passes so that every picture lies under every coin and
// every coin under every text.
class gPages_Trophy : public ZAN::gPages {
 public:
  ZAN::ZC_BASE* fCreateItem(pugi::xml_node element, int index) override;
  void fOnItemClick(ZAN::ZC_BASE*) override {}
  void fDrawPage(int page) override;
};

}  // namespace game
