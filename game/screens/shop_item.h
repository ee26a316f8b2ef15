#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/gui/gui_container.h"
#include "engine/math/vector.h"
#include "engine/windows/pages_item.h"

namespace game {

// One article of the shop on its page grid: title, description, price and
// icon of the catalogue's first offer the current player can still buy, a
// "sold out" stamp when there is none, and a buy button (widget 1) enabled
// only when the player can pay and the article may be bought now.
class gPages_Shop_Item : public ZAN::G_PAGES_ITEM {
 public:
  static constexpr int BUY = 1;
  static constexpr int TITLE = 2;
  static constexpr int DESCRIPTION = 3;
  static constexpr int PRICE = 4;
  static constexpr int ICON = 5;
  static constexpr int SOLD_OUT = 6;

  // "type" (the article), "gameplayonly", "size" ("w h") and the child
  // "GUI", whose texts are string-table keys.
  gPages_Shop_Item(pugi::xml_node element, int index);
  ~gPages_Shop_Item() override;

  float fGetWidth() const override { return static_cast<float>(size.x); }
  float fGetHeight() const override { return static_cast<float>(size.y); }
  void fLoadResources() override;
  void fReleaseResources() override;
  void fDraw() override;
  // RC_STOP when the buy button reports the release: a click.
  int fOnKeyUp(int key) override;
  int fOnKeyDown(int key) override;
  int fOnMouseMove() override;
  // The catalogue again; a loaded item reloads to show a changed icon.
  void fRefresh() override;

  void fRefreshFromCatalogue();
  void fApplyTexts();
  void fSetBuyEnabled(bool affordable);
  void fUpdateAffordable(uint32_t currency);

  // Whether the article, beside being paid and offered, may be bought now:
  // a gameplay-only one in a running level, "refill_hint" when the level
  // can take the hints back, "refill_health" below the most hearts.
  bool fIsAllowedNow() const;

  const std::string& fGetArticle() const { return article; }
  int32_t fGetPrice() const { return price; }
  bool fIsAvailable() const { return available; }
  ZAN::ZC_GUI_CONTAINER* fGetGui() const { return gui.get(); }

  // The rule of the article alone (hints or hearts); true for the others.
  static bool fArticleRuleHolds(const std::string& article);

 private:
  void fReadDefaults();
  template <class WIDGET>
  WIDGET* fFind(int id) const {
    return gui ? dynamic_cast<WIDGET*>(gui->fFindById(id)) : nullptr;
  }

  std::string defaultDescription;
  std::string defaultIcon;
  std::string article;
  std::string description;
  std::string icon;
  int32_t price = 0;
  std::unique_ptr<ZAN::ZC_GUI_CONTAINER> gui;
  ZAN::ZS_POINT size;
  bool resourcesLoaded = false;
  bool gameplayOnly = false;
  bool available = true;
};

}  // namespace game
