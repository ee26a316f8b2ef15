// The grid: lines, claims against a fake owner, bonus and hint cells, the
// solved ratio, the end wave, and starting one level after another.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/random.h"
#include "engine/platform/timer.h"
#include "game/puzzle/puzzle_fixture.h"

namespace game::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Works on the grid that the base fixture builds. The two helpers turn its cells into plain
// values, so that a failed comparison prints positions and counts instead of pointers.
class GridTest : public GG_PUZZLE_TEST {
 protected:
  // Keeps the order in which the grid returns the cells, so a comparison checks the direction of
  // the line as well as its members.
  Cells fLine(int row0, int col0, int row1, int col1) const {
    Cells cells;
    for (const GG_ELEMENT* cell : grid->fGetLine(row0, col0, row1, col1)) {
      cells.emplace_back(cell->fGetRow(), cell->fGetCol());
    }
    return cells;
  }
  // Goes through the whole grid and not just the filled cells, so a bonus put on an empty cell
  // would upset the count too.
  int fBonusCount() const {
    int count = 0;
    for (const auto& cell : grid->fGetCells()) count += cell->fIsBonus();
    return count;
  }
};

const std::vector<std::string> kSix = {"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"};

// The line stays on the row or column of its start, and the end point only chooses the axis and
// the length. From (2, 1) to (5, 2) the row changes by 3 and the column by 1, so it runs down
// column 1 and never reaches column 2.
TEST_F(GridTest, LinesFollowTheAxisThatChangesMore) {
  ASSERT_TRUE(fStart(kSix));
  struct CASE {
    int row0, col0, row1, col1;
    Cells cells;
  };
  // Positions off the grid are dropped one by one and do not cancel the line: from column -2 to 2
  // in row 1, five positions are passed and three cells remain. A line wholly outside gives an
  // empty list.
  const CASE cases[] = {
      {2, 1, 4, 3, {{2, 1}, {2, 2}, {2, 3}}},                  // a tie goes along the row
      {2, 1, 5, 2, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},          // down the column
      {3, 4, 3, 1, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},          // from the start toward the end
      {4, 2, 1, 3, {{4, 2}, {3, 2}, {2, 2}, {1, 2}}},          // up the column
      {1, -2, 1, 2, {{1, 0}, {1, 1}, {1, 2}}},                 // off-grid positions skipped
      {-3, 0, 2, 1, {{0, 0}, {1, 0}, {2, 0}}},
      {5, 3, 5, 9, {{5, 3}, {5, 4}, {5, 5}}},
      {2, 2, 2, 2, {{2, 2}}},
      {10, 10, 12, 10, {}},
      {0, 7, 5, 7, {}},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(fLine(c.row0, c.col0, c.row1, c.col1), c.cells) << c.row0 << " " << c.col0 << " " << c.row1 << " "
                                                                 << c.col1;
  }
}

