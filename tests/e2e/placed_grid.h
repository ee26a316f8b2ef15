#pragma once

#include <cstdint>

#include "support/x_server.h"

namespace ZAN::test {

// The face of an opened filled cell.
inline constexpr uint32_t kFilledColor = 0x2A9D8F;

// Where a level's grid lies on the logical screen: the top left corner of
// its first cell and the size of a cell.
struct ZS_PLACED_GRID {
  int x = 0;
  int y = 0;
  int cellWidth = 0;
  int cellHeight = 0;

  int fCentreX(int col) const { return x + col * cellWidth + cellWidth / 2; }
  int fCentreY(int row) const { return y + row * cellHeight + cellHeight / 2; }
  // A drag with the real pointer from one cell to another, as (row, col),
  // the button (1 fill, 3 the other tool) held between. False when a step
  // could not be made.
  bool fDrag(const ZS_X_WINDOW& window, int button, int row0, int col0, int row1, int col1) const;
};

}  // namespace ZAN::test
