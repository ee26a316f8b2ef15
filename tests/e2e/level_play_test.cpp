#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "e2e/host_run.h"
#include "e2e/menu_screen.h"
#include "e2e/placed_grid.h"
#include "support/image.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/wait.h"
#include "support/window_driver.h"
#include "support/x_server.h"

// The real game on a copy of its built data tree, starting a level of the
// first pack for a fresh profile, played with real drags of the mouse to a
// win and to a loss; the host reports the claims and reads the save back.
namespace ZAN::test {
namespace {

namespace fs = std::filesystem;

const char* const kBuiltTree = NONOGRAM_BINARY_DIR "/game/Resources";
// The tutorial's note below the grid, its skip button and the skip
// question's answers, in logical pixels.
const uint32_t kNoteColor = 0xFDFBF6;
const int kNoteX = 600, kNoteY = 738;
const int kSkipX = 920, kSkipY = 700;
// The tool switch, a point of the bin, and the screen's ground around it.
const int kSwitchX = 913, kSwitchY = 260;
const int kBinX = 965, kBinY = 590;
const uint32_t kLevelGround = 0x444444;

class LevelPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kBuiltTree, start.fResources(), fs::copy_options::recursive);
    start.fWrite("user/.keep", "");
    start.fWrite("silent.conf", "[general]\ndrivers = null\n");
  }

  // The host on level `levelId` of the first pack, its window found and
  // the level started; the fresh profile is past the tutorial unless asked.
  void fStartLevel(int levelId, int hearts, bool tutorial = false) {
    host = std::make_unique<ZC_PROGRAM>(
        std::vector<std::string>{E2E_LEVEL_HOST}, start.fPath(),
        std::vector<std::string>{"XDG_DATA_HOME=" + start.fPath() + "/user",
                                 "ALSOFT_CONF=" + start.fPath() + "/silent.conf",
                                 "NONOGRAM_E2E_LEVEL=" + std::to_string(levelId),
                                 "NONOGRAM_E2E_HEARTS=" + std::to_string(hearts),
                                 std::string("NONOGRAM_E2E_TUTORIAL=") + (tutorial ? "1" : "0"),
                                 "NONOGRAM_E2E_HOLD=" + (holdEffects ? start.fPath() : std::string())},
        start.fPath() + "/host.log");
    ASSERT_TRUE(fWaitForCaption(host->fPid(), "Nonogram", window)) << host->fOutput();
    ASSERT_TRUE(host->fWaitForOutput("level " + std::to_string(levelId) + " 1")) << host->fOutput();
    const std::vector<std::vector<int>> lines = fReadLines(host->fOutput(), "level");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 8u);
    grid = {lines[0][2], lines[0][3], lines[0][4], lines[0][5]};
  }

  void fDrag(int button, int row0, int col0, int row1, int col1) {
    ASSERT_TRUE(grid.fDrag(window, button, row0, col0, row1, col1));
  }

  // A click on the point until the host reports the text: a click while a
  // window still closes over the level is not taken.
  bool fClickUntilShown(int x, int y, const std::string& text) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      if (!fMoveTo(window, x + 4, y + 4) || !fClickAt(window, x, y)) return false;
      if (host->fWaitForOutput(text, kWindowBoundMs / 4)) return true;
    }
    return false;
  }

  ZS_IMAGE fShoot(const std::string& name) {
    ZS_IMAGE shot;
    EXPECT_TRUE(fScreenshot(fScreenshotPath(name), shot));
    return shot;
  }

  ZC_X_SERVER server{1280, 1024};
  ZC_START_FOLDER start;
  std::unique_ptr<ZC_PROGRAM> host;
  ZS_X_WINDOW window;
  ZS_PLACED_GRID grid;  // from the host's "level" line
  // The host holds its clock at each effect's point until told to go on.
  bool holdEffects = false;
};

