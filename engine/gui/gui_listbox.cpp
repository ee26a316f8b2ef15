/*
 * Holds wide strings and draws the first of them over a panel, with a highlight strip behind the
 * selected one. The first load builds the font, strips and hit area; until then the pointer tests
 * fail and nothing is drawn. Handling mouse movement sets the active flag, which a press and the
 * arrow keys both need, so movement must be dispatched before them. Picking a row and drawing it
 * share rowHeight and a y that grows downwards.
 */
#include "engine/gui/gui_listbox.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/platform/key_codes.h"
#include "engine/gui/gui_fonts.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/gui_textures.h"

namespace ZAN {

namespace {

constexpr int FONT_BUFFER = 600;
constexpr int ALL_ROWS = 99999;

}  // namespace

ZC_GUI_LISTBOX::ZC_GUI_LISTBOX(int id, const std::string& selectionName, const std::string& panelName,
                               const std::string& scrollName, const std::string& fontTextureName,
                               const std::string& fontName, float)
    : ZC_GUI_OBJECT(id),
      selection(selectionName, 1, false),
      fontTextureName(fontTextureName),
      scrollName(scrollName),
      fontName(fontName),
      panel(std::make_unique<ZC_GUI_PANEL>(1, panelName)),
      selectionTransform(std::make_unique<ZS_TRANSFORM3>()),
      rowTransform(std::make_unique<ZS_TRANSFORM3>()) {
  type = GT_LISTBOX;
  // The panel is a member, not a child, so the tree walks don't reach it: fDraw and the load and
  // release methods pass the call on themselves.
  panel->fGetTransform()->parent = transform.get();
  panel->fSetMovable(false);
  selectionTransform->parent = transform.get();
  rowTransform->parent = transform.get();
}

ZC_GUI_LISTBOX::ZC_GUI_LISTBOX(int id) : ZC_GUI_LISTBOX(id, "", "", "", "", "", 0.0f) {
  ZS_SLIDER_DESCRIPTION d;
  d.id = 2;
  d.hitRadius = 1.0f;
  d.scale = 0.0f;
  d.min = 0.0f;
  d.max = 0.0f;
  d.step = 1.0f;
  d.value = 0.0f;
  slider = std::make_unique<ZC_GUI_SLIDER13>(d, std::string());
}

ZC_GUI_LISTBOX::~ZC_GUI_LISTBOX() = default;

void ZC_GUI_LISTBOX::fAddItem(const std::wstring& text) {
  if (rows.size() < rowLimit) rows.push_back(text);
}

void ZC_GUI_LISTBOX::fAddItemUtf8(const std::string& text) { fAddItem(pugi::as_wide(text)); }

void ZC_GUI_LISTBOX::fClear() {
  rows.clear();
  selected = -1;
}

void ZC_GUI_LISTBOX::fRemoveItem(int index) {
  if (index >= 0 && static_cast<size_t>(index) < rows.size()) rows.erase(rows.begin() + index);
}

void ZC_GUI_LISTBOX::fRemoveLast() {
  if (!rows.empty()) rows.pop_back();
}

void ZC_GUI_LISTBOX::fSelectText(const std::wstring& text) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] == text) selected = static_cast<int>(i);
  }
}

const std::wstring* ZC_GUI_LISTBOX::fGetSelectedText() const {
  // Removing rows leaves the index as it was, so it can point past the end: with 3 rows and the
  // last one selected, fRemoveLast makes this return null.
  if (selected < 0 || static_cast<size_t>(selected) >= rows.size()) return nullptr;
  return &rows[static_cast<size_t>(selected)];
}

std::wstring ZC_GUI_LISTBOX::fGetItemText(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return std::wstring();
  return rows[static_cast<size_t>(index)];
}

void ZC_GUI_LISTBOX::fSetShownRows(int count) {
  shownRows = std::max(count, 1);
  if (loaded) rowHeight = static_cast<int>(panel->fGetHeight() / static_cast<float>(shownRows));
}

void ZC_GUI_LISTBOX::fSetRowTexture(const std::string& name, int count) {
  rowName = name;
  shownRows = count == 0 ? ALL_ROWS : std::max(count, 1);
}

void ZC_GUI_LISTBOX::fSetTextColor(uint32_t argb) {
  textColor = argb;
  selectedColor = argb;
  if (font) font->fSetColor(argb);
}

ZS_GUI_EVENT_RECORD* ZC_GUI_LISTBOX::fOnMouseMove() {
  active = fPointerInside();
  return nullptr;
}

