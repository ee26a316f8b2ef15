#pragma once
// A nonogram picture as authored: one character per cell.

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Cell codes shared with the level file the game reads.
enum class PuzzleCell : std::int32_t { Filled = 100, Empty = 101, Locked = 103 };

// The runs of filled cells along one row or column, in reading order.
using Runs = std::vector<int>;

struct Puzzle {
  std::string name;            // level file name without ".xml"
  int columns = 0;
  int rows = 0;
  std::vector<PuzzleCell> cells;  // row-major from the top left

  PuzzleCell at(int row, int col) const { return cells[static_cast<std::size_t>(row * columns + col)]; }
  int filledCount() const;
  // Locked cells count as not filled, as the game's clues do.
  Runs rowRuns(int row) const;
  Runs columnRuns(int col) const;
};

}  // namespace tools
