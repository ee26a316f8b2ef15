#include <gtest/gtest.h>

#include <string>

#include "e2e/game_driver.h"
#include "support/window_driver.h"

// The menus of the real game under a private X server, driven as a player
// drives them from the title's Play: the packs, buying a pack, a pack's
// levels and their pages, the trophies and how to play.
namespace ZAN::test {
namespace {

// Colours as drawn: the ribbon of the newest pack, the cream of the
// how-to-play card.
const uint32_t kRibbonColor = 0xE76F51;
const uint32_t kCardColor = 0xFDFBF6;
const ZS_LOGICAL_BOX kPackZeroRibbon = {270, 160, 370, 190};
const ZS_LOGICAL_BOX kFirstTrophy = {160, 190, 290, 318};
const ZS_LOGICAL_BOX kCard = {160, 160, 860, 620};

using Menus = ZC_GAME_DRIVER_TEST;

// One below pack 1's price: the question, then "not enough coins" and the
// save untouched; pack 0's levels with the newest highlighted, their second
// page, a locked tile that does nothing and a level started behind the fade;
// on the way the trophies and how to play.
TEST_F(Menus, AnnBrowsesThePacksCannotBuyAndStartsALevel) {
  fSeed("249", "5", "3210");
  const std::string saved = fSaveBytes();
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_packs.png", [&] { return fAtThePacks(); }));
  EXPECT_GT(fCount(kPackZeroRibbon, kRibbonColor), 300) << "the newest open pack has the ribbon";
  ASSERT_TRUE(fClickUntil(kPackOneX, kPackY, "menus_buy.png", [&] { return fAsks(); }));
  ASSERT_TRUE(fClickUntil(kYesX, kAnswerY, "menus_no_money.png", [&] { return fTells(); }));
  ASSERT_TRUE(fClickUntil(kOkX, kAnswerY, "menus_packs_again.png", [&] { return fAtThePacks(); }));
  EXPECT_EQ(fSaveBytes(), saved) << "nothing was paid";

  ASSERT_TRUE(fClickUntil(kTrophiesX, kBarY, "menus_trophies.png", [&] {
    return fCount(kPackOneLock, kPadlockColor) == 0 && fCount(kSecondDot, kDotColor) < fCount(kFirstDot, kDotColor);
  }));
  ASSERT_TRUE(fClickUntil(kNextX, kArrowY - 8, "menus_trophies_page_2.png",
                          [&] { return fCount(kSecondDot, kDotColor) > fCount(kFirstDot, kDotColor); }));
  ASSERT_TRUE(fClickUntil(kHowToPlayX, kBarY, "menus_how_to_play.png", [&] { return fCount(kCard, kCardColor) > 100000; }));
  ASSERT_TRUE(fClickUntil(kPacksX, kBarY, "menus_packs_from_bar.png", [&] { return fAtThePacks(); }));

  ASSERT_TRUE(fClickUntil(kPackZeroX, kPackY, "menus_levels.png", [&] { return fAtTheLevels(); }));
  EXPECT_GT(fCount(kFirstDot, kDotColor), fCount(kSecondDot, kDotColor)) << "the first page";
  ASSERT_TRUE(fClickUntil(kNextX, kArrowY, "menus_levels_page_2.png", [&] {
    return fCount(kLevelFour, kNewestTileColor) == 0 && fCount(kSecondDot, kDotColor) > fCount(kFirstDot, kDotColor);
  }));
  ASSERT_TRUE(fMoveTo(window, kLevelFourX + 4, kLevelFourY + 4) && fClickAt(window, kLevelFourX, kLevelFourY));
  ASSERT_TRUE(fShows("menus_locked_level.png", [&] { return fCount(kBar, kBarColor) > 5000; }));
  ASSERT_TRUE(fClickUntil(1024 - kNextX, kArrowY, "menus_levels_back.png", [&] { return fAtTheLevels(); }));
  // The menus gone and the fade opened and closed again over the level.
  ASSERT_TRUE(fClickUntil(kLevelTwoX, kLevelTwoY, "menus_level_started.png",
                          [&] { return fCount(kBarFoot, kBarColor) == 0 && fCount(kScreen, kBlack) == 0; }));
  fEnd();
}

// A balance at the price buys pack 1; it is still open after a restart.
TEST_F(Menus, ABalanceAtThePriceBuysThePackForGood) {
  fSeed("250", "5", "0");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_rich_packs.png", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClickUntil(kPackOneX, kPackY, "menus_rich_buy.png", [&] { return fAsks(); }));
  ASSERT_TRUE(fClickUntil(kYesX, kAnswerY, "menus_rich_bought.png",
                          [&] { return fAtRest() && fCount(kPackOneLock, kPadlockColor) == 0; }));
  ASSERT_TRUE(fClickUntil(kBackX, kBarY, "menus_rich_title.png", [&] { return fCount(kPlay, kButtonColor) > 400; }));
  fEnd();
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_rich_restarted.png",
                          [&] { return fAtRest() && fCount(kPackOneLock, kPadlockColor) == 0; }));
  fEnd();
}

// Without hearts a level tile asks for the shop; no closes the question.
TEST_F(Menus, WithoutHeartsALevelAsksForTheShop) {
  fSeed("0", "0", "1");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_heartless_packs.png", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClickUntil(kPackZeroX, kPackY, "menus_heartless_levels.png",
                          [&] { return fAtRest() && fCount(kPackOneLock, kPadlockColor) == 0; }));
  ASSERT_TRUE(fClickUntil(kLevelTwoX - 228, kLevelTwoY, "menus_no_hearts.png", [&] { return fAsks(); }));
  ASSERT_TRUE(fClickUntil(kNoX, kAnswerY, "menus_no_hearts_closed.png", [&] { return fAtRest(); }));
  fEnd();
}

// Every level of pack 0 won: its trophy shows won in the trophy browser.
TEST_F(Menus, AWholePackShowsItsTrophyWon) {
  fSeed("0", "5", "333333333333");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_solved_packs.png", [&] { return fCount(kBar, kBarColor) > 5000; }));
  ASSERT_TRUE(fClickUntil(kTrophiesX, kBarY, "menus_solved_trophies.png",
                          [&] { return fCount(kFirstTrophy, kButtonColor) > 1000; }));
  fEnd();
}

}  // namespace
}  // namespace ZAN::test
