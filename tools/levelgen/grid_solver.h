#pragma once
// Proves that a picture is a fair puzzle: its clues have exactly one
// solution and line logic alone reaches it.

#include <string>
#include <vector>

#include "tools/levelgen/line_solver.h"
#include "tools/levelgen/puzzle.h"

namespace tools {

enum class Verdict {
  LineSolvable,       // line logic alone reaches the picture
  NeedsGuessing,      // the solution is unique, but line logic gets stuck
  SeveralSolutions,   // the clues fit more than one picture
  Undecided,          // stuck, and the search budget ran out before an answer
};

struct Proof {
  Verdict verdict = Verdict::Undecided;
  std::vector<Knowledge> stuckAt;  // what line logic knew when it stopped
  int unknownCells = 0;
};

const char* verdictText(Verdict verdict);

class GridSolver {
 public:
  explicit GridSolver(const Puzzle& puzzle);

  // Runs line logic over every row and column until nothing changes.
  // Locked cells are known to be empty from the start. Returns false on a
  // contradiction (the clues fit no picture with the given knowledge).
  bool propagate(std::vector<Knowledge>& grid) const;

  // Counts solutions up to `limit` by trying both values of an unknown cell
  // and propagating; -1 when more than `budget` guesses would be needed.
  int countSolutions(std::vector<Knowledge> grid, int limit, long budget) const;

  Proof prove() const;

  // The starting knowledge: locked cells empty, every other cell unknown.
  std::vector<Knowledge> startingGrid() const;

 private:
  int countFrom(std::vector<Knowledge>& grid, int limit, long& budget) const;

  const Puzzle& puzzle_;
  std::vector<Runs> rowRuns_;
  std::vector<Runs> columnRuns_;
};

// Draws knowledge as text: '#' filled, '.' empty, '?' unknown.
std::string drawKnowledge(const std::vector<Knowledge>& grid, int columns);

}  // namespace tools
