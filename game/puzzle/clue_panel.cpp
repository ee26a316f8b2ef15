#include "game/puzzle/clue_panel.h"

#include "engine/math/value_text.h"

namespace game {

using namespace ZAN;

bool GG_CLUE_PANEL::fRead(pugi::xml_node element, int32_t newBlockShift, int32_t newLinePitch, int32_t newLineCount,
                          int32_t newBlockSize) {
  if (!element) return false;
  blockShift = newBlockShift;
  linePitch = newLinePitch;
  lineCount = newLineCount;
  blockSize = newBlockSize;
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

}  // namespace game
