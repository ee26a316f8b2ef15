/*
 * Drives one list box through its container and checks its selection, texts, row height and drawn
 * quads. The fixture adds the list; helpers fill it, click, press arrows or collect corners. Sizes
 * come from images, so tests that measure or draw load resources first, while rows can be added
 * and selected before that. Row height is the panel's height over the shown rows in whole pixels,
 * unless a row texture sets it.
 */
#include "engine/gui/gui_listbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

constexpr int AT = 200;
constexpr int TOP = 155;  // the panel is 200 x 90 about (200, 200): rows of 30 from y 155
constexpr int KEY_UP = 38;
constexpr int KEY_DOWN = 40;

// A list box at (200, 200) on a 200 x 90 panel in the mono font (lines of
// 20), three rows shown.
class GuiListBox : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("list.png", 200, 90);
    fWriteImage("chosen.png", 200, 30);
    fWriteImage("row.png", 200, 25);
    fMount();
    list = new ZC_GUI_LISTBOX(14, "chosen.png", "list.png", "scroll.png", MONO_FONT_PAGE, MONO_FONT_XML, 1.5f);
    list->fSetPosition(AT, AT, 0);
    gui->fAddObject(list);
  }
  // Appends one-letter rows a, b, c and so on, so a drawn row's text is a single quad.
  void fRows(int count) {
    for (int i = 0; i < count; ++i) list->fAddItem(std::wstring(1, static_cast<wchar_t>(L'a' + i)));
  }
  void fClickAt(int y) {
    fMoveTo(AT, y);
    fPress(1);
    fRelease(1);
    fFrame();
  }
  // Leaves the pointer where it is; arrows count only with it over the list, so a case places it
  // before its first arrow.
  void fArrow(int key) {
    fPress(key);
    fRelease(key);
    fFrame();
  }
  // Top-left corners of the quads the container draws.
  std::vector<std::pair<float, float>> fCorners() {
    fDrawnQuads();
    gui->fDraw();
    std::vector<std::pair<float, float>> corners;
    const std::vector<ZS_VERTEX> vertices = fDrawnQuads();
    for (size_t i = 0; i < vertices.size(); i += 4) corners.emplace_back(vertices[i].x, vertices[i].y);
    return corners;
  }

  ZC_GUI_LISTBOX* list = nullptr;
};

struct SELECT_CASE {
  const char* what;
  int rows;
  std::vector<std::pair<char, int>> steps;  // 'c' click at y, 'k' arrow key, 'm' pointer to y, 'x' clear
  int selected;
};

// TOP + 80 points at row 80 / 30 = 2, past two rows, and is held to row 1. Four downs from row 0
// reach row 4 although three rows show. TOP - 20 is y 135, above the panel's edge at 155.
const SELECT_CASE kSelectCases[] = {
    {"a click selects its row", 5, {{'c', TOP + 35}}, 1},
    {"a click below the last row selects the last", 2, {{'c', TOP + 80}}, 1},
    {"a click on an empty list selects none", 0, {{'c', TOP + 5}}, -1},
    {"rows past the shown ones are reached with the arrows", 5, {{'m', TOP + 5}, {'k', KEY_DOWN}, {'k', KEY_DOWN},
                                                              {'k', KEY_DOWN}, {'k', KEY_DOWN}}, 4},
    {"down on the last row keeps it", 2, {{'c', TOP + 35}, {'k', KEY_DOWN}}, 1},
    {"up on the first row keeps it", 2, {{'m', TOP + 5}, {'k', KEY_UP}}, 0},
    {"up with none selected selects the first", 0, {{'x', 0}, {'m', TOP + 5}, {'k', KEY_UP}}, 0},
    {"arrows need the pointer over the list", 3, {{'m', TOP - 20}, {'k', KEY_DOWN}}, 0},
};

TEST_F(GuiListBox, ClicksAndArrowsMoveTheSelection) {
  gui->fLoadResources();
  for (const SELECT_CASE& c : kSelectCases) {
    SCOPED_TRACE(c.what);
    list->fClear();
    fRows(c.rows);
    list->fSelectText(L"a");
    for (const auto& [kind, value] : c.steps) {
      if (kind == 'c') fClickAt(value);
      if (kind == 'k') fArrow(value);
      if (kind == 'm') fMoveTo(AT, value);
      if (kind == 'x') {
        // With no rows yet, selecting a above found nothing; refilling without another select
        // gives rows with none selected.
        list->fClear();
        fRows(3);
      }
    }
    EXPECT_EQ(list->fGetSelected(), c.selected);
  }
}

TEST_F(GuiListBox, DrawsTheShownRowsOnly) {
  fRows(5);
  list->fSelectText(L"b");
  gui->fLoadResources();
  EXPECT_EQ(list->fGetRowHeight(), 30);
  const auto corners = fCorners();
  // The panel, row a, the selection behind row b, row b, row c.
  ASSERT_EQ(corners.size(), 5u);
  EXPECT_EQ(corners[0], std::make_pair(100.0f, 155.0f));
  EXPECT_EQ(corners[2], std::make_pair(100.0f, 185.0f));
  // One twentieth of the width in from the left; rows 30 apart.
  EXPECT_FLOAT_EQ(corners[1].first, 110);
  EXPECT_FLOAT_EQ(corners[3].first, 110);
  EXPECT_FLOAT_EQ(corners[3].second - corners[1].second, 30);
  EXPECT_FLOAT_EQ(corners[4].second - corners[1].second, 60);
}

