#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui_object.h"
#include "engine/gui/gui_panels.h"
#include "engine/gui/gui_sliders.h"
#include "engine/gui/gui_strip.h"
#include "engine/objects/bitmap_font.h"

namespace ZAN {

// A column of wide-text rows on a panel with one row selected. A click on a
// row selects it (GE_PRESS), the arrow keys move the selection while the
// pointer is over the list. Only the first rows, as many as shown, are
// drawn: there is no scrolling. Rows can be added and selected before the
// first load, which builds the font, the sprites and the hit area.
class ZC_GUI_LISTBOX : public ZC_GUI_OBJECT {
 public:
  static constexpr uint32_t NO_ROW_LIMIT = 4294967295u;

  // The scroll texture and the button distance are taken for a scroll bar
  // the list never had; only the name is kept.
  ZC_GUI_LISTBOX(int id, const std::string& selectionName, const std::string& panelName,
                 const std::string& scrollName, const std::string& fontTextureName, const std::string& fontName,
                 float buttonDistance);
  // No textures named; it also keeps a slider of its own that it neither
  // draws nor drives.
  explicit ZC_GUI_LISTBOX(int id);
  ~ZC_GUI_LISTBOX() override;

  // Dropped without notice once the row limit is reached.
  void fAddItem(const std::wstring& text);
  void fAddItemUtf8(const std::string& text);
  // Every row gone, nothing selected.
  void fClear();
  void fRemoveItem(int index);
  void fRemoveLast();
  // The last row equal to the text becomes the selection; none leaves it.
  void fSelectText(const std::wstring& text);
  // Null when nothing is selected or the selection lies past the rows.
  const std::wstring* fGetSelectedText() const;
  // Empty outside the rows.
  std::wstring fGetItemText(int index) const;
  int fGetSelected() const { return selected; }
  size_t fGetRowCount() const { return rows.size(); }
  void fSetRowLimit(uint32_t limit) { rowLimit = limit; }
  uint32_t fGetRowLimit() const { return rowLimit; }
  // Fewer than 1 count as 1; once loaded the row height follows.
  void fSetShownRows(int count);
  int fGetShownRows() const { return shownRows; }
  int fGetRowHeight() const { return rowHeight; }
  // A sprite behind every shown row; 0 rows shows them all.
  void fSetRowTexture(const std::string& name, int count);
  // Both colours; the selected row's is set apart after it.
  void fSetTextColor(uint32_t argb);
  void fSetSelectedColor(uint32_t argb) { selectedColor = argb; }
  void fSetTextOffsetX(int x) { textOffsetX = x; }
  void fSetTextOffsetY(int y) { textOffsetY = y; }
  // The text's left margin is the panel's width over it; below 1 none.
  void fSetMarginDivisor(int divisor) { marginDivisor = divisor; }
  // The list does not scroll: these change nothing.
  void fSetScrollDistance(int) {}
  void fUpdateScroll() {}
  int fGetScrollPosition() const { return 0; }
  const ZC_GUI_PANEL& fGetPanel() const { return *panel; }
  const std::string& fGetScrollTextureName() const { return scrollName; }

  ZS_GUI_EVENT_RECORD* fOnKeyUp() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override;
  void fDraw() override;
  // Once loaded: the hit area, the panel and the row height.
  void fSetSize(int w, int h) override;
  void fLoadResources() override;
  void fReleaseResources() override;

 private:
  void fBuild();
  bool fPointerInside() const { return hitArea && hitArea->fHitTest(fMouseX(), fMouseY()); }
  int fLastRow() const { return static_cast<int>(rows.size()) - 1; }

  std::unique_ptr<ZC_GUI_STRIP> row;
  ZC_GUI_STRIP selection;
  std::string fontTextureName;
  std::string scrollName;
  std::string fontName;
  std::unique_ptr<ZS_HIT_AREA> hitArea;
  bool loaded = false;
  uint32_t rowLimit = NO_ROW_LIMIT;
  int shownRows = 3;
  int selected = 0;
  int marginDivisor = 20;
  int rowHeight = 0;
  std::unique_ptr<ZC_GUI_PANEL> panel;
  std::unique_ptr<ZC_BITMAP_FONT> font;
  uint32_t textColor = 0xFF000000u;
  uint32_t selectedColor = 0xFF000000u;
  std::unique_ptr<ZS_TRANSFORM3> selectionTransform;
  std::unique_ptr<ZS_TRANSFORM3> rowTransform;
  std::string rowName;
  std::vector<std::wstring> rows;
  int textOffsetX = 0;
  int textOffsetY = 0;
  std::unique_ptr<ZC_GUI_SLIDER13> slider;
};

}  // namespace ZAN