TEST_F(GridTest, ALineClaimsItsClosedCellsOneRevealStepApart) {
  ASSERT_TRUE(fStart({"##.#.", ".....", ".....", ".....", "....."}));
  grid->fSetRevealStep(0.25f);
  // The last argument is the claim: 1 says filled, 0 says empty. Opening (0, 0) first leaves an
  // opened cell at the head of the longer line below.
  grid->fApplyLine(0, 0, 0, 0, 1);
  EXPECT_EQ(owner.fTake(), (std::vector<std::string>{"right 0 0", "sound fulltileclick", "win"}));
  // Blocked cells on the line are claimed as well.
  grid->fSetCellsBlocked(true);
  // The opened (0, 0) is passed over without a call to the owner. The other four are reported in
  // line order, but only the first of them sounds at once, and the win is checked a single time at
  // the end.
  grid->fApplyLine(0, 0, 0, 4, 1);
  EXPECT_EQ(owner.fTake(), (std::vector<std::string>{"right 0 1", "sound fulltileclick", "wrong 0 2", "right 0 3",
                                                     "wrong 0 4", "win"}));
  // The delays start at the first cell not yet opened.
  const float delays[] = {0, 0, 0.25f, 0.5f, 0.75f};
  for (int col = 0; col < 5; ++col) {
    EXPECT_TRUE(grid->fGetCell(0, col)->fIsOpened()) << col;
    EXPECT_FLOAT_EQ(grid->fGetCell(0, col)->fGetRevealDelay(), delays[col]) << col;
  }
  // Counters and clues take effect at the claim, before the reveals.
  EXPECT_FLOAT_EQ(grid->fGetSolvedRatio(), 1.0f);
  EXPECT_TRUE(grid->fGetClues().fGetRowClues()[0][0]->crossed);
  // Column 2 waits 0.25 s, so this step brings its reveal, with the error sound because the cell
  // is empty. Columns 3 and 4 follow at 0.5 and 0.75 s, and a fourth step finds nothing left to
  // sound.
  fStep(0.25f);
  EXPECT_EQ(owner.fTake(), std::vector<std::string>{"sound errorclick"});
  fStep(0.25f);
  EXPECT_EQ(owner.fTake(), std::vector<std::string>{"sound fulltileclick"});
  fStep(0.25f);
  EXPECT_EQ(owner.fTake(), std::vector<std::string>{"sound errorclick"});
  fStep(0.25f);
  EXPECT_TRUE(owner.calls.empty());
}

TEST_F(GridTest, ALineOverOpenedCellsOnlyChecksTheWin) {
  ASSERT_TRUE(fStart({"#+.", "...", "..."}));
  grid->fApplyLine(0, 0, 0, 2, 0);
  owner.fTake();
  grid->fApplyLine(0, 2, 0, 0, 1);
  EXPECT_EQ(owner.fTake(), std::vector<std::string>{"win"});
  // A line with no cell on the grid still asks for the win check.
  grid->fApplyLine(7, 7, 9, 9, 1);
  EXPECT_EQ(owner.fTake(), std::vector<std::string>{"win"});
}

// Since each filled cell is a line of its own, its delay starts from zero again. The reveal step
// of 0.25 s therefore does not spread the sounds, and both are logged before any frame passes.
TEST_F(GridTest, RevealingAllClaimsEachFilledCellAsItsOwnLine) {
  ASSERT_TRUE(fStart({"#.#", ".+.", "..#"}));
  grid->fSetRevealStep(0.25f);
  grid->fApplyLine(0, 2, 0, 2, 1);
  owner.fTake();
  grid->fRevealAll();
  // The opened cell only checks the win; each other claim sounds at once.
  EXPECT_EQ(owner.fTake(), (std::vector<std::string>{"right 0 0", "sound fulltileclick", "win", "win", "right 2 2",
                                                     "sound fulltileclick", "win"}));
  EXPECT_FLOAT_EQ(grid->fGetSolvedRatio(), 1.0f);
  EXPECT_FALSE(grid->fGetCell(0, 1)->fIsOpened());
}

// A generator of the same sequence from the shared one's state, which stays
// the shared one.
std::unique_ptr<ZAN::ZC_RANDOM> fReferenceRandom(const ZAN::ZC_RANDOM& shared) {
  auto reference = std::make_unique<ZAN::ZC_RANDOM>(shared.fGetSeed());
  // Set after the construction, so that the grid goes on drawing from the shared generator
  // whatever the constructor did with the global pointer.
  ZAN::zcRANDOM = const_cast<ZAN::ZC_RANDOM*>(&shared);
  return reference;
}

