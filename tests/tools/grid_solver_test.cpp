/*
 * Tests the solver that decides how hard a picture is to deduce from its clues. Pictures are
 * written as rows of text and go through the pack reader, then the solver is asked for a verdict,
 * for the grid that line logic reaches, or for a number of solutions. Grids of knowledge start
 * from startingGrid and are changed in place by propagate.
 */
#include "tools/levelgen/grid_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/levelgen/pack_reader.h"

namespace tools {
namespace {

// Blocks of one cell let a picture of any size pass the reader's check that it is a multiple of
// the block.
Puzzle puzzle(const std::vector<std::string>& rows) {
  std::string text = "level p\n";
  for (const std::string& row : rows) text += row + "\n";
  LevelSettings settings;
  settings.blockX = settings.blockY = 1;
  return readPack(text, "test", settings).at(0).puzzle;
}

TEST(GridSolver, GivesEachPuzzleItsVerdict) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Verdict verdict;
  };
  const Case cases[] = {
      {"a plus with a locked corner",
       {"..#.+", "..#..", "#####", "..#..", "..#.."}, Verdict::LineSolvable},
      {"two diagonals", {"#.", ".#"}, Verdict::SeveralSolutions},
      // A locked cell is known from the start and settles the diagonal.
      {"a diagonal with a locked cell", {"#+", ".#"}, Verdict::LineSolvable},
      // Only guessing shows that the other pictures with these clues fail.
      {"a unique picture beyond line logic",
       {"..#.#", ".##..", "#..#.", "..##.", ".##.."}, Verdict::NeedsGuessing},
  };
  for (const Case& c : cases) {
    const Puzzle p = puzzle(c.rows);
    const Proof proof = GridSolver(p).prove();
    EXPECT_EQ(proof.verdict, c.verdict) << c.what << ": " << verdictText(proof.verdict);
    // Compares two truths, so it fails both when a line-solvable picture keeps unknown cells and
    // when another verdict reports none.
    EXPECT_EQ(proof.unknownCells == 0, c.verdict == Verdict::LineSolvable) << c.what;
  }
}

TEST(GridSolver, LineLogicReachesThePictureItself) {
  const Puzzle p = puzzle({".#.#.", "#####", "#####", ".###.", "..#.+"});
  const GridSolver solver(p);
  std::vector<Knowledge> grid = solver.startingGrid();
  ASSERT_TRUE(solver.propagate(grid));
  for (std::size_t i = 0; i < grid.size(); ++i) {
    // A locked cell is not Filled in the picture, so together with the next check it must come out
    // as Empty.
    EXPECT_EQ(grid[i] == Knowledge::Filled, p.cells[i] == PuzzleCell::Filled) << "cell " << i;
    EXPECT_NE(grid[i], Knowledge::Unknown) << "cell " << i;
  }
}

TEST(GridSolver, ReportsContradictionsAndCountsSolutions) {
  const Puzzle p = puzzle({"#.", ".#"});
  const GridSolver solver(p);
  // Each row and column holds one filled cell, which both diagonals satisfy: two solutions,
  // although the limit allows five.
  EXPECT_EQ(solver.countSolutions(solver.startingGrid(), 5, 1000), 2);
  EXPECT_EQ(solver.countSolutions(solver.startingGrid(), 1, 1000), 1) << "stops at the limit";

  std::vector<Knowledge> wrong = solver.startingGrid();
  wrong[0] = Knowledge::Filled;
  wrong[1] = Knowledge::Filled;  // row 0 holds a single run of 1
  EXPECT_FALSE(solver.propagate(wrong));
  EXPECT_EQ(solver.countSolutions(wrong, 2, 1000), 0);
}

}  // namespace
}  // namespace tools
