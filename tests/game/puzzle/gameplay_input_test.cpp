#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/puzzle/level_screen_fixture.h"

// Presses, moves and releases on the level screen, on the shipped p3_01
// (15 x 15 cells of 32 pixels in blocks of 5 with 2-pixel gaps).
namespace game::test {
namespace {

constexpr int kP3First = 200;
constexpr int kPack3 = 2;
constexpr int kTaken = -109;

struct MapCase {
  int offset;
  float cell;
  int shift;
  int block;
  int expected;
};

// A pointer inside a cell maps to it; one in a gap to the nearer cell.
TEST(GameplayMapping, FollowsTheBlockRuleOfThePlacement) {
  const MapCase cases[] = {
      {0, 20, -2, 5, 0},    {19, 20, -2, 5, 0},   {99, 20, -2, 5, 4},   {100, 20, -2, 5, 4},
      {101, 20, -2, 5, 5},  {102, 20, -2, 5, 5},  {121, 20, -2, 5, 5},  {122, 20, -2, 5, 6},
      {201, 20, -2, 5, 9}, {203, 20, -2, 5, 10},  {205, 20, -2, 5, 10}, {99, 20, 0, 5, 4},    {100, 20, 0, 5, 5},
      {59, 20, -4, 0, 2},   {60, 20, -4, 0, 3},   {140, 28, -2, 5, 4},  {141, 28, -2, 5, 5},
      {168, 28, -2, 5, 5},  {170, 28, -2, 5, 6},
  };
  for (const MapCase& c : cases) {
    EXPECT_EQ(GG_GAMEPLAY::fMapToCell(c.offset, c.cell, c.shift, c.block), c.expected)
        << c.offset << " " << c.cell << " " << c.shift << " " << c.block;
  }
}

class GameplayInput : public GG_LEVEL_SCREEN_TEST {
 protected:
  void SetUp() override {
    GG_LEVEL_SCREEN_TEST::SetUp();
    if (HasFatalFailure()) return;
    fStartLevel(kP3First, kPack3);
  }

 public:
  // A point `dx` pixels right of the grid origin on the row's centre line.
  void fPointRightOfOrigin(int dx, int row) {
    const GG_LEVEL_LAYOUT& layout = level->fGetLayout();
    fPointAt(static_cast<int>(layout.gridOrigin.x) + dx,
             static_cast<int>(level->fGetGrid().fGetCell(row, 0)->fGetCentreY()));
  }

  std::vector<GG_GRID_POSITION> fSelected() const {
    std::vector<GG_GRID_POSITION> cells;
    for (const GG_ELEMENT* cell : level->fGetSelection()) cells.push_back({cell->fGetRow(), cell->fGetCol()});
    return cells;
  }
};

struct PressCase {
  const char* name;
  std::function<void(GameplayInput&, GG_GAMEPLAY&)> setup;
  int key;
  int expected;
};

TEST_F(GameplayInput, APressStartsADragOnlyOnAFreeCellWithKeyOneOrTwo) {
  const PressCase cases[] = {
      {"on a cell", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointAtCell(3, 3); }, 1, kTaken},
      {"secondary key", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointAtCell(3, 3); }, 2, kTaken},
      {"another key", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointAtCell(3, 3); }, 3, 0},
      {"paused",
       [](GameplayInput& t, GG_GAMEPLAY& l) {
         t.fPointAtCell(3, 3);
         l.fPause();
       },
       1, 0},
      {"not active",
       [](GameplayInput& t, GG_GAMEPLAY& l) {
         t.fPointAtCell(3, 3);
         l.active = false;
       },
       1, 0},
      {"locked by a hint",
       [](GameplayInput& t, GG_GAMEPLAY& l) {
         t.fPointAtCell(3, 3);
         l.fUseHint();
       },
       1, 0},
      {"outside the grid", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointAt(5, 5); }, 1, 0},
      {"blocked",
       [](GameplayInput& t, GG_GAMEPLAY& l) {
         t.fPointAtCell(3, 3);
         l.fGetGrid().fSetCellsBlocked(true);
       },
       1, 0},
      // The area ends one gap after the last column: no cell there.
      {"past the last column", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointRightOfOrigin(15 * 32 + 5, 2); }, 1, -1},
      {"left edge of a cell", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointRightOfOrigin(162, 2); }, 1, kTaken},
      {"boundary of two cells", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointRightOfOrigin(194, 2); }, 1, kTaken},
      // Inside the sixth column near its end: the sixth, not the seventh.
      {"end of a block's first cell", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointRightOfOrigin(192, 2); }, 1, kTaken},
      // In the gap: mapped to a neighbour whose rectangle misses the pointer.
      {"in a gap", [](GameplayInput& t, GG_GAMEPLAY&) { t.fPointRightOfOrigin(161, 2); }, 1, 0},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(fGetGGame()->fStartLevel(kP3First, kPack3));
    c.setup(*this, *level);
    EXPECT_EQ(level->fPressKey(c.key), c.expected);
    EXPECT_EQ(level->fIsDragging(), c.expected == kTaken);
    level->fReleaseKey(c.key);
    level->active = true;
  }
}

TEST_F(GameplayInput, TheSecondaryKeyTakesTheOtherTool) {
  fPointAtCell(3, 3);
  ASSERT_EQ(level->fPressKey(2), kTaken);
  EXPECT_EQ(level->fGetMode(), 0);
  fPointAtCell(3, 5);
  level->fReleaseKey(2);
  // A blank cell claimed empty is right; its neighbours too.
  EXPECT_EQ(level->fGetResult().errors, 0);
  EXPECT_EQ(level->fGetGrid().fGetCell(3, 4)->fGetShown(), GG_CELL_EMPTY);
}

