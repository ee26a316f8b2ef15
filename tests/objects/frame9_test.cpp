/*
 * Checks a frame built from nine images: four corners, four edges and a middle. The frame is made
 * from an XML element or from file names, then gets its textures, and only then knows its minimum
 * size, so the tests load before they set a size or draw. The corners keep their size while the
 * edges and the middle take up the rest. Positions are checked by turning the recorded vertices
 * back into screen rectangles.
 */
#include "engine/objects/frame9.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

class Frame9 : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZC_DRAWABLES_TEST::SetUp();
    // Corners are 16 x 16 and the other pieces 8 x 8, so the expected numbers show which piece
    // they come from.
    for (const char* corner : {"ul", "ur", "dl", "dr"}) fWriteImage(std::string("f_") + corner + ".png", 16, 16);
    for (const char* edge : {"up", "dn", "lt", "rt", "mid"}) fWriteImage(std::string("f_") + edge + ".png", 8, 8);
    fMount();
  }
};

// The caller must keep the returned document while it uses the element, since a pugixml node is
// just a handle into its document.
pugi::xml_document fFrameElement(bool withMiddle) {
  pugi::xml_document document;
  std::string text = "<frame ul=\"f_ul.png\" up=\"f_up.png\" ur=\"f_ur.png\" lt=\"f_lt.png\" rt=\"f_rt.png\" "
                     "dl=\"f_dl.png\" dn=\"f_dn.png\" dr=\"f_dr.png\"";
  text += withMiddle ? " mid=\"f_mid.png\"/>" : "/>";
  // EXPECT rather than ASSERT, because a gtest ASSERT can be used only in functions that return
  // void.
  EXPECT_TRUE(document.load_string(text.c_str()));
  return document;
}

// The screen rectangle of each drawn quad: left, top, right, bottom.
std::vector<std::array<float, 4>> fRects(const std::vector<ZS_VERTEX>& vertices) {
  std::vector<std::array<float, 4>> rects;
  for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
    rects.push_back({vertices[i].x, vertices[i].y, vertices[i + 2].x, vertices[i + 2].y});
  }
  return rects;
}

TEST_F(Frame9, CornersGiveTheMinimumSize) {
  const pugi::xml_document document = fFrameElement(true);
  ZC_FRAME9 frame(document.first_child());
  // Before the textures are loaded the sizes of the corners are unknown, and -1 says so.
  EXPECT_FLOAT_EQ(frame.fGetMinWidth(), -1);
  frame.fLoadTextures();
  // Two corners side by side: 16 + 16. At this size nothing is left for the middle, so it is 0 x
  // 0.
  EXPECT_FLOAT_EQ(frame.fGetMinWidth(), 32);
  EXPECT_FLOAT_EQ(frame.fGetMinHeight(), 32);
  EXPECT_FLOAT_EQ(frame.fGetWidth(), 32);
  EXPECT_FLOAT_EQ(frame.fGetPiece(ZC_FRAME9::MID).fGetWidth(), 0);
  EXPECT_FLOAT_EQ(frame.fGetPiece(ZC_FRAME9::MID).fGetHeight(), 0);

  // A width of 10 is below the minimum and is raised to 32. The height of 100 is kept, which
  // leaves 100 - 32 = 68 for the middle and the two side edges.
  frame.fSetSize(10, 100);
  EXPECT_FLOAT_EQ(frame.fGetWidth(), 32);
  EXPECT_FLOAT_EQ(frame.fGetHeight(), 100);
  EXPECT_FLOAT_EQ(frame.fGetPiece(ZC_FRAME9::MID).fGetHeight(), 68);
  EXPECT_FLOAT_EQ(frame.fGetPiece(ZC_FRAME9::LT).fGetHeight(), 68);
  EXPECT_FLOAT_EQ(frame.fGetPiece(ZC_FRAME9::RT).fGetHeight(), 68);
  // A side edge stretches in height alone; its width stays that of its image.
  EXPECT_FLOAT_EQ(frame.fGetPiece(ZC_FRAME9::LT).fGetWidth(), 8);

  frame.fReleaseTextures();
  for (const char* name : {"f_ul.png", "f_mid.png", "f_dr.png"}) EXPECT_EQ(fReferences(name), 0) << name;
}

TEST_F(Frame9, PiecesCloseAroundTheCentre) {
  const pugi::xml_document document = fFrameElement(true);
  ZC_FRAME9 frame(document.first_child());
  frame.fLoadTextures();
  frame.fSetPosition(500, 300);
  frame.fSetSize(100, 60);
  frame.fDraw();
  // Drawn in member order: ul, up, ur, rt, dr, dn, dl, lt, mid. The edges keep their
  // own thickness (8) and stretch along the middle.
  const std::vector<std::array<float, 4>> expected = {
      {450, 270, 466, 286}, {466, 278, 534, 286}, {534, 270, 550, 286}, {534, 286, 542, 314}, {534, 314, 550, 330},
      {466, 314, 534, 322}, {450, 314, 466, 330}, {458, 286, 466, 314}, {466, 286, 534, 314}};
  // The frame is centred on 500, 300, so it starts at 450, 270 and its middle measures 100 - 32 by
  // 60 - 32, that is 68 x 28, from 466, 286 to 534, 314. The upper edge touches the middle at 286
  // and is 8 high, so it starts at 278, not at the frame's top.
  EXPECT_EQ(fRects(fDrawnQuads()), expected);
  // An edge repeats its image along the direction it stretches in, the middle repeats in both, and
  // a corner, which never stretches, clamps.
  EXPECT_EQ(frame.fGetPiece(ZC_FRAME9::UP).fGetRenderState().addressMode, ZS_RENDER_STATE::ADDRESS_WRAP_U);
  EXPECT_EQ(frame.fGetPiece(ZC_FRAME9::LT).fGetRenderState().addressMode, ZS_RENDER_STATE::ADDRESS_WRAP_V);
  EXPECT_EQ(frame.fGetPiece(ZC_FRAME9::MID).fGetRenderState().addressMode, ZS_RENDER_STATE::ADDRESS_WRAP);
  EXPECT_EQ(frame.fGetPiece(ZC_FRAME9::DR).fGetRenderState().addressMode, ZS_RENDER_STATE::ADDRESS_CLAMP);
}

TEST_F(Frame9, AbsentPiecesTakeNoRoom) {
  // No middle, and the names in the constructor's own order.
  ZC_FRAME9 frame("f_ul.png", "", "f_ur.png", "", "", "", "", "", "absent.png");
  frame.fLoadTextures();
  EXPECT_FLOAT_EQ(frame.fGetMinWidth(), 32);
  EXPECT_FLOAT_EQ(frame.fGetMinHeight(), 32);
  frame.fSetSize(40, 40);
  frame.fDraw();
  // With no middle and no edges the upper corners meet at the centre.
  const std::vector<std::array<float, 4>> expected = {{-16, -16, 0, 0}, {0, -16, 16, 0}};
  // No position was set, so the centre is 0, 0. Although the size was set to 40 x 40, both corners
  // stay 16 x 16 and meet at x = 0, and the piece whose file is absent draws nothing.
  EXPECT_EQ(fRects(fDrawnQuads()), expected);
}

}  // namespace
}  // namespace ZAN::test
