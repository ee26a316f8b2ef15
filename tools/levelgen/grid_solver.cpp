/*
 * Derives row and column clues from a picture, then checks how much of the picture those clues
 * give back. Line solving runs first until it adds nothing more; if cells stay unknown, a
 * depth-first search that repeats the same propagation in each branch counts solutions up to two.
 * Apart from the clues, only the grid's size and its locked cells are taken from the puzzle. The
 * solver holds a reference to that puzzle, which must outlive it.
 */
#include "tools/levelgen/grid_solver.h"

#include <algorithm>
#include <cstddef>

namespace tools {

const char* verdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::LineSolvable: return "unique and line-solvable";
    case Verdict::NeedsGuessing: return "unique, but line logic alone gets stuck";
    case Verdict::SeveralSolutions: return "the clues fit several pictures";
    case Verdict::Undecided: return "line logic gets stuck and the search gave up";
  }
  return "?";
}

GridSolver::GridSolver(const Puzzle& puzzle) : puzzle_(puzzle) {
  for (int row = 0; row < puzzle.rows; ++row) rowRuns_.push_back(puzzle.rowRuns(row));
  for (int col = 0; col < puzzle.columns; ++col) columnRuns_.push_back(puzzle.columnRuns(col));
}

std::vector<Knowledge> GridSolver::startingGrid() const {
  std::vector<Knowledge> grid(puzzle_.cells.size(), Knowledge::Unknown);
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (puzzle_.cells[i] == PuzzleCell::Locked) grid[i] = Knowledge::Empty;
  }
  return grid;
}

// Works off a queue of lines; after the first pass a line is solved again only when a crossing
// line has changed one of its cells. solveLine touches only unknown cells, so knowledge only grows
// and the loop must end. On false the grid keeps what was deduced before the contradiction.
bool GridSolver::propagate(std::vector<Knowledge>& grid) const {
  const int columns = puzzle_.columns;
  const int rows = puzzle_.rows;
  // Lines 0..rows-1 are rows, rows..rows+columns-1 are columns.
  std::vector<char> dirty(static_cast<std::size_t>(rows + columns), 1);
  std::vector<int> queue(static_cast<std::size_t>(rows + columns));
  for (int i = 0; i < rows + columns; ++i) queue[i] = i;
  std::vector<Knowledge> line;
  while (!queue.empty()) {
    const int which = queue.back();
    queue.pop_back();
    // Cleared as the line leaves the queue, so a later crossing change can queue it again; while
    // set, it keeps the line from being queued twice.
    dirty[which] = 0;
    const bool isRow = which < rows;
    const int index = isRow ? which : which - rows;
    const int length = isRow ? columns : rows;
    auto cellIndex = [&](int i) {
      return static_cast<std::size_t>(isRow ? index * columns + i : i * columns + index);
    };
    line.resize(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) line[i] = grid[cellIndex(i)];
    if (!solveLine(isRow ? rowRuns_[index] : columnRuns_[index], line)) return false;
    for (int i = 0; i < length; ++i) {
      Knowledge& cell = grid[cellIndex(i)];
      if (cell == line[i]) continue;
      cell = line[i];
      const int crossing = isRow ? rows + i : i;
      if (!dirty[crossing]) {
        dirty[crossing] = 1;
        queue.push_back(crossing);
      }
    }
  }
  return true;
}

int GridSolver::countSolutions(std::vector<Knowledge> grid, int limit, long budget) const {
  return countFrom(grid, limit, budget);
}

// The budget is shared by reference across the whole recursion, and grid is narrowed in place, so
// each guess works on its own copy.
int GridSolver::countFrom(std::vector<Knowledge>& grid, int limit, long& budget) const {
  if (!propagate(grid)) return 0;
  const auto unknown = std::find(grid.begin(), grid.end(), Knowledge::Unknown);
  if (unknown == grid.end()) return 1;
  const std::size_t guess = static_cast<std::size_t>(unknown - grid.begin());
  int found = 0;
  for (Knowledge value : {Knowledge::Filled, Knowledge::Empty}) {
    // Each value tried costs one guess, so a cell can cost two. Running out gives -1 even if a
    // solution was already found, because the count would be incomplete.
    if (--budget < 0) return -1;
    std::vector<Knowledge> branch = grid;
    branch[guess] = value;
    // Asks only for what is still missing: with limit 2 and one solution found under Filled, the
    // Empty branch stops at its first.
    const int more = countFrom(branch, limit - found, budget);
    if (more < 0) return -1;
    found += more;
    if (found >= limit) break;
  }
  return found;
}

Proof GridSolver::prove() const {
  Proof proof;
  proof.stuckAt = startingGrid();
  if (!propagate(proof.stuckAt)) {
    // The picture's own clues always fit the picture; this cannot happen.
    proof.verdict = Verdict::Undecided;
    return proof;
  }
  proof.unknownCells = static_cast<int>(std::count(proof.stuckAt.begin(), proof.stuckAt.end(), Knowledge::Unknown));
  if (proof.unknownCells == 0) {
    proof.verdict = Verdict::LineSolvable;
    return proof;
  }
  // Two solutions are enough to disprove uniqueness. The authored picture is itself a solution, so
  // the last case below means exactly one. The grid is passed by value, which keeps stuckAt as
  // line logic left it.
  const int solutions = countSolutions(proof.stuckAt, 2, 200000);
  proof.verdict = solutions < 0 ? Verdict::Undecided
                  : solutions >= 2 ? Verdict::SeveralSolutions
                                   : Verdict::NeedsGuessing;
  return proof;
}

std::string drawKnowledge(const std::vector<Knowledge>& grid, int columns) {
  std::string text;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    text += grid[i] == Knowledge::Filled ? '#' : grid[i] == Knowledge::Empty ? '.' : '?';
    if ((i + 1) % static_cast<std::size_t>(columns) == 0) text += '\n';
  }
  return text;
}

}  // namespace tools
