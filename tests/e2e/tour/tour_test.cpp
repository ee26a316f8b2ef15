#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "e2e/tour/tour_run.h"
#include "game/app/level_progress.h"
#include "support/wait.h"

// The whole game as a new player meets it: from an empty per-user folder and
// no sound device to the exit, one step after another, each looked at in a
// screenshot and, where the game keeps something, in its save.
namespace ZAN::test {
namespace {

// The packs: the closed packs' padlocks, the newest pack's ribbon, the tiles.
const ZS_LOGICAL_BOX kPackTwoLock = {796, 340, 860, 420};
const ZS_LOGICAL_BOX kPackZeroRibbon = {270, 160, 370, 190};
// The levels' first two tiles and their star rows; the menu bar's buttons.
const ZS_LOGICAL_BOX kLevelOneTile = {214, 214, 354, 300};
const ZS_LOGICAL_BOX kLevelOneStars = {232, 302, 322, 332};
const ZS_LOGICAL_BOX kLevelTwoTile = {442, 214, 582, 300};
const ZS_LOGICAL_BOX kLevelTwoStars = {460, 302, 550, 332};
// The finish window's stars, its plate and its Levels button.
const ZS_LOGICAL_BOX kFinishStars = {400, 230, 624, 300};
const ZS_LOGICAL_BOX kFinishPlate = {280, 320, 740, 520};
const int kFinishLevelsX = 342, kFinishButtonY = 556;

// The trophy browser's page dots, its next page and two medals of its
// second page.
const ZS_LOGICAL_BOX kFirstDot = {496, 632, 512, 648}, kSecondDot = {512, 632, 528, 648};
const int kNextPageX = 988, kNextPageY = 347;
const ZS_LOGICAL_BOX kRisingStarMedal = {184, 222, 264, 302}, kStarCollectorMedal = {472, 222, 552, 302};
const uint32_t kMedalColor = 0xE9B949;

// The splashes' backdrops, in a corner of the screen.
const uint32_t kStudioSplashColor = 0x10151C, kEngineSplashColor = 0x1A2230;
const ZS_LOGICAL_BOX kCorner = {0, 0, 60, 60};

// The loss question's three answers; the hearts panel's count and countdown.
const ZS_LOGICAL_BOX kLossYes = {300, 436, 380, 454}, kLossNo = {472, 436, 552, 454}, kLossCancel = {644, 436, 724, 454};
const int kLossNoX = 512, kLossAnswerY = 445;
const ZS_LOGICAL_BOX kHeartsText = {140, 28, 232, 56};
// The options: the game cursor's check box and its mark, OK and cancel; the
// pointer's place for looking at the cursor, and the cursor's white there.
const int kCursorBoxX = 272, kCursorBoxY = 429, kOptionsOkX = 412, kOptionsCancelX = 612, kOptionsButtonY = 589;
const ZS_LOGICAL_BOX kCursorMark = {258, 415, 288, 445};
const uint32_t kMarkColor = 0xE9B949;
const int kRestX = 100, kRestY = 650;
const ZS_LOGICAL_BOX kCursorAtRest = {96, 646, 120, 676};
const int kTitleOptionsX = 512, kTitleOptionsY = 544;
// The players' window: its title band, rows, buttons, the deletion question.
const ZS_LOGICAL_BOX kFirstRow = {300, 256, 500, 272}, kSecondRow = {300, 296, 500, 312};
const uint32_t kQuestionBandColor = 0x264653;
const int kYesX = 402, kYesY = 474;
// The shop: the articles' rows and their buy buttons, close.
const int kBuyX = 792, kFirstArticleY = 256, kArticleHeight = 74, kShopCloseY = 636;
const ZS_LOGICAL_BOX kShopClose = {460, 626, 564, 648};

// The pixels of the box that differ between two screenshots.
int fChanged(const ZS_IMAGE& a, const ZS_IMAGE& b, const ZS_X_WINDOW& window, const ZS_LOGICAL_BOX& box) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  int changed = 0;
  for (int y = screen.fDesktopY(box.top); y < screen.fDesktopY(box.bottom); ++y) {
    for (int x = screen.fDesktopX(box.left); x < screen.fDesktopX(box.right); ++x) changed += a.fPixel(x, y) != b.fPixel(x, y);
  }
  return changed;
}

class Tour : public ZC_TOUR_TEST {
 protected:
  bool fAtThePacks() { return fAtTheMenus() && fCount(kPackOneLock, kPadlockColor) > 300; }
  bool fAtTheLevels() { return fAtTheMenus() && fCount(kPackOneLock, kPadlockColor) < 300 && fCount(kLevelOneTile, 0xFDFBF6) + fCount(kLevelOneTile, kNewestTileColor) > 3000; }
  bool fLossAsked() {
    return fCount(kLossYes, kButtonColor) > 300 && fCount(kLossNo, kButtonColor) > 300 &&
           fCount(kLossCancel, kButtonColor) > 300;
  }
  bool fOptionsShown() { return fCount({336, 576, 488, 602}, kButtonColor) > 1000 && fCount({536, 576, 688, 602}, kButtonColor) > 1000; }
  bool fCursorMarked() { return fCount(kCursorMark, kMarkColor, 40) > 60; }
  // The pointer put where the game's own cursor shows on a dark backdrop.
  bool fCursorShows(const std::string& name, bool drawn) {
    if (!fMoveTo(window, kRestX + 10, kRestY + 10) || !fMoveTo(window, kRestX, kRestY)) return false;
    return fShows(name, [&] { return (fCount(kCursorAtRest, 0xFFFFFF, 40) > 30) == drawn; }, 3000);
  }
  bool fShopShown() { return fCount(kShopClose, kButtonColor) > 1000; }
  // From the level browser: the pack's level of that index started from its
  // tile and won by the drags its file gives, with the trophy pop-up first
  // when the win earns one; the finish window's Levels goes back.
  void fWinLevel(int index, int tileX, const std::string& name, bool earnsTrophy) {
    const auto saved = fLoadSave();
    const game::GG_LEVEL_PROGRESS* record = fCurrent(*saved).fFindLevel(0, index);
    ASSERT_NE(record, nullptr);
    const ZS_TOUR_LEVEL level = fReadLevel(0, record->fGetFile());
    ASSERT_EQ(level.filled.size(), static_cast<size_t>(level.columns * level.rows));
    ASSERT_GT(level.filled.size(), 0u);
    ASSERT_TRUE(fClick(tileX, kLevelY, name + "_level_start", [&] { return fInTheLevel(); }));
    fSkipTheTutorial(name);
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<ZS_CELL_DRAG> drags = fWinningDrags(level);
    for (size_t i = 0; i < drags.size(); ++i) {
      fDrag(level, drags[i]);
      ASSERT_FALSE(HasFatalFailure());
      if (i == drags.size() / 2) fShows(name + "_level_in_play", [] { return true; });
    }
    // Each trophy the win earns pops up when the game is ready to show it,
    // before the finish window or over it; every step answers it.
    const auto finishShown = [&] {
      return fCount(kFinishPlate, kFinishPlateColor) > 5000 && fCount(kFinishStars, kStarColor) > 1500;
    };
    const int popupsBefore = trophyPopups;
    ASSERT_TRUE(fShows(name + "_after_the_win", finishShown));
    fWriteImage(fScreenshotPath("tour_" + name + "_finish.png"), shot);
    ASSERT_TRUE(fClick(kFinishLevelsX, kFinishButtonY, name + "_levels_after_win", [&] { return fAtTheLevels(); }));
    if (earnsTrophy) {
      EXPECT_TRUE(fShows(name + "_trophy_came", [&] { return trophyPopups > popupsBefore; }))
          << "a trophy pops up";
    }
    const auto won = fLoadSave();
    const game::GG_LEVEL_PROGRESS* result = fCurrent(*won).fFindLevel(0, index);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->fGetStars(), 3);
    EXPECT_GT(result->fGetBestTime(), 0.0f) << "the best time is kept";
  }
  game::GG_PLAYER& fCurrent(ZC_SAVED_PLAYERS& players) {
    EXPECT_NE(players.fGetCurrentPlayer(), nullptr);
    return *players.fGetCurrentPlayer();
  }
};

