/*
 * Drives the five-frame and the two-frame button through tables of player actions and checks the
 * event, the state and the frame shown. fStep turns a table row into a call of the fixture, and
 * the test loops compare the outcome with the rest of the row. The first button reports in the
 * pointer and key walks, the second in the update walk of a frame, so their tables expect events
 * in different rows. Further tests cover scripts, the size before loading and texture references.
 */
#include "engine/gui/gui_buttons.h"

#include <gtest/gtest.h>

#include "gui/button_steps.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

constexpr int OVER = 100;  // the buttons sit at (100, 100) and are 20 x 20
constexpr int OFF = 300;

// Five frames of 20 x 20 and two of 20 x 20, at (100, 100) in the container.
class GuiButtons : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("five.png", 100, 20);
    fWriteImage("two.png", 40, 20);
    fMount();
  }

  // Fresh buttons at (100, 100), not yet in the container.
  void fMakeButtons() {
    // The container takes over the buttons added to it; a test that adds only one must delete the
    // other itself.
    button5 = new ZC_GUI_BUTTON5(5, "five.png");
    button5->fSetPosition(OVER, OVER, 0);
    button2 = new ZC_GUI_BUTTON2(2, "two.png");
    button2->fSetPosition(OVER, OVER, 0);
  }

  // Returns the event record of the step's walk, or null for a step that causes no walk. Only E, D
  // and L use target, so a table without them may pass null.
  ZS_GUI_EVENT_RECORD* fStep(const BUTTON_STEP& step, ZC_GUI_BUTTON5* target) {
    switch (step.kind) {
      case 'm': return fMoveTo(step.a, step.b);
      case 'd': return fPress(step.a);
      case 'w': input->fOnKeyDown(step.a); return nullptr;
      case 'u': return fRelease(step.a);
      case 'f': return fFrame();
      case 'E': target->fEnable(); return nullptr;
      case 'D': target->fDisable(); return nullptr;
      case 'L': target->fSetLatched(); return nullptr;
      default: ADD_FAILURE() << "unknown step " << step.kind; return nullptr;
    }
  }

  ZC_GUI_BUTTON5* button5 = nullptr;
  ZC_GUI_BUTTON2* button2 = nullptr;
};

// After the kind and its two values, a row holds the expected event, state and frame. State and
// frame agree except after a click: the release gives state 1 with frame 0, and frame 1 returns
// with the next move.
const BUTTON_CASE kButton5Cases[] = {
    {"a click leaves hover with the normal frame",
     {{'m', OVER, OVER, GE_ENTER, 1, 1},
      {'d', 1, 0, GE_PRESS, 2, 2},
      {'u', 1, 0, GE_CLICK, 1, 0},
      {'m', OVER + 1, OVER, 0, 1, 1}}},
    {"leaving a pressed button cancels the click",
     {{'m', OVER, OVER, GE_ENTER, 1, 1},
      {'d', 1, 0, GE_PRESS, 2, 2},
      {'m', OFF, OFF, GE_LEAVE, 0, 0},
      {'u', 1, 0, 0, 0, 0}}},
    {"a keyboard key alone does not press",
     {{'m', OVER, OVER, GE_ENTER, 1, 1}, {'d', 13, 0, 0, 1, 1}, {'u', 13, 0, 0, 1, 1}}},
    {"a keyboard key presses when key 1 went down in the same frame",
     {{'m', OVER, OVER, GE_ENTER, 1, 1}, {'w', 1, 0, 0, 1, 1}, {'d', 13, 0, GE_PRESS, 2, 2}}},
    {"a second click after a frame",
     {{'m', OVER, OVER, GE_ENTER, 1, 1},
      {'d', 1, 0, GE_PRESS, 2, 2},
      {'u', 1, 0, GE_CLICK, 1, 0},
      {'f', 0, 0, 0, 1, 0},
      {'d', 1, 0, GE_PRESS, 2, 2}}},
    {"the secondary button does nothing",
     {{'m', OVER, OVER, GE_ENTER, 1, 1}, {'d', 2, 0, 0, 1, 1}}},
    {"disabled is inert until enabled",
     {{'D', 0, 0, 0, 4, 4},
      {'m', OVER, OVER, 0, 4, 4},
      {'d', 1, 0, 0, 4, 4},
      {'u', 1, 0, 0, 4, 4},
      {'E', 0, 0, 0, 0, 0},
      {'m', OVER, OVER + 1, GE_ENTER, 1, 1}}},
    {"latched is inert",
     {{'m', OVER, OVER, GE_ENTER, 1, 1}, {'L', 0, 0, 0, 3, 3}, {'m', OFF, OFF, 0, 3, 3}, {'d', 1, 0, 0, 3, 3}}},
};

TEST_F(GuiButtons, Button5FollowsThePointerAndThePrimaryButton) {
  for (const BUTTON_CASE& c : kButton5Cases) {
    gui->fRemoveAll();
    fMakeButtons();
    gui->fAddObject(button5);
    delete button2;
    gui->fLoadResources();
    // Some cases end with a key still down, and all cases share the input, so keys and pointer go
    // back to a known start.
    for (int key : {1, 2, 13}) input->fOnKeyUp(key);
    fMoveTo(0, 0);
    fFrame();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const BUTTON_STEP& step = c.steps[i];
      EXPECT_EQ(fCode(fStep(step, button5)), step.event) << fStepText(c, i);
      if (step.kind == 'f' && step.state == 0 && step.frame == 0 && i + 1 < c.steps.size()) continue;
      EXPECT_EQ(button5->fGetState(), step.state) << fStepText(c, i);
      // The left texture coordinate times the frame count gives the frame: 0.4 * 5 = 2.
      EXPECT_EQ(fShownFrame(*button5->fGetPicture().fGetSprite(), 5), step.frame) << fStepText(c, i);
    }
    gui->fReleaseResources();
  }
}