TEST_F(GridTest, BonusCellsAreDistinctFilledCellsInTheSharedSequence) {
  const std::pair<const char*, int> cases[] = {{"0", 0}, {"3", 3}, {"6", 6}};
  for (const auto& [bonuses, count] : cases) {
    ZS_LEVEL_SETTINGS settings;
    settings.bonuses = bonuses;
    fWriteLevel(std::string("b") + bonuses + ".xml", fLevelText(kSix, settings));
  }
  fMountGroups();
  for (const auto& [bonuses, count] : cases) {
    SCOPED_TRACE(bonuses);
    // The same seed for each case makes the picks independent of the cases before. The reference
    // is made after the file is opened and before the grid starts, so it stands just where the
    // grid's own draws begin.
    random->fSetSeed(0);
    ASSERT_TRUE(file->fOpen(std::string("levels b") + bonuses + ".xml", *layout));
    const auto reference = fReferenceRandom(*random);
    ASSERT_TRUE(grid->fStart(file->fGetCells(), layout.get()));
    EXPECT_EQ(fBonusCount(), count);
    // Each pick is taken from the filled cells still left.
    std::vector<int> left = {0, 1, 2, 3, 4, 5};
    for (int k = 0; k < count; ++k) {
      // The filled cells of this picture lie on the diagonal, so one number serves as row and
      // column. If the first index is 2, cell (2, 2) is taken and the list becomes 0, 1, 3, 4, 5;
      // a second index of 2 then means (3, 3).
      const int index = reference->fRandomInt(0, static_cast<int>(left.size()));
      EXPECT_TRUE(grid->fGetCell(left[index], left[index])->fIsBonus()) << left[index];
      left.erase(left.begin() + index);
    }
    // The next numbers agree only if both generators have advanced equally, which would show a
    // draw too many or too few in the grid's start.
    EXPECT_EQ(random->fNext(), reference->fNext());
  }
}

TEST_F(GridTest, HintsPickFilledCellsNeitherOpenedNorBlocked) {
  ASSERT_TRUE(fStart({"##", "#."}));
  grid->fApplyLine(0, 0, 0, 0, 1);
  const auto reference = fReferenceRandom(*random);
  // Row by row, the order in which the index counts the cells. The upper bound of the draw is
  // excluded, so 2 gives index 0 or 1.
  const GG_ELEMENT* candidates[] = {grid->fGetCell(0, 1), grid->fGetCell(1, 0)};
  EXPECT_EQ(grid->fPickHintCell(), candidates[reference->fRandomInt(0, 2)]);
  grid->fGetCell(1, 0)->fSetBlocked(true);
  EXPECT_EQ(grid->fPickHintCell(), grid->fGetCell(0, 1));
  // A wrong claim opens the cell as well, and so removes it from the hints. The one filled cell
  // still closed is blocked, which leaves nothing to pick.
  grid->fApplyLine(0, 1, 0, 1, 0);
  EXPECT_EQ(grid->fPickHintCell(), nullptr);
  // The tutorial's bonus cell: the first filled cell not opened, blocked or not.
  EXPECT_EQ(grid->fFirstUnopenedBonusCell(), (GG_GRID_POSITION{1, 0}));
  EXPECT_TRUE(grid->fGetCell(1, 0)->fIsBonus());
  grid->fApplyLine(1, 0, 1, 0, 1);
  EXPECT_EQ(grid->fFirstUnopenedBonusCell(), GG_GRID_POSITION{});
}

TEST_F(GridTest, TheRatioCountsFilledCellsOpenedRightOrWrong) {
  ASSERT_TRUE(fStart({"##.", "#.#", "..."}));
  EXPECT_FLOAT_EQ(grid->fGetSolvedRatio(), 0.0f);
  // Claims two of the four filled cells as empty: 2 / 4 = 0.5, although both claims are wrong.
  grid->fApplyLine(0, 0, 0, 2, 0);
  EXPECT_FLOAT_EQ(grid->fGetSolvedRatio(), 0.5f);
  grid->fApplyLine(1, 0, 1, 2, 1);
  EXPECT_FLOAT_EQ(grid->fGetSolvedRatio(), 1.0f);
}

int fCountFinish(void* counter) { return ++*static_cast<int*>(counter); }