ZS_GUI_EVENT_RECORD* ZC_GUI_LISTBOX::fOnKeyDown() {
  record.event = 0;
  // Rows of no height hold no pointer.
  if (!active || !fGuiKeyWentDown(GUI_PRIMARY_KEY) || !fPointerInside() || rowHeight < 1) return nullptr;
  // The transform marks the panel's centre, so half the height turns the offset into a distance
  // from the top edge. With a panel 90 high centred at y 200 and rows of 30, a press at 220 gives
  // 45 + 220 - 200 = 65, which is row 2.
  const float fromTop = panel->fGetHeight() * 0.5f + fMouseY() - transform->fGetWorld().position.y;
  selected = static_cast<int>(fromTop / static_cast<float>(rowHeight));
  // Negative counts as past the end as well.
  if (static_cast<size_t>(selected) >= rows.size()) selected = fLastRow();
  record.event = GE_PRESS;
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_LISTBOX::fOnKeyUp() {
  if (!active) return nullptr;
  // The selection stops at both ends instead of wrapping. Neither key is reported, so an owner has
  // to read the selection to notice the change.
  if (fGuiKeyWentUp(KEY_DOWN)) {
    selected = selected < fLastRow() ? selected + 1 : fLastRow();
  } else if (fGuiKeyWentUp(KEY_UP)) {
    selected = selected < 1 ? 0 : selected - 1;
  }
  return nullptr;
}

void ZC_GUI_LISTBOX::fDraw() {
  if (!loaded) return;
  panel->fDraw();
  if (!font) return;
  const float panelWidth = panel->fGetWidth();
  const float panelHeight = panel->fGetHeight();
  const ZS_VECTOR3 at = panel->fGetTransform()->fGetWorld().position;
  const float margin = marginDivisor >= 1 ? panelWidth / static_cast<float>(marginDivisor) : 0.0f;
  const float textLeft = at.x - (panelWidth * 0.5f - margin);
  // Top of the first line, centred in its row. With a panel 90 high, rows of 30 and a line height
  // of 16 it is 45 - 15 + 8 = 38 above the centre, which is 8 above the row's middle at -30.
  const float textTop =
      at.y - (panelHeight * 0.5f - static_cast<float>(rowHeight / 2) + static_cast<float>(font->fGetLineHeight() / 2));
  const int count = std::min(shownRows, static_cast<int>(rows.size()));
  for (int i = 0; i < count; ++i) {
    const float centre = static_cast<float>(i * rowHeight) - panelHeight * 0.5f + static_cast<float>(rowHeight / 2);
    // One strip serves every row by being moved before each draw; background, highlight and text
    // go in that order so the text ends on top.
    if (row) {
      rowTransform->fSetPosition(0.0f, centre, 0.0f);
      row->fDraw();
    }
    if (i == selected) {
      selectionTransform->fSetPosition(0.0f, centre, 0.0f);
      selection.fDraw();
    }
    font->fSetColor(i == selected ? selectedColor : textColor);
    // Drawn as it stands: a row is no format.
    font->fDrawTextW(static_cast<int>(textLeft) + textOffsetX,
                     static_cast<int>(textTop + static_cast<float>(i * rowHeight)) + textOffsetY,
                     rows[static_cast<size_t>(i)].c_str());
  }
}

void ZC_GUI_LISTBOX::fSetSize(int w, int h) {
  if (!loaded) return;
  hitArea->fSetWidth(static_cast<float>(w));
  hitArea->fSetHeight(static_cast<float>(h));
  rowHeight = h / shownRows;
  panel->fSetSize(w, h);
  if (!font) return;
  const float lineHeight = static_cast<float>(font->fGetLineHeight());
  selection.fResize(static_cast<float>(w), lineHeight);
  if (row) row->fResize(static_cast<float>(w), lineHeight);
}

void ZC_GUI_LISTBOX::fBuild() {
  loaded = true;
  rowHeight = static_cast<int>(panel->fGetHeight() / static_cast<float>(shownRows));
  font = fLoadGuiFont(fontName, fontTextureName, FONT_BUFFER);
  if (font) font->fSetColor(textColor);
  if (!row && !rowName.empty()) {
    row = std::make_unique<ZC_GUI_STRIP>(rowName, 1, false);
    row->fLoad(rowTransform.get(), 0);
    // The strip's own height replaces the share of the panel worked out above, which ALL_ROWS
    // would round down to 0.
    rowHeight = static_cast<int>(row->fGetHeight());
  }
  selection.fLoad(selectionTransform.get(), 0);
  hitArea = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_RECTANGLE, panel->fGetTransform(), panel->fGetWidth(),
                                          panel->fGetHeight());
}

void ZC_GUI_LISTBOX::fLoadResources() {
  // The panel comes first because fBuild takes the row height and the hit area from its size.
  panel->fLoadResourcesTree();
  if (!loaded) {
    fBuild();
    return;
  }
  selection.fLoad(selectionTransform.get(), 0);
  if (row) row->fLoad(rowTransform.get(), 0);
  // Release keeps the font object and swaps its texture, so a later load has to fetch just the
  // texture; a font already on another texture is left alone.
  if (font && font->fGetTexture() == fGuiDefaultTexture()) font->fSetTexture(fAcquireGuiTexture(fontTextureName));
}

void ZC_GUI_LISTBOX::fReleaseResources() {
  selection.fRelease();
  if (row) row->fRelease();
  if (font) font->fSetTexture(fGiveBackGuiTexture(font->fGetTexture()));
  panel->fReleaseResourcesTree();
}

}  // namespace ZAN