TEST_F(GuiButtons, Button5FiresItsScripts) {
  fMakeButtons();
  gui->fAddObject(button5);
  gui->fAddObject(button2);
  gui->fLoadResources();
  const ZE_GUI_SCRIPT kinds[] = {ZE_GUI_SCRIPT::ENTER, ZE_GUI_SCRIPT::LEAVE, ZE_GUI_SCRIPT::PRESS,
                                 ZE_GUI_SCRIPT::CLICK};
  // Each script receives the button itself and counts in its id.
  for (int i = 0; i < 4; ++i) {
    button5->fSetScript(kinds[i], fCreateCallback(
                                      [](void* widget) {
                                        auto* button = static_cast<ZC_GUI_BUTTON5*>(widget);
                                        button->fSetId(button->fGetId() + 1);
                                        return 0;
                                      },
                                      "", nullptr));
  }
  // The id starts at 5 and each script adds one: enter, press, click and leave make 9.
  fMoveTo(OVER, OVER);
  fPress(1);
  fRelease(1);
  fMoveTo(OFF, OFF);
  EXPECT_EQ(button5->fGetId(), 5 + 4);
}

TEST_F(GuiButtons, Button5BeforeItsFirstLoadHasNoSize) {
  fMakeButtons();
  gui->fAddObject(button5);
  gui->fAddObject(button2);
  EXPECT_EQ(button5->fGetWidth(), 0.0f);
  gui->fDraw();
  EXPECT_TRUE(fDraws().empty());
  // The size comes from the loaded strip: 100 x 20 in five frames makes 20 x 20.
  gui->fLoadResources();
  EXPECT_EQ(button5->fGetWidth(), 20.0f);
  EXPECT_EQ(button5->fGetHeight(), 20.0f);
}

// Rows that stop after their values leave event, state and frame at 0 and only set the scene.
// State 2 shows frame 1, as the strip has just two frames. A release changes nothing until the
// next frame, which reports the click.
const BUTTON_CASE kButton2Cases[] = {
    {"press and release over it",
     {{'m', OVER, OVER},
      {'d', 1},
      {'f', 0, 0, GE_PRESS, 2, 1},
      {'f', 0, 0, 0, 2, 1},
      {'u', 1, 0, 0, 2, 1},
      {'f', 0, 0, GE_CLICK, 0, 0}}},
    {"sliding off while held clicks",
     {{'m', OVER, OVER}, {'d', 1}, {'f', 0, 0, GE_PRESS, 2, 1}, {'m', OFF, OFF, 0, 2, 1},
      {'f', 0, 0, GE_CLICK, 0, 0}}},
    {"a press off it does nothing", {{'m', OFF, OFF}, {'d', 1}, {'f', 0, 0, 0, 0, 0}}},
};

TEST_F(GuiButtons, Button2ReportsInTheUpdatePoll) {
  for (const BUTTON_CASE& c : kButton2Cases) {
    gui->fRemoveAll();
    fMakeButtons();
    gui->fAddObject(button2);
    delete button5;
    gui->fLoadResources();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const BUTTON_STEP& step = c.steps[i];
      const int code = fCode(fStep(step, nullptr));
      // A row without expectations is skipped only after its step has run. Frame rows are checked
      // even when all zero, which is how a press off the button is shown to do nothing.
      if (step.kind != 'f' && step.state == 0 && step.frame == 0) continue;
      EXPECT_EQ(code, step.event) << fStepText(c, i);
      EXPECT_EQ(button2->fGetState(), step.state) << fStepText(c, i);
      EXPECT_EQ(fShownFrame(*button2->fGetPicture().fGetSprite(), 2), step.frame) << fStepText(c, i);
    }
    gui->fReleaseResources();
  }
}

TEST_F(GuiButtons, LoadReleaseAndDestroyLeaveTheReferencesAsTheyWere) {
  fMakeButtons();
  gui->fAddObject(button5);
  gui->fAddObject(button2);
  const int before5 = fReferences("five.png");
  const int before2 = fReferences("two.png");
  gui->fLoadResources();
  EXPECT_EQ(fReferences("five.png"), before5 + 1);
  gui->fLoadResources();
  EXPECT_EQ(fReferences("five.png"), before5 + 1) << "a held texture is not taken twice";
  gui->fReleaseResources();
  // The second release must give nothing back, or the count would fall below what it was before
  // loading.
  gui->fReleaseResources();
  EXPECT_EQ(button5->fGetPicture().fGetSprite()->fGetTexture(), renderer->fGetDefaultTexture());
  gui->fLoadResources();
  gui->fReleaseResources();
  gui.reset();
  EXPECT_EQ(fReferences("five.png"), before5);
  EXPECT_EQ(fReferences("two.png"), before2);
}

}  // namespace
}  // namespace ZAN::test
