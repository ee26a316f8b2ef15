#include "e2e/placed_grid.h"

#include <algorithm>

#include "support/image.h"
#include "support/window_driver.h"

namespace ZAN::test {

namespace {

// How long a step waits for the game to show it. The pointer may already
// rest where a step moves it, and then nothing changes: that wait is short.
constexpr int kArriveMs = 1500;
constexpr int kShowMs = 10000;

}  // namespace

bool ZS_PLACED_GRID::fDrag(const ZS_X_WINDOW& window, int button, int row0, int col0, int row1, int col1) const {
  // The cells of the line: the highlight, the selection and the claims all
  // show inside it.
  const int left = x + std::min(col0, col1) * cellWidth;
  const int top = y + std::min(row0, row1) * cellHeight;
  const int right = x + (std::max(col0, col1) + 1) * cellWidth;
  const int bottom = y + (std::max(row0, row1) + 1) * cellHeight;
  // Each step waits until the game has drawn the one before: a game that
  // reads the pointer late would otherwise start the line where it ends.
  ZS_IMAGE before;
  const auto fSettle = [&](int timeoutMs) { fWaitForChangeIn(window, before, left, top, right, bottom, timeoutMs); };
  if (!fGrabScreen(before) || !fMoveTo(window, fCentreX(col0), fCentreY(row0))) return false;
  fSettle(kArriveMs);
  if (!fGrabScreen(before) || !fButtonDownAt(window, fCentreX(col0), fCentreY(row0), button)) return false;
  fSettle(kShowMs);
  if (row0 != row1 || col0 != col1) {
    if (!fGrabScreen(before) || !fMoveTo(window, fCentreX(col1), fCentreY(row1))) return false;
    fSettle(kShowMs);
  }
  return fButtonUp(button);
}

}  // namespace ZAN::test
