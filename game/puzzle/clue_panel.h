#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/objects/animation.h"
#include "game/puzzle/clue.h"

namespace game {

// The clue numbers of one side of the grid: the row clues left of it
// (orientation 1) or the column clues above it (orientation 0). Here it
// takes its style from the level screen's numbers file, its clue lists and
// its position, and loads the cross-out animation's texture.
class GG_CLUE_PANEL {
 public:
  explicit GG_CLUE_PANEL(int32_t orientation) : orientation(orientation) {}
  GG_CLUE_PANEL(const GG_CLUE_PANEL&) = delete;
  GG_CLUE_PANEL& operator=(const GG_CLUE_PANEL&) = delete;

  // False for a null element or when one of the five style attributes is
  // missing; the four numbers are kept either way.
  bool fRead(pugi::xml_node element, int32_t newBlockShift, int32_t newLinePitch, int32_t newLineCount,
             int32_t newBlockSize);
  void fSetClues(GG_CLUE_LINES* lines) { clueLists = lines; }
  void fSetPosition(float x, float y) { position.fSet(x, y); }
  void fLoadGraphics() { crossOutTemplate.fLoadTexture(); }
  void fReleaseGraphics() { crossOutTemplate.fReleaseTexture(); }

  GG_CLUE_LINES* fGetClues() const { return clueLists; }
  ZAN::ZS_VECTOR2 fGetPosition() const { return position; }

 private:
  int32_t orientation;
  GG_CLUE_LINES* clueLists = nullptr;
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
