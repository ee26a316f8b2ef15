/*
 * Tests the row of page dots: where the dots are drawn, which one is marked, and how stepping is
 * limited. Most drawing checks go through fDots, which draws the row and reduces the recorded
 * quads to a position and a texture coordinate for each dot. The last test runs the dots beside a
 * real page grid to show that both stay on the same page.
 */
#include "engine/windows/page_number.h"

#include <gtest/gtest.h>

#include "engine/platform/timer.h"
#include "support/drawables_fixture.h"
#include "windows/test_grid.h"

namespace ZAN::test {
namespace {

// Dots from a 32 x 8 texture (dots 16 wide) placed at x 500.
class PageNumber : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZC_DRAWABLES_TEST::SetUp();
    fWriteImage("dots.png", 32, 8);
    fMount();
  }

  // Left edge and texture u of each dot drawn.
  std::vector<std::pair<float, float>> fDots(ZC_PAGE_NUMBER& dots) {
    dots.fDraw();
    std::vector<std::pair<float, float>> drawn;
    const std::vector<ZS_VERTEX> vertices = fDrawnQuads();
    // A quad has four vertices and the first is its left corner, so every fourth vertex gives one
    // dot.
    for (size_t i = 0; i < vertices.size(); i += 4) drawn.emplace_back(vertices[i].x, vertices[i].u);
    return drawn;
  }
};

TEST_F(PageNumber, DotsRunFromHalfTheRowLeftOfThePlace) {
  ZC_PAGE_NUMBER dots("dots.png");
  dots.fSetPageCount(5);
  dots.fSetPosition(500, 300);
  dots.fLoadResources();
  const auto drawn = fDots(dots);
  ASSERT_EQ(drawn.size(), 5u);
  // The row starts half the count, rounded down, to the left of the place: 500 - 2 * 16 = 468,
  // then one dot width of 16 further each time.
  const float lefts[] = {468, 484, 500, 516, 532};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(drawn[i].first, lefts[i]) << i;
    EXPECT_FLOAT_EQ(drawn[i].second, i == 0 ? 0.0f : 0.5f) << "the current page shows the left half";
  }
}

TEST_F(PageNumber, NothingIsDrawnBelowTwoPages) {
  // The resources are loaded, so the empty result comes from the page count and not from a missing
  // texture.
  for (uint32_t count : {0u, 1u}) {
    ZC_PAGE_NUMBER dots("dots.png");
    dots.fSetPageCount(count);
    dots.fLoadResources();
    EXPECT_TRUE(fDots(dots).empty()) << count;
  }
}

TEST_F(PageNumber, StepsStayWithinThePages) {
  const struct {
    uint32_t count;
    // Three steps forward from page 0 stop at the last page: 2 pages end at 1, while 5 pages reach
    // 3 without meeting the limit. No pages and one page both stay at 0.
    uint32_t afterThreeForward;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 3}};
  for (const auto& c : cases) {
    ZC_PAGE_NUMBER dots("dots.png");
    dots.fSetPageCount(c.count);
    // Stepping back from the first page must stay at 0; the page is unsigned, so going below would
    // wrap to a huge number.
    EXPECT_EQ(dots.fPreviousPage(), 0u) << c.count;
    for (int i = 0; i < 3; ++i) dots.fNextPage();
    EXPECT_EQ(dots.fGetCurrentPage(), c.afterThreeForward) << c.count;
  }
  ZC_PAGE_NUMBER dots("dots.png");
  dots.fSetPageCount(3);
  dots.fNextPage();
  dots.fReset();
  EXPECT_EQ(dots.fGetCurrentPage(), 0u);
}

TEST_F(PageNumber, ElementGivesTheTextureAndThePlace) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      R"(<IOS_PAGE_NUMBER file="dots.png"><TRANSFORM>200 40 0 0 0 0 0 0 0 1 1 1</TRANSFORM></IOS_PAGE_NUMBER>)"));
  ZC_PAGE_NUMBER dots(document.first_child());
  ZS_TRANSFORM3 window;
  window.fSetPosition(100, 0, 0);
  dots.fSetParentTransform(&window);
  dots.fSetPageCount(2);
  dots.fLoadResources();
  const auto drawn = fDots(dots);
  ASSERT_EQ(drawn.size(), 2u);
  // The window's 100 plus the element's own 200 puts the place at 300, and a row of two starts one
  // dot to the left: 300 - 16 = 284.
  EXPECT_FLOAT_EQ(drawn[0].first, 284);
  EXPECT_EQ(fReferences("dots.png"), 1);
  dots.fReleaseResources();
  // One load takes one reference to the texture, and the release gives it back.
  EXPECT_EQ(fReferences("dots.png"), 0);
}

// A browser steps its dots only when the grid turned: during a slide the
// grid refuses the turn and the dots stay with it.
TEST_F(PageNumber, DotsFollowTheGridThroughASlide) {
  // One cell a page, so three items make three pages.
  fWrite("grid.xml", R"(<g cols="1" rows="1" turn_type="SLIDE_HORIZONTAL" turn_time="0.5"><i/><i/><i/></g>)");
  fMount();
  ZC_TEST_GRID grid;
  grid.fLoadFromFile("grid.xml");
  ZC_PAGE_NUMBER dots("dots.png");
  dots.fSetPageCount(static_cast<uint32_t>(grid.fGetPageCount()));
  for (int press = 0; press < 2; ++press) {
    // The first press starts a slide to page 1 and the second is refused while it runs. Stepping
    // the dots without asking the grid would put them on page 2 already.
    if (grid.fNextPage()) dots.fNextPage();
  }
  EXPECT_EQ(dots.fGetCurrentPage(), static_cast<uint32_t>(grid.fGetTargetPage()));
  zcFRAME_DELTA = 0.25f;
  // Two frames of 0.25 s cover the turn time of 0.5 s, and a third ends the turn, after which the
  // grid accepts the next press.
  for (int frame = 0; frame < 3; ++frame) grid.fUpdate();
  if (grid.fNextPage()) dots.fNextPage();
  EXPECT_EQ(dots.fGetCurrentPage(), 2u);
  EXPECT_EQ(grid.fGetTargetPage(), 2);
}

}  // namespace
}  // namespace ZAN::test
