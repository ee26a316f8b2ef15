/*
 * Checks how a progress bar and an animated bar turn values into a percentage, a fill or a frame.
 * The value test runs a table of steps on the shared base type and covers clamping, ranges and the
 * completion callback, which counts into a static. The plain bar gets its fill when resources
 * load, while the animated one is built on a ready texture and used without that call.
 */
#include "engine/gui/gui_progress.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "gui/button_steps.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// A 2 x 100 x 20 progress texture and a 5 x 2 sheet of 20 x 10 cells.
class GuiProgress : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("progress.png", 200, 20);
    fWriteImage("sheet.png", 100, 20);
    fMount();
    fills = 0;
  }
  ZC_GUI_PROGRESS_BAR* fBar() {
    auto* bar = new ZC_GUI_PROGRESS_BAR(5, "progress.png");
    bar->fSetCompletionCallback(fCreateCallback(&fCountFill, "", nullptr));
    bar->fSetPosition(200, 100, 0);
    gui->fAddObject(bar);
    return bar;
  }
  static int fCountFill(void*) {
    ++fills;
    return 0;
  }
  // Static because the callback is a plain function; reset per test and per value case so counts
  // do not carry over.
  static inline int fills = 0;
};

struct VALUE_STEP {
  std::function<void(ZC_BASEPROGRESS&)> act;
  float value;
  float percent;
  bool reached;
  int fills;  // completions so far
};

// The range is set and the value put at min before the first step.
struct VALUE_CASE {
  const char* what;
  float min, max;
  std::vector<VALUE_STEP> steps;
};

// Percent is (value - min) / (max - min): 70 in 20 to 120 is 50, and 25 percent is 20 + 25 = 45.
// Completion fires on arriving at the maximum, not on staying there, so a drop to 99 must come
// before it fires again. fSetRange leaves value and percent alone until the next value, hence 50
// stays full in 50 to 60.
const VALUE_CASE kValueCases[] = {
    {"percent past both ends",
     0, 100,
     {{[](ZC_BASEPROGRESS& b) { b.fSetPercent(150); }, 100, 100, true, 1},
      {[](ZC_BASEPROGRESS& b) { b.fSetPercent(-5); }, 0, 0, false, 1}}},
    {"values past both ends",
     0, 100,
     {{[](ZC_BASEPROGRESS& b) { b.fSetValue(130); }, 100, 100, true, 1},
      {[](ZC_BASEPROGRESS& b) { b.fSetValue(-3); }, 0, 0, false, 1}}},
    {"a range away from 0",
     20, 120,
     {{[](ZC_BASEPROGRESS& b) { b.fSetValue(70); }, 70, 50, false, 0},
      {[](ZC_BASEPROGRESS& b) { b.fSetPercent(25); }, 45, 25, false, 0},
      {[](ZC_BASEPROGRESS& b) { b.fAddValue(25); }, 70, 50, false, 0},
      {[](ZC_BASEPROGRESS& b) { b.fAddPercent(50); }, 120, 100, true, 1}}},
    {"the maximum twice fires once; again after a drop",
     0, 100,
     {{[](ZC_BASEPROGRESS& b) { b.fSetValue(100); }, 100, 100, true, 1},
      {[](ZC_BASEPROGRESS& b) { b.fSetValue(100); }, 100, 100, true, 1},
      {[](ZC_BASEPROGRESS& b) { b.fSetValue(99); }, 99, 99, false, 1},
      {[](ZC_BASEPROGRESS& b) { b.fAddValue(5); }, 100, 100, true, 2}}},
    {"a new range alone changes nothing",
     0, 100,
     {{[](ZC_BASEPROGRESS& b) { b.fSetValue(40); }, 40, 40, false, 0},
      {[](ZC_BASEPROGRESS& b) { b.fSetRange(50, 60); }, 40, 40, false, 0}}},
    {"an empty range is full at its value and empty below",
     50, 50,
     {{[](ZC_BASEPROGRESS& b) { b.fSetValue(70); }, 50, 100, true, 1},
      {[](ZC_BASEPROGRESS& b) { b.fSetRange(50, 60); }, 50, 100, true, 1},
      {[](ZC_BASEPROGRESS& b) {
         b.fSetRange(60, 60);
         b.fSetValue(50);
       },
       60, 100, true, 1}}},
};

TEST_F(GuiProgress, ValuesClampAndCompleteOncePerArrival) {
  for (const VALUE_CASE& c : kValueCases) {
    gui->fRemoveAll();
    fills = 0;
    ZC_GUI_PROGRESS_BAR* bar = fBar();
    gui->fLoadResources();
    bar->fSetRange(c.min, c.max);
    bar->fSetValue(c.min);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(std::string(c.what) + ", step " + std::to_string(i + 1));
      const VALUE_STEP& step = c.steps[i];
      step.act(*bar);
      EXPECT_FLOAT_EQ(bar->fGetValue(), step.value);
      EXPECT_FLOAT_EQ(bar->fGetPercent(), step.percent);
      EXPECT_EQ(bar->fHasReachedMax(), step.reached);
      EXPECT_EQ(fills, step.fills);
    }
    gui->fReleaseResources();
  }
}

