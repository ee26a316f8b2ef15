/*
 * Tests the paged grid through ZC_TEST_GRID, whose items count the calls they receive and report
 * where they were drawn. A test writes a small XML file, loads it, turns pages and advances time
 * by setting the global frame time before calling fUpdate. Layout, turn kinds, input and parent
 * transforms are checked in that way. During a slide two pages are drawn, the page area moves, and
 * the shown page changes only when the move is complete.
 */
#include "engine/windows/pages.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/timer.h"
#include "support/drawables_fixture.h"
#include "windows/test_grid.h"

namespace ZAN::test {
namespace {

// A page grid file with that root attributes and count item elements.
std::string fGridFile(const std::string& attributes, int count, const std::string& extra = "") {
  std::string xml = "<grid " + attributes + ">" + extra;
  for (int i = 0; i < count; ++i) xml += "<item/>";
  return xml + "</grid>";
}

class Pages : public ZC_DRAWABLES_TEST {
 protected:
  void fLoad(const std::string& xml) {
    // Tests write to the same file name, so a new grid description replaces the one before it.
    fWrite("grid.xml", xml);
    fMount();
    grid.fLoadFromFile("grid.xml");
    grid.fLoadResources();
  }
  void fStep(int frames, float seconds = 0.125f) {
    // The frame time is a global and keeps this value after the call. The default of 1/8 s is
    // exact in binary, so adding up frames brings no rounding error.
    zcFRAME_DELTA = seconds;
    for (int i = 0; i < frames; ++i) grid.fUpdate();
  }