TEST_F(GameplayInput, ADragLocksToTheAxisThatChangesMore) {
  fPointAtCell(3, 3);
  ASSERT_EQ(level->fPressKey(1), kTaken);
  fPointAtCell(5, 4);
  EXPECT_EQ(fSelected(), (std::vector<GG_GRID_POSITION>{{3, 3}, {4, 3}, {5, 3}}));
  EXPECT_EQ(level->fGetHoverCell(), (GG_GRID_POSITION{5, 3}));
  fPointAtCell(5, 6);
  EXPECT_EQ(fSelected(), (std::vector<GG_GRID_POSITION>{{3, 3}, {3, 4}, {3, 5}, {3, 6}}));
  // A tie is a row.
  fPointAtCell(5, 5);
  EXPECT_EQ(level->fGetHoverCell(), (GG_GRID_POSITION{3, 5}));
}

TEST_F(GameplayInput, PastTheLastColumnAndOutsideTheAreaTheLineEndStays) {
  fPointAtCell(10, 10);
  ASSERT_EQ(level->fPressKey(1), kTaken);
  // In the area's last gap the column is clamped to the last.
  fPointRightOfOrigin(15 * 32 + 5, 10);
  EXPECT_EQ(level->fGetHoverCell(), (GG_GRID_POSITION{10, 14}));
  // Leaving the area keeps the last cell; the release claims up to it.
  fPointAt(1000, 700);
  EXPECT_EQ(level->fGetHoverCell(), (GG_GRID_POSITION{10, 14}));
  level->fReleaseKey(1);
  for (int col = 10; col < 15; ++col) EXPECT_EQ(level->fGetGrid().fGetCell(10, col)->fGetShown(), GG_CELL_FILLED);
  EXPECT_FALSE(level->fIsDragging());
  // Not dragging, leaving the area forgets the hover cell.
  fPointAtCell(0, 0);
  fPointAt(5, 5);
  EXPECT_EQ(level->fGetHoverCell(), GG_GRID_POSITION());
}

TEST_F(GameplayInput, AnyKeysReleaseAppliesTheLineAndTheResetZoneCancelsIt) {
  fPointAtCell(10, 0);
  ASSERT_EQ(level->fPressKey(1), kTaken);
  fPointAtCell(10, 3);
  // A keyboard key's release ends the drag as well.
  level->fReleaseKey('a');
  EXPECT_EQ(level->fGetGrid().fGetOpenedFilledCells().size(), 4u);

  fPointAtCell(11, 1);
  ASSERT_EQ(level->fPressKey(1), kTaken);
  fPointAtCell(11, 5);
  level->fCancelSelection();
  EXPECT_TRUE(level->fGetSelection().empty());
  level->fReleaseKey(1);
  EXPECT_EQ(level->fGetGrid().fGetOpenedFilledCells().size(), 4u);
  EXPECT_EQ(level->fGetDragStart(), GG_GRID_POSITION());
}

// The bin clicked without a drag flashes its tip: the tip opens, and once
// it has opened it closes again by itself.
TEST_F(GameplayInput, AClickOnTheBinWithoutADragFlashesItsTip) {
  const ZAN::G_ANIMATION& bin = level->fGetControls().fGetResetZone().fGetZone();
  const ZAN::ZS_TRANSFORM3 world = bin.fGetTransform()->fGetWorld();
  fPointAt(static_cast<int>(world.position.x - world.pivot.x + bin.fGetWidth() / 2),
           static_cast<int>(world.position.y - world.pivot.y + bin.fGetHeight() / 2));
  ZAN::G_WINDOW_MANAGER& windows = *fGetWindowManager();
  const char* tip = GG_RESET_SELECTION::FEEDBACK_WINDOW;
  ASSERT_FALSE(windows.fIsOpen(tip));
  fGetGGame()->fOnKeyDown(1);
  fGetGGame()->fOnKeyUp(1);
  EXPECT_TRUE(windows.fIsOpen(tip));
  EXPECT_FALSE(level->fIsDragging());
  int frames = 0;
  while (windows.fIsOpen(tip) && frames < 600) {
    fFrame();
    ++frames;
  }
  EXPECT_FALSE(windows.fIsOpen(tip));
  // It fades in and straight out again: longer than its opening alone.
  EXPECT_GT(frames, 36);
  // A click elsewhere shows nothing.
  fPointAt(5, 5);
  fGetGGame()->fOnKeyDown(1);
  fGetGGame()->fOnKeyUp(1);
  EXPECT_FALSE(windows.fIsOpen(tip));
}

TEST_F(GameplayInput, ATimedLockIgnoresPressesUntilItRunsOut) {
  level->fLockInputFor(0.5f);
  fPointAtCell(4, 4);
  EXPECT_EQ(level->fPressKey(1), 0);
  fFrames(27, 1.0f / 60.0f);
  EXPECT_TRUE(level->fIsInputLocked());
  fFrames(6, 1.0f / 60.0f);
  EXPECT_FALSE(level->fIsInputLocked());
  EXPECT_EQ(level->fPressKey(1), kTaken);
}

TEST_F(GameplayInput, MovesPassTheInputLockButNotThePause) {
  level->fUseHint();
  ASSERT_TRUE(level->fIsInputLocked());
  fPointAtCell(4, 4);
  EXPECT_EQ(level->fGetHoverCell(), (GG_GRID_POSITION{4, 4}));
  level->fPause();
  fPointAtCell(6, 6);
  EXPECT_EQ(level->fGetHoverCell(), (GG_GRID_POSITION{4, 4}));
  // Resuming works only while a level is active.
  level->fResume();
  EXPECT_FALSE(level->paused);
  level->fUnloadLevel();
  level->fPause();
  level->fResume();
  EXPECT_TRUE(level->paused);
}

}  // namespace
}  // namespace game::test
