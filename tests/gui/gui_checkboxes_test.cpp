/*
 * Drives the five-frame check box through tables of player actions and the sliding switch through
 * single calls, checking state, picture and texture references. fBox and fSwitch put a fresh
 * widget into the container, which keeps it, so the returned pointers hold until the widgets are
 * removed. The box changes on the release, whereas the switch changes on the press and then slides
 * its knob over several frames.
 */
#include "engine/gui/gui_checkboxes.h"

#include <gtest/gtest.h>

#include "gui/button_steps.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

constexpr int OVER = 100;  // the widgets sit at (100, 100)
constexpr int OFF = 300;

// A box strip of five 20 x 20 frames, a switch track 100 wide with a knob
// 41 wide, both at (100, 100).
class GuiCheckBoxes : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("box.png", 100, 20);
    fWriteImage("track.png", 100, 40);
    fWriteImage("knob.png", 41, 40);
    fMount();
  }
  ZC_GUI_CHECKBOX5* fBox() {
    auto* box = new ZC_GUI_CHECKBOX5(2, "box.png");
    box->fSetPosition(OVER, OVER, 0);
    gui->fAddObject(box);
    return box;
  }
  ZC_GUI_CHECKBOX_IOS* fSwitch() {
    auto* knob = new ZC_GUI_CHECKBOX_IOS(16, "track.png", "knob.png");
    knob->fSetPosition(OVER, OVER, 0);
    gui->fAddObject(knob);
    return knob;
  }
  ZS_GUI_EVENT_RECORD* fStep(const BUTTON_STEP& step) {
    switch (step.kind) {
      case 'm': return fMoveTo(step.a, step.b);
      case 'd': return fPress(step.a);
      case 'u': return fRelease(step.a);
      case 'f': return fFrame();
      default: ADD_FAILURE() << "unknown step " << step.kind; return nullptr;
    }
  }
};

// State and frame are the same number in every row: 0 normal, 1 under the pointer, 2 pressed, 3
// checked. A press on a checked box leaves it at 3, so only the event tells of it.
const BUTTON_CASE kBoxCases[] = {
    {"a click checks",
     {{'m', OVER, OVER, GE_ENTER, 1, 1}, {'d', 1, 0, GE_PRESS, 2, 2}, {'u', 1, 0, GE_CLICK, 3, 3}}},
    {"pressed, dragged off and released still checks",
     {{'m', OVER, OVER, GE_ENTER, 1, 1},
      {'d', 1, 0, GE_PRESS, 2, 2},
      {'m', OFF, OFF, 0, 2, 2},
      {'u', 1, 0, GE_CLICK, 3, 3}}},
    {"a keyboard key over an active box checks it",
     {{'m', OVER, OVER, GE_ENTER, 1, 1}, {'d', 13, 0, GE_PRESS, 2, 2}, {'u', 13, 0, GE_CLICK, 3, 3}}},
    {"every move over a checked box reports entering, a click unchecks",
     {{'m', OVER, OVER, GE_ENTER, 1, 1},
      {'d', 1, 0, GE_PRESS, 2, 2},
      {'u', 1, 0, GE_CLICK, 3, 3},
      {'f', 0, 0, 0, 3, 3},
      {'m', OVER + 1, OVER, GE_ENTER, 3, 3},
      {'m', OVER + 2, OVER, GE_ENTER, 3, 3},
      {'d', 1, 0, GE_PRESS, 3, 3},
      {'u', 1, 0, GE_CLICK, 1, 1},
      {'m', OFF, OFF, GE_LEAVE, 0, 0}}},
    {"leaving a pressed checked box cancels the uncheck",
     {{'m', OVER, OVER, GE_ENTER, 1, 1},
      {'d', 1, 0, GE_PRESS, 2, 2},
      {'u', 1, 0, GE_CLICK, 3, 3},
      {'f', 0, 0, 0, 3, 3},
      {'m', OVER + 1, OVER, GE_ENTER, 3, 3},
      {'d', 1, 0, GE_PRESS, 3, 3},
      {'m', OFF, OFF, 0, 3, 3},
      {'u', 1, 0, 0, 3, 3}}},
    {"a press away from the box does nothing", {{'m', OFF, OFF, 0, 0, 0}, {'d', 1, 0, 0, 0, 0}, {'u', 1, 0, 0, 0, 0}}},
};

TEST_F(GuiCheckBoxes, BoxFollowsThePointerAndAnyKey) {
  for (const BUTTON_CASE& c : kBoxCases) {
    // Each case releases the keys it pressed, so a fresh box is enough to start over. It has not
    // been entered yet, even if the pointer already lies on it, so a first move over it reports
    // entering.
    gui->fRemoveAll();
    ZC_GUI_CHECKBOX5* box = fBox();
    gui->fLoadResources();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(fStepText(c, i));
      const BUTTON_STEP& step = c.steps[i];
      EXPECT_EQ(fCode(fStep(step)), step.event);
      EXPECT_EQ(box->fGetState(), step.state);
      EXPECT_EQ(fShownFrame(*box->fGetPicture().fGetSprite(), 5), step.frame);
      EXPECT_EQ(box->fIsChecked(), step.state == ZC_GUI_CHECKBOX5::CHECKED);
    }
    gui->fReleaseResources();
  }
}