  ZC_TEST_GRID grid;
};

TEST_F(Pages, ItemsFillPagesRowByRowAndEachPageStartsTopLeft) {
  const struct {
    int items;
    // With 3 * 2 = 6 cells a page, 13 items need a third page for the last one, 12 fill exactly
    // two without an empty third, and no items give no pages.
    int pages;
  } cases[] = {{13, 3}, {12, 2}, {1, 1}, {0, 0}};
  for (const auto& c : cases) {
    ZC_TEST_GRID fresh;
    fWrite("grid.xml", fGridFile(R"(cols="3" rows="2")", c.items));
    fMount();
    fresh.fLoadFromFile("grid.xml");
    fresh.fLoadResources();
    EXPECT_EQ(fresh.fGetPageCount(), c.pages) << c.items;
    // Item i and item i - 6 share a cell on neighbouring pages, so their positions must match. The
    // loop only has work for the cases with more than six items.
    for (size_t i = 6; i < fresh.fItemCount(); ++i) {
      EXPECT_EQ(fresh.fItem(i)->fGetTransform()->position.x, fresh.fItem(i - 6)->fGetTransform()->position.x);
      EXPECT_EQ(fresh.fItem(i)->fGetTransform()->position.y, fresh.fItem(i - 6)->fGetTransform()->position.y);
    }
  }
}

TEST_F(Pages, CellsAreCentredOnThePageArea) {
  fLoad(fGridFile(R"(cols="3" rows="2" interval_x="10" interval_y="10")", 6));
  // Columns lie 110 apart, the item's width of 100 plus the interval of 10, and rows 60 apart, 50
  // plus 10. Three columns centred on 0 give -110, 0 and 110; two rows give -30 and 30.
  const float expected[][2] = {{-110, -30}, {0, -30}, {110, -30}, {-110, 30}, {0, 30}, {110, 30}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(grid.fItem(i)->fGetTransform()->position.x, expected[i][0]) << i;
    EXPECT_EQ(grid.fItem(i)->fGetTransform()->position.y, expected[i][1]) << i;
    // Items hang on the page area, so a slide can move a whole page by moving that one transform.
    EXPECT_EQ(grid.fItem(i)->fGetTransform()->parent, grid.fGetPageArea());
    EXPECT_EQ(grid.fItem(i)->loads, 1);
    EXPECT_EQ(grid.fItem(i)->refreshes, 1);
  }
}

TEST_F(Pages, CellsTakeTheFirstItemsSize) {
  fLoad(R"(<grid cols="2" rows="1"><item w="40" h="20"/><item w="300" h="300"/></grid>)");
  // The first item's width of 40 sets the column step, so two columns centre on -20 and 20. The
  // second item's 300 has no effect on the layout.
  EXPECT_EQ(grid.fItem(0)->fGetTransform()->position.x, -20);
  EXPECT_EQ(grid.fItem(1)->fGetTransform()->position.x, 20);
}

TEST_F(Pages, ExamplesAndRefusedElementsTakeNoIndex) {
  fLoad(R"(<grid cols="2" rows="2"><gEXAMPLE n="1"/><item/><skip/><GEXAMPLE/><gEXAMPLE n="2"/><item/></grid>)");
  ASSERT_EQ(grid.fItemCount(), 3u) << "an element named otherwise than exactly gEXAMPLE is an item";
  // The item elements and GEXAMPLE get the ids 0, 1 and 2 without a gap, although other elements
  // stand between them.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(grid.fItem(i)->id, i);
  // Only the first gEXAMPLE is taken; the one with n="2" leaves no trace.
  EXPECT_EQ(grid.examples, std::vector<int>{1});
  EXPECT_EQ(grid.fGetPageCount(), 1);
}

TEST_F(Pages, MissingFileLeavesTheGridEmpty) {
  fMount();
  grid.fLoadFromFile("none.xml");
  grid.fLoadResources();
  EXPECT_EQ(grid.fItemCount(), 0u);
  EXPECT_EQ(grid.fGetPageCount(), 0);
  EXPECT_TRUE(grid.fDrawn().empty());
  // With no item to take the key, the release counts as not handled.
  EXPECT_EQ(grid.fOnKeyUp(1), 0);
}

TEST_F(Pages, MomentalTurnsStayWithinThePages) {
  fLoad(fGridFile(R"(cols="1" rows="1" turn_type="MOMENTAL")", 3));
  EXPECT_FALSE(grid.fPreviousPage());
  EXPECT_TRUE(grid.fNextPage());
  EXPECT_TRUE(grid.fNextPage());
  // The third page has index 2, so the third step forward is refused and the shown page stays
  // there.
  EXPECT_FALSE(grid.fNextPage());
  EXPECT_EQ(grid.fGetShownPage(), 2);
  EXPECT_FALSE(grid.fHasNextPage());
  EXPECT_TRUE(grid.fHasPreviousPage());
  // A momental turn has no move, so only the new page's single item is drawn straight afterwards.
  ASSERT_EQ(grid.fDrawn().size(), 1u);
  grid.fResetPage();
  EXPECT_EQ(grid.fGetShownPage(), 0);
}

TEST_F(Pages, MomentalWithoutPagesStaysOnPageZero) {
  // An unknown turn type must behave like MOMENTAL here. With no pages the last index would be -1,
  // and neither direction may lead there.
  for (const char* type : {"MOMENTAL", "WHATEVER"}) {
    ZC_TEST_GRID empty;
    fWrite("grid.xml", fGridFile(std::string("cols=\"2\" rows=\"2\" turn_type=\"") + type + "\"", 0));
    fMount();
    empty.fLoadFromFile("grid.xml");
    EXPECT_FALSE(empty.fNextPage()) << type;
    EXPECT_EQ(empty.fGetShownPage(), 0) << type;
    EXPECT_FALSE(empty.fPreviousPage()) << type;
    EXPECT_EQ(empty.fGetShownPage(), 0) << type;
  }
}

TEST_F(Pages, HorizontalSlideMovesThePageAreaAndComesBack) {
  fLoad(fGridFile(R"(cols="1" rows="1" turn_type="SLIDE_HORIZONTAL" turn_time="0.5")", 2));
  ASSERT_TRUE(grid.fNextPage());
  EXPECT_EQ(grid.fGetTargetPage(), 1);
  std::vector<ZS_ITEM_DRAW> drawn = grid.fDrawn();
  // Both pages are drawn from the moment the turn starts, the old one first, before any frame has
  // passed.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].index, 0);
  EXPECT_EQ(drawn[0].x, 0.0f);
  EXPECT_EQ(drawn[1].index, 1);
  EXPECT_EQ(drawn[1].x, 1024.0f) << "the page coming in, one offset ahead";
  EXPECT_FALSE(grid.fNextPage()) << "a turn during a turn is ignored";
  EXPECT_FALSE(grid.fPreviousPage());

  // Two frames of 0.125 s are half of the 0.5 s turn, so the area has moved half of 1024. The
  // incoming page, one offset ahead, stands at -512 + 1024 = 512.
  fStep(2);
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, -512.0f);
  EXPECT_EQ(grid.fGetShownPage(), 0);
  drawn = grid.fDrawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[1].x, 512.0f);

