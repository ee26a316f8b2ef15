/*
 * Tests a slider made of a two-part track and a runner by dragging it, setting values and reading
 * the drawn quads. The value is the distance of the runner's centre from the start of its travel,
 * over the travel. The travel follows from the image widths, so tests load resources before they
 * measure.
 */
#include "engine/gui/gui_simple_slider.h"

#include <gtest/gtest.h>

#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// A track of 2 x 120 x 10 (120 wide on screen) and a runner of 20 x 20: the
// runner's centre travels 100 pixels. At x 200 the travel runs 150 to 250.
class GuiSimpleSlider : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("track.png", 240, 10);
    fWriteImage("runner.png", 20, 20);
    fWriteImage("wide.png", 40, 20);
    fMount();
  }
  ZC_GUI_SIMPLE_SLIDER* fSlider(float x, const char* runnerName = "runner.png") {
    auto* slider = new ZC_GUI_SIMPLE_SLIDER(0, "track.png", runnerName);
    slider->fSetPosition(x, 100, 0);
    gui->fAddObject(slider);
    return slider;
  }
};

// From the start at 150, x 175 reads 25 / 100 = 0.25; 400 and -50 are held to the ends while the
// drag goes on. Key 13 starts it and key 2 ends it, so the two need not match.
TEST_F(GuiSimpleSlider, DragStopsAtBothEnds) {
  ZC_GUI_SIMPLE_SLIDER* slider = fSlider(200);
  gui->fLoadResources();
  EXPECT_FLOAT_EQ(slider->fGetTravel(), 100);
  EXPECT_EQ(fCode(fMoveTo(150, 100)), 0);
  EXPECT_EQ(fCode(fPress(13)), GE_PRESS) << "any key grabs the runner under the pointer";
  struct {
    int x;
    float value;
  } const kMoves[] = {{175, 0.25f}, {400, 1.0f}, {0, 0.0f}, {-50, 0.0f}, {250, 1.0f}, {200, 0.5f}};
  for (const auto& move : kMoves) {
    EXPECT_EQ(fCode(fMoveTo(move.x, 100)), GE_DRAG);
    EXPECT_FLOAT_EQ(slider->fGetValue(), move.value) << "to " << move.x;
  }
  EXPECT_EQ(fCode(fRelease(2)), GE_CLICK);
  EXPECT_EQ(fCode(fMoveTo(150, 100)), 0);
  EXPECT_FLOAT_EQ(slider->fGetValue(), 0.5f);
  fMoveTo(400, 100);
  EXPECT_EQ(fCode(fPress(1)), 0) << "away from the runner";
}

TEST_F(GuiSimpleSlider, ValueStandsOnAWholePixel) {
  // The travel starts at 150.5: half of 0.5 x 100 lands on pixel 200.
  ZC_GUI_SIMPLE_SLIDER* slider = fSlider(200.5f);
  // The load turns 0.5 into x 200.5, drops that to 200 and reads back (200 - 150.5) / 100 = 0.495.
  // The runner's own x is 200 - 200.5 = -0.5.
  slider->fSetValue(0.5f);
  EXPECT_FLOAT_EQ(slider->fGetValue(), 0.5f) << "kept until the first load";
  gui->fLoadResources();
  EXPECT_FLOAT_EQ(slider->fGetValue(), 0.495f);
  EXPECT_FLOAT_EQ(slider->fGetRunnerTransform()->position.x, -0.5f);
}

// The fill ends at the runner's centre, 150 + 25 = 175, and shows 35 of its 120 pixels
// unstretched. The runner draws last, from x 165.
TEST_F(GuiSimpleSlider, FillEndsUnderTheRunner) {
  fSlider(200)->fSetValue(0.25f);
  gui->fLoadResources();
  fDrawnQuads();
  gui->fDraw();
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 12u);
  // The empty track, then the full half from its left edge to x 175.
  EXPECT_FLOAT_EQ(quads[0].x, 140);
  EXPECT_FLOAT_EQ(quads[1].x, 260);
  EXPECT_FLOAT_EQ(quads[4].x, 140);
  EXPECT_FLOAT_EQ(quads[5].x, 175);
  EXPECT_FLOAT_EQ(quads[4].u, 0.5f);
  EXPECT_FLOAT_EQ(quads[5].u, 0.5f + 0.5f * 35 / 120);
  EXPECT_FLOAT_EQ(quads[8].x, 165);
}

// An 80 pixel image gives a 40 pixel track, as wide as the runner, so the travel is 0 and must not
// be divided by. The replaced image is mounted again before the slider loads it.
TEST_F(GuiSimpleSlider, NoTravelGivesZero) {
  fWriteImage("track.png", 80, 10);
  fMount();
  ZC_GUI_SIMPLE_SLIDER* slider = fSlider(200, "wide.png");
  gui->fLoadResources();
  slider->fSetValue(0.7f);
  EXPECT_FLOAT_EQ(slider->fGetValue(), 0);
  EXPECT_EQ(slider->fMoveRunnerTo(300), 200);
  EXPECT_FLOAT_EQ(slider->fGetValue(), 0);
}

TEST_F(GuiSimpleSlider, LoadAndReleaseReturnEveryTexture) {
  fSlider(200);
  gui->fLoadResources();
  gui->fLoadResources();
  EXPECT_EQ(fReferences("track.png"), 1);
  EXPECT_EQ(fReferences("runner.png"), 1);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences("track.png"), 0);
  EXPECT_EQ(fReferences("runner.png"), 0);
}

}  // namespace
}  // namespace ZAN::test
