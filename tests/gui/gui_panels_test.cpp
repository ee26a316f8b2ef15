/*
 * Moves, sizes, draws and reloads two kinds of panel: a single picture that can be dragged, and a
 * frame of nine parts. The fixture's builders add them to the container by image name, and
 * fLoadResources brings the images in, so it comes before measuring. Pointer tests read the event
 * code that a move, press or release returns, 0 for none; drawing tests empty the record, draw
 * once and read the quads back.
 */
#include "engine/gui/gui_panels.h"

#include <gtest/gtest.h>

#include "engine/gui/gui_textures.h"
#include "gui/drawing_text.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// A 60 x 40 panel and a nine-part frame of 16 x 16 corners and 8-pixel
// edges, both at (100, 100).
class GuiPanels : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("panel.png", 60, 40);
    fWriteImage("corner.png", 16, 16);
    fWriteImage("across.png", 8, 16);
    fWriteImage("down.png", 16, 8);
    fWriteImage("middle.png", 8, 8);
    fMount();
  }
  ZC_GUI_PANEL* fPanel(bool movable) {
    auto* panel = new ZC_GUI_PANEL(7, "panel.png");
    panel->fSetMovable(movable);
    panel->fSetPosition(100, 100, 0);
    gui->fAddObject(panel);
    return panel;
  }
  ZC_GUI_PANEL9* fFrame9() {
    auto* frame = new ZC_GUI_PANEL9(15, kFrameNames);
    frame->fSetPosition(100, 100, 0);
    gui->fAddObject(frame);
    return frame;
  }

  // Row by row from the top left, the order that fGetPart and the drawing follow: 4 is the centre,
  // and 0, 2, 6 and 8 share the corner image.
  const ZC_GUI_PANEL9::ZT_NAMES kFrameNames = {"corner.png", "across.png", "corner.png", "down.png", "middle.png",
                                               "down.png",   "corner.png", "across.png", "corner.png"};
};

// The press at x 110 grabs the panel 10 right of its centre, and that offset holds: the pointer at
// (140, 95) puts the centre at (130, 95). The release ends the drag, so the next move reports
// nothing and moves nothing.
TEST_F(GuiPanels, MovablePanelFollowsThePointerAtItsGrab) {
  ZC_GUI_PANEL* panel = fPanel(true);
  // Static because the lambda captures nothing and so could not reach an ordinary local.
  static ZC_GUI_OBJECT* dragged = nullptr;
  panel->fSetDragCallback(fCreateCallback(
      [](void* widget) {
        dragged = static_cast<ZC_GUI_OBJECT*>(widget);
        return 0;
      },
      "", nullptr));
  gui->fLoadResources();
  EXPECT_EQ(fCode(fMoveTo(110, 100)), GE_ENTER);
  EXPECT_EQ(fCode(fPress(1)), GE_PRESS);
  EXPECT_EQ(fCode(fMoveTo(125, 98)), GE_DRAG);
  EXPECT_EQ(fCode(fMoveTo(140, 95)), GE_DRAG);
  EXPECT_EQ(panel->fGetTransform()->fGetPositionXY(), ZS_VECTOR2(130, 95));
  EXPECT_EQ(dragged, panel);
  EXPECT_EQ(fCode(fRelease(1)), GE_CLICK);
  EXPECT_EQ(fCode(fMoveTo(141, 95)), 0);
  EXPECT_EQ(panel->fGetTransform()->fGetPositionXY(), ZS_VECTOR2(130, 95));
}

TEST_F(GuiPanels, FixedPanelPressesAndClicksWithoutDragging) {
  ZC_GUI_PANEL* panel = fPanel(false);
  gui->fLoadResources();
  fMoveTo(110, 100);
  EXPECT_EQ(fCode(fPress(1)), GE_PRESS);
  // (125, 98) is still on the panel, which spans x 70 to 130 and y 80 to 120, so there is no leave
  // event either.
  EXPECT_EQ(fCode(fMoveTo(125, 98)), 0);
  EXPECT_EQ(fCode(fRelease(1)), GE_CLICK);
  EXPECT_EQ(panel->fGetTransform()->fGetPositionXY(), ZS_VECTOR2(100, 100));
  EXPECT_FALSE(panel->fIsDragging());
}

