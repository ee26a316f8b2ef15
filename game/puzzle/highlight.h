#pragma once

#include <pugixml.hpp>

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/objects/sprite.h"

namespace ZAN {
class ZC_BITMAP_FONT;
}

namespace game {

// The row and column bands across the grid at the hovered cell, with the
// font, colour and offset the level screen prints a drag's numbers in.
class GG_HIGHLIGHT {
 public:
  GG_HIGHLIGHT();

  // "vertical", "horisontal", "font", "font_color" and "shift", all
  // required; a font the list lacks leaves the font null.
  bool fReadXml(pugi::xml_node element);
  // Each size resizes the bands: the row band spans the grid's width, the
  // column band its height, each one cell thick.
  void fSetCellSize(const ZAN::ZS_VECTOR2& size);
  void fSetPixelSize(const ZAN::ZS_POINT& size);
  void fSetOrigin(float x, float y);
  // The row band's y and the column band's x through that cell centre.
  void fPlace(float x, float y);
  void fShow(bool on) { shown = on ? 1 : 0; }
  bool fIsShown() const { return shown != 0; }
  void fLoadGraphics();
  void fReleaseGraphics();
  void fDraw();

  ZAN::ZC_BITMAP_FONT* fGetFont() const { return font; }
  const ZAN::ZS_COLOR& fGetFontColor() const { return fontColor; }
  ZAN::ZS_POINT fGetShift() const { return shift; }
  const ZAN::G_SPRITE& fGetRowBand() const { return rowBand; }
  const ZAN::G_SPRITE& fGetColumnBand() const { return columnBand; }

 private:
  void fResize();

  uint8_t shown = 0;
  ZAN::ZS_POINT pixelSize;
  ZAN::ZS_VECTOR2 cellSize;
  ZAN::ZS_POINT shift;
  ZAN::G_SPRITE rowBand;
  ZAN::G_SPRITE columnBand;
  ZAN::ZC_BITMAP_FONT* font = nullptr;
  ZAN::ZS_COLOR fontColor{0xffffffffu};
};

}  // namespace game