// The texture's left half is the track, its right half the fill. Width and right u grow together,
// so 50 draws 50 pixels up to u 0.5 + 0.5 x 0.5 = 0.75. At 0 the fill still draws a quad, without
// width. A value given before the load does not show in the fill.
TEST_F(GuiProgress, FillGrowsFromTheLeftEdgeUnstretched) {
  ZC_GUI_PROGRESS_BAR* bar = fBar();
  bar->fSetValue(50);
  EXPECT_EQ(bar->fGetFill(), nullptr) << "nothing before the first load";
  gui->fLoadResources();
  EXPECT_FLOAT_EQ(bar->fGetFill()->fGetWidth(), 0) << "empty until the next value";
  struct {
    float value, width, right;
  } const kFills[] = {{0, 0, 0.5f}, {50, 50, 0.75f}, {100, 100, 1.0f}};
  for (const auto& f : kFills) {
    bar->fSetValue(f.value);
    fDrawnQuads();
    gui->fDraw();
    const std::vector<ZS_VERTEX> quads = fDrawnQuads();
    ASSERT_EQ(quads.size(), 8u);
    EXPECT_FLOAT_EQ(quads[0].x, 150) << "the track";
    EXPECT_FLOAT_EQ(quads[4].x, 150) << "the fill starts at the track's left edge";
    EXPECT_FLOAT_EQ(quads[5].x - quads[4].x, f.width);
    EXPECT_FLOAT_EQ(quads[4].u, 0.5f);
    EXPECT_FLOAT_EQ(quads[5].u, f.right);
  }
}

// Unlike a panel's, this size survives the first load: half of 60 is 30.
TEST_F(GuiProgress, SizeBeforeTheLoadIsKept) {
  ZC_GUI_PROGRESS_BAR* bar = fBar();
  bar->fSetSize(60, 10);
  gui->fLoadResources();
  bar->fSetPercent(50);
  EXPECT_EQ(bar->fGetWidth(), 60);
  EXPECT_FLOAT_EQ(bar->fGetFill()->fGetWidth(), 30);
  EXPECT_FLOAT_EQ(bar->fGetFill()->fGetHeight(), 10);
}

TEST_F(GuiProgress, AnimationShowsTheLastFrameOnlyWhenFull) {
  auto* bar = new ZC_GUI_ANIMATION_BAR(0, zcAPP_REPOSITORY->fGetTexture("sheet.png"), 5, 2, 10);
  gui->fAddObject(bar);
  EXPECT_EQ(bar->fGetSize(), ZS_VECTOR2(20, 10));
  struct {
    float percent;
    int frame;
  } const kFrames[] = {{0, 0}, {50, 4}, {95, 8}, {100, 9}};
  // Ten frames give nine steps: percent x 9 / 100 rounded down, so 50 gives 4.5 and shows frame 4,
  // and 95 gives 8.55 and shows 8.
  for (const auto& f : kFrames) {
    bar->fSetPercent(f.percent);
    const ZS_VERTEX& corner = bar->fGetSprite().fGetQuad()[0];
    // The first term is the column. The row comes from v: halfway down, 0.5 x 2 + 0.5 = 1.5 is cut
    // to 1 and adds five frames.
    EXPECT_EQ(fShownFrame(bar->fGetSprite(), 5) + 5 * static_cast<int>(corner.v * 2 + 0.5f), f.frame) << f.percent;
  }
}

// Counts of 0 and -2 are taken as 1, so the whole sheet is the one frame and its size is not
// divided by zero.
TEST_F(GuiProgress, AnimationSheetCountsBelowOneAreOne) {
  auto* bar = new ZC_GUI_ANIMATION_BAR(0, zcAPP_REPOSITORY->fGetTexture("sheet.png"), 0, -2, 0);
  gui->fAddObject(bar);
  EXPECT_EQ(bar->fGetSize(), ZS_VECTOR2(100, 20));
  bar->fSetPercent(100);
  EXPECT_FLOAT_EQ(bar->fGetSprite().fGetQuad()[0].u, 0);
}

TEST_F(GuiProgress, LoadAndReleaseReturnTheBarsTexture) {
  fBar();
  gui->fLoadResources();
  // Loading again must leave the count at one, since a single release has to bring it to 0.
  gui->fLoadResources();
  EXPECT_EQ(fReferences("progress.png"), 1);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences("progress.png"), 0);
}

}  // namespace
}  // namespace ZAN::test
