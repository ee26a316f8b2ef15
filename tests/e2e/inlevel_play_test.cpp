#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game_driver.h"
#include "e2e/placed_grid.h"
#include "support/start_folder.h"
#include "support/window_driver.h"

// The windows over a level of the real game, reached through the menus
// and played with the real pointer: a won level's finish window with its
// stars and Next, the shop from the level's store button, the level menu
// from its pause button with its shop and its Leave.
namespace ZAN::test {
namespace {

// Pack 1's levels: five by five cells of 32 centred on (600, 440)
// (content/levels/layout.txt, pack_1.txt).
const ZS_PLACED_GRID kPackOneGrid = {520, 360, 32, 32};
const ZS_LOGICAL_BOX kPackOneGridBox = {520, 360, 680, 520};
// p1_02:  ..#..  .###.  #.#.#  ..#..  ..#..
const std::vector<std::pair<int, int>> kSecondLevelFilled = {{0, 2}, {1, 1}, {1, 2}, {1, 3}, {2, 0},
                                                              {2, 2}, {2, 4}, {3, 2}, {4, 2}};

// The controls beside the grid: the hint bulb and, once no hint is left,
// the store button in its place (normal and hovered faces); the pause
// button in the top left corner.
const int kBulbX = 965, kBulbY = 420;
const int kStoreX = 933, kStoreY = 388;
const ZS_LOGICAL_BOX kStore = {913, 368, 953, 408};
const uint32_t kStoreColor = 0xD08A1E;
const uint32_t kStoreHoverColor = 0xE9A53A;
const int kPauseX = 36, kPauseY = 36;

// The windows, centred: the cream of the finish window's and the menu's
// panel; the finish window's stars (won gold, empty pale) and buttons;
// the menu's buttons; the shop's close button below every other.
const uint32_t kPanelColor = 0xFDFAF3;
const ZS_LOGICAL_BOX kPanel = {402, 234, 622, 260};
const uint32_t kWonStarColor = 0xF4C430;
const uint32_t kEmptyStarColor = 0xF3ECDC;
const ZS_LOGICAL_BOX kStars[] = {{425, 255, 455, 285}, {497, 255, 527, 285}, {569, 255, 599, 285}};
const int kFinishButtonsY = 556, kNextX = 682;
const ZS_LOGICAL_BOX kNextButton = {642, 548, 722, 564};
const int kMenuX = 512, kLeaveY = 404, kShopY = 524;
const ZS_LOGICAL_BOX kResumeButton = {472, 276, 552, 292};
const ZS_LOGICAL_BOX kShopButton = {472, 516, 552, 532};
const int kShopCloseY = 636;
const ZS_LOGICAL_BOX kShopClose = {472, 628, 552, 644};
const int kConfirmYesX = 342, kConfirmY = 444;
// The level browser's tiles of level 2 and level 3, in the first row.
const ZS_LOGICAL_BOX kLevelTwo = {442, 214, 582, 340};
const ZS_LOGICAL_BOX kLevelThree = {670, 214, 810, 340};

class InLevelWindows : public ZC_GAME_DRIVER_TEST {
 protected:
  // The level alone: no menu bar, no fade, no window's panel or button.
  bool fInTheLevel() const {
    return fCount(kBar, kBarColor) == 0 && fCount(kScreen, kBlack) == 0 && fCount(kPanel, kPanelColor) < 100 &&
           fCount(kShopClose, kButtonColor) < 50;
  }
  bool fStoreShown() const { return fCount(kStore, kStoreColor) + fCount(kStore, kStoreHoverColor) > 400; }
  bool fStarShows(int star, uint32_t color) const { return fCount(kStars[star], color) > 150; }
  bool fFinishWithTwoStars() const {
    return fCount(kNextButton, kButtonColor) > 300 && fStarShows(0, kWonStarColor) &&
           fStarShows(1, kWonStarColor) && fStarShows(2, kEmptyStarColor) && !fStarShows(2, kWonStarColor);
  }
  bool fAtTheMenu() const {
    return fCount(kResumeButton, kButtonColor) > 300 && fCount(kShopButton, kButtonColor) > 300 &&
           fCount(kShopClose, kButtonColor) < 50;
  }
  bool fAtTheShop() const { return fCount(kShopClose, kButtonColor) > 300; }
  // At rest, with that tile as the newest open level's.
  bool fAtTheLevels(const ZS_LOGICAL_BOX& newest) const {
    return fAtRest() && fCount(newest, kNewestTileColor) > 3000 && fCount(kFirstDot, kDotColor) > 40;
  }

  // The edition with the store button in the bulb's place at 0 hints.
  void fWithTheStoreButton() {
    const char* const group = "data/share/main/other";
    std::ifstream built(fBuiltGroupEntry(group, "editions.xml"));
    std::string editions(std::istreambuf_iterator<char>(built), {});
    const std::string off = "<store_button param=\"0\"/>";
    const size_t at = editions.find(off);
    ASSERT_NE(at, std::string::npos) << editions;
    editions.replace(at, off.size(), "<store_button param=\"1\"/>");
    ASSERT_TRUE(fRepackGroup(start, group, "editions.xml", {{"editions.xml", editions}}));
  }

