/*
 * Tests sliders with end buttons, a thumb, a track and a fill along a line, built on strips of 12
 * or 13 frames. A description gives the line, scale, range, step and value. The 13-frame kind
 * takes its image by name and needs fLoadResources; the 12-frame kind gets a ready texture and
 * works at once. Tests send the pointer through the container or set values directly, then compare
 * value, change count and part transforms, whose positions are relative to the slider's centre.
 */
#include "engine/gui/gui_sliders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_textures.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Strips of 12 and 13 frames, each frame 20 x 20. A slider from 100 to 320
// (scale 1) is fitted to 110 - 310 and centred at 210; its thumb travels
// from 130 (min) to 290 (max).
class GuiSliders : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("s12.png", 240, 20);
    fWriteImage("s13.png", 260, 20);
    fMount();
    changes = 0;
  }
  // A vertical line runs down the screen over the same distances, so one set of expected numbers
  // serves both directions.
  static ZS_SLIDER_DESCRIPTION fLine(bool vertical, float min, float max, float step, float value) {
    ZS_SLIDER_DESCRIPTION d;
    d.start = vertical ? ZS_VECTOR2(200, 100) : ZS_VECTOR2(100, 100);
    d.end = vertical ? ZS_VECTOR2(200, 320) : ZS_VECTOR2(320, 100);
    d.scale = 1.0f;
    d.min = min;
    d.max = max;
    d.step = step;
    d.value = value;
    return d;
  }
  // A 13-frame slider by name, loaded, counting its changes.
  ZC_GUI_SLIDER13* fSlider13(const ZS_SLIDER_DESCRIPTION& d, ZC_GUI_OBJECT* parent = nullptr) {
    auto* slider = new ZC_GUI_SLIDER13(d, "s13.png");
    if (parent != nullptr) {
      parent->fAddChild(slider);
    } else {
      gui->fAddObject(slider);
    }
    gui->fLoadResources();
    // Attached after the load, so whatever the load sets is not counted.
    slider->fSetChangeCallback(fCreateCallback(&fCountChange, "", nullptr));
    return slider;
  }
  static int fCountChange(void*) {
    ++changes;
    return 0;
  }
  static inline int changes = 0;
};

// The pointer at a distance along either line (horizontal at y 100,
// vertical at x 200).
struct ALONG {
  bool vertical;
  int fX(int a) const { return vertical ? 200 : a; }
  int fY(int a) const { return vertical ? a : 100; }
};

struct SLIDER_CASE {
  const char* what;
  float min, max, step, value;
  int pressAt;  // along the line
  int dragTo;  // along the line; 0 for a click
  float expected;
  float thumbAt;  // along the line, on the screen
};

// The thumb stands at 130 + 160 x (value - min) / (max - min), so 40 of 100 gives 194. A reading
// snaps down: 43 to 40, not to the nearer 45, and 17 to 10. Near the top max wins: 96 goes to 98,
// not 95. A button's step is held to the range, so 97 + 5 gives 100. With step 0.5 the reading 43
// stays, at 130 + 68.8 = 198.8. An empty range gives nothing to divide by, and min stands.
const SLIDER_CASE kSliderCases[] = {
    {"end button steps up to max", 0, 100, 5, 97, 310, 0, 100, 290},
    {"start button steps down to min", 0, 100, 5, 3, 110, 0, 0, 130},
    {"a drag reading 43 snaps to 40", 0, 100, 5, 0, 131, 200, 40, 194},
    {"a drag reading 96 of 98 goes to max", 0, 98, 5, 0, 131, 287, 98, 290},
    {"a drag reading 17 snaps to min", 10, 50, 10, 10, 131, 160, 10, 130},
    {"a drag reading 8 goes to min", 10, 50, 10, 10, 131, 122, 10, 130},
    {"a step below 1 does not snap", 0, 100, 0.5f, 0, 131, 200, 43, 198.8f},
    {"an empty range stays at min", 30, 30, 5, 30, 131, 200, 30, 130},
};

