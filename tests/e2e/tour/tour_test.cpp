#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/tour/tour_run.h"
#include "game/app/level_progress.h"
#include "support/wait.h"

// The whole game as a new player meets it: from an empty per-user folder and
// no sound device to the exit, one step after another, each looked at in a
// screenshot and, where the game keeps something, in its save.
namespace ZAN::test {
namespace {

// The title's change line, the name entry and its OK.
const int kChangeLineX = 512, kChangeLineY = 388;
const int kEntryOkX = 402, kEntryButtonY = 464;
const ZS_LOGICAL_BOX kEntryOkFace = {340, 466, 372, 476};
// The packs: the closed packs' padlocks, the newest pack's ribbon, the tiles.
const ZS_LOGICAL_BOX kPackOneLock = {480, 340, 544, 420};
const ZS_LOGICAL_BOX kPackTwoLock = {796, 340, 860, 420};
const ZS_LOGICAL_BOX kPackZeroRibbon = {270, 160, 370, 190};
const int kPackY = 380, kPackZeroX = 196;
// The levels' first two tiles and their star rows; the menu bar's buttons.
const int kLevelY = 277, kLevelOneX = 284, kLevelTwoX = 512;
const ZS_LOGICAL_BOX kLevelOneTile = {214, 214, 354, 300};
const ZS_LOGICAL_BOX kLevelOneStars = {232, 302, 322, 332};
const ZS_LOGICAL_BOX kLevelTwoTile = {442, 214, 582, 300};
const int kBarY = 726, kTrophiesX = 260, kOptionsX = 596, kShopX = 764, kBackX = 932;
// The trophy pop-up's OK; the finish window's stars and its Levels button.
const int kPopupOkX = 512, kPopupOkY = 556;
const ZS_LOGICAL_BOX kPopupPlate = {300, 180, 724, 240};
const ZS_LOGICAL_BOX kPopupOk = {450, 544, 574, 570};
const ZS_LOGICAL_BOX kFinishLevels = {280, 544, 400, 570};
const ZS_LOGICAL_BOX kFinishStars = {400, 230, 624, 300};
const ZS_LOGICAL_BOX kFinishPlate = {280, 320, 740, 520};
const int kFinishLevelsX = 342, kFinishButtonY = 556;

class Tour : public ZC_TOUR_TEST {
 protected:
  bool fAtRest() { return fCount(kBar, kBarColor) > 5000; }
  bool fAtThePacks() { return fAtRest() && fCount(kPackOneLock, kPadlockColor) > 300; }
  bool fAtTheLevels() { return fAtRest() && fCount(kPackOneLock, kPadlockColor) < 300 && fCount(kLevelOneTile, 0xFDFBF6) + fCount(kLevelOneTile, kNewestTileColor) > 3000; }
  // The level screen: no menu, no fade.
  bool fInTheLevel() { return fCount(kBar, kBarColor) == 0 && fCount(kScreen, kBlack) == 0; }
};

TEST_F(Tour, ANewPlayerPlaysTheWholeGame) {
  // 1. The splash, then the title under the caption of the string table.
  fLaunch();
  ASSERT_FALSE(HasFatalFailure());
  // The splashes fade in and out quickly: a shot of one, lit and without
  // the title's buttons, is kept when the screenshots catch it.
  fShows("1_splash", [&] { return fCount(kScreen, kBlack, 3) < 1024 * 768 / 4 && fCount(kPlay, kButtonColor, 40) == 0; });
  const std::string caption = fReadString("window_title");
  ASSERT_FALSE(caption.empty());
  ASSERT_TRUE(fWaitForCaption(game->fPid(), caption, window)) << window.title;
  ASSERT_TRUE(fShows("1_title", [&] {
    return fCount(kPlay, kButtonColor) > 400 && fCount({190, 180, 210, 220}, kLogoFrameColor) > 100;
  }));

  // 2. Play without a profile asks for a name; "-" is refused.
  ASSERT_TRUE(fClick(512, 474, "2_name_entry", [&] { return fCount(kEntryOkFace, kDisabledColor) > 30; }));
  fType({"shift+a", "n", "minus", "n"});
  ASSERT_TRUE(fShows("2_name_typed", [&] { return fCount(kEntryOkFace, kButtonColor) > 30; }));
  ASSERT_TRUE(fClick(kEntryOkX, kEntryButtonY, "3_packs", [&] { return fAtThePacks(); }));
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

  // 4. The first level won by drags read from its file.
  const auto saved = fLoadSave();
  const game::GG_LEVEL_PROGRESS* first = saved->fGetCurrentPlayer()->fFindLevel(0, 0);
  ASSERT_NE(first, nullptr);
  const ZS_TOUR_LEVEL level = fReadLevel(0, first->fGetFile());
  ASSERT_EQ(level.filled.size(), static_cast<size_t>(level.columns * level.rows));
  ASSERT_GT(level.filled.size(), 0u);
  ASSERT_TRUE(fClick(kLevelOneX, kLevelY, "4_level_start", [&] { return fInTheLevel(); }));
  const std::vector<ZS_CELL_DRAG> drags = fWinningDrags(level);
  for (size_t i = 0; i < drags.size(); ++i) {
    fDrag(level, drags[i]);
    ASSERT_FALSE(HasFatalFailure());
    if (i == drags.size() / 2) fShows("4_level_in_play", [] { return true; });
  }
  // 9. (at the win) The trophy that the win earns pops up.
  // Its OK sits where the finish window's Restart comes: it is clicked only
  // once the pop-up rests, and not again once it has gone.
  const auto popupShown = [&] {
    return fCount(kPopupPlate, 0xFDFBF6) > 10000 && fCount(kPopupOk, kButtonColor) > 1000 &&
           fCount(kFinishLevels, kButtonColor) < 100;
  };
  bool before = false;
  ASSERT_TRUE(fShows("9_trophy_popup", [&] {
    const bool twice = popupShown() && before;
    before = popupShown();
    return twice;
  }));
  ASSERT_TRUE(fClick(kPopupOkX, kPopupOkY, "4_popup_closed", [&] { return !popupShown(); }));
  ASSERT_TRUE(fShows("4_finish", [&] {
    return fCount(kFinishPlate, kFinishPlateColor) > 5000 && fCount(kFinishStars, kStarColor) > 1500;
  }));
  ASSERT_TRUE(fClick(kFinishLevelsX, kFinishButtonY, "4_levels_after_win", [&] { return fAtTheLevels(); }));
  EXPECT_GT(fCount(kLevelOneStars, kStarColor, 20), 150) << "three stars on the first level";
  EXPECT_GT(fCount(kLevelTwoTile, kNewestTileColor), 3000) << "the second level is open";
  {
    const auto won = fLoadSave();
    const game::GG_LEVEL_PROGRESS* record = won->fGetCurrentPlayer()->fFindLevel(0, 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->fGetStars(), 3);
    EXPECT_GT(record->fGetBestTime(), 0.0f);
  }

  // 10. Exit from the title.
  ASSERT_TRUE(fClick(kBackX, kBarY, "10_title", [&] { return fCount(kPlay, kButtonColor) > 400; }));
  EXPECT_EQ(fQuitFromTheTitle(), 0) << game->fOutput();
  std::printf("peak resident memory over the tour: %.1f MB (aim <= 150 MB)\n", peakResidentKb / 1024.0);
}

}  // namespace
}  // namespace ZAN::test
