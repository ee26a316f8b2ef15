/*
 * Checks a picture widget through its container: the fixture's pointer and key helpers feed events
 * in, and the answers, drawn quads and texture reference counts show the result. The container's
 * load gives an image named by file its texture and size, so a test that presses or draws after a
 * load depends on that order. The fixture builds a fresh container and image for each test. The
 * last test instead measures an image made directly on a texture, which needs neither container
 * nor load.
 */
#include "engine/gui/gui_image.h"

#include <gtest/gtest.h>

#include "gui/probe_widget.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// A 40 x 20 picture and an 80 x 60 one; the image sits at (100, 50).
class GuiImage : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("pic.png", 40, 20);
    fWriteImage("big.png", 80, 60);
    fMount();
    image = new ZC_GUI_IMAGE(4, "pic.png");
    image->fSetPosition(100, 50, 0);
    gui->fAddObject(image);
  }

  ZC_GUI_IMAGE* image = nullptr;
};

TEST_F(GuiImage, DrawsNothingAndMeasuresNothingBeforeItsFirstLoad) {
  // A size set before the first load is dropped: the width still reads 0, and a press right on the
  // position hits nothing.
  image->fSetSize(10, 10);
  gui->fDraw();
  EXPECT_TRUE(fDrawnQuads().empty());
  EXPECT_EQ(image->fGetWidth(), 0.0f);
  fMoveTo(100, 50);
  EXPECT_EQ(fPress(1), nullptr);
}

TEST_F(GuiImage, AnchorPlacesThePictureOnThePosition) {
  const struct {
    int anchor;
    float left, top;
  } cases[] = {{HS_UL, 100, 50}, {HS_MID, 80, 40}, {HS_DR, 60, 30}};
  // The expected corner is the position less the anchor's share of 40 x 20: nothing for HS_UL,
  // half for HS_MID (100 - 20, 50 - 10), all of it for HS_DR. Each round ends with a new image, so
  // no anchor is tried on one that was already built.
  for (const auto& c : cases) {
    image->fSetAnchor(c.anchor);
    image->fSetTexture("pic.png");
    gui->fLoadResources();
    gui->fDraw();
    const std::vector<ZS_VERTEX> quad = fDrawnQuads();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_FLOAT_EQ(quad[0].x, c.left) << c.anchor;
    EXPECT_FLOAT_EQ(quad[0].y, c.top) << c.anchor;
    EXPECT_FLOAT_EQ(quad[2].x, c.left + 40) << c.anchor;
    EXPECT_FLOAT_EQ(quad[2].y, c.top + 20) << c.anchor;
    gui->fReleaseResources();
    gui->fRemove(image);
    image = new ZC_GUI_IMAGE(4, "pic.png");
    image->fSetPosition(100, 50, 0);
    gui->fAddObject(image);
  }
}

TEST_F(GuiImage, ReportsPressAndClickOverItWithAnyKey) {
  gui->fLoadResources();
  fMoveTo(110, 55);
  EXPECT_EQ(fCode(fPress(13)), GE_PRESS);
  EXPECT_EQ(fCode(fRelease(13)), GE_CLICK);
  EXPECT_EQ(gui->fGetLastEventId(), 4);
  fMoveTo(200, 55);
  EXPECT_EQ(fPress(1), nullptr);
  EXPECT_EQ(image->fGetEvent(), 0);
}

TEST_F(GuiImage, ClickedImageLeavesTheUpdateWalkToItsLaterSiblings) {
  auto* after = new ZC_PROBE_WIDGET(5);
  gui->fAddObject(after);
  gui->fLoadResources();
  fMoveTo(100, 50);
  fPress(1);
  ASSERT_EQ(fCode(fRelease(1)), GE_CLICK);
  // Counted after the click, so the loop sees just the frames' own calls, one per frame.
  const int before = after->calls;
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_EQ(fFrame(), nullptr);
    EXPECT_EQ(after->calls, before + frame);
  }
}

TEST_F(GuiImage, NewTextureRebuildsAtItsOwnSizeAndKeepsTheAnchor) {
  image->fSetAnchor(HS_UL);
  gui->fLoadResources();
  const int picHeld = fReferences("pic.png");
  image->fSetTexture("big.png");
  EXPECT_EQ(image->fGetWidth(), 80.0f);
  EXPECT_EQ(image->fGetHeight(), 60.0f);
  EXPECT_EQ(fReferences("pic.png"), picHeld - 1);
  EXPECT_EQ(fReferences("big.png"), 1);
  gui->fDraw();
  const std::vector<ZS_VERTEX> quad = fDrawnQuads();
  ASSERT_EQ(quad.size(), 4u);
  EXPECT_FLOAT_EQ(quad[0].x, 100);
  // The top edge stays at 50 and the new height is 60, hence 110.
  EXPECT_FLOAT_EQ(quad[2].y, 110);
  image->fSetSize(10, 12);
  EXPECT_EQ(image->fGetWidth(), 10.0f);
}

TEST_F(GuiImage, NewTextureGivesTheHitAreaItsSize) {
  gui->fLoadResources();
  // One pixel less than half of 80 x 60, so the point is inside the big picture and below the
  // small one.
  fMoveTo(100 + 39, 50 + 29);
  EXPECT_EQ(fPress(1), nullptr);
  image->fSetTexture("big.png");
  EXPECT_EQ(fCode(fPress(1)), GE_PRESS);
}

TEST_F(GuiImage, LoadReleaseAndDestroyLeaveTheReferencesAsTheyWere) {
  const int before = fReferences("pic.png");
  gui->fLoadResources();
  EXPECT_EQ(fReferences("pic.png"), before + 1);
  gui->fReleaseResources();
  // A release leaves the sprite in place but puts the renderer's default texture on it.
  EXPECT_EQ(image->fGetSprite()->fGetTexture(), renderer->fGetDefaultTexture());
  gui->fLoadResources();
  gui->fReleaseResources();
  gui.reset();
  EXPECT_EQ(fReferences("pic.png"), before);
}

TEST_F(GuiImage, BuiltOnAGivenTexture) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(30, 10);
  ZC_GUI_IMAGE given(1, texture);
  EXPECT_EQ(given.fGetWidth(), 30.0f);
  ZS_TEXTURE* other = renderer->fCreateTexture(8, 6);
  given.fSetSpriteTexture(other);
  EXPECT_EQ(given.fGetSprite()->fGetTexture(), other);
  EXPECT_EQ(given.fGetHeight(), 6.0f);
}

}  // namespace
}  // namespace ZAN::test
