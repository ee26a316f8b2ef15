// Feeds arbitrary bytes to the level reader's check: every input is either
// refused with a reason or accepted with the promises the grid builds on.
#include <pugixml.hpp>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/puzzle/cell_state.h"
#include "game/puzzle/level_check.h"

namespace {

// Aborting ends the run whatever the build mode, while an assert would vanish under NDEBUG;
// libFuzzer then reports the input as a crash.
void fRequire(bool promise) {
  if (!promise) std::abort();
}

// NaN fails both comparisons, so it counts as out of range.
bool fInIntRange(double value) { return value >= INT_MIN && value <= INT_MAX; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pugi::xml_document document;
  if (!document.load_buffer(data, size)) return 0;
  game::GG_LEVEL_GEOMETRY g;
  pugi::xml_node cells;
  std::string reason;
  if (!game::fCheckLevel(document.document_element(), g, cells, reason)) {
    // A refusal must give a one-line reason and leave the cells node empty.
    fRequire(!reason.empty() && reason.find('\n') == std::string::npos && !cells);
    return 0;
  }
  fRequire(cells && g.grid.x >= 1 && g.grid.y >= 1);
  int64_t count = 0;
  uint32_t filled = 0;
  game::fForEachCell(cells, [&](pugi::xml_node cell) {
    ++count;
    filled += game::fReadCellType(cell) == game::GG_CELL_FILLED;
  });
  // The product is taken in 64 bits: a 65536 by 65536 grid would overflow a 32-bit int.
  fRequire(count == int64_t{g.grid.x} * g.grid.y && filled >= 1 && g.bonuses <= filled);
  for (int axis = 0; axis < 2; ++axis) {
    fRequire(std::isfinite(g.elSize[axis]) && g.elSize[axis] > 0 && g.pixelSize[axis] >= 1);
    fRequire(std::isfinite(g.origin[axis]) && std::isfinite(g.gridOrigin[axis]));
    // The sum is formed in double, so it cannot overflow before its range is checked.
    fRequire(fInIntRange(double{g.origin[axis]} + g.pixelSize[axis]) && fInIntRange(g.gridOrigin[axis]));
  }
  return 0;
}
