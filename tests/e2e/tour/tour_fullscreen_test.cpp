#include <gtest/gtest.h>

#include <string>

#include "e2e/tour/tour_run.h"
#include "game/app/level_progress.h"
#include "support/wait.h"

// The game full screen on a wide desktop, as a player who chose full screen
// in the options starts it: the logical screen scaled into the middle with
// the game's bars beside it, and the level's cells where the clicks land.
namespace ZAN::test {
namespace {

// 1024 x 768 scaled to the height of 1920 x 1080, 240 pixels of bar each side.
constexpr int kBarWidth = 240;
// A filled cell's face once opened.
const uint32_t kFilledColor = 0x2A9D8F;

class TourFullScreen : public ZC_TOUR_TEST {
 protected:
  TourFullScreen() : ZC_TOUR_TEST(1920, 1080) {}

  // The bars hold the game's own art: neither black nor what the screen
  // beside them shows at its edge.
  void fExpectBars(const std::string& what) {
    EXPECT_EQ(shot.fCount(0, 0, kBarWidth, 1080, kBlack, 2), 0) << what;
    EXPECT_EQ(shot.fCount(1920 - kBarWidth, 0, 1920, 1080, kBlack, 2), 0) << what;
    EXPECT_NE(shot.fPixel(kBarWidth - 20, 540), shot.fPixel(kBarWidth + 20, 540)) << what;
  }
};

TEST_F(TourFullScreen, TheTitleAndALevelAreLetterboxedAndClicksLandOnTheirCells) {
  start.fWrite("user/Gridwork Games/Nonogram/game.xml",
               "<game><fullscreen value=\"true\"/><version value=\"65792\"/></game>\n");
  fStartAtTheTitle("fullscreen_title");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fWaitForWindowSize(window.title, 1920, 1080, window)) << window.width << "x" << window.height;
  ASSERT_TRUE(fShows("fullscreen_title", [&] { return fAtTheTitle(); }));
  fExpectBars("title");

  // A name, the first pack, its first level without its tutorial.
  ASSERT_TRUE(fClick(kPlayX, kPlayY, "fullscreen_name_asked", [&] { return fEntryRests(); }));
  fEnterName({"shift+a", "n", "n"}, "fullscreen_name", [&] { return fAtTheMenus(); });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fClick(kPackZeroX, kPackY, "fullscreen_levels",
                     [&] { return fAtTheMenus() && fCount(kPackOneLock, kPadlockColor) < 300; }));
  const ZS_TOUR_LEVEL level = fReadLevel(0, fLoadSave()->fGetCurrentPlayer()->fFindLevel(0, 0)->fGetFile());
  ASSERT_GT(level.filled.size(), 1u);
  ASSERT_TRUE(fClick(kLevelOneX, kLevelY, "fullscreen_level", [&] { return fInTheLevel(); }));
  fSkipTheTutorial("fullscreen");
  ASSERT_FALSE(HasFatalFailure());
  fExpectBars("level");

  // Each filled cell of the first row clicked alone opens that cell and no
  // other: the blank cell to its right stays closed. The pointer then
  // leaves the grid, so neither the cursor nor the hover covers the cells.
  const auto opened = [&](int column) {
    const ZS_LOGICAL_BOX cell = {level.centreX[column] - 10, level.centreY[0] - 10, level.centreX[column] + 10,
                                 level.centreY[0] + 10};
    return fCount(cell, kFilledColor, 24) > 400;
  };
  int clicked = 0;
  for (int column = 0; column < level.columns; ++column) {
    if (!level.fIsFilled(0, column)) continue;
    fDrag(level, {1, 0, column, 0, column});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(fMoveTo(window, 100, 600));
    EXPECT_TRUE(fShows("fullscreen_cell_" + std::to_string(column), [&] { return opened(column); }, 5000))
        << "column " << column;
    if (column + 1 < level.columns && !level.fIsFilled(0, column + 1)) {
      EXPECT_FALSE(opened(column + 1)) << column + 1;
    }
    ++clicked;
  }
  EXPECT_GT(clicked, 0);
  game->fEnd();
}

}  // namespace
}  // namespace ZAN::test
