/*
 * Drives the pack browser through the real window manager: tiles are clicked at their own position
 * on the screen, the purchase question is answered directly, and the outcome is read from the
 * tiles' widgets, the open windows and the player's record. fStart has to run before a tile or
 * window is looked up, because it loads them. A player added afterwards shows on the tiles only
 * after fRefreshAll or an opening of the window. Frames are stepped after a click or an answer so
 * that windows have opened or closed before they are checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "engine/windows/window_confirm.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/screens/pack_item.h"
#include "game/screens/window_pack.h"
#include "tests/game/screens/menus_fixture.h"

namespace game::test {
namespace {

class PackBrowser : public ZC_MENUS_TEST {
 protected:
  // Finds the window whether it is open or not, so the tiles can be read without opening the
  // browser and after it has closed.
  GG_WINDOW_PACK* fPacks() { return dynamic_cast<GG_WINDOW_PACK*>(fWindows().fFindWindow("Packs")); }
  size_t fTileCount() { return fPacks()->fGetGrid()->fGetItems().objects.size(); }
  gPackItem* fTile(size_t index) { return static_cast<gPackItem*>(fPacks()->fGetGrid()->fGetItems().objects.at(index)); }
  bool fShown(size_t tile, int image) {
    return fTile(tile)->fGetWidgets()->fFindById(image)->fIsVisible();
  }
  std::wstring fLabel(size_t tile, int label) {
    return dynamic_cast<ZAN::ZC_GUI_WLABEL*>(fTile(tile)->fGetWidgets()->fFindById(label))->fGetText();
  }
  // "o" open, "c" closed, "B" open with the badge, per tile.
  std::string fLooks() {
    // Usable only once a player's packs have been shown: before that a tile shows neither the open
    // nor the closed image and the first check fails. A badge on a closed tile gives '!', which no
    // expected text contains, so it fails the caller's comparison.
    std::string looks;
    for (size_t i = 0; i < fTileCount(); ++i) {
      EXPECT_NE(fShown(i, gPackItem::OPEN), fShown(i, gPackItem::CLOSED)) << i;
      EXPECT_FALSE(fShown(i, gPackItem::HIDDEN)) << i;
      const bool badge = fShown(i, gPackItem::BADGE);
      looks += fShown(i, gPackItem::OPEN) ? (badge ? 'B' : 'o') : (badge ? '!' : 'c');
    }
    return looks;
  }
  void fClickTile(size_t index, int key = 1) {
    // The position is read at the moment of the click, so the window has to be open and at rest by
    // then, as fOpen leaves it.
    const ZAN::ZS_VECTOR3 at = fTile(index)->fGetWidgets()->fGetRoot()->fGetTransform()->fGetWorld().position;
    fClickAt(at.x, at.y, key);
  }
  ZAN::G_WINDOW_CONFIRM* fQuestion(const char* name) {
    // Gives null when the open window is not a confirmation, so callers assert on the result
    // before using it.
    return dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fWindows().fFindOpenWindow(name));
  }
  // Opens pack 1's question and answers it.
  void fBuyPackOne(int answer) {
    // The assertion below leaves only this helper when it fails, and the calling test still runs
    // on to its own checks.
    fOpen("Packs");
    fClickTile(1);
    fStep(2);
    ZAN::G_WINDOW_CONFIRM* question = fQuestion("Confirm_Buy_Pack");
    ASSERT_TRUE(question);
    question->fOnAnswer(answer);
    fStep(2);
  }
};

// The grid file has four elements but only three packs exist, so the fourth makes no tile. No
// player has been added, so none of the images has been switched on yet.
TEST_F(PackBrowser, TilesExistUpToTheFirstMissingPackAndStartHidden) {
  fStart();
  EXPECT_EQ(fTileCount(), 3u) << "four elements, packs 0 to 2";
  for (size_t i = 0; i < fTileCount(); ++i) {
    for (int image : {gPackItem::BADGE, gPackItem::CLOSED, gPackItem::OPEN, gPackItem::HIDDEN}) {
      EXPECT_FALSE(fShown(i, image)) << i << " " << image;
    }
    // The name keys count from 1 and the tiles from 0: tile 0 takes "pack_1_name".
    EXPECT_EQ(fLabel(i, 6), fKeyText("pack_" + std::to_string(i + 1) + "_name")) << "names are localised";
  }
}

TEST_F(PackBrowser, OpenAndClosedPacksAndTheBadgeOnTheNewestOpenOne) {
  const struct {
    const char* pack0;
    const char* pack1;
    bool pack2;
    const char* looks;
  } cases[] = {
      {"1", "2", false, "oBc"},  // open, open, closed
      {".", "0", false, "cBc"},  // closed, open, closed: a closed first tile does not end the search
      {"1", "1", true, "ooo"},   // all open: no badge
      {".", ".", false, "ccc"},  // all closed: no badge
  };
  fStart();
  for (const auto& c : cases) {
    // The first pass has no Ann to remove; the later ones drop the player of the case before.
    fGetPlayerList()->fRemovePlayer(L"Ann");
    GG_PLAYER* player = fAddPlayer(c.pack0, c.pack1);
    // The patterns reach only packs 0 and 1, so pack 2 is set by hand. Its level 0 is enough, as a
    // pack counts as open when its first level is unlocked, even with no stars.
    player->fFindPack(2)->fGetLevelAt(0)->fSetLocked(!c.pack2);
    fWindows().fRefreshAll();
    EXPECT_EQ(fLooks(), c.looks) << c.pack0 << c.pack1 << c.pack2;
  }
  fGetPlayerList()->fRemovePlayer(L"Ann");
  fAddPlayer("3", "0");
  fWindows().fRefreshAll();
  // One level with three stars, out of ten levels with three each, reads 3/30.
  EXPECT_EQ(fLabel(0, gPackItem::PROGRESS), L"3/30");
  EXPECT_EQ(fLabel(2, gPackItem::STARS_NEEDED), L"30");
  fGetPlayerList()->fRemovePlayer(L"Ann");
  fWindows().fRefreshAll();
  EXPECT_EQ(fLooks(), "oBc") << "without a player every tile stays as it was";
}

TEST_F(PackBrowser, AnOpenTileLeadsToItsLevelsWithEitherButton) {
  fStart();
  fAddPlayer("1", "1");
  fOpen("Packs");
  // Key 2 is the secondary button; the purchase tests click with the primary one, the helper's
  // default.
  fClickTile(1, 2);
  fStep(2);
  EXPECT_FALSE(fIsOpen("Packs"));
  EXPECT_TRUE(fIsOpen("Levels"));
  // The window is closed by now, but its grid still holds the choice.
  EXPECT_EQ(fPacks()->fGetGrid()->fGetChosenPack(), 1);
}

TEST_F(PackBrowser, BuyingWithTheBalanceAtThePriceOpensThePack) {
  fStart();
  // The balance is exactly the price of pack 1: 100 is enough and 100 - 100 leaves 0.
  GG_PLAYER* player = fAddPlayer("1", ".", 100);
  fWindows().fRefreshAll();
  ASSERT_EQ(fLooks(), "Bcc");
  fBuyPackOne(ZAN::G_WINDOW_CONFIRM::YES);
  EXPECT_EQ(player->fGetStatistics().score, 0u);
  EXPECT_TRUE(player->fFindPack(1)->fGetLevelAt(0)->fIsUnlocked());
  EXPECT_EQ(fLooks(), "oBc") << "the refresh shows it open, the badge moves on";
  EXPECT_FALSE(fIsOpen("Confirm_NoMoney"));
}

TEST_F(PackBrowser, TheQuestionNamesThePrice) {
  fStart();
  fAddPlayer("1", ".", 100);
  fOpen("Packs");
  fClickTile(1);
  fStep(2);
  ZAN::G_WINDOW_CONFIRM* question = fQuestion("Confirm_Buy_Pack");
  ASSERT_TRUE(question);
  EXPECT_EQ(dynamic_cast<ZAN::ZC_GUI_WLABEL*>(question->fGetGui()->fFindById(2))->fGetText(), L"buy for 100?");
}

TEST_F(PackBrowser, NothingIsPaidBelowThePriceOnNoOrCancel) {
  const struct {
    const char* name;
    uint32_t balance;
    int answer;
    bool toldNoMoney;
  } cases[] = {
      {"one below the price", 99, ZAN::G_WINDOW_CONFIRM::YES, true},
      {"no", 500, ZAN::G_WINDOW_CONFIRM::NO, false},
      {"cancel", 500, ZAN::G_WINDOW_CONFIRM::CANCEL, false},
  };
  fStart();
  // One player serves all the cases, since none of them may unlock pack 1; only the balance is set
  // anew each time.
  GG_PLAYER* player = fAddPlayer("1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player->fGetStatistics().score = c.balance;
    fBuyPackOne(c.answer);
    EXPECT_EQ(player->fGetStatistics().score, c.balance);
    EXPECT_FALSE(player->fFindPack(1)->fGetLevelAt(0)->fIsUnlocked());
    EXPECT_EQ(fIsOpen("Confirm_NoMoney"), c.toldNoMoney);
    // Closed whether or not it opened, so that the next case does not find the window of this one.
    fWindows().fCloseWindow("Confirm_NoMoney", true);
    fStep(2);
  }
}

TEST_F(PackBrowser, APlayerWithoutARecordOfThePackPaysNothing) {
  // Replaces the template with one that has packs 0 and 2 but no pack 1. It is written before
  // fStart, which mounts the tree and reads the template.
  fWrite("player.xml", R"(<player name=""><packs><pack id="0"><level id="0" lock="false"/></pack>)"
                       R"(<pack id="2"><level id="200"/></pack></packs><health count="5"/></player>)");
  fStart();
  // Copied from the template by hand, because fAddPlayer opens levels by a pattern for pack 1,
  // which this player does not have.
  auto* player = new GG_PLAYER(fGame().fGetDefaultPlayer());
  player->fSetName(L"Ann");
  player->fGetStatistics().score = 500;
  ASSERT_TRUE(fGetPlayerList()->fAddPlayer(player));
  fBuyPackOne(ZAN::G_WINDOW_CONFIRM::YES);
  // The balance covers the price of 100, so only the absent record can stop the purchase, and the
  // message about money must not appear either.
  EXPECT_EQ(player->fGetStatistics().score, 500u);
  EXPECT_FALSE(fIsOpen("Confirm_NoMoney"));
}

TEST_F(PackBrowser, TwoPagesKeepTheArrowsAndTheDotsFollowTheGrid) {
  fStart();
  fAddPlayer("1");
  fOpen("Packs");
  ZAN::ZC_GUI_OBJECT* previous = fPacks()->fGetGui()->fFindById(GG_WINDOW_PACK::PREVIOUS);
  ZAN::ZC_GUI_OBJECT* next = fPacks()->fGetGui()->fFindById(GG_WINDOW_PACK::NEXT);
  EXPECT_TRUE(next->fIsVisible()) << "three tiles, two a page";
  fPacks()->fOnCommand(GG_WINDOW_PACK::NEXT);
  EXPECT_TRUE(previous->fIsVisible());
  // The dots show page 1 straight after the command, with no frame stepped in between.
  EXPECT_EQ(fPacks()->fGetDots()->fGetCurrentPage(), 1u);
}

}  // namespace
}  // namespace game::test
