#include "engine/gui/gui_widget_readers.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/gui/gui_checkboxes.h"
#include "engine/gui/gui_linebox.h"
#include "engine/math/value_text.h"

namespace ZAN {

namespace {

int fId(pugi::xml_node element) { return element.attribute("ID").as_int(); }
std::string fText(pugi::xml_node element, const char* name) { return element.attribute(name).as_string(); }

// A "RIGHT" or "CENTER" written otherwise (even in another case) is left.
int fLineBoxAlignment(const char* text) {
  if (std::strcmp(text, "RIGHT") == 0) return 5;
  if (std::strcmp(text, "CENTER") == 0) return 4;
  return 3;
}

ZC_GUI_OBJECT* fReadLineBox(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE", "FONT", "FONT_TEXTURE"})) return nullptr;
  auto* box = new ZC_GUI_LINEBOX(fId(element), fText(element, "TEXTURE"), fText(element, "FONT_TEXTURE"),
                                 fText(element, "FONT"));
  fReadGuiCommon(box, element);
  if (pugi::xml_attribute a = element.attribute("MAXLEN")) {
    box->fSetMaxLength(static_cast<int>(std::min<unsigned>(a.as_uint(), INT_MAX)));
  }
  if (pugi::xml_attribute a = element.attribute("TEXT")) {
    const std::string bytes = a.as_string();
    std::wstring text;
    for (const char byte : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    box->fSetText(text);
  }
  if (pugi::xml_attribute a = element.attribute("CARRY_BLINK_TIME")) box->fSetBlinkTime(a.as_float());
  if (pugi::xml_attribute a = element.attribute("FONT_COLOR")) {
    // Too few numbers keep white.
    ZS_COLOR color;
    color.fParse(a.value());
    box->fSetColor(color);
  }
  if (pugi::xml_attribute a = element.attribute("ALIGNMENT")) box->fSetAlignment(fLineBoxAlignment(a.value()));
  if (pugi::xml_node area = element.child("INPUT_AREA")) {
    float margins[4];
    if (fReadFloatTokens(area.text().as_string(), margins, 4)) {
      box->fSetMargins(margins[0], margins[1], margins[2], margins[3]);
    }
  }
  return box;
}

ZC_GUI_OBJECT* fReadCheckBox(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE"})) return nullptr;
  auto* box = new ZC_GUI_CHECKBOX5(fId(element), fText(element, "TEXTURE"));
  fReadGuiCommon(box, element);
  return box;
}

ZC_GUI_OBJECT* fReadSwitch(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TX_PANEL", "TX_BTN"})) return nullptr;
  auto* knob = new ZC_GUI_CHECKBOX_IOS(fId(element), fText(element, "TX_PANEL"), fText(element, "TX_BTN"));
  fReadGuiCommon(knob, element);
  return knob;
}

}  // namespace

void fAddWidgetGuiReaders(ZT_GUI_READER_TABLE& readers) {
  readers["LINEBOX"] = fReadLineBox;
  readers["CHECKBOX"] = fReadCheckBox;
  readers["CHECKBOX_IOS"] = fReadSwitch;
}

}  // namespace ZAN