  // One-cell fills: a cell a hint has opened already takes none.
  void fFill(const std::vector<std::pair<int, int>>& cells) {
    for (const auto& [row, col] : cells) ASSERT_TRUE(kPackOneGrid.fDrag(window, 1, row, col, row, col));
  }
};

// Ann, past level 1 of pack 1 with five hearts, opens level 2 from the
// level browser: a fill on a blank cell is her one error, both her hints
// go, the store button in the bulb's place opens the shop; solved, the
// finish window pops two won stars and shows the third empty; Next starts
// level 3. There the pause button opens the level menu, whose Shop opens
// the shop over it, and Leave, Yes take her back to the levels, a heart
// spent.
TEST_F(InLevelWindows, AWinWithOneErrorGoesOnAndALeaveFromTheMenuCostsAHeart) {
  fSeed("0", "5", "30");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "inlevel_packs.png", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClickUntil(kPackZeroX, kPackY, "inlevel_levels.png", [&] { return fAtTheLevels(kLevelTwo); }));
  ASSERT_TRUE(fClickUntil(kLevelTwoX, kLevelTwoY, "inlevel_level_2.png", [&] { return fInTheLevel(); }));

  fFill({{0, 0}});
  fFill(kSecondLevelFilled);
  ASSERT_TRUE(fShows("inlevel_finish.png", [&] { return fFinishWithTwoStars(); })) << game->fOutput();
  EXPECT_EQ(fSaved(), "hearts 5 pack0 320.........");

  // A fresh grid: no cell opened.
  ASSERT_TRUE(fClickUntil(kNextX, kFinishButtonsY, "inlevel_level_3.png",
                          [&] { return fInTheLevel() && fCount(kPackOneGridBox, kFilledColor) < 100; }));
  ASSERT_TRUE(fClickUntil(kPauseX, kPauseY, "inlevel_menu.png", [&] { return fAtTheMenu(); }));
  ASSERT_TRUE(fClickUntil(kMenuX, kShopY, "inlevel_menu_shop.png", [&] { return fAtTheShop(); }));
  ASSERT_TRUE(fClickUntil(kMenuX, kShopCloseY, "inlevel_menu_again.png", [&] { return fAtTheMenu(); }));
  ASSERT_TRUE(fClickUntil(kMenuX, kLeaveY, "inlevel_leave.png", [&] { return fAsks(); }));
  ASSERT_TRUE(fClickUntil(kConfirmYesX, kConfirmY, "inlevel_left.png", [&] { return fAtTheLevels(kLevelThree); }));
  EXPECT_EQ(fSaved(), "hearts 4 pack0 320.........");
  fEnd();
}

// In the edition with the store button: Ann spends her hints in a level,
// the button in the bulb's place opens the shop, and closing the shop
// gives the level back to her.
TEST_F(InLevelWindows, WithTheStoreButtonNoHintLeftOpensTheShop) {
  fWithTheStoreButton();
  ASSERT_FALSE(HasFatalFailure());
  fSeed("0", "5", "30");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "inlevel_store_packs.png", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClickUntil(kPackZeroX, kPackY, "inlevel_store_levels.png", [&] { return fAtTheLevels(kLevelTwo); }));
  ASSERT_TRUE(fClickUntil(kLevelTwoX, kLevelTwoY, "inlevel_store_level.png", [&] { return fInTheLevel(); }));
  // A click while the bulb slides is not taken: clicks until none is left.
  for (int click = 0; click < 8 && !fStoreShown(); ++click) {
    ASSERT_TRUE(fMoveTo(window, kBulbX + 4, kBulbY + 4) && fClickAt(window, kBulbX, kBulbY));
    fShootUntil(
        fScreenshotPath("inlevel_store_hints.png"), [&](const ZS_IMAGE& image) { return shot = image, fStoreShown(); },
        shot, 3000);
  }
  ASSERT_TRUE(fStoreShown()) << "no hint left: the store button";
  ASSERT_TRUE(fClickUntil(kStoreX, kStoreY, "inlevel_store_shop.png", [&] { return fAtTheShop(); }));
  ASSERT_TRUE(fClickUntil(kMenuX, kShopCloseY, "inlevel_store_back.png", [&] { return fInTheLevel(); }));
  // The level runs again: a fill opens its cell (seen with the pointer's
  // bands on another row and column).
  fFill({{2, 2}});
  ASSERT_TRUE(fMoveTo(window, kPackOneGrid.fCentreX(4), kPackOneGrid.fCentreY(4)));
  ASSERT_TRUE(fShows("inlevel_store_played.png", [&] {
    return fLogicalPixel(shot, window, kPackOneGrid.fCentreX(2), kPackOneGrid.fCentreY(2)) == kFilledColor;
  }));
  fEnd();
}

}  // namespace
}  // namespace ZAN::test
