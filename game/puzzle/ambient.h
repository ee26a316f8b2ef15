#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/puzzle/border.h"
#include "game/puzzle/ear.h"
#include "game/puzzle/error_panel.h"
#include "game/puzzle/highlight.h"
#include "game/puzzle/tolmen_counter.h"

namespace ZAN {
class ZC_BITMAP_FONT;
}

namespace game {

struct GG_LEVEL_LAYOUT;

// The level's decorations around the grid: the block tiles and the frame,
// the clue panels' ears, the row and column highlight with the drag-line
// font, the error panel and the currency counter. The level screen draws
// each piece at its own place in its drawing order.
class GG_AMBIENT {
 public:
  static constexpr const char* FILE = "data/share/main/GameProcess ambient.xml";

  // Reads the decorations file for that level; false when the file or one
  // of its pieces is missing or faulty.
  bool fLoad(const GG_LEVEL_LAYOUT& level);
  void fLoadGraphics();
  void fReleaseGraphics();
  int fUpdate();

  void fDrawBorderTiles() { border.fDrawTiles(); }
  void fDrawEars();
  void fDrawHighlight() { highlight.fDraw(); }
  void fDrawBorderFrame() { border.fDrawFrame(); }
  void fDrawErrorPanel() { errorPanel.fDraw(); }
  void fDrawCounter() { counter.fDraw(); }

  // At a level's unload: no error icons, no currency.
  void fReset();
  void fClearErrors() { errorPanel.fClear(); }
  void fAddError() { errorPanel.fAddError(); }
  void fSetErrorsAllowed(int32_t count) { errorPanel.fSetAllowed(count); }
  void fShowHighlight() { highlight.fShow(true); }
  void fHideHighlight() { highlight.fShow(false); }
  void fPlaceHighlight(float x, float y) { highlight.fPlace(x, y); }
  void fAddCurrency(int32_t amount) { counter.fAdd(amount); }
  void fSetCurrency(int32_t amount) { counter.fSet(amount); }

  // Seconds until the error panel has shown its pending icons.
  float fGetTimeToShow() const { return errorPanel.fGetTimeToShow(); }
  // The font of a drag's ordinal numbers; null without one.
  ZAN::ZC_BITMAP_FONT* fGetDragFont() const { return highlight.fGetFont(); }
  uint32_t fGetDragFontColor() const { return highlight.fGetFontColor().fToArgb(); }
  // Where a number sits from its cell's centre.
  ZAN::ZS_VECTOR2 fGetDragShift() const;

  GG_BORDER& fGetBorder() { return border; }
  GG_EAR& fGetLeftEar() { return leftEar; }
  GG_EAR& fGetUpEar() { return upEar; }
  GG_HIGHLIGHT& fGetHighlight() { return highlight; }
  GG_ERROR_PANEL& fGetErrorPanel() { return errorPanel; }
  GG_TOLMEN_COUNTER& fGetCounter() { return counter; }

 private:
  bool fLoadPieces(pugi::xml_node root);
  bool fLoadEars(pugi::xml_node root);

  const GG_LEVEL_LAYOUT* layout = nullptr;
  GG_BORDER border;
  GG_EAR leftEar;
  GG_EAR upEar;
  GG_HIGHLIGHT highlight;
  GG_ERROR_PANEL errorPanel;
  GG_TOLMEN_COUNTER counter;
};

}  // namespace game