  fStep(2);
  EXPECT_EQ(grid.fGetShownPage(), 1);
  // When the move completes, the new page becomes the shown one and the area returns to 0 in the
  // same frame. Otherwise the page would be drawn one offset away from its place.
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, 0.0f);
  drawn = grid.fDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].index, 1);
  fStep(1);
  EXPECT_FALSE(grid.fIsTurning()) << "the move ends a frame after its time";
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, 0.0f);

  EXPECT_FALSE(grid.fNextPage()) << "past the last page";
  EXPECT_TRUE(grid.fPreviousPage());
  // Going back, the incoming page waits on the other side, one offset to the left.
  EXPECT_EQ(grid.fDrawn()[1].x, -1024.0f);
}

TEST_F(Pages, SlidesOfEachKindMoveByTheirOffset) {
  const struct {
    const char* type;
    // The vertical slide uses only the y part of the offset "400 300", the slide to a point uses
    // both.
    float x, y;
  } cases[] = {{"SLIDE_VERTICAL", 0, -300}, {"SLIDE_TO_POINT", -400, -300}};
  for (const auto& c : cases) {
    ZC_TEST_GRID slide;
    fWrite("grid.xml", fGridFile(std::string("cols=\"1\" rows=\"1\" turn_offset=\"400 300\" turn_speed=\"1000\" turn_type=\"") +
                                     c.type + "\"",
                                 2));
    fMount();
    slide.fLoadFromFile("grid.xml");
    slide.fLoadResources();
    ASSERT_TRUE(slide.fNextPage()) << c.type;
    zcFRAME_DELTA = 0.0625f;
    slide.fUpdate();
    // The share of the way covered in one frame. At speed 1000 a frame of 0.0625 s covers 62.5
    // units; to the point the way is 500 long (from 400 and 300), so the share is 0.125 and the
    // area stands at (-50, -37.5). The vertical way is 300 long, which puts it at y -62.5.
    const float share = c.x != 0 ? 0.0625f * 1000.0f / 500.0f : 0.0625f * 1000.0f / 300.0f;
    EXPECT_NEAR(slide.fGetPageArea()->position.x, c.x * share, 0.01f) << c.type;
    EXPECT_NEAR(slide.fGetPageArea()->position.y, c.y * share, 0.01f) << c.type;
  }
}

TEST_F(Pages, SlideWithoutTimeOrSpeedTakesOneSecond) {
  fLoad(fGridFile(R"(cols="1" rows="1" turn_type="SLIDE_HORIZONTAL")", 2));
  ASSERT_TRUE(grid.fNextPage());
  fStep(7);
  EXPECT_TRUE(grid.fIsTurning());
  // Seven frames of 1/8 s are 7/8 of the default second, and the offset, not given either, is
  // 1024.
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, -1024.0f * 7 / 8);
  fStep(1);
  EXPECT_EQ(grid.fGetShownPage(), 1);
  fStep(1);
  EXPECT_FALSE(grid.fIsTurning());
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, 0.0f);
}

