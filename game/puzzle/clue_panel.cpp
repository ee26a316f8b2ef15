/*
 * Draws each line's clue numbers outward from the grid and starts a cross-out animation where a
 * clue is newly crossed. Drawing also changes state: fDrawClue turns a clue's crossPending into
 * drawnCrossed and adds to crossOuts, which fUpdate and fDrawCrossOuts then run through. fRead has
 * to come before fLoadGraphics, which looks the font up by the name read there.
 */
#include "game/puzzle/clue_panel.h"

#include <algorithm>

#include "engine/math/transform.h"
#include "engine/math/value_text.h"
#include "engine/objects/bitmap_font.h"
#include "engine/objects/font_list.h"
#include "game/app/game_services.h"

namespace game {

using namespace ZAN;

namespace {

constexpr int kCentred = 4;

}  // namespace

bool GG_CLUE_PANEL::fRead(pugi::xml_node element, int32_t newBlockShift, int32_t newLinePitch, int32_t newLineCount,
                          int32_t newBlockSize) {
  if (!element) return false;
  blockShift = newBlockShift;
  linePitch = newLinePitch;
  lineCount = newLineCount;
  blockSize = newBlockSize;
  // All five attributes are checked before one is parsed, so a refused element leaves the earlier
  // style untouched.
  for (const char* name : {"font", "font_color", "font_cross", "interval", "shift_first"}) {
    if (!element.attribute(name)) return false;
  }
  fontName = element.attribute("font").value();
  numberColor = fParseHexColor(element.attribute("font_color").value());
  crossColor = fParseHexColor(element.attribute("font_cross").value());
  fReadIntTokens(element.attribute("interval").value(), &interval, 1);
  firstOffset.fParse(element.attribute("shift_first").value());
  crossOutTemplate.fReadXml(element);
  return true;
}

// The lists are not owned and must stay valid while they are bound. Cross-outs leave the panel
// only here, so finished ones are still updated and drawn until then.
void GG_CLUE_PANEL::fSetClues(GG_CLUE_LINES* lines) {
  clueLists = lines;
  crossOuts.clear();
}

void GG_CLUE_PANEL::fUpdate() {
  for (const auto& crossOut : crossOuts) crossOut->fUpdate();
}

void GG_CLUE_PANEL::fDraw() {
  if (font == nullptr || clueLists == nullptr) return;
  font->fSetColor(numberColor.fToArgb());
  const int savedAlignment = font->alignment;
  font->alignment = kCentred;
  // Along the lines (rows: y, columns: x) and across them, outward from the grid.
  const bool rows = orientation == 1;
  int32_t along = static_cast<int32_t>(rows ? position.y + firstOffset.y : position.x + firstOffset.x);
  // The smaller count wins, so a list shorter than the grid is never read past its end.
  const int32_t lines = std::min<int32_t>(lineCount, static_cast<int32_t>(clueLists->size()));
  for (int32_t i = 0; i < lines; ++i) {
    if (blockSize != 0 && i % blockSize == 0) along -= blockShift;
    int32_t across = static_cast<int32_t>(rows ? position.x - firstOffset.x : position.y - firstOffset.y);
    GG_CLUE_LINE& line = (*clueLists)[static_cast<size_t>(i)];
    // Going backward puts the last clue next to the grid: lengths 3, 1, 2 with an interval of 20
    // and a start of 190 put 2 at 190, 1 at 170 and 3 at 150.
    for (auto clue = line.rbegin(); clue != line.rend(); ++clue) {
      if (rows) {
        fDrawClue(**clue, across, along);
      } else {
        fDrawClue(**clue, along, across);
      }
      across -= interval;
    }
    along += linePitch;
  }
  font->alignment = savedAlignment;
}

void GG_CLUE_PANEL::fDrawClue(GG_CLUE& clue, int32_t x, int32_t y) {
  // The colour is chosen before the pending flag is handled, so the number keeps its normal colour
  // in the draw that starts the cross-out and changes in the next.
  font->fSetColor(clue.drawnCrossed ? crossColor.fToArgb() : numberColor.fToArgb());
  font->fPrintW(x, y, L"%i", clue.length);
  if (clue.crossPending == 0) return;
  auto crossOut = std::make_unique<G_ANIMATION>(crossOutTemplate);
  // The template's own position serves as an offset from the clue's place.
  const ZS_VECTOR3 start = crossOut->fGetTransform()->fGetPosition();
  crossOut->fGetTransform()->fSetPosition(start.x + static_cast<float>(x), start.y + static_cast<float>(y), start.z);
  crossOut->fPlay(0);
  crossOuts.push_back(std::move(crossOut));
  clue.crossPending = 0;
  clue.drawnCrossed = 1;
}

void GG_CLUE_PANEL::fDrawCrossOuts() {
  for (const auto& crossOut : crossOuts) crossOut->fDraw();
}

void GG_CLUE_PANEL::fLoadGraphics() {
  const ZC_FONT_LIST* fonts = fGetFontList();
  font = fonts != nullptr ? fonts->fFind(fontName) : nullptr;
  crossOutTemplate.fLoadTexture();
}

}  // namespace game
