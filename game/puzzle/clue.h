#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// One run of filled cells of a row or a column of the solution, with its
// exact place. A line without filled cells has one clue of length 0 that
// spans the whole line.
struct GG_CLUE {
  int32_t firstRow = 0;
  int32_t lastRow = 0;
  int32_t firstCol = 0;
  int32_t lastCol = 0;
  int32_t length = 0;
  uint8_t crossPending = 0;  // set with crossed; the clue panel starts the cross-out and clears it
  uint8_t drawnCrossed = 0;  // set by the clue panel: drawn in the cross colour from now on
  uint8_t crossed = 0;       // done; never cleared within a level
};

// The clues of one line, in reading order.
using GG_CLUE_LINE = std::vector<std::unique_ptr<GG_CLUE>>;
// The lines of one side of the grid: the rows, or the columns.
using GG_CLUE_LINES = std::vector<GG_CLUE_LINE>;

}  // namespace game