// An offset pointing the other way is as long: the new page shows when the
// move ends, and the page area is back in place.
TEST_F(Pages, SlideOfANegativeOffsetTakesItsLength) {
  // The length 500 at speed 1000 takes 0.5 s, which is four frames.
  fLoad(fGridFile(R"(cols="1" rows="1" turn_type="SLIDE_HORIZONTAL" turn_offset="-500 0" turn_speed="1000")", 2));
  ASSERT_TRUE(grid.fNextPage());
  fStep(1);
  EXPECT_TRUE(grid.fIsTurning());
  EXPECT_EQ(grid.fGetShownPage(), 0) << "half way the old page still shows";
  // A quarter of the way after one frame, and to the right, since the area moves against the
  // offset: 500 / 4 = 125.
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, 125.0f);
  fStep(3);
  EXPECT_EQ(grid.fGetShownPage(), 1);
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, 0.0f);
  fStep(1);
  EXPECT_FALSE(grid.fIsTurning());
  EXPECT_FLOAT_EQ(grid.fGetPageArea()->position.x, 0.0f);
}

TEST_F(Pages, KeysReachTheShownPageAndAReleaseClicks) {
  // Two items a page: the first taker is item 1 on page 0, the second is item 2 on page 1, so the
  // recorded index tells which page got the key.
  fLoad(R"(<grid cols="2" rows="1" turn_type="SLIDE_HORIZONTAL" turn_time="1">)"
        R"(<item/><item take="1"/><item take="1"/><item/></grid>)");
  // A press is taken by the item but records no click; only the releases below do.
  EXPECT_EQ(grid.fOnKeyDown(1), RC_STOP);
  EXPECT_EQ(grid.fOnKeyDown(13), 0) << "only the mouse buttons";
  EXPECT_EQ(grid.fOnKeyUp(2), 1);
  EXPECT_EQ(grid.clicked, std::vector<int>{1});
  ASSERT_TRUE(grid.fNextPage());
  EXPECT_EQ(grid.fOnKeyUp(1), 1) << "during a slide the page sliding out takes the click";
  EXPECT_EQ(grid.clicked, (std::vector<int>{1, 1}));
  // Eight frames of 1/8 s make the one-second move and the ninth ends the turn, so the next
  // release goes to page 1.
  fStep(9);
  EXPECT_EQ(grid.fOnKeyUp(1), 1);
  EXPECT_EQ(grid.clicked, (std::vector<int>{1, 1, 2}));
}

TEST_F(Pages, PointerMovesAndTicksReachEveryItem) {
  fLoad(fGridFile(R"(cols="1" rows="1")", 3));
  EXPECT_EQ(grid.fOnMouseMove(), 0);
  EXPECT_EQ(grid.fUpdate(), 1);
  grid.fReleaseResources();
  // Only one of the three pages is shown, yet the items on the hidden ones get the calls too.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(grid.fItem(i)->moves, 1);
    EXPECT_EQ(grid.fItem(i)->ticks, 1);
    EXPECT_EQ(grid.fItem(i)->releases, 1);
  }
}

TEST_F(Pages, PageAreaFollowsItsParent) {
  fLoad(fGridFile(R"(cols="1" rows="1")", 1));
  ZS_TRANSFORM3 window;
  window.fSetPosition(300, 200, 0);
  grid.fSetParentTransform(&window);
  grid.fSetPosition(12, 8);
  const std::vector<ZS_ITEM_DRAW> drawn = grid.fDrawn();
  ASSERT_EQ(drawn.size(), 1u);
  // The window's place plus the grid's own: 300 + 12 = 312 across and 200 + 8 = 208 down.
  EXPECT_EQ(drawn[0].x, 312.0f);
  EXPECT_EQ(drawn[0].y, 208.0f);
}

}  // namespace
}  // namespace ZAN::test
