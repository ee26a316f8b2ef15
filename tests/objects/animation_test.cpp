/*
 * Builds G_ANIMATION objects from small XML texts and checks their attributes, cell size and frame
 * order. Time comes from the global zcFRAME_DELTA, which a test sets before it calls fUpdate;
 * fPlay has to come first, since it goes to the start frame and sets the delay. fUpdate returns 1
 * when it takes a step and 0 when it does not. The frame on show is worked out from the texture
 * coordinates, so the tests see what would be drawn and not an internal counter.
 */
#include "engine/objects/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/timer.h"
#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

class Animation : public ZC_DRAWABLES_TEST {};

// A failed parse is recorded but does not end the test, because the ASSERT macros cannot be used
// in a function that returns a value.
pugi::xml_document fParse(const std::string& text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str()));
  return document;
}

// The frame a one-row sheet shows, from its texture coordinates.
int fShownFrame(const G_ANIMATION& animation) {
  // In a row of 4 cells a left edge of 0.5 means frame 2. A flipped quad has its left and right u
  // swapped, hence the smaller one; rounding absorbs a u just below the cell border.
  const ZT_QUAD& quad = animation.fGetQuad();
  return static_cast<int>(std::lround(std::fmin(quad[0].u, quad[1].u) * animation.fGetGrid().x));
}

TEST_F(Animation, ReadsItsAttributes) {
  // The attribute is spelled "reverese" and its value goes into forward as it stands, so "false"
  // gives forward 0. A rate of 12.5 is cut to 12, and a grid with a single number stays at 1 by 1.
  const struct {
    const char* attributes;
    int loop, flip, pingPong, forward;
    ZS_POINT grid;
    int frames;
    float fps;
  } cases[] = {
      {"", 1, 0, 0, 1, {1, 1}, 1, 1},
      {"loop=\"0\" flip=\"yes\" ping_pong=\"True\" reverese=\"false\" grid=\"4 2\" frames=\"8\" fps=\"12.5\"", 0, 1,
       1, 0, {4, 2}, 8, 12},
      {"loop=\"\" reverese=\"T\" grid=\"3\" fps=\"24\"", 0, 0, 0, 1, {1, 1}, 1, 24},
      // Counts that would divide by zero are taken as 1.
      {"grid=\"0 2\" frames=\"0\"", 1, 0, 0, 1, {1, 2}, 1, 1},
      {"grid=\"-3 -1\" frames=\"-5\"", 1, 0, 0, 1, {1, 1}, 1, 1},
  };
  for (const auto& c : cases) {
    const pugi::xml_document document =
        fParse(std::string("<a><POS>5 6</POS><ANIMATION ") + c.attributes + "/></a>");
    G_ANIMATION animation(document.first_child());
    EXPECT_EQ(animation.loop, c.loop) << c.attributes;
    EXPECT_EQ(animation.flip, c.flip) << c.attributes;
    EXPECT_EQ(animation.pingPong, c.pingPong) << c.attributes;
    EXPECT_EQ(animation.forward, c.forward) << c.attributes;
    EXPECT_EQ(animation.fGetGrid(), c.grid) << c.attributes;
    EXPECT_EQ(animation.fGetFrameCount(), c.frames) << c.attributes;
    EXPECT_FLOAT_EQ(animation.fGetFps(), c.fps) << c.attributes;
    EXPECT_FLOAT_EQ(animation.fGetTransform()->position.x, 5) << c.attributes;
    animation.fPlay(0);
    zcFRAME_DELTA = 1.0f;
    for (int i = 0; i < 5; ++i) animation.fUpdate();  // plays on without dividing by zero
  }
}

TEST_F(Animation, OneRunLastsItsFramesOverItsRateAndNothingWithoutARate) {
  // Frames divided by rate: 8 / 16 = 0.5 s. A zero or negative rate gives 0 instead of an infinite
  // or negative time.
  const struct {
    const char* attributes;
    float seconds;
  } cases[] = {{"grid=\"8 1\" frames=\"8\" fps=\"16\"", 0.5f}, {"", 1.0f}, {"frames=\"6\" fps=\"0\"", 0.0f},
               {"frames=\"6\" fps=\"-4\"", 0.0f}};
  for (const auto& c : cases) {
    const pugi::xml_document document = fParse(std::string("<a><ANIMATION ") + c.attributes + "/></a>");
    EXPECT_FLOAT_EQ(G_ANIMATION(document.first_child()).fGetRunTime(), c.seconds) << c.attributes;
  }
}

