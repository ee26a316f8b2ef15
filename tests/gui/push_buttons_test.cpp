/*
 * Plays scripted mouse and key steps to push and toggle buttons and checks, after each step, the
 * value the poll answers, the button's state and the texture frame its sprite shows. A step goes
 * into the fixture's shared input, the button polls it, and then the input ages. A button must be
 * initialised with the texture and placed before its first step. The last test goes on to the
 * drawn quads.
 */
#include "engine/gui/push_buttons.h"

#include <gtest/gtest.h>

#include "gui/button_steps.h"
#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

// Both the buttons' position and the mouse point over them, so the pointer lands on the centre of
// a 20 x 20 frame. OFF is 200 further on both axes, far past its half size of 10.
constexpr int OVER = 100;
constexpr int OFF = 300;

// Stand-alone buttons on a 100 x 20 five-frame texture at (100, 100). Each
// step writes the input, then the holder's poll runs and the input ages.
class PushButtons : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZC_DRAWABLES_TEST::SetUp();
    texture = renderer->fCreateTexture(100, 20);
  }

  template <class BUTTON>
  void fRun(const BUTTON_CASE& c, BUTTON& button) {
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const BUTTON_STEP& step = c.steps[i];
      // A step of kind 'f' matches none of these three tests, so its poll runs without new input.
      if (step.kind == 'm') input->fOnMouseMove(step.a, step.b);
      if (step.kind == 'd') input->fOnKeyDown(step.a);
      if (step.kind == 'u') input->fOnKeyUp(step.a);
      // The poll has to come before the input ages, since it must see the change just written as
      // new.
      EXPECT_EQ(button.fUpdate(), step.event) << fStepText(c, i);
      input->fUpdate();
      EXPECT_EQ(button.fGetState(), step.state) << fStepText(c, i);
      EXPECT_EQ(fShownFrame(*button.fGetSprite(), 5), step.frame) << fStepText(c, i);
    }
  }

  ZS_TEXTURE* texture = nullptr;
};

TEST_F(PushButtons, PushButtonAnswersAClickWhenTheKeyThatPressedItGoesUp) {
  // A row reads kind, a, b, then the expected event, state and frame; key steps put the key number
  // in a. On arrival the state is 1 while frame 0 still shows; the next idle poll in the second
  // case brings frame 1.
  const BUTTON_CASE cases[] = {
      {"primary click",
       {{'m', OVER, OVER, 1, 1, 0},
        {'d', 1, 0, 0, 2, 2},
        {'f', 0, 0, 0, 2, 2},
        {'u', 1, 0, PUSH_BUTTON_CLICKED, 1, 1},
        {'m', OFF, OFF, 0, 0, 0}}},
      {"a key held from before does not press", {{'d', 1, 0, 0, 0, 0}, {'m', OVER, OVER, 1, 1, 0}, {'f', 0, 0, 0, 1, 1}}},
      {"secondary click", {{'m', OVER, OVER, 1, 1, 0}, {'d', 2, 0, 0, 2, 2}, {'u', 2, 0, PUSH_BUTTON_CLICKED, 1, 1}}},
      {"leaving while pressed cancels",
       {{'m', OVER, OVER, 1, 1, 0}, {'d', 1, 0, 0, 2, 2}, {'m', OFF, OFF, 0, 0, 0}, {'u', 1, 0, 0, 0, 0}}},
  };
  for (const BUTTON_CASE& c : cases) {
    ZC_PUSH_BUTTON button;
    button.fInit(texture, nullptr, ZS_HIT_AREA::SHAPE_RECTANGLE, 0.0f, 0.0f);
    button.fGetTransform()->fSetPosition(OVER, OVER, 0);
    // The cases share one input, so the pointer is moved off, both keys are released and the input
    // is aged before the new button polls. Otherwise a hover or key from the previous case would
    // leak in.
    input->fOnMouseMove(OFF, OFF);
    for (int key : {1, 2}) input->fOnKeyUp(key);
    input->fUpdate();
    fRun(c, button);
  }
}