// p1_01:  .#.#.  #####  #####  .###.  ..#..
TEST_F(LevelPlay, FirstLevelIsWonWithFillDragsAndACrossAndSavesThreeStars) {
  fStartLevel(0, 5);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fButtonDownAt(window, grid.fCentreX(0), grid.fCentreY(1)));
  ASSERT_TRUE(fMoveTo(window, grid.fCentreX(2), grid.fCentreY(1)));
  ASSERT_TRUE(fMoveTo(window, grid.fCentreX(4), grid.fCentreY(1)));
  const ZS_IMAGE dragging = fShoot("level_win_mid_drag.png");
  // Every cell of the line shows the fill mark; the row below is untouched:
  // closed cells show the border tile, alike away from the pointer's bands.
  const uint32_t closed = fLogicalPixel(dragging, window, grid.fCentreX(0), grid.fCentreY(2));
  for (int col = 0; col < 4; ++col) {
    EXPECT_NE(fLogicalPixel(dragging, window, grid.fCentreX(col), grid.fCentreY(1)), closed) << col;
  }
  EXPECT_EQ(fLogicalPixel(dragging, window, grid.fCentreX(1), grid.fCentreY(3)), closed);
  ASSERT_TRUE(fButtonUp());
  ASSERT_TRUE(host->fWaitForOutput("opened 5")) << host->fOutput();

  fDrag(1, 2, 0, 2, 4);
  fDrag(1, 0, 1, 0, 1);
  fDrag(1, 0, 3, 0, 3);
  // The secondary button takes the other tool: a cross on a blank cell.
  fDrag(3, 0, 0, 0, 0);
  fDrag(1, 3, 1, 3, 3);
  ASSERT_TRUE(host->fWaitForOutput("opened 15")) << host->fOutput();
  ZS_IMAGE revealed;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("level_win_revealed.png"),
      [&](const ZS_IMAGE& shot) { return fLogicalPixel(shot, window, grid.fCentreX(0), grid.fCentreY(2)) == kFilledColor; },
      revealed));
  const uint32_t crossed = fLogicalPixel(revealed, window, grid.fCentreX(0), grid.fCentreY(0));
  EXPECT_NE(crossed, closed);
  EXPECT_NE(crossed, kFilledColor);

  fDrag(1, 4, 2, 4, 2);
  ASSERT_TRUE(host->fWaitForOutput("window GP_Finish")) << host->fOutput();
  fShoot("level_win_finish.png");
  const std::string output = host->fOutput();
  EXPECT_EQ(output.find("errors"), std::string::npos) << output;
  // 3 stars, the next level open, no heart spent.
  EXPECT_EQ(fReadLines(output, "saved"), (std::vector<std::vector<int>>{{3, 1, 5}})) << output;
  // Input is locked: a further drag opens nothing.
  fDrag(1, 0, 0, 0, 4);
  EXPECT_EQ(fReadLines(host->fOutput(), "errors").size(), 0u) << host->fOutput();
  host->fEnd();
}

// p1_02:  ..#..  .###.  #.#.#  ..#..  ..#..
TEST_F(LevelPlay, SecondLevelIsLostByFillingTheTopRowAndYesRestartsIt) {
  fStartLevel(1, 2);
  ASSERT_FALSE(HasFatalFailure());
  fDrag(1, 0, 0, 0, 4);
  // Reported once the question has opened fully and paused the level.
  ASSERT_TRUE(host->fWaitForOutput("window Confirm_Restart_Finish")) << host->fOutput();
  // The losing line is still applied: four blanks claimed filled.
  EXPECT_TRUE(host->fWaitForOutput("errors 4")) << host->fOutput();
  fShoot("level_loss_confirm.png");
  // One heart spent and saved.
  EXPECT_EQ(fReadLines(host->fOutput(), "saved"), (std::vector<std::vector<int>>{{0, 0, 1}})) << host->fOutput();
  ASSERT_TRUE(fClickAt(window, 512 - 170, 384 + 60));
  ASSERT_TRUE(host->fWaitForOutput("restart")) << host->fOutput();
  ZS_IMAGE fresh;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("level_loss_restarted.png"),
      // The rightly and the wrongly filled cell of the row both closed again
      // (the row's band stays on them while the pointer is off the grid).
      [&](const ZS_IMAGE& shot) {
        return fLogicalPixel(shot, window, grid.fCentreX(2), grid.fCentreY(0)) ==
               fLogicalPixel(shot, window, grid.fCentreX(1), grid.fCentreY(0));
      },
      fresh));
  host->fEnd();
}