TEST_F(GuiPanels, ReleaseOutsideLeavesThePanelDragging) {
  ZC_GUI_PANEL* panel = fPanel(true);
  gui->fLoadResources();
  fMoveTo(100, 100);
  fPress(1);
  // The panel follows so the pointer is never outside: hold it back first.
  panel->fSetMovable(false);
  EXPECT_EQ(fCode(fMoveTo(300, 300)), GE_LEAVE);
  // Outside the panel the release goes unreported and the drag stays on. Once movable again, the
  // panel jumps to the next pointer position with no button held; it was grabbed at its centre, so
  // it lands exactly there.
  EXPECT_EQ(fCode(fRelease(1)), 0);
  EXPECT_TRUE(panel->fIsDragging());
  panel->fSetMovable(true);
  EXPECT_EQ(fCode(fMoveTo(310, 300)), GE_DRAG);
  EXPECT_EQ(panel->fGetTransform()->fGetPositionXY(), ZS_VECTOR2(310, 300));
}

// The first load replaces an earlier size with the image's 60 x 40; a later size also resizes the
// hit area.
TEST_F(GuiPanels, PanelSizeCountsOnlyAfterTheFirstLoad) {
  ZC_GUI_PANEL* panel = fPanel(false);
  panel->fSetSize(10, 10);
  gui->fLoadResources();
  EXPECT_EQ(panel->fGetWidth(), 60);
  panel->fSetSize(80, 20);
  EXPECT_EQ(panel->fGetWidth(), 80);
  EXPECT_EQ(panel->fGetPicture().fGetHitArea()->height, 20);
}

// The corners keep 16 x 16 and the other parts share the rest: 100 - 32 = 68 across, 60 - 32 = 28
// down. Below 32 two corners would not fit, so the size is held there.
TEST_F(GuiPanels, NinePartsStretchAroundTheCentre) {
  ZC_GUI_PANEL9* frame = fFrame9();
  gui->fLoadResources();
  EXPECT_EQ(frame->fGetWidth(), 32) << "the corners' size at first";
  frame->fSetSize(10, 10);
  EXPECT_EQ(frame->fGetWidth(), 32);
  EXPECT_EQ(frame->fGetHeight(), 32);
  frame->fSetSize(100, 60);
  EXPECT_EQ(frame->fGetPart(4)->fGetWidth(), 68);
  EXPECT_EQ(frame->fGetPart(4)->fGetHeight(), 28);
  EXPECT_EQ(frame->fGetPart(1)->fGetWidth(), 68);
  EXPECT_EQ(frame->fGetPart(7)->fGetWidth(), 68);
  EXPECT_EQ(frame->fGetPart(3)->fGetHeight(), 28);
  EXPECT_EQ(frame->fGetPart(5)->fGetHeight(), 28);
  EXPECT_EQ(frame->fGetPart(0)->fGetWidth(), 16);
  EXPECT_EQ(frame->fGetHitArea()->width, 100);
  // The parts tile 50 either side of x 100 and 30 either side of y 100.
  fDrawnQuads();
  gui->fDraw();
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  // Nine parts of four vertices: part n starts at index 4n with its top-left corner, and 4n + 2 is
  // the corner opposite.
  ASSERT_EQ(quads.size(), 36u);
  EXPECT_FLOAT_EQ(quads[0].x, 50);   // top-left
  EXPECT_FLOAT_EQ(quads[0].y, 70);
  EXPECT_FLOAT_EQ(quads[4].x, 66);   // top
  EXPECT_FLOAT_EQ(quads[16].x, 66);  // centre
  EXPECT_FLOAT_EQ(quads[16].y, 86);
  EXPECT_FLOAT_EQ(quads[32 + 2].x, 150);  // bottom-right's far corner
  EXPECT_FLOAT_EQ(quads[32 + 2].y, 130);
  // The top edge repeats its 8-pixel texture across 68 pixels.
  EXPECT_FLOAT_EQ(quads[5].u - quads[4].u, 68.0f / 8.0f);
}