TEST_F(PushButtons, PushButtonPressedOnArrivalAnswersTwo) {
  ZC_PUSH_BUTTON button;
  button.fInit(texture, nullptr, ZS_HIT_AREA::SHAPE_RECTANGLE, 0.0f, 0.0f);
  button.fGetTransform()->fSetPosition(OVER, OVER, 0);
  // Move and press both arrive before the first poll, which goes straight from 0 to 2 and answers
  // 2; a press after an earlier hover answers 0.
  input->fOnMouseMove(OVER, OVER);
  input->fOnKeyDown(1);
  EXPECT_EQ(button.fUpdate(), 2);
  EXPECT_EQ(button.fGetState(), 2);
}

TEST_F(PushButtons, PushButtonCircleTakesTheWidthAsDiameter) {
  ZS_TRANSFORM3 holder;
  ZC_PUSH_BUTTON button;
  button.fInit(texture, &holder, ZS_HIT_AREA::SHAPE_CIRCLE, 64.0f, 0.0f);
  EXPECT_EQ(button.fGetTransform(), &holder);
  EXPECT_EQ(button.fGetHitArea()->shape, ZS_HIT_AREA::SHAPE_CIRCLE);
  // The size 64 is a diameter, so the hit area stores the radius 32 while the sprite keeps the
  // full 64.
  EXPECT_EQ(button.fGetHitArea()->width, 32.0f);
  EXPECT_EQ(button.fGetSprite()->fGetWidth(), 64.0f);
  EXPECT_EQ(button.fGetSprite()->fGetHeight(), 64.0f);
  EXPECT_EQ(button.fGetTexture(), texture);
}

TEST_F(PushButtons, PushButtonCallbacksFire) {
  int clicks = 0;
  // The counter travels as the void pointer, so the lambda captures nothing. The button is given
  // the address of click, which must stay alive while the button polls.
  const ZS_CALLBACK click(
      [](void* counter) {
        ++*static_cast<int*>(counter);
        return 0;
      },
      "click", &clicks);
  ZC_PUSH_BUTTON button;
  button.fInit(texture, nullptr, ZS_HIT_AREA::SHAPE_RECTANGLE, 0.0f, 0.0f);
  button.fGetTransform()->fSetPosition(OVER, OVER, 0);
  button.onPrimaryClick = &click;
  fRun({"click", {{'m', OVER, OVER, 1, 1, 0}, {'d', 1, 0, 0, 2, 2}, {'u', 1, 0, PUSH_BUTTON_CLICKED, 1, 1}}}, button);
  EXPECT_EQ(clicks, 1);
  button.fReset();
  EXPECT_EQ(button.fGetState(), 0);
}

TEST_F(PushButtons, ToggleButtonFlipsOnEachClick) {
  ZC_TOGGLE_BUTTON button;
  button.fInit(texture);
  button.fGetTransform()->fSetPosition(OVER, OVER, 0);
  // State 1 is off and 3 is on, both under the pointer. A press shows 2 while off but stays at 3
  // while on, and arrival answers 0 here, not 1.
  fRun({"two clicks",
        {{'m', OVER, OVER, 0, 1, 1},
         {'d', 1, 0, 0, 2, 2},
         {'u', 1, 0, PUSH_BUTTON_CLICKED, 3, 3},
         {'d', 1, 0, 0, 3, 3},
         {'u', 1, 0, PUSH_BUTTON_CLICKED, 1, 1},
         {'m', OFF, OFF, 0, 0, 0}}},
       button);
}

TEST_F(PushButtons, ToggleButtonDrawsItsTickOverTheBackgroundWhileOn) {
  ZC_TOGGLE_BUTTON button;
  button.fInit(texture);
  button.fGetTransform()->fSetPosition(OVER, OVER, 0);
  fRun({"on", {{'m', OVER, OVER, 0, 1, 1}, {'d', 1, 0, 0, 2, 2}, {'u', 1, 0, PUSH_BUTTON_CLICKED, 3, 3}}}, button);
  fDraws();
  button.fDraw();
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  // Two quads of four vertices: 0 to 3 are the background, 4 to 7 the tick. With five frames, u =
  // 0.2 starts frame 1 and 0.6 starts frame 3.
  ASSERT_EQ(quads.size(), 8u);
  EXPECT_FLOAT_EQ(quads[0].u, 0.2f) << "hovered background";
  EXPECT_FLOAT_EQ(quads[4].u, 0.6f) << "the tick";
  EXPECT_FLOAT_EQ(quads[0].x, OVER - 10);
}

}  // namespace
}  // namespace ZAN::test
