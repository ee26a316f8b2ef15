#pragma once

#include <cstdint>

namespace game {

// What a cell holds as its solution and what it shows; the level file's cell
// types use the same codes, and any other type is kept as it is.
using GG_CELL_STATE = int32_t;
inline constexpr GG_CELL_STATE GG_CELL_FILLED = 100;
inline constexpr GG_CELL_STATE GG_CELL_EMPTY = 101;
inline constexpr GG_CELL_STATE GG_CELL_CLOSED = 102;
inline constexpr GG_CELL_STATE GG_CELL_LOCKED = 103;

// A cell's place in the grid; (-1, -1) stands for none.
struct GG_GRID_POSITION {
  int32_t row = -1;
  int32_t col = -1;

  bool operator==(const GG_GRID_POSITION&) const = default;
};

}  // namespace game
