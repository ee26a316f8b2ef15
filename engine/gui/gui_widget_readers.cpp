/*
 * Turns XML elements into GUI widgets. Each reader first checks its required attributes and
 * returns null before anything is allocated; it then creates the widget, applies the common
 * settings through fReadGuiCommon and any settings of its own, and hands back a raw pointer that
 * nothing here deletes. Two helpers attach script callbacks to panels and progress bars.
 * fAddWidgetGuiReaders enters the readers in a table by tag and then has fAddSliderGuiReaders add
 * to the same table.
 */
#include "engine/gui/gui_widget_readers.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <strings.h>

#include "engine/gui/gui_checkboxes.h"
#include "engine/gui/gui_linebox.h"
#include "engine/gui/gui_listbox.h"
#include "engine/gui/gui_panels.h"
#include "engine/gui/gui_progress.h"
#include "engine/gui/gui_slider_readers.h"
#include "engine/gui/gui_textures.h"
#include "engine/gui/gui_simple_slider.h"
#include "engine/math/value_text.h"

namespace ZAN {

namespace {

// pugixml gives 0 for a missing or non-numeric attribute, and the text helper below gives an empty
// string for a missing one, so neither needs a check for absence.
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
  // An absent attribute yields an empty handle that tests false, so the box keeps the value it
  // already has. The other optional attributes here and in the list box work alike.
  if (pugi::xml_attribute a = element.attribute("MAXLEN")) {
    // Without the cap, 3000000000 would turn negative in the cast to int; with it the limit is
    // 2147483647.
    box->fSetMaxLength(static_cast<int>(std::min<unsigned>(a.as_uint(), INT_MAX)));
  }
  if (pugi::xml_attribute a = element.attribute("TEXT")) {
    const std::string bytes = a.as_string();
    std::wstring text;
    // One character per byte, so a two-byte UTF-8 letter becomes two characters; unsigned char
    // keeps 0xE9 from widening as a negative number.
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
    // The array starts uninitialised, so it is used only when the read of four numbers reports
    // success; otherwise the box keeps its margins.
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

// A colour of four numbers "a r g b"; fewer keep the fallback.
uint32_t fArgb(pugi::xml_attribute text, uint32_t fallback) {
  ZS_COLOR color(fallback);
  color.fParse(text.value());
  return color.fToArgb();
}

// MOVABLE, then the drag record of a SCRIPTS child whose EVENT is GRAB.
void fReadPanelDrag(ZC_GUI_PANEL_BASE* panel, pugi::xml_node element) {
  // A missing MOVABLE reads as false.
  panel->fSetMovable(element.attribute("MOVABLE").as_bool());
  for (pugi::xml_node script : element.child("SCRIPTS").children()) {
    const char* name = script.text().as_string();
    // The event name matches in any case, so "grab" works too, and an empty script is skipped.
    // Each match sets the callback again, with the panel passed as the third argument of
    // fCreateCallback.
    if (strcasecmp(script.attribute("EVENT").value(), "GRAB") == 0 && name[0] != '\0') {
      panel->fSetDragCallback(fCreateCallback(nullptr, name, panel));
    }
  }
}

ZC_GUI_OBJECT* fReadPanel(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE"})) return nullptr;
  auto* panel = new ZC_GUI_PANEL(fId(element), fText(element, "TEXTURE"));
  fReadPanelDrag(panel, element);
  fReadGuiCommon(panel, element);
  return panel;
}

ZC_GUI_OBJECT* fReadPanel9(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID"})) return nullptr;
  ZC_GUI_PANEL9::ZT_NAMES names;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Rows and columns count from 1 in the names and from 0 in the array: row 1, column 2 reads
      // TX_2_3 into slot 1 * 3 + 2 = 5. A missing piece leaves an empty name, since only ID is
      // required.
      const std::string name = "TX_" + std::to_string(row + 1) + "_" + std::to_string(column + 1);
      names[static_cast<size_t>(row * 3 + column)] = fText(element, name.c_str());
    }
  }
  auto* panel = new ZC_GUI_PANEL9(fId(element), names);
  fReadPanelDrag(panel, element);
  fReadGuiCommon(panel, element);
  return panel;
}

ZC_GUI_OBJECT* fReadSimpleSlider(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"PROGRESS", "RUNNER", "ID"})) return nullptr;
  auto* slider = new ZC_GUI_SIMPLE_SLIDER(fId(element), fText(element, "PROGRESS"), fText(element, "RUNNER"));
  fReadGuiCommon(slider, element);
  return slider;
}