TEST_F(GuiSliders, ButtonsAndDragsSetWholeSteps) {
  for (bool vertical : {false, true}) {
    for (const SLIDER_CASE& c : kSliderCases) {
      SCOPED_TRACE(std::string(c.what) + (vertical ? ", vertical" : ", horizontal"));
      // Emptied so that the previous case's slider cannot answer the pointer.
      gui->fGetRoot()->fRemoveAll();
      ZC_GUI_SLIDER13* slider = fSlider13(fLine(vertical, c.min, c.max, c.step, c.value));
      const ALONG on{vertical};
      fMoveTo(on.fX(c.pressAt), on.fY(c.pressAt));
      EXPECT_EQ(fCode(fPress(1)), GE_PRESS);
      if (c.dragTo != 0) {
        // The first move may only enter a button passed on the way.
        fMoveTo(on.fX(c.dragTo), on.fY(c.dragTo));
        EXPECT_EQ(fCode(fMoveTo(on.fX(c.dragTo), on.fY(c.dragTo))), GE_CHANGE);
      }
      // A drag has already fired changes of its own; from here just the release counts.
      changes = 0;
      EXPECT_EQ(fCode(fRelease(1)), GE_CHANGE);
      EXPECT_EQ(changes, 1);
      EXPECT_FLOAT_EQ(slider->fGetValue(), c.expected);
      const ZS_VECTOR2 thumb = slider->fGetPartTransform(ZC_BASESLIDER::PART_THUMB).fGetWorld().fGetPositionXY();
      EXPECT_NEAR(vertical ? thumb.y : thumb.x, c.thumbAt, 0.01f);
    }
  }
}

// y 160 is 60 pixels off the line. That move fires one last change and leaves the value at 40.
// Back on the line at 250 the thumb does not follow, although the button was not released.
TEST_F(GuiSliders, LeavingTheLineEndsTheDrag) {
  ZC_GUI_SLIDER13* slider = fSlider13(fLine(false, 0, 100, 5, 0));
  fMoveTo(131, 100);
  fPress(1);
  fMoveTo(200, 100);
  changes = 0;
  EXPECT_EQ(fCode(fMoveTo(200, 160)), GE_CHANGE);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(slider->fGetState(ZC_BASESLIDER::PART_THUMB), ZC_BASESLIDER::STATE_HOVERED);
  EXPECT_EQ(fCode(fMoveTo(250, 100)), GE_LEAVE) << "no longer dragging";
  EXPECT_FLOAT_EQ(slider->fGetValue(), 40);
}

// 130 is held to 120 but still fires, and fSetRange fires once more: 3 + 1 = 4. The ends lie half
// the 160 pixel travel from the centre, at 80 and -80.
TEST_F(GuiSliders, ValuesPlaceTheThumbAtTheTravelsEnds) {
  ZC_GUI_SLIDER13* slider = fSlider13(fLine(false, 20, 120, 5, 50));
  changes = 0;
  for (float v : {20.0f, 120.0f, 130.0f}) slider->fSetValue(v);
  slider->fSetRange(20, 120);
  EXPECT_EQ(changes, 4) << "every set fires, also the range's";
  EXPECT_FLOAT_EQ(slider->fGetPartTransform(ZC_BASESLIDER::PART_THUMB).position.x, 80);
  slider->fSetValue(20);
  EXPECT_FLOAT_EQ(slider->fGetPartTransform(ZC_BASESLIDER::PART_THUMB).position.x, -80);
}

TEST_F(GuiSliders, LinesWithoutTravelOrLengthAreSafe) {
  // Fitted to 30 pixels, shorter than both margins: no travel.
  ZS_SLIDER_DESCRIPTION shortLine = fLine(false, 0, 100, 5, 0);
  // Fitted to 110 - 140 about 125. Thumb margins of 20 at both ends would need 40 pixels, so the
  // thumb stays at the start's margin, x 130, which is 5 from the centre, whatever the value.
  shortLine.end = ZS_VECTOR2(150, 100);
  ZC_GUI_SLIDER13* slider = fSlider13(shortLine);
  slider->fSetValue(60);
  EXPECT_FLOAT_EQ(slider->fGetPartTransform(ZC_BASESLIDER::PART_THUMB).position.x, 5);
  ZS_SLIDER_DESCRIPTION point = fLine(false, 0, 100, 5, 50);
  // Equal ends give no direction; dividing by their distance of 0 would yield numbers that are not
  // finite.
  point.end = point.start;
  gui->fGetRoot()->fRemoveAll();
  slider = fSlider13(point);
  const ZS_TRANSFORM3& thumb = slider->fGetPartTransform(ZC_BASESLIDER::PART_THUMB);
  EXPECT_FLOAT_EQ(thumb.fGetRotation().z, 2 * kPi) << "a line of no length runs to the right";
  EXPECT_TRUE(std::isfinite(slider->fGetWidth()));
  EXPECT_TRUE(std::isfinite(thumb.position.x));
}