TEST_F(GridTest, TheEndWaveStartsEachFilledCellAsItPasses) {
  ASSERT_TRUE(fStart({"#...#", ".....", "..#..", ".....", "#...#"}));
  ZAN::G_ANIMATION end;
  grid->fSetEndAnimation(end);
  int finished = 0;
  const ZAN::ZS_CALLBACK finish(fCountFinish, "finish", &finished);
  // The wave runs the diagonal of a square 104 wide, which is 5 cells of 20 less twice the shift
  // of -2. At speed 120 that takes about 147.1 / 120 = 1.23 s.
  EXPECT_FLOAT_EQ(grid->fStartEndWave(120, finish), std::sqrt(2.0f) * 104 / 120);
  EXPECT_TRUE(grid->fIsEndWaveOn());
  const GG_ELEMENT* first = grid->fGetCell(0, 0);
  const GG_ELEMENT* centre = grid->fGetCell(2, 2);
  const GG_ELEMENT* last = grid->fGetCell(4, 4);
  int frames = 0;
  // The limit of 1000 frames makes a wave that never finishes fail the test instead of hanging it.
  // The counter ends as the number of steps made, about 74 here.
  for (; frames < 1000 && finished == 0; ++frames) {
    fStep(1.0f / 60);
    // The wave crosses the corners in order along the diagonal.
    if (last->fIsEndStarted()) {
      EXPECT_TRUE(centre->fIsEndStarted());
    }
    if (centre->fIsEndStarted()) {
      EXPECT_TRUE(first->fIsEndStarted());
    }
  }
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(frames / 60.0f, std::sqrt(2.0f) * 104 / 120, 0.05f);
  for (const GG_ELEMENT* cell : grid->fGetFilledCells()) {
    EXPECT_TRUE(cell->fIsEndStarted()) << cell->fGetRow() << " " << cell->fGetCol();
    EXPECT_TRUE(cell->fIsEndAnimationPlaying());
  }
  // A speed that is zero, negative or not finite gives no usable duration, so the default speed
  // takes its place.
  for (float speed : {0.0f, -3.0f, NAN, INFINITY}) {
    EXPECT_FLOAT_EQ(grid->fStartEndWave(speed, finish), std::sqrt(2.0f) * 104 / GG_PROCESS::kDefaultWaveSpeed)
        << speed;
  }
}

TEST_F(GridTest, StartingALevelClearsThePreviousOne) {
  fWriteLevel("big.xml", fLevelText(kSix));
  fWriteLevel("small.xml", fLevelText({"#.", ".#"}));
  fMountGroups();
  ASSERT_TRUE(file->fOpen("levels big.xml", *layout));
  ASSERT_TRUE(grid->fStart(file->fGetCells(), layout.get()));
  grid->fApplyLine(0, 0, 0, 5, 1);
  // Leaves opened cells and a running wave behind, so that the second start has state to clear.
  grid->fStartEndWave(100, ZAN::ZS_CALLBACK(nullptr, "", nullptr));
  ASSERT_TRUE(file->fOpen("levels small.xml", *layout));
  ASSERT_TRUE(grid->fStart(file->fGetCells(), layout.get()));
  EXPECT_EQ(grid->fGetCells().size(), 4u);
  EXPECT_EQ(grid->fGetFilledCells().size(), 2u);
  EXPECT_TRUE(grid->fGetOpenedFilledCells().empty());
  EXPECT_FALSE(grid->fIsEndWaveOn());
  EXPECT_EQ(grid->fGetCell(2, 2), nullptr);
  EXPECT_EQ(grid->fGetClues().fGetRowClues().size(), 2u);
  // Compares addresses: the panel must point at the clue lists of the current level, not at a copy
  // or at older ones.
  EXPECT_EQ(grid->fGetLeftPanel().fGetClues(), &grid->fGetClues().fGetRowClues());
  EXPECT_FLOAT_EQ(grid->fGetTopPanel().fGetPosition().x, layout->origin.x);
}

TEST_F(GridTest, MissingClueStylesFailTheStart) {
  fWriteLevel("plain.xml", fLevelText({"#"}));
  fMountGroups();
  ASSERT_TRUE(file->fOpen("levels plain.xml", *layout));
  // Taken away only after the level is open, so that the failure comes from the grid's start and
  // not from the file. The level itself is in another group, which stays mounted.
  tree->repository->fUnmount("data/share/main/GameProcess");
  EXPECT_FALSE(grid->fStart(file->fGetCells(), layout.get()));
  EXPECT_TRUE(grid->fGetCells().empty());
}

}  // namespace
}  // namespace game::test