ZC_GUI_OBJECT* fReadListBox(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE", "FONT", "FONT_TEXTURE"})) {
    return nullptr;
  }
  auto* list = new ZC_GUI_LISTBOX(fId(element), fText(element, "LIST_TEXTURE"), fText(element, "PANEL_TEXTURE"),
                                  fText(element, "SLIDER12_TEXTURE"), fText(element, "FONT_TEXTURE"),
                                  fText(element, "FONT"), element.attribute("SLIDER_BTN_DIST").as_float(1.5f));
  fReadGuiCommon(list, element);
  // The children of ITEMS are added in document order whatever their tag; without ITEMS the loop
  // has nothing to visit.
  for (pugi::xml_node item : element.child("ITEMS").children()) list->fAddItemUtf8(item.text().as_string());
  if (pugi::xml_attribute a = element.attribute("VISIBLE_COUNT")) {
    list->fSetShownRows(static_cast<int>(std::min<unsigned>(a.as_uint(), INT_MAX)));
  }
  if (pugi::xml_attribute a = element.attribute("LEFT_MARGIN")) list->fSetTextOffsetX(a.as_int());
  if (pugi::xml_attribute a = element.attribute("UPPER_MARGIN")) list->fSetTextOffsetY(a.as_int());
  constexpr uint32_t BLACK = 0xFF000000u;
  // A colour with too few numbers falls back to opaque black, while an absent attribute leaves the
  // list's own colour.
  if (pugi::xml_attribute a = element.attribute("FONT_COLOR")) list->fSetTextColor(fArgb(a, BLACK));
  if (pugi::xml_attribute a = element.attribute("FONT_SELECTED_COLOR")) list->fSetSelectedColor(fArgb(a, BLACK));
  pugi::xml_attribute rowTexture = element.attribute("ROW_TEXTURE");
  pugi::xml_attribute drawCount = element.attribute("DRAW_COUNT");
  // The row texture needs both attributes; one alone changes nothing.
  if (rowTexture && drawCount) list->fSetRowTexture(rowTexture.value(), drawCount.as_int());
  if (pugi::xml_attribute a = element.attribute("MAX_ROW")) list->fSetRowLimit(a.as_uint());
  return list;
}

// The record of a SCRIPTS child whose EVENT is FILLED: a name, no owner.
void fReadFilled(ZC_BASEPROGRESS* bar, pugi::xml_node element) {
  // A bar without SCRIPTS gives an empty range, so its completion callback is not touched here.
  for (pugi::xml_node script : element.child("SCRIPTS").children()) {
    if (strcasecmp(script.attribute("EVENT").value(), "FILLED") == 0) {
      bar->fSetCompletionCallback(fCreateCallback(nullptr, script.text().as_string(), nullptr));
    }
  }
}

ZC_GUI_OBJECT* fReadProgressBar(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE"})) return nullptr;
  auto* bar = new ZC_GUI_PROGRESS_BAR(fId(element), fText(element, "TEXTURE"));
  fReadGuiCommon(bar, element);
  fReadFilled(bar, element);
  return bar;
}

// The texture is taken now and held for the bar's life.
ZC_GUI_OBJECT* fReadAnimationBar(pugi::xml_node element) {
  if (!fHasGuiAttributes(element, {"ID", "TEXTURE", "COLUMNS", "ROWS", "FRAMES"})) return nullptr;
  // This bar receives an acquired texture where the other readers pass names; without a repository
  // that is the renderer's default one.
  auto* bar = new ZC_GUI_ANIMATION_BAR(fId(element), fAcquireGuiTexture(fText(element, "TEXTURE")),
                                       element.attribute("COLUMNS").as_int(), element.attribute("ROWS").as_int(),
                                       element.attribute("FRAMES").as_int());
  fReadGuiCommon(bar, element);
  fReadFilled(bar, element);
  return bar;
}

}  // namespace

// Assignment by key replaces a reader already entered under the same tag, so the order of
// registration decides which one stays.
void fAddWidgetGuiReaders(ZT_GUI_READER_TABLE& readers) {
  readers["LINEBOX"] = fReadLineBox;
  readers["CHECKBOX"] = fReadCheckBox;
  readers["CHECKBOX_IOS"] = fReadSwitch;
  readers["PANEL"] = fReadPanel;
  readers["PANEL9"] = fReadPanel9;
  readers["SIMPLESLIDER"] = fReadSimpleSlider;
  readers["LISTBOX"] = fReadListBox;
  readers["PROGRESS_BAR"] = fReadProgressBar;
  readers["ANIMATION_BAR"] = fReadAnimationBar;
  fAddSliderGuiReaders(readers);
}

}  // namespace ZAN
