// Cells: claims by state and tool, the delayed reveal and its sound, hit tests.

#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/platform/timer.h"
#include "game/puzzle/element.h"
#include "game/puzzle/puzzle_fixture.h"

namespace game::test {
namespace {

using ZAN::zcFRAME_DELTA;

// Holds one cell at a time and a fake owner that records the calls the cell makes during its
// updates.
class CellTest : public ZAN::test::ZC_DRAWABLES_TEST {
 protected:
  // A cell of that solution centred on (100, 100), 20 x 20 pixels.
  void fMake(int32_t solution) {
    cell = std::make_unique<GG_ELEMENT>();
    cell->fInit(solution, 2, 3);
    cell->fSetSize({20, 20});
    cell->fSetPosition({100, 100});
  }
  // Playing alone is not enough: the animation's own x must also be 0, even though the cell stands
  // at x 100.
  bool fShowing(const ZAN::G_ANIMATION& animation) const {
    return animation.playing && animation.fGetTransform()->position.x == 0;
  }
  // The frame time is a global that the update takes no argument for, so it has to be set first.
  void fStep(float seconds) {
    zcFRAME_DELTA = seconds;
    cell->fUpdate(owner);
  }

  std::unique_ptr<GG_ELEMENT> cell;
  ZC_FAKE_OWNER owner;
};

TEST_F(CellTest, AClaimOpensByStateAndTool) {
  struct CASE {
    int32_t solution;
    bool opened;  // claimed once before
    bool fill;
    int result;
    bool yesShows;
    bool noShows;
  };
  // The matching tool gives 1 and the wrong one 2, but the animation follows the solution, not the
  // tool. Locked or already opened cells give 0. Solution 7 is neither filled nor empty, so both
  // tools give 2 and nothing shows.
  const CASE cases[] = {
      {GG_CELL_FILLED, false, true, 1, true, false},  {GG_CELL_FILLED, false, false, 2, true, false},
      {GG_CELL_EMPTY, false, false, 1, false, true},  {GG_CELL_EMPTY, false, true, 2, false, true},
      {GG_CELL_LOCKED, false, true, 0, false, false}, {GG_CELL_LOCKED, false, false, 0, false, false},
      {GG_CELL_FILLED, true, true, 0, true, false},   {GG_CELL_EMPTY, true, true, 0, false, true},
      {7, false, true, 2, false, false},              {7, false, false, 2, false, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << c.solution << (c.opened ? " opened" : "") << (c.fill ? " fill" : " empty"));
    fMake(c.solution);
    ASSERT_EQ(cell->fIsOpened(), c.solution == GG_CELL_LOCKED);
    // The earlier claim is a fill even on an empty cell, so that case also proves a wrong first
    // claim opens the cell for good.
    if (c.opened) cell->fClaimFilled(0);
    EXPECT_EQ(c.fill ? cell->fClaimFilled(0) : cell->fClaimEmpty(0), c.result);
    EXPECT_EQ(cell->fGetShown(), c.solution);
    EXPECT_TRUE(cell->fIsOpened());
    EXPECT_EQ(fShowing(cell->fGetYesAnimation()), c.yesShows);
    EXPECT_EQ(fShowing(cell->fGetNoAnimation()), c.noShows);
  }
}

TEST_F(CellTest, ADelayedRevealShowsAndSoundsOnceInItsFrame) {
  fMake(GG_CELL_EMPTY);
  ASSERT_EQ(cell->fClaimFilled(0.5f), 2);
  cell->fSetDelayedSound("errorclick");
  // Opened for every rule at once, but nothing shows yet.
  EXPECT_TRUE(cell->fIsOpened());
  EXPECT_FALSE(fShowing(cell->fGetNoAnimation()));
  // The steps add up to 0.375, short of the 0.5 delay, and the third reaches it exactly. Quarters
  // and eighths have no rounding error in binary, so the frame of the reveal is certain.
  fStep(0.25f);
  fStep(0.125f);
  EXPECT_FALSE(fShowing(cell->fGetNoAnimation()));
  EXPECT_TRUE(owner.calls.empty());
  fStep(0.125f);
  EXPECT_TRUE(fShowing(cell->fGetNoAnimation()));
  EXPECT_EQ(owner.fTake(), std::vector<std::string>{"sound errorclick"});
  // Another 1.25 seconds, well past the delay, would expose a sound that repeats. The check relies
  // on fTake having emptied the record.
  for (int i = 0; i < 5; ++i) fStep(0.25f);
  EXPECT_TRUE(owner.calls.empty());
}

TEST_F(CellTest, AClaimWithoutDelayShowsAtOnceAndNeverSounds) {
  fMake(GG_CELL_FILLED);
  ASSERT_EQ(cell->fClaimFilled(0), 1);
  // The sound is named after the claim, as in the delayed case, so only the zero delay keeps it
  // silent.
  cell->fSetDelayedSound("fulltileclick");
  EXPECT_TRUE(fShowing(cell->fGetYesAnimation()));
  for (int i = 0; i < 4; ++i) fStep(0.25f);
  EXPECT_TRUE(owner.calls.empty());
}

TEST_F(CellTest, HitTestTakesBothEdgesAndOnlyMouseButtons) {
  fMake(GG_CELL_EMPTY);
  ASSERT_EQ(cell->fGetTopLeft(), ZAN::ZS_POINT(90, 90));
  struct CASE {
    int x, y, key, result;
  };
  // Size 20 around 100 spans 90 to 110 with both ends inside, so 89 and 111 miss. Keys 1 and 2 hit
  // with -109, while 0 and 3 give 0 even at the centre.
  const CASE cases[] = {
      {90, 90, 1, -109}, {110, 110, 2, -109}, {100, 100, 1, -109}, {89, 100, 1, 0}, {111, 100, 1, 0},
      {100, 89, 2, 0},   {100, 111, 2, 0},    {100, 100, 3, 0},    {100, 100, 0, 0},
  };
  for (const CASE& c : cases) {
    input->fOnMouseMove(c.x, c.y);
    EXPECT_EQ(cell->fHitTest(c.key), c.result) << c.x << " " << c.y << " key " << c.key;
  }
  // The same point and key hit in the table above, so the block alone turns the result to 0.
  cell->fSetBlocked(true);
  input->fOnMouseMove(100, 100);
  EXPECT_EQ(cell->fHitTest(1), 0);
  // A blocked cell is still claimed by a line.
  EXPECT_EQ(cell->fClaimEmpty(0), 1);
}

}  // namespace
}  // namespace game::test