// A new player on p1_01 sees the tutorial's first note with the row to fill
// pulsing and the rest locked, fills the row with a real drag, drags the
// next one (every control beside the grid, the bin lit), then asks to skip:
// no keeps the step, yes ends the tutorial for good and frees the grid.
TEST_F(LevelPlay, ANewPlayerFollowsTheTutorialThenSkipsItThroughTheQuestion) {
  fStartLevel(0, 5, true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(host->fWaitForOutput("tutorial 0 1")) << host->fOutput();
  ZS_IMAGE first;
  // The note's panel under the grid, and a free cell of the row lit apart
  // from a locked cell of the row below.
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("tutorial_first_step.png"),
      [&](const ZS_IMAGE& shot) {
        return fLogicalPixel(shot, window, kNoteX, kNoteY) == kNoteColor &&
               fLogicalPixel(shot, window, grid.fCentreX(2), grid.fCentreY(1)) !=
                   fLogicalPixel(shot, window, grid.fCentreX(2), grid.fCentreY(2));
      },
      first))
      << host->fOutput();
  // Locked cells take no drag: nothing opens.
  fDrag(1, 3, 1, 3, 3);
  fDrag(1, 1, 0, 1, 4);
  ASSERT_TRUE(host->fWaitForOutput("tutorial 1 1")) << host->fOutput();
  EXPECT_TRUE(host->fWaitForOutput("opened 5")) << host->fOutput();
  EXPECT_EQ(host->fOutput().find("opened 3"), std::string::npos) << host->fOutput();

  ASSERT_TRUE(fButtonDownAt(window, grid.fCentreX(0), grid.fCentreY(2)));
  ASSERT_TRUE(fMoveTo(window, grid.fCentreX(2), grid.fCentreY(2)));
  ASSERT_TRUE(fMoveTo(window, grid.fCentreX(4), grid.fCentreY(2)));
  ZS_IMAGE dragging;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("tutorial_drag_controls.png"),
      [&](const ZS_IMAGE& shot) { return fLogicalPixel(shot, window, kNoteX, kNoteY) == kNoteColor; }, dragging));
  ASSERT_TRUE(fButtonUp());
  ASSERT_TRUE(host->fWaitForOutput("tutorial 2 1")) << host->fOutput();
  EXPECT_TRUE(host->fWaitForOutput("opened 10")) << host->fOutput();

  ASSERT_TRUE(fClickUntilShown(kSkipX, kSkipY, "window Confirm_Skip_Tutorial 1")) << host->fOutput();
  fShoot("tutorial_skip_question.png");
  ASSERT_TRUE(fClickAt(window, kNoX, kAnswerY));
  // No kept the step; asked again, yes ends the tutorial and saves it.
  ASSERT_TRUE(fClickUntilShown(kSkipX, kSkipY, "window Confirm_Skip_Tutorial 2")) << host->fOutput();
  // The question says it is open a frame before it rests: on a slow machine
  // a click can come while it still slides, so Yes is clicked until taken.
  ASSERT_TRUE(fClickUntilShown(kYesX, kAnswerY, "tutorial 2 0")) << host->fOutput();
  EXPECT_TRUE(host->fWaitForOutput("passed 1")) << host->fOutput();
  fDrag(1, 3, 1, 3, 3);
  EXPECT_TRUE(host->fWaitForOutput("opened 13")) << host->fOutput();
  fShoot("tutorial_skipped.png");
  host->fEnd();

  // The saved profile starts the level again with no step: the grid is free.
  fStartLevel(0, 5, true);
  ASSERT_FALSE(HasFatalFailure());
  fDrag(1, 3, 1, 3, 3);
  EXPECT_TRUE(host->fWaitForOutput("opened 3")) << host->fOutput();
  EXPECT_EQ(host->fOutput().find("tutorial"), std::string::npos) << host->fOutput();
  host->fEnd();
}

// The first level's steps with real input: two rows, the switch, the first
// column crossed, then a drag in the last step with every control shown and
// the bin lit, whose release leaves the second level's steps waiting.
TEST_F(LevelPlay, TheTutorialsFirstLevelIsPlayedStepByStep) {
  fStartLevel(0, 5, true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(host->fWaitForOutput("tutorial 0 1")) << host->fOutput();
  fDrag(1, 1, 0, 1, 4);
  ASSERT_TRUE(host->fWaitForOutput("tutorial 1 1")) << host->fOutput();
  fDrag(1, 2, 0, 2, 4);
  ASSERT_TRUE(host->fWaitForOutput("tutorial 2 1")) << host->fOutput();
  ASSERT_TRUE(fClickUntilShown(kSwitchX, kSwitchY, "tutorial 3 1")) << host->fOutput();
  // The switch took the cross: the first button crosses the column's blanks.
  fDrag(1, 0, 0, 4, 0);
  ASSERT_TRUE(host->fWaitForOutput("tutorial 4 1")) << host->fOutput();
  // The other button fills.
  ASSERT_TRUE(fButtonDownAt(window, grid.fCentreX(1), grid.fCentreY(3), 3));
  ASSERT_TRUE(fMoveTo(window, grid.fCentreX(2), grid.fCentreY(3)));
  ASSERT_TRUE(fMoveTo(window, grid.fCentreX(3), grid.fCentreY(3)));
  ZS_IMAGE dragging;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("tutorial_last_step_drag.png"),
      [&](const ZS_IMAGE& shot) {
        return fLogicalPixel(shot, window, kNoteX, kNoteY) == kNoteColor &&
               fLogicalPixel(shot, window, kBinX, kBinY) != kLevelGround;
      },
      dragging))
      << host->fOutput();
  ASSERT_TRUE(fButtonUp(3));
  EXPECT_TRUE(host->fWaitForOutput("opened 13")) << host->fOutput();
  EXPECT_TRUE(host->fWaitForOutput("tutorial 5 0")) << host->fOutput();
  EXPECT_EQ(host->fOutput().find("errors"), std::string::npos) << host->fOutput();
  host->fEnd();
}