TEST_F(Tour, ANewPlayerPlaysTheWholeGame) {
  // 1. The splash, then the title under the caption of the string table.
  fLaunch();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fWaitForWindowOf(game->fPid(), window)) << game->fOutput();
  // A splash at rest on its backdrop, the studio's or the engine's.
  EXPECT_TRUE(fShows("1_splash", [&] {
    return fCount(kCorner, kStudioSplashColor, 2) + fCount(kCorner, kEngineSplashColor, 2) > 3000 &&
           fCount(kPlay, kButtonColor, 40) == 0;
  }));
  const std::string caption = fReadString("window_title");
  ASSERT_FALSE(caption.empty());
  ASSERT_TRUE(fWaitForCaption(game->fPid(), caption, window)) << window.title;
  ASSERT_TRUE(fShows("1_title", [&] {
    return fCount(kPlay, kButtonColor) > 400 && fCount({190, 180, 210, 220}, kLogoFrameColor) > 100;
  }));

  // 2. Play without a profile asks for a name; "-" is refused.
  ASSERT_TRUE(fClick(kPlayX, kPlayY, "2_name_asked", [&] { return fEntryRests(); }));
  fEnterName({"shift+a", "n", "minus", "n"}, "2_name", [&] { return fAtThePacks(); });
  ASSERT_FALSE(HasFatalFailure());
  {
    const auto saved = fLoadSave();
    ASSERT_NE(saved->fGetCurrentPlayer(), nullptr);
    EXPECT_EQ(saved->fGetPlayerNames(), std::vector<std::wstring>{L"Ann"});
  }

  // 3. The packs: the first open and newest, the others closed; its levels.
  EXPECT_GT(fCount(kPackZeroRibbon, kRibbonColor), 300);
  EXPECT_GT(fCount(kPackTwoLock, kPadlockColor), 300);
  ASSERT_TRUE(fClick(kPackZeroX, kPackY, "3_levels", [&] { return fAtTheLevels(); }));
  EXPECT_GT(fCount(kLevelOneTile, kNewestTileColor), 3000) << "the first level is the newest";

  // 4. The first level won by drags read from its file, then the second,
  // whose win earns a trophy (9): it pops up before the finish window.
  fWinLevel(0, kLevelOneX, "4_first", false);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GT(fCount(kLevelOneStars, kStarColor, 20), 150) << "three stars on the first level";
  EXPECT_GT(fCount(kLevelTwoTile, kNewestTileColor), 3000) << "the second level is open";
  fWinLevel(1, kLevelTwoX, "4_second", true);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GT(fCount(kLevelTwoStars, kStarColor, 20), 150) << "three stars on the second level";
  const auto saved = fLoadSave();

  // 5. The third level lost: whole rows filled until the errors run out.
  const game::GG_LEVEL_PROGRESS* third = saved->fGetCurrentPlayer()->fFindLevel(0, 2);
  ASSERT_NE(third, nullptr);
  const ZS_TOUR_LEVEL losing = fReadLevel(0, third->fGetFile());
  ASSERT_EQ(losing.filled.size(), static_cast<size_t>(losing.columns * losing.rows));
  const int heartsBefore = saved->fGetCurrentPlayer()->fGetHearts().fGetCount();
  ASSERT_TRUE(fClick(kLevelThreeX, kLevelY, "5_level_start", [&] { return fInTheLevel(); }));
  bool asked = false;
  for (int row = 0; row < losing.rows && !asked; ++row) {
    fDrag(losing, {1, row, 0, row, losing.columns - 1});
    asked = fShows("5_loss_question", [&] { return fLossAsked(); }, 3000);
  }
  ASSERT_TRUE(asked);
  ASSERT_TRUE(fClick(kLossNoX, kLossAnswerY, "5_levels_after_loss", [&] { return fAtTheLevels(); }));
  {
    const auto lost = fLoadSave();
    EXPECT_EQ(fCurrent(*lost).fGetHearts().fGetCount(), heartsBefore - 1);
    EXPECT_TRUE(fCurrent(*lost).fGetHearts().fIsRefilling());
  }
  // The hearts panel counts down to the next heart.
  const ZS_IMAGE countdown = shot;
  fWaitUntil([] { return false; }, 1200, 100);
  EXPECT_TRUE(fShows("5_hearts_countdown", [&] { return fChanged(countdown, shot, window, kHeartsText) > 20; }, 5000));

  // 6. Options: the game's cursor switched off and kept with OK.
  ASSERT_TRUE(fClick(kOptionsX, kBarY, "6_options", [&] { return fOptionsShown() && fCursorMarked(); }));
  EXPECT_TRUE(fCursorShows("6_cursor_drawn", true));
  ASSERT_TRUE(fClick(kCursorBoxX, kCursorBoxY, "6_cursor_unmarked", [&] { return !fCursorMarked(); }));
  EXPECT_TRUE(fCursorShows("6_cursor_off", false)) << "applied at once";
  ASSERT_TRUE(fClick(kOptionsOkX, kOptionsButtonY, "6_options_kept", [&] { return fAtTheLevels(); }));
  EXPECT_FALSE(fCurrent(*fLoadSave()).fGetGameCursor());
  ASSERT_TRUE(fClick(kBackX, kBarY, "6_title", [&] { return fAtTheTitle(); }));
  EXPECT_EQ(fQuitFromTheTitle(), 0) << game->fOutput();

  // After a restart the cursor is still off; cancel puts back a change.
  fStartAtTheTitle("6_title_restarted");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(fCursorShows("6_cursor_still_off", false));
  ASSERT_TRUE(fClick(kTitleOptionsX, kTitleOptionsY, "6_options_restarted", [&] { return fOptionsShown(); }));
  EXPECT_FALSE(fCursorMarked());
  ASSERT_TRUE(fClick(kCursorBoxX, kCursorBoxY, "6_cursor_marked", [&] { return fCursorMarked(); }));
  EXPECT_TRUE(fCursorShows("6_cursor_on_again", true));
  ASSERT_TRUE(fClick(kOptionsCancelX, kOptionsButtonY, "6_options_cancelled", [&] { return fAtTheTitle(); }));
  EXPECT_TRUE(fCursorShows("6_cursor_off_again", false)) << "cancel restores the old value";
  EXPECT_FALSE(fCurrent(*fLoadSave()).fGetGameCursor());

  // 7. Players: Bob made, chosen and deleted; Ann as she was. A choice is
  // kept by the next save: the players' window shows it, its row selected
  // when the window opens.
  const auto annBefore = fLoadSave();
  ASSERT_TRUE(fClick(kChangeLineX, kChangeLineY, "7_players", [&] { return fPlayersShown(); }));
  ASSERT_TRUE(fClick(kButtonsX, kNewY, "7_new_player", [&] { return fEntryRests(); }));
  fEnterName({"shift+b", "o", "b"}, "7_bob", [&] { return fPlayersShown(); });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(fLoadSave()->fGetPlayerNames(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
  ASSERT_TRUE(fClick(kRowX, kFirstRowY + kRowHeight, "7_bob_picked", [&] { return fPlayersShown(); }));
  ASSERT_TRUE(fClick(kButtonsX, kChooseY, "7_bob_chosen", [&] { return fAtTheTitle(); }));
  ASSERT_TRUE(fClick(kChangeLineX, kChangeLineY, "7_players_again", [&] { return fPlayersShown(); }));
  EXPECT_GT(fCount(kSecondRow, kButtonColor), 1000) << "Bob is the current player";
  EXPECT_LT(fCount(kFirstRow, kButtonColor), 100);
  ASSERT_TRUE(fClick(kButtonsX, kDeleteY, "7_delete_question",
                     [&] { return fLogicalPixel(shot, window, 300, 384) == kQuestionBandColor; }));
  ASSERT_TRUE(fClick(kYesX, kYesY, "7_bob_deleted", [&] { return fPlayersShown(); }));
  {
    const auto one = fLoadSave();
    EXPECT_EQ(one->fGetPlayerNames(), std::vector<std::wstring>{L"Ann"});
    // Bob was current: nobody is until Ann is chosen (the file's first byte).
    EXPECT_EQ(fSaveBytes().substr(0, 1), std::string(1, '\0'));
    const game::GG_PLAYER& was = *annBefore->fFindPlayer(L"Ann");
    const game::GG_PLAYER* is = one->fFindPlayer(L"Ann");
    ASSERT_NE(is, nullptr);
    EXPECT_EQ(is->fGetStatistics().score, was.fGetStatistics().score);
    EXPECT_EQ(is->fGetTotalStars(), was.fGetTotalStars());
    EXPECT_EQ(is->fGetGameCursor(), was.fGetGameCursor());
    EXPECT_EQ(is->fGetHearts().fGetCount(), was.fGetHearts().fGetCount());
  }
  ASSERT_TRUE(fClick(kRowX, kFirstRowY, "7_ann_picked", [&] { return fPlayersShown(); }));
  ASSERT_TRUE(fClick(kButtonsX, kChooseY, "7_ann_chosen", [&] { return fAtTheTitle(); }));
  ASSERT_TRUE(fShowsTheTitleAtRest("7_ann_chosen"));
  EXPECT_GT(fCount(kNamedGreeting, kGreetingColor), 20) << "Ann is current again";

  // 8. Shop: the hearts' refill is paid for (a heart was spent); then an
  // article dearer than what is left is refused. Prices from the store file.
  std::vector<std::pair<std::string, uint32_t>> articles;
  {
    pugi::xml_document store;
    store.load_string(fReadTreeFile("data/share/main/other", "store.xml").c_str());
    for (pugi::xml_node item : store.document_element().children("item"))
      articles.emplace_back(item.attribute("name").value(), item.attribute("price").as_uint());
  }
  size_t refill = 0;
  while (refill < articles.size() && articles[refill].first != "refill_health") ++refill;
  ASSERT_LT(refill, articles.size());
  const uint32_t price = articles[refill].second;
  const uint32_t balance = fCurrent(*fLoadSave()).fGetStatistics().score;
  ASSERT_GE(balance, price) << "the wins and their trophies pay for the refill";
  size_t dear = 0;
  while (dear < articles.size() && articles[dear].second <= balance - price) ++dear;
  ASSERT_LT(dear, articles.size()) << "an article costs more than the balance left";
  const auto buyButton = [](size_t row) {
    const int y = kFirstArticleY + static_cast<int>(row) * kArticleHeight;
    return ZS_LOGICAL_BOX{kBuyX - 52, y - 10, kBuyX + 48, y + 12};
  };
  ASSERT_TRUE(fClick(kPlayX, kPlayY, "8_packs", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClick(kShopX, kBarY, "8_shop", [&] { return fShopShown(); }));
  ASSERT_TRUE(fClick(kBuyX, kFirstArticleY + static_cast<int>(refill) * kArticleHeight, "8_bought",
                     [&] { return fCount(buyButton(refill), kDisabledColor) > 1000; }))
      << "bought, the hearts are full again";
  EXPECT_GT(fCount(buyButton(dear), kDisabledColor), 1000) << articles[dear].first << " is too dear now";
  const std::string beforeRefusing = fSaveBytes();
  const int dearY = kFirstArticleY + static_cast<int>(dear) * kArticleHeight;
  ASSERT_TRUE(fMoveTo(window, kBuyX + 4, dearY + 4) && fClickAt(window, kBuyX, dearY));
  fWaitUntil([] { return false; }, 1000, 100);
  EXPECT_EQ(fSaveBytes(), beforeRefusing) << "nothing more was bought";
  const auto afterBuying = [&](const char* when) {
    const auto bought = fLoadSave();
    EXPECT_EQ(fCurrent(*bought).fGetStatistics().score, balance - price) << when;
    EXPECT_EQ(fCurrent(*bought).fGetHearts().fGetCount(), heartsBefore) << when;
    EXPECT_EQ(fCurrent(*bought).fGetItemCount("refill_health"), 1) << when;
  };
  afterBuying("bought");
  ASSERT_TRUE(fClick(512, kShopCloseY, "8_shop_closed", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClick(kBackX, kBarY, "8_title", [&] { return fAtTheTitle(); }));
  EXPECT_EQ(fQuitFromTheTitle(), 0) << game->fOutput();
  fStartAtTheTitle("8_title_restarted");
  ASSERT_FALSE(HasFatalFailure());
  afterBuying("after a restart");

  // 9. The trophy browser shows the trophy won.
  ASSERT_TRUE(fClick(kPlayX, kPlayY, "9_packs", [&] { return fAtThePacks(); }));
  // At rest once its page dots are in place; the trophy of two three-star
  // levels comes after the packs' on the second page, its medal gold, the
  // next grey.
  ASSERT_TRUE(fClick(kTrophiesX, kBarY, "9_trophies", [&] { return fAtTheMenus() && fCount(kFirstDot, 0xFFFFFF) > 40; }));
  ASSERT_TRUE(fClick(kNextPageX, kNextPageY, "9_trophies_page_2", [&] { return fAtTheMenus() && fCount(kSecondDot, 0xFFFFFF) > 40; }));
  // The page slides in: its medals rest where the page puts them.
  EXPECT_TRUE(fShows("9_trophy_won", [&] {
    return fCount(kRisingStarMedal, kMedalColor, 30) > 1000 && fCount(kStarCollectorMedal, kMedalColor, 30) < 50;
  })) << "won, and the next still to be won";

  // 10. Exit from the title, and everything is there at the next start.
  ASSERT_TRUE(fClick(kBackX, kBarY, "10_title", [&] { return fAtTheTitle(); }));
  EXPECT_EQ(fQuitFromTheTitle(), 0) << game->fOutput();
  fStartAtTheTitle("10_title_second_run");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_GT(fCount(kNamedGreeting, kGreetingColor), 20) << "Ann is greeted";
  EXPECT_EQ(fQuitFromTheTitle(), 0) << game->fOutput();
  {
    const auto kept = fLoadSave();
    EXPECT_EQ(kept->fGetPlayerNames(), std::vector<std::wstring>{L"Ann"});
    game::GG_PLAYER& ann = fCurrent(*kept);
    EXPECT_EQ(ann.fFindLevel(0, 0)->fGetStars(), 3);
    EXPECT_EQ(ann.fFindLevel(0, 1)->fGetStars(), 3);
    EXPECT_TRUE(ann.fFindLevel(0, 2)->fIsUnlocked());
    EXPECT_FALSE(ann.fGetGameCursor());
    EXPECT_EQ(ann.fGetStatistics().score, balance - price);
    EXPECT_EQ(ann.fGetItemCount("refill_health"), 1);
  }
  std::printf("peak resident memory over the tour: %.1f MB (aim <= 130 MB)\n", peakResidentKb / 1024.0);
}

}  // namespace
}  // namespace ZAN::test