TEST_F(Animation, SizeIsOneCellOfTheLoadedSheet) {
  fWriteImage("sheet.png", 256, 128);
  fMount();
  // The document is a temporary that is gone after this statement, so the animation must not
  // depend on its nodes later.
  G_ANIMATION animation(
      fParse("<a><FILE>sheet.png</FILE><SIZE>10 10</SIZE><ANIMATION grid=\"4 2\" frames=\"8\"/></a>").first_child());
  animation.fLoadTexture();
  // 256 / 4 and 128 / 2 both give 64; the loaded sheet overrides the 10 by 10 from SIZE.
  EXPECT_FLOAT_EQ(animation.fGetWidth(), 64);
  EXPECT_FLOAT_EQ(animation.fGetHeight(), 64);
  EXPECT_EQ(animation.fGetRenderState().addressMode, ZS_RENDER_STATE::ADDRESS_WRAP);

  // Frame 6 with 4 columns is column 2 of row 1, so u runs from 2 / 4 to 3 / 4 and v starts at 1 /
  // 2.
  animation.fSetFrame(6);
  const ZT_QUAD& quad = animation.fGetQuad();
  EXPECT_FLOAT_EQ(quad[0].u, 0.5f);
  EXPECT_FLOAT_EQ(quad[0].v, 0.5f);
  EXPECT_FLOAT_EQ(quad[2].u, 0.75f);
  animation.flip = 1;
  // The frame is set again so that the corners are worked out with the flip; quad refers to the
  // animation's own corners and shows the swap.
  animation.fSetFrame(6);
  EXPECT_FLOAT_EQ(quad[0].u, 0.75f);
  EXPECT_FLOAT_EQ(quad[1].u, 0.5f);

  // The copy fetches its own sheet and plays the same frames.
  G_ANIMATION copy(animation);
  EXPECT_EQ(fReferences("sheet.png"), 2);
  EXPECT_EQ(copy.fGetFrameCount(), 8);
  EXPECT_FLOAT_EQ(copy.fGetWidth(), 64);

  // Assigned over an animation of another grid, the cells are the source's.
  G_ANIMATION assigned("sheet.png");
  assigned.fLoadTexture();
  EXPECT_FLOAT_EQ(assigned.fGetWidth(), 256);
  assigned = animation;
  // One each for animation, copy and assigned. assigned already held this sheet, so an assignment
  // that failed to give back its old reference would show 4.
  EXPECT_EQ(fReferences("sheet.png"), 3);
  EXPECT_EQ(assigned.fGetGrid(), ZS_POINT(4, 2));
  EXPECT_FLOAT_EQ(assigned.fGetWidth(), 64);
  EXPECT_FLOAT_EQ(assigned.fGetHeight(), 64);
}

TEST_F(Animation, FrameSequences) {
  // The first step lands on the start frame, which is why it appears twice. With forward 0 play
  // starts on the last frame, then wraps to 0 and still counts upward. Ping-pong shows each end
  // frame once per turn, and a run without loop holds its final frame with playing at 0.
  const struct {
    const char* attributes;
    std::vector<int> shown;  // after fPlay, then after each update
    bool playingAtEnd;
  } cases[] = {
      {"loop=\"1\"", {0, 0, 1, 2, 3, 0, 1, 2, 3}, true},
      {"loop=\"1\" ping_pong=\"1\"", {0, 0, 1, 2, 3, 2, 1, 0, 1}, true},
      {"loop=\"0\"", {0, 0, 1, 2, 3, 3, 3, 3, 3}, false},
      {"loop=\"0\" ping_pong=\"1\"", {0, 0, 1, 2, 3, 2, 1, 0, 0}, false},
      {"loop=\"1\" reverese=\"0\"", {3, 3, 0, 1, 2, 3, 0, 1, 2}, true},
  };
  for (const auto& c : cases) {
    const pugi::xml_document document =
        fParse(std::string("<a><ANIMATION grid=\"4 1\" frames=\"4\" fps=\"2\" ") + c.attributes + "/></a>");
    G_ANIMATION animation(document.first_child());
    animation.fPlay(0);
    std::vector<int> shown = {fShownFrame(animation)};
    zcFRAME_DELTA = 0.6f;  // 1.2 frames per update: a step each time
    for (size_t i = 1; i < c.shown.size(); ++i) {
      animation.fUpdate();
      shown.push_back(fShownFrame(animation));
    }
    EXPECT_EQ(shown, c.shown) << c.attributes;
    EXPECT_EQ(animation.playing != 0, c.playingAtEnd) << c.attributes;
  }
}

TEST_F(Animation, StepsOnlyPastOneWholeFrame) {
  G_ANIMATION animation(fParse("<a><ANIMATION grid=\"4 1\" frames=\"4\" fps=\"4\"/></a>").first_child());
  animation.fPlay(0);
  zcFRAME_DELTA = 0.25f;
  // Exactly one frame's worth is not enough, and each step restarts at 0.
  std::vector<int> stepped;
  // 0.25 s * 4 fps is exactly 1, and a step needs more than that. The second update reaches 2,
  // steps and drops the rest; keeping the remaining 1 would make each later update step too.
  for (int i = 0; i < 6; ++i) stepped.push_back(animation.fUpdate());
  EXPECT_EQ(stepped, (std::vector<int>{0, 1, 0, 1, 0, 1}));

  zcFRAME_DELTA = 0.0f;
  EXPECT_EQ(animation.fUpdate(), 0);
  animation.fStop();
  zcFRAME_DELTA = 1.0f;
  EXPECT_EQ(animation.fUpdate(), 0);
  animation.fResume();
  EXPECT_EQ(animation.fUpdate(), 1);
}

TEST_F(Animation, StartDelayHoldsTheFirstFrame) {
  G_ANIMATION animation(fParse("<a><ANIMATION grid=\"4 1\" frames=\"4\" fps=\"5\"/></a>").first_child());
  // Moved off the start so that the return to frame 0 in fPlay can be seen.
  animation.fSetFrame(2);
  animation.fPlay(0.5f);
  EXPECT_EQ(fShownFrame(animation), 0);
  // An update is worth 0.3 * 5 = 1.5 frames, enough for a step once the delay is over. If only the
  // 0.1 s left after the delay counted, the second update would reach 0.5 and not step.
  zcFRAME_DELTA = 0.3f;
  EXPECT_EQ(animation.fUpdate(), 0);  // 0.2 s of delay left
  // The delay runs out in this update, which goes on with its whole time.
  EXPECT_EQ(animation.fUpdate(), 1);
  EXPECT_EQ(animation.fUpdate(), 1);
  EXPECT_EQ(fShownFrame(animation), 1);
}

}  // namespace
}  // namespace ZAN::test
