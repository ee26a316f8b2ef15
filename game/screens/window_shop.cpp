/*
 * Places a page grid loaded from its own file in a window, and passes drawing, input and resource
 * calls on to it after the window's own handling. The grid exists only if the layout has a
 * "gPages" node, so callers test the pointer first. Opening and refreshing both measure the
 * articles against the current player's score, which serves as the balance.
 */
#include "game/screens/window_shop.h"

#include <string>

#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_labels.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_items.h"
#include "game/app/player_list.h"
#include "game/screens/shop_item.h"
#include "game/screens/shop_pages.h"
#include "game/screens/shop_rules.h"

namespace game {

namespace {

constexpr const char* kLevelMenu = "GP_Menu";

}  // namespace

GG_WINDOW_SHOP::GG_WINDOW_SHOP(pugi::xml_node root) : G_WINDOW(root) {
  const pugi::xml_node grid = root.child("gPages");
  if (!grid) return;
  pages = std::make_unique<gPagesShop>();
  // Hangs the grid under the window's root transform, so its place is relative to the window.
  pages->fSetParentTransform(fGetGui()->fGetRoot()->fGetTransform());
  pages->fLoadFromFile(grid.attribute("file").value());
  // One coordinate alone is ignored.
  if (grid.attribute("pos_x") && grid.attribute("pos_y")) {
    pages->fSetPosition(grid.attribute("pos_x").as_float(), grid.attribute("pos_y").as_float());
  }
}

// Defined here because the unique_ptr needs the complete gPagesShop to delete it, and the header
// only declares that class.
GG_WINDOW_SHOP::~GG_WINDOW_SHOP() = default;

void GG_WINDOW_SHOP::fDraw() {
  G_WINDOW::fDraw();
  if (pages) pages->fDraw();
}

int GG_WINDOW_SHOP::fOnKeyDown(int key) {
  const int answer = G_WINDOW::fOnKeyDown(key);
  // With a grid and no stop, the grid's answer replaces the window's.
  if (answer == ZAN::RC_STOP || !pages) return answer;
  return pages->fOnKeyDown(key);
}

int GG_WINDOW_SHOP::fOnKeyUp(int key) {
  const int answer = G_WINDOW::fOnKeyUp(key);
  if (answer == ZAN::RC_STOP || !pages) return answer;
  return pages->fOnKeyUp(key);
}

int GG_WINDOW_SHOP::fOnMouseMove() {
  const int answer = G_WINDOW::fOnMouseMove();
  if (answer == ZAN::RC_STOP || !pages) return answer;
  return pages->fOnMouseMove();
}

void GG_WINDOW_SHOP::fOnOpenBegin() {
  if (pages) fRefreshItems();
  // The balance is shown on opening even without a grid.
  fShowBalance();
}

void GG_WINDOW_SHOP::fOnRefresh() {
  if (!pages) return;
  fRefreshItems();
  fShowBalance();
}

void GG_WINDOW_SHOP::fOnLoad() {
  if (pages) pages->fLoadResources();
}

void GG_WINDOW_SHOP::fOnUnload() {
  if (pages) pages->fReleaseResources();
}

void GG_WINDOW_SHOP::fOnCommand(int id) {
  if (id == CLOSE) fGetManager()->fCloseWindow(fGetName(), false);
}

void GG_WINDOW_SHOP::fOnClosed() {
  // While the level's menu is still open the level must stay paused, so resuming is not done here.
  if (!fGetManager()->fIsOpen(kLevelMenu)) fResumeLevel();
  GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  // A refill bought in a level has given its hints through the "buy" event.
  if (fIsLevelActive() && player && player->fGetItemCount(GG_PLAYER_ITEM::REFILL_HINT) > 0) {
    player->fSetItemCount(GG_PLAYER_ITEM::REFILL_HINT, 0);
  }
}

void GG_WINDOW_SHOP::fShowBalance() {
  auto* label = fFindWidget<ZAN::ZC_GUI_WLABEL>(BALANCE);
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  if (label && player) label->fSetText(std::to_wstring(player->fGetStatistics().score));
}

// The pages must exist: both callers check this. Without a current player the articles stay as
// they were.
void GG_WINDOW_SHOP::fRefreshItems() {
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  if (!player) return;
  for (ZAN::ZC_BASE* object : pages->fGetItems().objects) {
    auto* item = dynamic_cast<gPages_Shop_Item*>(object);
    // The grid can hold objects of other kinds; these are skipped.
    if (!item) continue;
    item->fRefresh();
    item->fUpdateAffordable(player->fGetStatistics().score);
  }
}

}  // namespace game
