/*
 * Derives the clues and the filled count from the cells on each call, storing nothing.
 */
#include "tools/levelgen/puzzle.h"

#include <algorithm>

namespace tools {

int Puzzle::filledCount() const {
  return static_cast<int>(std::count(cells.begin(), cells.end(), PuzzleCell::Filled));
}

namespace {

// The row "#.##" gives 1, 2. A line without filled cells gives an empty list, not a single 0.
template <typename CellAt>
Runs collectRuns(int length, CellAt cellAt) {
  Runs runs;
  bool inRun = false;
  for (int i = 0; i < length; ++i) {
    const bool filled = cellAt(i) == PuzzleCell::Filled;
    if (filled && inRun) {
      ++runs.back();
    } else if (filled) {
      runs.push_back(1);
    }
    inRun = filled;
  }
  return runs;
}

}  // namespace

Runs Puzzle::rowRuns(int row) const {
  return collectRuns(columns, [&](int col) { return at(row, col); });
}

Runs Puzzle::columnRuns(int col) const {
  return collectRuns(rows, [&](int row) { return at(row, col); });
}

}  // namespace tools
