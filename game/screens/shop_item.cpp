/*
 * Runs one article's tile in the shop: its widgets, its offer from the catalogue and its buy
 * button. Refreshing copies the offer's description, price and icon into fields, and fApplyTexts
 * carries those to the widgets. Whether the button works depends on the offer, on the currency
 * passed to fUpdateAffordable and on the article's own rules. Without a "GUI" element there are no
 * widgets to draw or click.
 */
#include "game/screens/shop_item.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_layout.h"
#include "engine/objects/string_table.h"
#include "engine/text/utf8.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_items.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"
#include "game/screens/shop_rules.h"

namespace game {

gPages_Shop_Item::gPages_Shop_Item(pugi::xml_node element, int index) : G_PAGES_ITEM(element, index) {
  article = element.attribute("type").value();
  gameplayOnly = element.attribute("gameplayonly").as_bool();
  ZAN::ZS_VECTOR2 read;
  read.fParse(element.attribute("size").value());
  size = ZAN::ZS_POINT(static_cast<int32_t>(read.x), static_cast<int32_t>(read.y));
  if (pugi::xml_node layout = element.child("GUI")) {
    gui = std::make_unique<ZAN::ZC_GUI_CONTAINER>();
    // The layout hangs on the tile's transform, so the widgets move with the tile.
    gui->fGetRoot()->fGetTransform()->parent = &transform;
    ZAN::fLoadGuiLayout(gui.get(), layout, nullptr);
    // Must come before the first catalogue refresh, which can overwrite the label and the icon
    // that the defaults are read from.
    fReadDefaults();
  }
  fRefreshFromCatalogue();
}

gPages_Shop_Item::~gPages_Shop_Item() = default;

void gPages_Shop_Item::fReadDefaults() {
  // The layout's label holds a string-table key, kept as UTF-8 because fApplyTexts looks it up
  // like an offer's description.
  if (const auto* label = fFind<ZAN::ZC_GUI_WLABEL>(DESCRIPTION)) defaultDescription = ZAN::fEncodeUtf8(label->fGetText());
  if (const auto* image = fFind<ZAN::ZC_GUI_IMAGE>(ICON)) defaultIcon = image->fGetTextureName();
}

void gPages_Shop_Item::fLoadResources() {
  if (!gui || resourcesLoaded) return;
  // Texts and icon name are set before loading, so the container loads with the current icon.
  fApplyTexts();
  gui->fLoadResources();
  resourcesLoaded = true;
}

void gPages_Shop_Item::fReleaseResources() {
  if (!gui || !resourcesLoaded) return;
  gui->fReleaseResources();
  resourcesLoaded = false;
}

void gPages_Shop_Item::fDraw() {
  if (gui) gui->fDraw();
}

int gPages_Shop_Item::fOnKeyUp(int) {
  const ZAN::ZS_GUI_EVENT_RECORD* event = gui ? gui->fOnKeyUp() : nullptr;
  // A release counts as a click on the tile only over the buy button; events from other widgets
  // answer 0. Pressing and moving, by contrast, stop at any widget event.
  return event && event->event != 0 && event->id == BUY ? ZAN::RC_STOP : 0;
}

int gPages_Shop_Item::fOnKeyDown(int) {
  const ZAN::ZS_GUI_EVENT_RECORD* event = gui ? gui->fOnKeyDown() : nullptr;
  return event && event->event != 0 ? ZAN::RC_STOP : 0;
}

int gPages_Shop_Item::fOnMouseMove() {
  const ZAN::ZS_GUI_EVENT_RECORD* event = gui ? gui->fOnMouseMove() : nullptr;
  return event && event->event != 0 ? ZAN::RC_STOP : 0;
}

void gPages_Shop_Item::fRefresh() {
  fRefreshFromCatalogue();
  // A tile not yet loaded needs no more, as fLoadResources applies the fields itself. A loaded one
  // is released first, because loading does nothing while resourcesLoaded is set.
  if (!resourcesLoaded) return;
  fReleaseResources();
  fLoadResources();
}

void gPages_Shop_Item::fRefreshFromCatalogue() {
  const gStoreItem* offer = fFindBuyableStoreItem(article);
  auto* stamp = fFind<ZAN::ZC_GUI_IMAGE>(SOLD_OUT);
  if (offer) {
    fSetBuyEnabled(true);
    if (stamp) stamp->fSetVisible(false);
    description = offer->fGetAnnotation();
    price = offer->fGetPrice();
    icon = offer->fGetImage();
  } else {
    // With no offer the tile falls back to the layout's own description and icon, under the
    // sold-out stamp.
    description = defaultDescription;
    price = 0;
    icon = defaultIcon;
    if (stamp) stamp->fSetVisible(true);
  }
  available = offer != nullptr;
  fApplyTexts();
}

void gPages_Shop_Item::fApplyTexts() {
  const ZAN::ZC_STRING_TABLE* texts = fGetStringTable();
  auto* title = fFind<ZAN::ZC_GUI_WLABEL>(TITLE);
  // An empty article, description or icon, or a price of 0, leaves its widget showing what it had.
  if (title && texts && !article.empty()) title->fSetText(texts->fGetWideText(article.c_str()));
  auto* about = fFind<ZAN::ZC_GUI_WLABEL>(DESCRIPTION);
  if (about && texts && !description.empty()) about->fSetText(texts->fGetWideText(description.c_str()));
  auto* cost = fFind<ZAN::ZC_GUI_WLABEL>(PRICE);
  if (cost && price > 0) cost->fSetText(std::to_wstring(price));
  auto* image = fFind<ZAN::ZC_GUI_IMAGE>(ICON);
  // The name is compared first, so an unchanged icon is not set again.
  if (image && !icon.empty() && image->fGetTextureName() != icon) image->fSetTexture(icon);
}

// Without an offer the price is 0, so it is the available flag rather than the price that keeps
// the button off.
void gPages_Shop_Item::fUpdateAffordable(uint32_t currency) { fSetBuyEnabled(fCanAfford(currency, price)); }

void gPages_Shop_Item::fSetBuyEnabled(bool affordable) {
  auto* button = fFind<ZAN::ZC_GUI_BUTTON5>(BUY);
  if (!button) return;
  // All three must hold: enough currency, a current offer and the article's rules at this moment.
  // The rules can change during play, so the button's state is right only as of the last call.
  if (affordable && available && fIsAllowedNow()) {
    button->fEnable();
  } else {
    button->fDisable();
  }
}

bool gPages_Shop_Item::fIsAllowedNow() const {
  // An article marked gameplayonly is refused outside a level before its own rule is asked.
  return (!gameplayOnly || fIsLevelActive()) && fArticleRuleHolds(article);
}

bool gPages_Shop_Item::fArticleRuleHolds(const std::string& article) {
  if (article == GG_PLAYER_ITEM::REFILL_HINT) return fCanRefillHints();
  if (article == GG_PLAYER_ITEM::REFILL_HEALTH) {
    GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
    // Without a current player there are no hearts to refill, so the article is refused.
    return player && player->fGetHearts().fUpdate();
  }
  // Articles other than the two refills have no rule of their own.
  return true;
}

}  // namespace game