TEST_F(GuiSliders, FillReachesTheThumb) {
  struct {
    bool vertical;
    float theta;
  } const kLines[] = {{false, 2 * kPi}, {true, kPi / 2}};
  for (const auto& line : kLines) {
    gui->fGetRoot()->fRemoveAll();
    ZC_GUI_SLIDER13* slider = fSlider13(fLine(line.vertical, 0, 100, 5, 50));
    // Half the range covers half the 160 pixel travel, and the 20 pixel frame repeats 80 / 20 = 4
    // times along v. Fill and track are turned a quarter turn back from the thumb because their
    // length runs along v, not u.
    EXPECT_FLOAT_EQ(slider->fGetFillLength(), 80);
    EXPECT_FLOAT_EQ(slider->fGetTrackLength(), 160);
    const ZT_QUAD& fill = slider->fGetFill()->fGetQuad();
    EXPECT_NEAR(fill[0].u, 12.0f / 13, 1e-5f);
    EXPECT_NEAR(fill[2].v, 4.0f, 1e-5f) << "the piece repeats along the fill";
    EXPECT_NEAR(slider->fGetTrack()->fGetQuad()[0].u, 10.0f / 13, 1e-5f);
    EXPECT_FLOAT_EQ(slider->fGetThumb()->fGetTransform()->fGetRotation().z, line.theta);
    EXPECT_FLOAT_EQ(slider->fGetFill()->fGetTransform()->fGetRotation().z, line.theta - kPi / 2);
    EXPECT_FLOAT_EQ(slider->fGetTrack()->fGetTransform()->fGetRotation().z, line.theta - kPi / 2);
  }
}

// The line is 500 long with 0.6 of it across and 0.8 down. Its 20 pixel thickness adds the
// opposite shares: 300 + 16 = 316 wide and 400 + 12 = 412 high.
TEST_F(GuiSliders, TurnedSlider12IsBoundedOnTheScreen) {
  ZS_SLIDER_DESCRIPTION d = fLine(false, 0, 100, 5, 0);
  d.start = ZS_VECTOR2(0, 0);
  d.end = ZS_VECTOR2(300, 400);
  ZC_GUI_SLIDER12 slider(d, fAcquireGuiTexture("s12.png"));
  EXPECT_FLOAT_EQ(slider.fGetLength(), 500);
  EXPECT_NEAR(slider.fGetWidth(), 500 * 0.6f + 20 * 0.8f, 1e-3f);
  EXPECT_NEAR(slider.fGetHeight(), 500 * 0.8f + 20 * 0.6f, 1e-3f);
}

// The fixed-scale form draws what the reader's form draws from the same
// description at scale 1.5, whatever scale the description holds: caps
// and thumb further in than at scale 1.
TEST_F(GuiSliders, FixedScaleSlider12DrawsAsAtOneAndAHalf) {
  // Draws a temporary slider once and empties the record, so the three results do not mix.
  const auto drawn = [&](ZC_GUI_SLIDER12&& slider) {
    slider.fDraw();
    std::vector<std::pair<float, float>> corners;
    for (const ZS_VERTEX& vertex : fDrawnQuads()) corners.emplace_back(vertex.x, vertex.y);
    return corners;
  };
  ZS_SLIDER_DESCRIPTION d = fLine(false, 0, 100, 5, 0);
  const auto fixed =
      drawn(ZC_GUI_SLIDER12(d, fAcquireGuiTexture("s12.png"), ZC_GUI_SLIDER12::ZS_FIXED_SCALE{}));
  const auto atOne = drawn(ZC_GUI_SLIDER12(d, fAcquireGuiTexture("s12.png")));
  // Changed only now, because atOne above had to be built while the description still said 1.
  d.scale = ZC_GUI_SLIDER12::FIXED_SCALE;
  const auto atOneAndAHalf = drawn(ZC_GUI_SLIDER12(d, fAcquireGuiTexture("s12.png")));
  ASSERT_EQ(fixed.size(), 24u) << "six quads";
  EXPECT_EQ(fixed, atOneAndAHalf);
  // Quad 0 is the start cap, quad 5 the thumb at min.
  EXPECT_FLOAT_EQ(fixed[0].first - atOne[0].first, 10);
  EXPECT_FLOAT_EQ(fixed[20].first - atOne[20].first, 10);
}

