/*
 * Tests the shop window on a five-article grid and a small store, with a clock that the tests move
 * by hand. Each test makes a player with a known balance and counts, opens the shop, buys, and
 * then compares the player, the widgets, the events the level got and the saved list. Purchases
 * are tried by a click on an item, by a real mouse click and by calling the purchase function
 * directly, since each of these must refuse by itself. Level, scene and clock are shared state: a
 * test sets them before it opens the shop, and the fixture puts the clock back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/hearts.h"
#include "game/app/player_list.h"
#include "game/options/options_fixture.h"
#include "game/screens/shop_item.h"
#include "game/screens/shop_pages.h"
#include "game/screens/shop_rules.h"
#include "game/screens/window_shop.h"

// The shop: an article's tiers, when its button is enabled, what a purchase
// takes, gives, tells and saves, and what closing the shop does to a level.
namespace game::test {
namespace {

// The ids must equal the constants of the shop item class. The icon here is icon.png while the
// store names other_icon.png, so a test can tell an item's own picture from that of an offer.
std::string fItem(const std::string& type, bool gameplayOnly) {
  return "<item type='" + type + "' gameplayonly='" + (gameplayOnly ? "true" : "false") +
         "' size='400 50'><GUI>"
         "<BUTTON5 ID='1' TEXTURE='button.png'><POSITION>150 0</POSITION></BUTTON5>"
         "<WLABEL ID='2' FONT='mono.xml' FONT_TEXTURE='mono.png'/>"
         "<WLABEL ID='3' FONT='mono.xml' FONT_TEXTURE='mono.png' TEXT='sold_out'/>"
         "<WLABEL ID='4' FONT='mono.xml' FONT_TEXTURE='mono.png'/>"
         "<IMAGE ID='5' TEXTURE='icon.png'/><IMAGE ID='6' TEXTURE='stamp.png'/></GUI></item>";
}

// Only refill_hint is limited to a running level. The article errors has no entry in kStore and
// serves as the one that is not on offer.
const std::string kGrid = "<shop cols='1' rows='5' interval_y='4'>" + fItem("start_hint", false) +
                          fItem("health", false) + fItem("refill_health", false) + fItem("refill_hint", true) +
                          fItem("errors", false) + "</shop>";
// Tiers come in two forms: start_hint lists them side by side, health nests the second in the
// first. The value is the count owned after the purchase: with 3 hints the offer is value 4 for
// 100, with 4 it is value 5 for 200, and with 5 nothing is left. The endless articles have no
// value and never run out.
const std::string kStore =
    "<store>"
    "<item name='start_hint' price='100' value='4' annotation='hint_desc' image='other_icon.png'/>"
    "<item name='start_hint' price='200' value='5' annotation='hint_desc' image='other_icon.png'/>"
    "<item name='health' price='300' value='6'><item name='health' price='500' value='7'/></item>"
    "<item name='refill_health' price='80' endless='true'/>"
    "<item name='refill_hint' price='50' endless='true'/>"
    "</store>";

constexpr int32_t kStart = 1700000000;
// Must agree with time_refill_heart in fPlayer, as the tests advance the clock by this to bring
// one heart back.
constexpr int kSecondsPerHeart = 1200;
// A global, because the clock is handed over as a plain function that has no other way to reach a
// test's time.
int32_t gNow = kStart;
int32_t fClock() { return gNow; }

// SetUp puts the clock in before anything is loaded and resets the time, which an earlier test may
// have moved. TearDown hands back the previous clock before the services go.
class WindowShop : public GG_OPTIONS_TEST {
 protected:
  void SetUp() override {
    GG_OPTIONS_TEST::SetUp();
    gNow = kStart;
    previousClock = fSetHeartsClock(&fClock);
    fLoad(kGrid, fStore());
    shop = dynamic_cast<GG_WINDOW_SHOP*>(fGetWindowManager()->fFindWindow("Shop"));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->fGetPages(), nullptr);
  }
  void TearDown() override {
    fSetHeartsClock(previousClock);
    GG_OPTIONS_TEST::TearDown();
  }
  // SetUp calls this on the finished object, so a derived fixture can bring its own store by
  // overriding it.
  virtual std::string fStore() const { return kStore; }
  // A player with that balance, five hearts of five and the start counts.
  GG_PLAYER* fPlayer(uint32_t balance) {
    GG_PLAYER* ann = fAddPlayer(L"Ann");
    ann->fGetStatistics().score = balance;
    ann->fSetItemCount("start_hint", 3);
    ann->fSetItemCount("health", 5);
    // The hearts are read from XML as a save would give them: five present, none on the way.
    pugi::xml_document hearts;
    hearts.load_string("<health increment='false' count='5' countdown='0' time_refill_heart='1200'/>");
    ann->fGetHearts().fLoadXml(hearts.document_element());
    return ann;
  }
  void fOpen() {
    fGetWindowManager()->fOpenWindow("Shop", false);
    fFrames(1);
  }
  gPages_Shop_Item& fItemOf(const std::string& article) const {
    for (ZAN::ZC_BASE* object : shop->fGetPages()->fGetItems().objects) {
      auto* item = dynamic_cast<gPages_Shop_Item*>(object);
      if (item && item->fGetArticle() == article) return *item;
    }
    // ADD_FAILURE marks the test as failed but lets it run on, and a reference has to be returned,
    // so the first item stands in.
    ADD_FAILURE() << "no item " << article;
    return *dynamic_cast<gPages_Shop_Item*>(shop->fGetPages()->fGetItems().objects.front());
  }
  template <class WIDGET>
  static WIDGET& fWidget(const gPages_Shop_Item& item, int id) {
    return *dynamic_cast<WIDGET*>(item.fGetGui()->fFindById(id));
  }
  bool fBuyEnabled(const std::string& article) const {
    return fWidget<ZAN::ZC_GUI_BUTTON5>(fItemOf(article), gPages_Shop_Item::BUY).fGetState() !=
           ZAN::ZC_GUI_BUTTON5::DISABLED;
  }
  // Goes past the button straight to the page's handler, so a click on a disabled article still
  // reaches the purchase rules.
  void fClick(const std::string& article) { shop->fGetPages()->fOnItemClick(&fItemOf(article)); }
  std::wstring fBalanceShown() const {
    return dynamic_cast<ZAN::ZC_GUI_WLABEL*>(shop->fGetGui()->fFindById(GG_WINDOW_SHOP::BALANCE))->fGetText();
  }
  // The scene alone is not enough: the level must also report itself active, and some tests turn
  // that off while it stays the scene.
  void fEnterLevel() {
    level.active = true;
    fGetGGame()->fSetScene(&level);
  }

  GG_WINDOW_SHOP* shop = nullptr;
  GG_STAND_IN_LEVEL level;
  ZT_UNIX_CLOCK previousClock = nullptr;
};

// The owned count picks the tier. Past the last one the price is 0 and the description says so.
struct TierCase {
  int owned;
  int price;
  const wchar_t* description;
  bool offered;
};

TEST_F(WindowShop, EachTierShowsItsPriceAndPastTheLastNothingIsSold) {
  GG_PLAYER* ann = fPlayer(1000);
  for (const TierCase& tier : {TierCase{3, 100, L"One more hint", true}, TierCase{4, 200, L"One more hint", true},
                               TierCase{5, 0, L"Sold out", false}}) {
    SCOPED_TRACE(tier.owned);
    // The same window is opened again for each tier, so the last round also shows that the offer's
    // icon is given up for the item's own.
    ann->fSetItemCount("start_hint", tier.owned);
    fOpen();
    const gPages_Shop_Item& item = fItemOf("start_hint");
    EXPECT_EQ(item.fGetPrice(), tier.price);
    EXPECT_EQ(fWidget<ZAN::ZC_GUI_WLABEL>(item, gPages_Shop_Item::TITLE).fGetText(), L"Hint at the start");
    EXPECT_EQ(fWidget<ZAN::ZC_GUI_WLABEL>(item, gPages_Shop_Item::DESCRIPTION).fGetText(), tier.description);
    EXPECT_EQ(fWidget<ZAN::ZC_GUI_IMAGE>(item, gPages_Shop_Item::SOLD_OUT).fIsVisible(), !tier.offered);
    EXPECT_EQ(fWidget<ZAN::ZC_GUI_IMAGE>(item, gPages_Shop_Item::ICON).fGetTextureName(),
              tier.offered ? "other_icon.png" : "icon.png");
    EXPECT_EQ(fBuyEnabled("start_hint"), tier.offered);
    if (tier.offered) {
      EXPECT_EQ(fWidget<ZAN::ZC_GUI_WLABEL>(item, gPages_Shop_Item::PRICE).fGetText(), std::to_wstring(tier.price));
    }
    // The balance falls to 900 and then 800. The sold-out click takes nothing.
    fClick("start_hint");
    EXPECT_EQ(ann->fGetStatistics().score, tier.offered ? 1000u - tier.price : 1000u);
    // Undoes the payment. The count needs no undoing, since each round sets it first.
    ann->fGetStatistics().score = 1000;
    fCommand("Shop", GG_WINDOW_SHOP::CLOSE);
    fFrames(1);
  }
  EXPECT_FALSE(fItemOf("errors").fIsAvailable()) << "the catalogue has no errors";
}

// The state around one article before the shop opens, and whether its button is then expected to
// work.
struct EnableCase {
  const char* article;
  uint32_t balance;
  bool levelActive;
  bool canRefill;
  bool heartsRefilling;
  bool enabled;
};

TEST_F(WindowShop, TheButtonNeedsMoneyAnOfferTheLevelAndTheArticlesRule) {
  // The pairs sit on the limits: 100 buys the hint for 100 and 99 does not, 49 is one short of
  // refill_hint. That article also needs both the level and its consent, and refill_health needs a
  // heart on its way back.
  const EnableCase cases[] = {
      {"start_hint", 100, false, false, false, true},   {"start_hint", 99, false, false, false, false},
      {"errors", 1000, false, false, false, false},     {"refill_hint", 1000, false, true, false, false},
      {"refill_hint", 1000, true, false, false, false}, {"refill_hint", 1000, true, true, false, true},
      {"refill_hint", 49, true, true, false, false},    {"refill_health", 1000, false, false, false, false},
      {"refill_health", 1000, false, false, true, true}, {"health", 300, true, false, false, true},
  };
  GG_PLAYER* ann = fPlayer(0);
  for (const EnableCase& entry : cases) {
    SCOPED_TRACE(testing::Message() << entry.article << " " << entry.balance << " level " << entry.levelActive
                                    << " refill " << entry.canRefill << " refilling " << entry.heartsRefilling);
    ann->fGetStatistics().score = entry.balance;
    level.active = entry.levelActive;
    level.canRefill = entry.canRefill;
    fGetGGame()->fSetScene(&level);
    // Spending one heart starts a refill; fFill further down ends it, so that the next case starts
    // with full hearts.
    if (entry.heartsRefilling) ann->fGetHearts().fSpend();
    fOpen();
    EXPECT_EQ(fBuyEnabled(entry.article), entry.enabled);
    ann->fGetHearts().fFill();
    fCommand("Shop", GG_WINDOW_SHOP::CLOSE);
    fFrames(1);
  }
}

TEST_F(WindowShop, APurchaseCountsPaysTellsTheLevelSavesAndThenShows) {
  GG_PLAYER* ann = fPlayer(100);
  fEnterLevel();
  fOpen();
  EXPECT_EQ(fBalanceShown(), L"100");
  fClick("start_hint");
  EXPECT_EQ(ann->fGetItemCount("start_hint"), 4);
  EXPECT_EQ(ann->fGetStatistics().score, 0u) << "a balance equal to the price";
  // One event, with the article as its parameter.
  EXPECT_EQ(level.notes, std::vector<std::string>{"buy start_hint"});
  EXPECT_EQ(fBalanceShown(), L"0");
  GG_PLAYER_LIST saved;
  ASSERT_TRUE(saved.fLoad(fGetUserFolder()));
  EXPECT_EQ(saved.fFindPlayer(L"Ann")->fGetItemCount("start_hint"), 4);
  EXPECT_EQ(saved.fFindPlayer(L"Ann")->fGetStatistics().score, 0u);

  // One coin short: nothing, and nothing said.
  ann->fGetStatistics().score = 199;
  // Four hints are owned now, so the next tier costs 200 and the balance is one below it. The
  // direct call skips the item and its button and tests the purchase function alone.
  gPagesShop::fBuy(fFindBuyableStoreItem("start_hint"));
  EXPECT_EQ(ann->fGetItemCount("start_hint"), 4);
  EXPECT_EQ(ann->fGetStatistics().score, 199u);
  EXPECT_EQ(level.notes.size(), 1u);
}

// A store file that prices an offer below nothing: the shop neither offers
// it nor pays the player for taking it.
class WindowShopNegativePrice : public WindowShop {
 protected:
  std::string fStore() const override { return "<store><item name='errors' price='-50' value='9'/></store>"; }
};

TEST_F(WindowShopNegativePrice, IsNeverAffordable) {
  GG_PLAYER* ann = fPlayer(0);
  // Three owned against a value of 9 keeps the offer available, so only its price can be what
  // disables the button.
  ann->fSetItemCount("errors", 3);
  fOpen();
  ASSERT_TRUE(fItemOf("errors").fIsAvailable());
  EXPECT_FALSE(fBuyEnabled("errors"));
  fClick("errors");
  gPagesShop::fBuy(fFindBuyableStoreItem("errors"));
  EXPECT_EQ(ann->fGetStatistics().score, 0u);
  EXPECT_EQ(ann->fGetItemCount("errors"), 3);
  // The balance is unsigned and the price signed. Turned into an unsigned number, -1 would be
  // 0xFFFFFFFF, equal to this balance, and would pass a plain comparison.
  EXPECT_FALSE(fCanAfford(0xFFFFFFFFu, -1)) << "not even the largest balance";
  EXPECT_TRUE(fCanAfford(0xFFFFFFFFu, 0x7FFFFFFF));
}

TEST_F(WindowShop, WithoutAPlayerNothingIsBoughtAndTheTextsStay) {
  fOpen();
  EXPECT_EQ(fBalanceShown(), L"Coins") << "the label's own text";
  // No article and no player at once; the call must simply return.
  gPagesShop::fBuy(nullptr);
  fClick("start_hint");
  EXPECT_EQ(fGetPlayerList()->fGetPlayerCount(), 0);
}

TEST_F(WindowShop, BoughtHeartsArriveAndABoughtRefillBringsThemAllBack) {
  GG_PLAYER* ann = fPlayer(2000);
  GG_HEARTS& hearts = ann->fGetHearts();
  // Two of five hearts are spent, which leaves three and two refills running. The purchase raises
  // the maximum to six and adds one heart, so four are there.
  hearts.fSpend();
  hearts.fSpend();
  fOpen();
  fClick("health");
  EXPECT_EQ(ann->fGetItemCount("health"), 6);
  EXPECT_EQ(hearts.fGetCount(), 4) << "the heart made room for is there";
  EXPECT_EQ(hearts.fGetPending().size(), 2u) << "the running refills go on";
  // Two full periods later both refills have ended, and 4 + 2 gives the new maximum of 6.
  gNow += 2 * kSecondsPerHeart;
  EXPECT_FALSE(hearts.fUpdate());
  EXPECT_EQ(hearts.fGetCount(), 6) << "they end at the new maximum";

  hearts.fSpend();
  hearts.fSpend();
  fFrames(1);
  // The shop was opened before these two hearts were spent, so its buttons have to be worked out
  // again.
  fGetWindowManager()->fRefreshAll();
  ASSERT_TRUE(fBuyEnabled("refill_health"));
  fClick("refill_health");
  EXPECT_EQ(hearts.fGetCount(), 6);
  EXPECT_TRUE(hearts.fGetPending().empty());
  EXPECT_FALSE(hearts.fIsRefilling());
  EXPECT_EQ(ann->fGetStatistics().score, 2000u - 300u - 80u);
}

TEST_F(WindowShop, ARefillOfferedWhileTheLastHeartCameBackPaysNothing) {
  GG_PLAYER* ann = fPlayer(500);
  ann->fGetHearts().fSpend();
  fOpen();
  ASSERT_TRUE(fBuyEnabled("refill_health"));
  // The button was enabled while a heart was missing. Now that heart is due, but nothing has
  // refreshed the window, so the click lands on a button that still looks enabled.
  gNow += kSecondsPerHeart;
  const auto* button = &fWidget<ZAN::ZC_GUI_BUTTON5>(fItemOf("refill_health"), gPages_Shop_Item::BUY);
  const ZAN::ZS_VECTOR3 at = button->fGetTransform()->fGetWorld().position;
  fClickAt(*fGetWindowManager(), static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_EQ(ann->fGetStatistics().score, 500u);
  EXPECT_EQ(ann->fGetItemCount("refill_health"), 0);
  // The same click on an article that may be bought goes through.
  const auto* buy = &fWidget<ZAN::ZC_GUI_BUTTON5>(fItemOf("start_hint"), gPages_Shop_Item::BUY);
  // Shows that the first click was refused and did not merely miss: this one costs 100 and leaves
  // 400.
  const ZAN::ZS_VECTOR3 hint = buy->fGetTransform()->fGetWorld().position;
  fClickAt(*fGetWindowManager(), static_cast<int>(hint.x), static_cast<int>(hint.y));
  EXPECT_EQ(ann->fGetStatistics().score, 400u);
}

TEST_F(WindowShop, ClosingResumesTheLevelUnlessItsMenuIsOpenAndUsesUpTheHintRefill) {
  GG_PLAYER* ann = fPlayer(1000);
  fEnterLevel();
  level.canRefill = true;
  for (const bool menuOpen : {true, false}) {
    SCOPED_TRACE(menuOpen);
    if (menuOpen) fGetWindowManager()->fOpenWindow("GP_Menu", true);
    // The level begins paused in both rounds, so only the closing of the shop can have resumed it.
    level.fPause();
    fOpen();
    fClick("refill_hint");
    EXPECT_EQ(ann->fGetItemCount("refill_hint"), 1);
    fCommand("Shop", GG_WINDOW_SHOP::CLOSE);
    fFrames(1);
    EXPECT_EQ(level.paused, menuOpen);
    // The purchase made the count 1 and closing took it back to 0, whether or not the menu was
    // open.
    EXPECT_EQ(ann->fGetItemCount("refill_hint"), 0);
    // Clears the way for the second round, in which the menu must not be open.
    fGetWindowManager()->fCloseWindow("GP_Menu", true);
    fFrames(1);
  }
  // Outside a level the count stays.
  level.active = false;
  ann->fSetItemCount("refill_hint", 1);
  fOpen();
  fCommand("Shop", GG_WINDOW_SHOP::CLOSE);
  fFrames(1);
  EXPECT_EQ(ann->fGetItemCount("refill_hint"), 1);
}

}  // namespace
}  // namespace game::test
