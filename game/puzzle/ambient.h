#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace ZAN {
class ZC_BITMAP_FONT;
}

namespace game {

struct GG_LEVEL_LAYOUT;

// The level's decorations around the grid: border, clue-panel ears, the row
// and column highlight with the drag-line font, the error panel and the
// currency counter. Here only the calls the level screen makes: nothing is
// drawn yet, the load always succeeds and the error icons take no time.
class GG_AMBIENT {
 public:
  bool fLoad(const GG_LEVEL_LAYOUT&) { return true; }
  void fReset() {}
  void fSetErrorsAllowed(int32_t) {}
  void fAddError() {}
  void fAddCurrency(int32_t) {}
  void fShowHighlight() {}
  void fPlaceHighlight(float, float) {}
  void fHideHighlight() {}
  // Seconds until the error panel has shown its pending icons.
  float fGetTimeToShow() const { return 0.0f; }
  // The font of a drag's ordinal numbers; null without one.
  ZAN::ZC_BITMAP_FONT* fGetDragFont() const { return nullptr; }
  uint32_t fGetDragFontColor() const { return 0xffffffffu; }
  // Where a number sits from its cell's centre.
  ZAN::ZS_VECTOR2 fGetDragShift() const { return {}; }

  void fUpdate() {}
  void fDrawBorderTiles() {}
  void fDrawEars() {}
  void fDrawHighlight() {}
  void fDrawBorderFrame() {}
  void fDrawErrorPanel() {}
  void fDrawCounter() {}
  void fLoadGraphics() {}
  void fReleaseGraphics() {}
};

}  // namespace game
