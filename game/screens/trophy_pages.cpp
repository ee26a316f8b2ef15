/*
 * Builds the trophy tiles and draws a page by sending them the pass messages that
 * gItem_Trophy::fHandleMessage answers.
 */
#include "game/screens/trophy_pages.h"

#include <algorithm>

#include "game/screens/trophy_item.h"

namespace game {

ZAN::ZC_BASE* gPages_Trophy::fCreateItem(pugi::xml_node element, int index) {
  return new gItem_Trophy(element, index);
}

void gPages_Trophy::fDrawPage(int page) {
  if (page < 0 || itemsPerPage <= 0) return;
  const size_t first = static_cast<size_t>(page) * static_cast<size_t>(itemsPerPage);
  // With 6 per page and 14 items, page 2 draws items 12 and 13; page 3 would start at 18, so its
  // loop never runs.
  const size_t end = std::min(first + static_cast<size_t>(itemsPerPage), items.objects.size());
  for (int pass : {ZAN::MSG_DRAW_PASS1, ZAN::MSG_DRAW_PASS2, ZAN::MSG_DRAW_PASS3}) {
    for (size_t i = first; i < end; ++i) items.objects[i]->fHandleMessage(pass, 0, 0, 0, nullptr);
  }
}

}  // namespace game
