#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/objects/animation.h"
#include "game/puzzle/clue.h"

namespace ZAN {
class ZC_BITMAP_FONT;
}

namespace game {

// The clue numbers of one side of the grid: the row clues left of it
// (orientation 1) or the column clues above it (orientation 0). Each line's
// numbers end next to the grid and grow outward; a crossed clue is drawn in
// the cross colour, and the moment it becomes crossed a copy of the
// cross-out animation starts over it.
class GG_CLUE_PANEL {
 public:
  explicit GG_CLUE_PANEL(int32_t orientation) : orientation(orientation) {}
  GG_CLUE_PANEL(const GG_CLUE_PANEL&) = delete;
  GG_CLUE_PANEL& operator=(const GG_CLUE_PANEL&) = delete;

  // False for a null element or when one of the five style attributes is
  // missing; the four numbers are kept either way.
  bool fRead(pugi::xml_node element, int32_t newBlockShift, int32_t newLinePitch, int32_t newLineCount,
             int32_t newBlockSize);
  // Binds the lists and drops the previous level's cross-outs.
  void fSetClues(GG_CLUE_LINES* lines);
  void fSetPosition(float x, float y) { position.fSet(x, y); }
  void fUpdate();
  // Nothing without a font or clue lists.
  void fDraw();
  void fDrawCrossOuts();
  // The font is found by name in the game's font list.
  void fLoadGraphics();
  void fReleaseGraphics() { crossOutTemplate.fReleaseTexture(); }

  GG_CLUE_LINES* fGetClues() const { return clueLists; }
  ZAN::ZS_VECTOR2 fGetPosition() const { return position; }
  size_t fGetCrossOutCount() const { return crossOuts.size(); }

 private:
  // One clue's number centred on (x, y); a pending clue starts its cross-out there.
  void fDrawClue(GG_CLUE& clue, int32_t x, int32_t y);

  int32_t orientation;
  ZAN::ZC_BITMAP_FONT* font = nullptr;
  GG_CLUE_LINES* clueLists = nullptr;
  std::vector<std::unique_ptr<ZAN::G_ANIMATION>> crossOuts;
  ZAN::ZS_COLOR crossColor{0xffffffffu};
  ZAN::ZS_COLOR numberColor{0xffffcc00u};
  std::string fontName;
  ZAN::G_ANIMATION crossOutTemplate;
  ZAN::ZS_VECTOR2 firstOffset;
  int32_t interval = 10;
  ZAN::ZS_VECTOR2 position;
  int32_t blockShift = 0;
  int32_t linePitch = 0;
  int32_t lineCount = 0;
  int32_t blockSize = 0;
};

}  // namespace game