// Built at once on textures, a panel is the one the layout reader builds by
// name once its window loads it, stretched the same.
TEST_F(GuiPanels, BuiltOnTexturesTheyDrawAsBuiltByName) {
  ZC_GUI_PANEL named(7, "panel.png");
  ZC_GUI_PANEL9 namedFrame(15, kFrameNames);
  // Loading comes before the sizing below, since a panel's first load would put the picture's own
  // size back.
  named.fLoadResources();
  namedFrame.fLoadResources();
  ZC_GUI_PANEL given(7, fAcquireGuiTexture("panel.png"));
  ZC_GUI_PANEL9::ZT_TEXTURES textures;
  for (int i = 0; i < ZC_GUI_PANEL9::PARTS; ++i) textures[i] = fAcquireGuiTexture(kFrameNames[i]);
  ZC_GUI_PANEL9 givenFrame(15, textures);
  for (ZC_GUI_OBJECT* panel : {static_cast<ZC_GUI_OBJECT*>(&named), static_cast<ZC_GUI_OBJECT*>(&namedFrame),
                               static_cast<ZC_GUI_OBJECT*>(&given), static_cast<ZC_GUI_OBJECT*>(&givenFrame)}) {
    panel->fSetPosition(100, 100, 0);
    panel->fSetSize(90, 50);
  }
  fDraws();
  named.fDraw();
  namedFrame.fDraw();
  // Reading the draws also empties the record, so the next reading holds just the two panels built
  // on textures.
  const std::string byName = fDrawingText(fDraws());
  given.fDraw();
  givenFrame.fDraw();
  EXPECT_EQ(fDrawingText(fDraws()), byName);
  EXPECT_EQ(givenFrame.fGetPart(4)->fGetWidth(), 58);
  EXPECT_EQ(given.fGetPicture().fGetHitArea()->width, 90);
}

// The new texture brings its own size: 30 x 20 about (100, 100) runs from x 85 to 115 and starts
// at y 90.
TEST_F(GuiPanels, PanelShowsTheTextureItIsGivenAtItsSize) {
  ZC_GUI_PANEL* panel = fPanel(false);
  gui->fLoadResources();
  ZS_TEXTURE* other = renderer->fCreateTexture(30, 20);
  panel->fSetSpriteTexture(other);
  EXPECT_EQ(panel->fGetWidth(), 30);
  EXPECT_EQ(panel->fGetPicture().fGetHitArea()->height, 20);
  fDraws();
  gui->fDraw();
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FLOAT_EQ(quads[0].x, 85);
  EXPECT_FLOAT_EQ(quads[0].y, 90);
  EXPECT_FLOAT_EQ(quads[2].x, 115);
  EXPECT_EQ(panel->fGetPicture().fGetSprite()->fGetTexture(), other);
}

// A size asked for before the corners are known is held to them when the
// frame is built: no part gets a negative size and draws mirrored.
TEST_F(GuiPanels, NinePartsSizedBelowTheirCornersBeforeBuildingTakeTheirSize) {
  // Width 10 is raised to 16 + 16 = 32 while height 40 is kept. The centre becomes 0 x 8, and a
  // part without width still draws its four vertices.
  ZC_GUI_PANEL9* frame = fFrame9();
  frame->fSetSize(10, 40);
  gui->fLoadResources();
  EXPECT_EQ(frame->fGetWidth(), 32);
  EXPECT_EQ(frame->fGetHeight(), 40);
  EXPECT_EQ(frame->fGetHitArea()->width, 32);
  EXPECT_EQ(frame->fGetPart(4)->fGetWidth(), 0);
  EXPECT_EQ(frame->fGetPart(4)->fGetHeight(), 8);
  fDrawnQuads();
  gui->fDraw();
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 36u);
  EXPECT_FLOAT_EQ(quads[0].x, 84);  // top-left
  EXPECT_FLOAT_EQ(quads[0].y, 80);
  EXPECT_FLOAT_EQ(quads[32 + 2].x, 116);  // bottom-right's far corner
  EXPECT_FLOAT_EQ(quads[32 + 2].y, 120);
}

TEST_F(GuiPanels, LoadAndReleaseReturnEveryTexture) {
  fPanel(false);
  fFrame9();
  gui->fLoadResources();
  gui->fLoadResources();
  EXPECT_EQ(fReferences("panel.png"), 1);
  // The four corners hold one reference apiece and the second load adds none; otherwise one
  // release would not reach 0.
  EXPECT_EQ(fReferences("corner.png"), 4);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences("panel.png"), 0);
  EXPECT_EQ(fReferences("corner.png"), 0);
  EXPECT_EQ(fReferences("middle.png"), 0);
}

}  // namespace
}  // namespace ZAN::test
