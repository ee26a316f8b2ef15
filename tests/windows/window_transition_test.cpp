/*
 * Steps one window at a time, without a manager, and checks where it stands and which callbacks it
 * has made after a given number of frames. A slide or fade lasts half a second, which is four
 * frames. The screen is 1024 by 768, so an open window is centred at 512, 384 and one screen
 * further up is y 384 - 768 = -384. Resting places are compared exactly, positions on the way just
 * by range. Taking the log with a filter drops the other entries too, and later checks count on
 * that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/objects/sprite.h"
#include "windows/window_fixture.h"

// Opening and closing along the timeline, in frames of 0.125 s.
namespace ZAN::test {
namespace {

using WindowTransition = ZC_WINDOW_TEST;

// Compares floats with ==, which suits resting places that are whole numbers but not points along
// a slide. The empty description lets gMock build the failure text from the matcher's name and its
// two values.
MATCHER_P2(IsAt, x, y, "") { return arg.position.x == x && arg.position.y == y; }

TEST_F(WindowTransition, DefaultSlidesDownOntoTheCentreAndOnOutOfTheScreen) {
  auto window = fMakeWindow("A");
  EXPECT_THAT(window->fGetTransform(), IsAt(512, -384)) << "made where its opening starts";
  window->fOpen(false);
  EXPECT_TRUE(window->fIsShown() && window->fIsInTransition());
  EXPECT_THAT(window->fGetTransform(), IsAt(512, -384));
  fStep(*window, 2);
  const float halfway = window->fGetTransform().position.y;
  EXPECT_GT(halfway, -384);
  EXPECT_LT(halfway, 384);
  // This also forgets the callbacks made at the start of the opening, which is why the next take
  // finds callback 2 alone.
  EXPECT_TRUE(log.fTake("A opened").empty());
  fStep(*window, 2);
  EXPECT_EQ(log.fTake("A cb"), (std::vector<std::string>{"A cb 2"})) << "opened once half a second has passed";
  EXPECT_FALSE(window->fIsInTransition());
  fStep(*window, 1);
  EXPECT_THAT(window->fGetTransform(), IsAt(512, 384));

  window->fClose(false);
  fStep(*window, 2);
  EXPECT_GT(window->fGetTransform().position.y, 384);
  fStep(*window, 1);
  EXPECT_TRUE(log.fTake("A closed").empty());
  // Called directly because fStep does not hand back the answer. It is the fourth frame of the
  // close: three make 0.375 s, this one 0.5 s.
  EXPECT_EQ(window->fUpdate(), 0) << "the update in which the close finishes answers 0";
  EXPECT_EQ(log.fTake("A cb"), (std::vector<std::string>{"A cb 5"}));
  EXPECT_FALSE(window->fIsShown() || window->fIsInTransition());
  EXPECT_THAT(window->fGetTransform(), IsAt(512, -384)) << "parked where the next opening starts";
}

TEST_F(WindowTransition, EachKindStartsAndEndsOffTheScreenOnItsSide) {
  // A start or end off the screen lies one whole screen from the centre along the moving axis.
  // Moving left starts at 512 + 1024 = 1536 and ends at 512 - 1024 = -512; the other axis stays
  // put.
  struct {
    const char* kind;
    float startX, startY, endX, endY;
  } const cases[] = {
      {"SH_MOVE_UP", 512, 1152, 512, -384},   {"SH_MOVE_DOWN", 512, -384, 512, 1152},
      {"SH_MOVE_LEFT", 1536, 384, -512, 384}, {"SH_MOVE_RIGHT", -512, 384, 1536, 384},
      {"SH_FADE", 512, 384, 512, 384},        {"SH_MOMENTAL", 512, 384, 512, 384},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string kind = c.kind;
    auto window = fMakeWindow("A", "_typeOpen='" + kind + "' _typeClose='" + kind + "'");
    EXPECT_THAT(window->fGetTransform(), IsAt(c.startX, c.startY));
    window->fOpen(false);
    fStep(*window, 5);
    EXPECT_THAT(window->fGetTransform(), IsAt(512, 384));
    window->fClose(false);
    fStep(*window, 2);
    // Halfway through, on the way from the centre to the end.
    const ZS_VECTOR3 at = window->fGetTransform().position;
    // The share of the way covered, along whichever axis moves. Dividing by the signed distance
    // makes it positive in both directions: moving left, x = 0 gives (0 - 512) / (-512 - 512) =
    // 0.5. Kinds that stay in place get 0, which avoids a division by zero.
    const float along = c.endX != 512 ? (at.x - 512) / (c.endX - 512) : c.endY != 384 ? (at.y - 384) / (c.endY - 384) : 0;
    if (c.endX == 512 && c.endY == 384) {
      EXPECT_THAT(window->fGetTransform(), IsAt(512, 384));
    } else {
      EXPECT_GT(along, 0);
      EXPECT_LT(along, 1);
    }
    fStep(*window, 2);
    EXPECT_FALSE(window->fIsShown());
  }
}

// The delay of 0.25 s is two frames. The window is placed and reported as opened in the second,
// and after the first it is still parked.
TEST_F(WindowTransition, MomentalOpenIsParkedOffTheScreenUntilItsDelayEnds) {
  auto window = fMakeWindow("A", "_typeOpen='SH_MOMENTAL' _delayShow='0.25'");
  window->fOpen(false);
  EXPECT_THAT(window->fGetTransform(), IsAt(-1000, -1000));
  fStep(*window, 1);
  EXPECT_THAT(window->fGetTransform(), IsAt(-1000, -1000));
  EXPECT_TRUE(log.fTake("A cb 2").empty());
  fStep(*window, 1);
  EXPECT_THAT(window->fGetTransform(), IsAt(512, 384));
  EXPECT_EQ(log.fTake("A cb 2").size(), 1u);
}

// The immediate open skips the half-second slide and is done after one frame. The flag applies to
// that call alone: three frames into the ordinary close the window is on its way left.
TEST_F(WindowTransition, ImmediateOpenJumpsOnceAndTheNextCloseStillSlides) {
  auto window = fMakeWindow("A", "_typeOpen='SH_MOVE_LEFT' _typeClose='SH_MOVE_LEFT'");
  window->fOpen(true);
  EXPECT_THAT(window->fGetTransform(), IsAt(-1000, -1000));
  fStep(*window, 1);
  EXPECT_THAT(window->fGetTransform(), IsAt(512, 384));
  EXPECT_EQ(log.fTake("A cb 2").size(), 1u);
  window->fClose(false);
  fStep(*window, 3);
  EXPECT_LT(window->fGetTransform().position.x, 512) << "sliding left";
  EXPECT_EQ(window->fGetTransform().position.y, 384);
}

// The opening ends with frame 4 although the close was asked for after frame 2. The close keeps
// its own half second from that point and so ends with frame 6, the fUpdate called directly below.
TEST_F(WindowTransition, CloseDuringTheOpeningLetsTheOpenFinishFirst) {
  auto window = fMakeWindow("A");
  window->fOpen(false);
  fStep(*window, 2);
  window->fClose(false);
  log.fTake();
  fStep(*window, 2);
  EXPECT_EQ(log.fTake("A cb"), (std::vector<std::string>{"A cb 2"}));
  EXPECT_FALSE(window->fIsInTransition()) << "the open's end clears it during the close";
  fStep(*window, 1);
  EXPECT_EQ(window->fUpdate(), 0);
  EXPECT_EQ(log.fTake("A cb"), (std::vector<std::string>{"A cb 5"}));
}

TEST_F(WindowTransition, FadeStaysInPlaceAndDrawsTheBackgroundBetweenItsColours) {
  fWriteImage("white.png", 4, 4);
  fMount();
  auto window = fMakeWindow("Fade", "_typeOpen='SH_FADE' _typeClose='SH_FADE' layer='100'",
                            "<background START_COLOR='0 0 0 0' END_COLOR='255 0 0 0' SIZE='1024 768'>"
                            "white.png</background>");
  window->fLoad();
  // One quad is four vertices. The lambda returns a value, so it cannot use ASSERT; the -1, which
  // is no alpha, keeps the first vertex from being read when nothing was drawn.
  const auto drawnAlpha = [&] {
    fDraws();
    window->fDraw();
    const std::vector<ZS_VERTEX> quads = fDrawnQuads();
    EXPECT_EQ(quads.size(), 4u) << "the background alone";
    return quads.empty() ? -1 : static_cast<int>(quads[0].color.a);
  };
  window->fOpen(false);
  EXPECT_EQ(drawnAlpha(), 0);
  fStep(*window, 2);
  const int halfway = drawnAlpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 255);
  fStep(*window, 3);
  EXPECT_EQ(drawnAlpha(), 255);
  EXPECT_THAT(window->fGetTransform(), IsAt(512, 384));
  const std::vector<ZS_VERTEX> quad = (fDraws(), window->fDraw(), fDrawnQuads());
  ASSERT_EQ(quad.size(), 4u);
  // Colours are written alpha first: 255 0 0 0 is opaque black, 0xFF000000.
  EXPECT_EQ(quad[0].color.fToArgb(), 0xFF000000u);
  // Vertices 0 and 2 are opposite corners. The 4 by 4 image is stretched to SIZE, so its left edge
  // is at 512 - 1024 / 2 = 0.
  EXPECT_FLOAT_EQ(quad[2].x - quad[0].x, 1024);
  EXPECT_FLOAT_EQ(quad[0].x, 0) << "centred on the screen";

  window->fClose(false);
  EXPECT_EQ(drawnAlpha(), 255);
  fStep(*window, 2);
  EXPECT_LT(drawnAlpha(), 255);
  EXPECT_THAT(window->fGetTransform(), IsAt(512, 384));
  fStep(*window, 2);
  EXPECT_FALSE(window->fIsShown());
  window->fUnload(false);
}

TEST_F(WindowTransition, EqualColoursAddNoFade) {
  auto window = fMakeWindow("A", "_typeOpen='SH_FADE'",
                            "<background START_COLOR='128 1 2 3' END_COLOR='128 1 2 3'>a.png</background>");
  window->fOpen(false);
  fStep(*window, 5);
  // The shared colour 128 1 2 3 stays as it is through the opening, 128 being the alpha 0x80.
  EXPECT_EQ(window->fGetBackground()->fGetColor(), 0x80010203u);
}

}  // namespace
}  // namespace ZAN::test