// The line lies in the parent's space, so it runs from 1100 to 1320 on the screen and x 200 is no
// longer near it. 1100, the described start, comes before the fitted line's 1110 and does not
// count.
TEST_F(GuiSliders, GatePointsFollowAMovedParent) {
  auto* parent = new ZC_GUI_OBJECT(9);
  parent->fSetPosition(1000, 0, 0);
  gui->fAddObject(parent);
  ZC_GUI_SLIDER13* built = fSlider13(fLine(false, 0, 100, 5, 0), parent);
  ZS_SLIDER_DESCRIPTION d = fLine(false, 0, 100, 5, 0);
  d.id = 2;
  d.start.y = d.end.y = 300;
  auto* slider12 = new ZC_GUI_SLIDER12(d, fAcquireGuiTexture("s12.png"));
  // Joined to the parent after it was built, so its line cannot be fixed in screen coordinates at
  // construction.
  parent->fAddChild(slider12);
  struct {
    const ZC_BASESLIDER* slider;
    int x, y;
    bool near;
  } const kPoints[] = {{built, 1200, 100, true}, {built, 200, 100, false},     {built, 1100, 100, false},
                       {slider12, 1200, 300, true}, {slider12, 200, 300, false}};
  for (const auto& p : kPoints) {
    fMoveTo(p.x, p.y);
    EXPECT_EQ(p.slider->fIsNearLine(), p.near) << p.x << " " << p.y;
  }
}

// With the end button held and no new input, fUpdate still returns a record, its event 0, instead
// of null. The release then steps 95 + 5 to 100.
TEST_F(GuiSliders, PressedSlider12HoldsTheUpdateWalk) {
  ZC_GUI_SLIDER12* slider = new ZC_GUI_SLIDER12(fLine(false, 0, 100, 5, 95), fAcquireGuiTexture("s12.png"));
  gui->fAddObject(slider);
  EXPECT_EQ(fCode(fMoveTo(310, 100)), GE_ENTER);
  EXPECT_EQ(fCode(fPress(1)), GE_PRESS);
  fFrame();
  const ZS_GUI_EVENT_RECORD* held = slider->fUpdate();
  ASSERT_NE(held, nullptr) << "held with nothing to report";
  EXPECT_EQ(held->event, 0);
  EXPECT_EQ(slider->fGetState(ZC_BASESLIDER::PART_END), ZC_BASESLIDER::STATE_PRESSED);
  EXPECT_EQ(fCode(fRelease(1)), GE_CHANGE);
  EXPECT_FLOAT_EQ(slider->fGetValue(), 100);
}

TEST_F(GuiSliders, ReadersBuildBothKinds) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<GUI><SLIDER12 ID=\"1\" TEXTURE=\"s12.png\" START=\"100 100\" END=\"320 100\" MAX=\"50\" VALUE=\"80\"/>"
      "<slider13 ID=\"2\" TEXTURE=\"s13.png\" START=\"5\" END=\"300 400\">"
      "<SCRIPTS><S EVENT=\"value_changed\">onLower</S></SCRIPTS></slider13>"
      "<SLIDER13 ID=\"3\" TEXTURE=\"s13.png\" START=\"0 0\" END=\"10 0\">"
      "<SCRIPTS><S EVENT=\"VALUE_CHANGED\">onChange</S></SCRIPTS></SLIDER13>"
      "<SLIDER13 ID=\"4\" TEXTURE=\"s13.png\" START=\"0 0\"/></GUI>"));
  // The START with a single number is read as 0 0, so slider 2 is centred at (150, 200), halfway
  // to its END. Slider 4 has no END and is not built. The lower-case element name is accepted.
  fLoadGuiLayout(gui.get(), document.first_child(), nullptr);
  EXPECT_EQ(fDumpGuiTree(*gui->fGetRoot()),
            "0 #0 at 0 0 pivot 0 0\n"
            "  11 #1 at 210 100 pivot 0 0\n"
            "  11 #2 at 150 200 pivot 0 0\n"
            "  11 #3 at 5 0 pivot 0 0\n");
  auto* slider12 = dynamic_cast<ZC_GUI_SLIDER12*>(gui->fFindById(1));
  ASSERT_NE(slider12, nullptr);
  // VALUE 80 is held to MAX 50.
  EXPECT_FLOAT_EQ(slider12->fGetValue(), 50);
  EXPECT_FLOAT_EQ(slider12->fGetHitRadius(), 20);
  // Event names, unlike element names, must match in case: value_changed in lower case attaches
  // nothing.
  EXPECT_EQ(dynamic_cast<ZC_BASESLIDER*>(gui->fFindById(2))->fGetChangeCallback(), nullptr);
  EXPECT_EQ(dynamic_cast<ZC_BASESLIDER*>(gui->fFindById(3))->fGetChangeCallback()->name, "onChange");
  // The 12-frame slider holds its texture for its life; the others give theirs back.
  gui->fLoadResources();
  EXPECT_EQ(fReferences("s13.png"), 2);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences("s12.png"), 1);
  EXPECT_EQ(fReferences("s13.png"), 0);
}

}  // namespace
}  // namespace ZAN::test
