/*
 * Keeps two sprites as bands that cross at the hovered cell. fSetOrigin fixes the coordinate along
 * which each band runs and fPlace moves the other, so a change of cell needs only fPlace. Sizes
 * may arrive in either order, as each setter runs fResize on both bands.
 */
#include "game/puzzle/highlight.h"

#include "engine/math/transform.h"
#include "engine/math/value_text.h"
#include "engine/objects/font_list.h"
#include "engine/objects/hot_spot.h"
#include "game/app/game_services.h"

namespace game {

using namespace ZAN;

GG_HIGHLIGHT::GG_HIGHLIGHT() {
  // The anchors suit the way the bands are placed: the row band by the grid's left edge and the
  // cell's centre y, the column band by the top edge and the centre x.
  rowBand.fSetHotSpot(HS_ML, 0, 0);
  columnBand.fSetHotSpot(HS_MU, 0, 0);
}

bool GG_HIGHLIGHT::fReadXml(pugi::xml_node element) {
  if (!element) return false;
  // Checked before anything is stored, so a refused element leaves the object unchanged.
  for (const char* name : {"vertical", "horisontal", "font", "font_color", "shift"}) {
    if (!element.attribute(name)) return false;
  }
  columnBand.fSetFile(element.attribute("vertical").value());
  rowBand.fSetFile(element.attribute("horisontal").value());
  const ZC_FONT_LIST* fonts = fGetFontList();
  font = fonts != nullptr ? fonts->fFind(element.attribute("font").value()) : nullptr;
  int argb[4] = {255, 255, 255, 255};
  // Four numbers, alpha first; if they can't be read, fontColor keeps its value.
  if (fReadIntTokens(element.attribute("font_color").value(), argb, 4)) {
    fontColor = ZS_COLOR(argb[0], argb[1], argb[2], argb[3]);
  }
  shift.fParse(element.attribute("shift").value());
  return true;
}

void GG_HIGHLIGHT::fSetCellSize(const ZS_VECTOR2& size) {
  cellSize = size;
  fResize();
}

void GG_HIGHLIGHT::fSetPixelSize(const ZS_POINT& size) {
  pixelSize = size;
  fResize();
}

void GG_HIGHLIGHT::fResize() {
  rowBand.fSetSize(static_cast<float>(pixelSize.x), cellSize.y);
  columnBand.fSetSize(cellSize.x, static_cast<float>(pixelSize.y));
  rowBand.fFitUvToSize();
  columnBand.fFitUvToSize();
}

void GG_HIGHLIGHT::fSetOrigin(float x, float y) {
  rowBand.fGetTransform()->position.x = x;
  columnBand.fGetTransform()->position.y = y;
}

void GG_HIGHLIGHT::fPlace(float x, float y) {
  rowBand.fGetTransform()->position.y = y;
  columnBand.fGetTransform()->position.x = x;
}

void GG_HIGHLIGHT::fLoadGraphics() {
  rowBand.fLoadTexture();
  columnBand.fLoadTexture();
  fResize();
}

void GG_HIGHLIGHT::fReleaseGraphics() {
  rowBand.fReleaseTexture();
  columnBand.fReleaseTexture();
}

void GG_HIGHLIGHT::fDraw() {
  if (!shown) return;
  rowBand.fDraw();
  columnBand.fDraw();
}

}  // namespace game