// Five characters must give five glyphs, so the % signs pass through as text. The test selects
// nothing, yet the first row counts as selected.
TEST_F(GuiListBox, RowsAreTextNotFormats) {
  list->fAddItem(L"5%d%s");
  gui->fLoadResources();
  // The panel, the selection behind the first row, five glyphs.
  EXPECT_EQ(fCorners().size(), 2u + 5u);
}

// The texture's 25 pixels replace 30 as the row height, and four rows draw where three did: 1 + 8
// + 1 = 10 quads.
TEST_F(GuiListBox, RowTextureDrawsBehindEveryRow) {
  fRows(4);
  list->fSetRowTexture("row.png", 0);
  gui->fLoadResources();
  EXPECT_EQ(list->fGetRowHeight(), 25);
  // The panel, then each row's sprite and text, the selection before row a's text.
  EXPECT_EQ(fCorners().size(), 1u + 4u * 2u + 1u);
}

TEST_F(GuiListBox, SelectsReadsAndLimitsRows) {
  list->fAddItemUtf8("Zo\xc3\xab");
  list->fAddItem(L"Ann");
  list->fAddItem(L"Ann");
  // Two rows match and the later one, index 2, wins; a text no row holds leaves the selection
  // alone.
  list->fSelectText(L"Ann");
  EXPECT_EQ(list->fGetSelected(), 2);
  list->fSelectText(L"Bo");
  EXPECT_EQ(list->fGetSelected(), 2);
  EXPECT_EQ(list->fGetItemText(0), L"Zo\u00eb");
  // Index 5 is past the three rows and removes nothing. fRemoveLast leaves rows 0 and 1 while the
  // selection still says 2, so it has no text.
  list->fRemoveItem(5);
  list->fRemoveLast();
  EXPECT_EQ(list->fGetSelectedText(), nullptr) << "the selection lies past the rows";
  list->fRemoveItem(0);
  EXPECT_EQ(list->fGetItemText(0), L"Ann");
  list->fClear();
  EXPECT_EQ(list->fGetSelectedText(), nullptr);
  EXPECT_EQ(list->fGetItemText(0), L"");
  list->fSetRowLimit(2);
  fRows(4);
  EXPECT_EQ(list->fGetRowCount(), 2u);
  EXPECT_EQ(list->fGetItemText(1), L"b");
}

// Zero shown rows are held to one, 90 / 1 = 90 tall, and a margin divisor of 0 means no margin.
// With 200 rows the height is 90 / 200 = 0, which must not divide the pointer's offset, so the
// press reports nothing and row 0 stays selected.
TEST_F(GuiListBox, DegenerateSizesDivideByNothing) {
  fRows(3);
  list->fSetShownRows(0);
  EXPECT_EQ(list->fGetShownRows(), 1);
  list->fSetMarginDivisor(0);
  gui->fLoadResources();
  EXPECT_EQ(list->fGetRowHeight(), 90);
  const auto corners = fCorners();
  ASSERT_EQ(corners.size(), 3u) << "the panel, the selection and one row";
  EXPECT_FLOAT_EQ(corners[2].first, 100) << "no margin";
  // 200 rows in 90 pixels have no height: a click selects nothing.
  list->fSetShownRows(200);
  EXPECT_EQ(list->fGetRowHeight(), 0);
  fMoveTo(AT, TOP + 50);
  EXPECT_EQ(fCode(fPress(1)), 0);
  EXPECT_EQ(list->fGetSelected(), 0);
}

// The first load puts the image's size over one set earlier. Afterwards a size holds: 60 / 3 rows
// = 20.
TEST_F(GuiListBox, SizeCountsOnceLoaded) {
  list->fSetSize(100, 30);
  gui->fLoadResources();
  EXPECT_EQ(list->fGetPanel().fGetWidth(), 200);
  list->fSetSize(100, 60);
  EXPECT_EQ(list->fGetPanel().fGetWidth(), 100);
  EXPECT_EQ(list->fGetRowHeight(), 20);
}

// A second load must not take second references, or one release would leave some behind.
TEST_F(GuiListBox, LoadAndReleaseReturnEveryTexture) {
  list->fSetRowTexture("row.png", 3);
  gui->fLoadResources();
  gui->fLoadResources();
  for (const char* name : {"list.png", "chosen.png", "row.png", MONO_FONT_PAGE}) EXPECT_EQ(fReferences(name), 1) << name;
  gui->fReleaseResources();
  for (const char* name : {"list.png", "chosen.png", "row.png", MONO_FONT_PAGE}) EXPECT_EQ(fReferences(name), 0) << name;
}

}  // namespace
}  // namespace ZAN::test