TEST_F(GuiCheckBoxes, CheckedBoxDrawsTheTickOverTheBox) {
  ZC_GUI_CHECKBOX5* box = fBox();
  // Checked before its texture is loaded, the box must still show frame 3 afterwards.
  box->fSetChecked(true, false);
  gui->fLoadResources();
  EXPECT_EQ(fShownFrame(*box->fGetPicture().fGetSprite(), 5), 3);
  EXPECT_EQ(box->fGetWidth(), 20);
  // Drops earlier drawing, so the 8 vertices below are the two quads of one draw: frame 0 for the
  // box, then frame 3 for the tick.
  fDrawnQuads();
  gui->fDraw();
  std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 8u);
  EXPECT_FLOAT_EQ(quads[0].u * 5, 0);
  EXPECT_FLOAT_EQ(quads[4].u * 5, 3);
  box->fSetChecked(false, true);
  gui->fDraw();
  EXPECT_EQ(fDrawnQuads().size(), 4u);
  box->fSetSize(30, 10);
  EXPECT_EQ(box->fGetWidth(), 30);
  EXPECT_EQ(box->fGetPicture().fGetHitArea()->height, 10);
}

TEST_F(GuiCheckBoxes, SwitchKnobRestsAtEitherEnd) {
  ZC_GUI_CHECKBOX_IOS* knob = fSwitch();
  // The switch starts checked, and this early call is dropped rather than kept for loading.
  knob->fSetChecked(false, true);
  EXPECT_TRUE(knob->fIsChecked()) << "nothing changes before the sprites exist";
  gui->fLoadResources();
  // Half of 100 - 41 is 29.5, and the knob rests at the whole part: x -29 when checked, 29 when
  // not.
  EXPECT_FLOAT_EQ(knob->fGetKnobTransform()->position.x, -29);
  // With true as second argument the knob is at its end and idle without a frame in between.
  knob->fSetChecked(false, true);
  EXPECT_FALSE(knob->fIsChecked());
  EXPECT_FLOAT_EQ(knob->fGetKnobTransform()->position.x, 29);
  EXPECT_TRUE(knob->fIsIdle());
}

TEST_F(GuiCheckBoxes, SwitchRefusesASecondPressWhileSliding) {
  ZC_GUI_CHECKBOX_IOS* knob = fSwitch();
  gui->fLoadResources();
  fMoveTo(OVER + 40, OVER);
  EXPECT_EQ(fCode(fPress(1)), GE_CLICK);
  fRelease(1);
  EXPECT_FALSE(knob->fIsChecked());
  // An eighth of a second leaves the knob on its way, so the next press reports but does not
  // switch. After five such frames, 0.625 s, it rests and a press switches again.
  fFrame(0.125f);
  EXPECT_FALSE(knob->fIsIdle());
  EXPECT_EQ(fCode(fPress(13)), GE_CLICK) << "a press while sliding still reports";
  EXPECT_FALSE(knob->fIsChecked());
  for (int i = 0; i < 4; ++i) fFrame(0.125f);
  EXPECT_TRUE(knob->fIsIdle());
  EXPECT_FLOAT_EQ(knob->fGetKnobTransform()->position.x, 29);
  EXPECT_EQ(fCode(fPress(1)), GE_CLICK);
  EXPECT_TRUE(knob->fIsChecked());
  fMoveTo(OFF, OFF);
  EXPECT_EQ(fCode(fPress(1)), 0);
}

// A slide left behind would be a leak, which the sanitizer builds report.
TEST_F(GuiCheckBoxes, SwitchRemovedWhileSlidingTakesItsSlideAlong) {
  ZC_GUI_CHECKBOX_IOS* knob = fSwitch();
  gui->fLoadResources();
  knob->fSetChecked(false, false);
  fFrame(0.125f);
  gui->fReleaseResources();
  gui->fRemoveAll();
  // This frame would still run a slide left behind, although its knob is gone.
  fFrame(0.125f);
  EXPECT_EQ(fReferences("knob.png"), 0);
}

TEST_F(GuiCheckBoxes, LoadAndReleaseReturnEveryTexture) {
  fBox();
  fSwitch();
  gui->fLoadResources();
  // The second load must take no further reference, or one release would not bring the counts back
  // to 0.
  gui->fLoadResources();
  EXPECT_EQ(fReferences("box.png"), 1);
  EXPECT_EQ(fReferences("track.png"), 1);
  EXPECT_EQ(fReferences("knob.png"), 1);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences("box.png"), 0);
  EXPECT_EQ(fReferences("track.png"), 0);
  EXPECT_EQ(fReferences("knob.png"), 0);
}

}  // namespace
}  // namespace ZAN::test
