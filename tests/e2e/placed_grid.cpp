#include "e2e/placed_grid.h"

#include "support/window_driver.h"

namespace ZAN::test {

bool ZS_PLACED_GRID::fDrag(const ZS_X_WINDOW& window, int button, int row0, int col0, int row1, int col1) const {
  return fButtonDownAt(window, fCentreX(col0), fCentreY(row0), button) &&
         fMoveTo(window, fCentreX(col1), fCentreY(row1)) && fButtonUp(button);
}

}  // namespace ZAN::test