// The pixels of the logical rectangle [left, right) x [top, bottom) of a
// shot within the tolerance of the colour.
int fCountLogical(const ZS_IMAGE& shot, const ZS_X_WINDOW& window, int left, int top, int right, int bottom,
                  uint32_t color, int tolerance) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  return shot.fCount(screen.fDesktopX(left), screen.fDesktopY(top), screen.fDesktopX(right), screen.fDesktopY(bottom),
                     color, tolerance);
}

// The bonus coin's face, the amount's and the counter's gold, the hint star.
constexpr uint32_t kCoinFace = 0xF5C542;
constexpr uint32_t kAmountGold = 0xF4C430;
constexpr uint32_t kStarFace = 0xFFF6C8;

// The pixels of the logical rectangle that match the reference shot's.
int fCountUnchanged(const ZS_IMAGE& shot, const ZS_IMAGE& reference, const ZS_X_WINDOW& window, int left, int top,
                    int right, int bottom) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  int same = 0;
  for (int y = screen.fDesktopY(top); y < screen.fDesktopY(bottom); ++y) {
    for (int x = screen.fDesktopX(left); x < screen.fDesktopX(right); ++x) same += shot.fPixel(x, y) == reference.fPixel(x, y);
  }
  return same;
}

// p1_01 with its one bonus cell claimed alone, then a hint. The effects
// last a second or less, a screenshot of a loaded machine can take longer:
// the host holds its clock at each point of them until the shot is taken.
TEST_F(LevelPlay, ABonusCoinFliesToTheCounterAndTheHintStarToItsCell) {
  holdEffects = true;
  fStartLevel(0, 5);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(host->fWaitForOutput("bonus")) << host->fOutput();
  // The level's backdrop below the counter before any coin, once it is at
  // rest: the last splash has gone and the level has come in. On a slow
  // machine two shots can fall between the same two frames, so the splash
  // must be gone first.
  ASSERT_TRUE(host->fWaitForOutput("settled", 60000)) << host->fOutput();
  ZS_IMAGE before;
  std::vector<ZS_IMAGE> previous;
  ASSERT_TRUE(fShootUntil(
      fScreenshotPath("level_effects_before.png"),
      [&](const ZS_IMAGE& shot) {
        const bool still = !previous.empty() && fCountUnchanged(shot, previous[0], window, 930, 42, 1000, 80) == 70 * 38;
        previous.assign(1, shot);
        return still;
      },
      before));
  const std::vector<std::vector<int>> bonus = fReadLines(host->fOutput(), "bonus");
  ASSERT_EQ(bonus.size(), 1u);
  ASSERT_EQ(bonus[0].size(), 2u);
  fDrag(1, bonus[0][0], bonus[0][1], bonus[0][0], bonus[0][1]);
  ASSERT_TRUE(host->fWaitForOutput("opened 1")) << host->fOutput();

  // On its way the coin crosses the dark band above the clues.
  ASSERT_TRUE(host->fWaitForOutput("held coin", kWindowBoundMs)) << host->fOutput();
  ZS_IMAGE flying;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("level_effects_coin.png"),
      [&](const ZS_IMAGE& shot) { return fCountLogical(shot, window, 0, 60, 1024, 150, kCoinFace, 40) >= 40; },
      flying));
  start.fWrite("go coin", "");
  // At the counter it becomes "+5" below the counter, which shows 6.
  ASSERT_TRUE(host->fWaitForOutput("held amount", kWindowBoundMs)) << host->fOutput();
  ZS_IMAGE amount;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("level_effects_amount.png"),
      [&](const ZS_IMAGE& shot) { return fCountLogical(shot, window, 940, 50, 995, 80, kAmountGold, 30) >= 15; },
      amount));
  start.fWrite("go amount", "");
  // It rises and fades out: only the backdrop is left below the counter.
  ZS_IMAGE faded;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("level_effects_faded.png"),
      [&](const ZS_IMAGE& shot) { return fCountUnchanged(shot, before, window, 930, 42, 1000, 80) == 70 * 38; },
      faded));

  // The hint star leaves the bulb for a cell of the grid and opens it.
  ASSERT_TRUE(fClickAt(window, 965, 420));
  ASSERT_TRUE(host->fWaitForOutput("held hint", kWindowBoundMs)) << host->fOutput();
  ZS_IMAGE star;
  EXPECT_TRUE(fShootUntil(
      fScreenshotPath("level_effects_hint.png"),
      [&](const ZS_IMAGE& shot) { return fCountLogical(shot, window, 770, 150, 935, 620, kStarFace, 24) >= 20; },
      star));
  start.fWrite("go hint", "");
  EXPECT_TRUE(host->fWaitForOutput("opened 2")) << host->fOutput();
  host->fEnd();
}

}  // namespace
}  // namespace ZAN::test
