/*
 * Checks a textured quad from set-up to the vertices it draws: texture coordinates, size, pivot,
 * colour and placement. A texture or atlas frame gives the quad its size and coordinates, a hot
 * spot then sets the pivot from that size, and drawing passes the corners through the transform.
 * The transform may be the quad's own or one shared with others, and several tests check which of
 * the two a call leaves in place. The renderer of the fixture records the drawn quads so that they
 * can be compared as numbers.
 */
#include "engine/objects/quad_sprite.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/math/transform.h"
#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

class QuadSprite : public ZC_DRAWABLES_TEST {
 protected:
  ZS_TEXTURE* fTexture(int width, int height) { return renderer->fCreateTexture(width, height); }
};

// Vertices run clockwise from the upper left: upper left, upper right, lower right, lower left.
void fExpectUvs(const ZT_QUAD& quad, std::initializer_list<std::pair<float, float>> uvs) {
  int i = 0;
  for (const auto& [u, v] : uvs) {
    EXPECT_FLOAT_EQ(quad[i].u, u) << "vertex " << i;
    EXPECT_FLOAT_EQ(quad[i].v, v) << "vertex " << i;
    ++i;
  }
}

TEST_F(QuadSprite, SetsUpFromAWholeTextureOrAnAtlasFrame) {
  ZC_QUAD_SPRITE whole(fTexture(128, 64), nullptr);
  EXPECT_FLOAT_EQ(whole.fGetWidth(), 128);
  EXPECT_FLOAT_EQ(whole.fGetHeight(), 64);
  ASSERT_NE(whole.fGetTransform(), nullptr);
  EXPECT_EQ(whole.fGetVertexColor(2), 0xFFFFFFFFu);
  fExpectUvs(whole.fGetQuad(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});

  // A 32 x 16 frame at u 0.5..0.75, v 0.25..0.5 of a 128 x 64 atlas.
  ZS_ATLAS_FRAME frame{fTexture(128, 64), 32, 16, 0.25f, 0.75f, 0.5f, 0.5f, 0};
  ZC_QUAD_SPRITE framed;
  EXPECT_EQ(framed.fGetVertexColor(0), 0u);  // transparent black until set up
  ASSERT_EQ(framed.fSetAtlasFrame(&frame, nullptr), 1);
  EXPECT_FLOAT_EQ(framed.fGetWidth(), 32);
  fExpectUvs(framed.fGetQuad(), {{0.5f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.5f}});
  // The rectangle is relative to the frame, not to the atlas. The left side is 0.5 + 0.5 * 0.25 =
  // 0.625 and the bottom is 0.25 + 0.5 * 0.25 = 0.375.
  framed.fSetUvRect(0.5f, 0, 1, 0.5f);  // the right half of the frame's top half
  fExpectUvs(framed.fGetQuad(), {{0.625f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.375f}, {0.625f, 0.375f}});

  // A frame without content and a null frame are both refused with -1, and the quad keeps the size
  // it had.
  ZS_ATLAS_FRAME empty;
  EXPECT_EQ(framed.fSetAtlasFrame(&empty, nullptr), -1);
  EXPECT_EQ(framed.fSetAtlasFrame(nullptr, nullptr), -1);
  EXPECT_FLOAT_EQ(framed.fGetWidth(), 32);
}

TEST_F(QuadSprite, RotatedFrameRunsThePictureUpTheAtlas) {
  ZS_ATLAS_FRAME frame{fTexture(64, 64), 64, 64, 0, 1, 0, 1, 1};
  ZC_QUAD_SPRITE quad;
  quad.fSetAtlasFrame(&frame, nullptr);
  // The picture's top edge runs along the left side of the atlas from v 1 to v 0, so the
  // upper-left vertex takes (0, 1) and the upper-right one (0, 0).
  fExpectUvs(quad.fGetQuad(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
}

TEST_F(QuadSprite, CellsOfASheet) {
  ZC_QUAD_SPRITE quad(fTexture(128, 64), nullptr);
  // Cells count row by row from 0. With 4 columns, cell 5 is column 5 % 4 = 1 in row 5 / 4 = 1,
  // which gives u 0.25 to 0.5 and v 0.5 to 1. The false keeps the quad's size.
  quad.fSetFrame(4, 2, 5, false);
  fExpectUvs(quad.fGetQuad(), {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0.25f, 1}});
  EXPECT_FLOAT_EQ(quad.fGetWidth(), 128);

  // With true the quad takes the size of one cell: 128 / 4 by 64 / 2.
  quad.fSetFrame(4, 2, 0, true);
  EXPECT_FLOAT_EQ(quad.fGetWidth(), 32);
  EXPECT_FLOAT_EQ(quad.fGetHeight(), 32);

  // A sheet of no columns or rows shows nothing new instead of dividing by 0.
  quad.fSetFrame(0, 2, 3, true);
  quad.fSetFrame(4, 0, 3, true);
  EXPECT_FLOAT_EQ(quad.fGetWidth(), 32);
  fExpectUvs(quad.fGetQuad(), {{0, 0}, {0.25f, 0}, {0.25f, 0.5f}, {0, 0.5f}});
}

TEST_F(QuadSprite, HotSpotsPlaceThePivot) {
  ZC_QUAD_SPRITE quad(fTexture(100, 40), nullptr);
  const struct {
    int kind;
    float x, y;
  } cases[] = {{HS_UL, 0, 0},  {HS_MU, 50, 0},  {HS_UR, 100, 0}, {HS_ML, 0, 20}, {HS_MID, 50, 20},
               {HS_MR, 100, 20}, {HS_DL, 0, 40}, {HS_MD, 50, 40}, {HS_DR, 100, 40}};
  for (const auto& c : cases) {
    // The offset (1, 2) is added to the chosen point, so the middle of the lower edge of this 100
    // x 40 quad becomes (51, 42).
    quad.fSetHotSpot(c.kind, 1, 2);
    EXPECT_FLOAT_EQ(quad.fGetTransform()->pivot.x, c.x + 1) << c.kind;
    EXPECT_FLOAT_EQ(quad.fGetTransform()->pivot.y, c.y + 2) << c.kind;
  }
  quad.fSetHotSpot(HS_MID, 0, 0);
  // Kinds outside the known nine are ignored, so the pivot stays where HS_MID put it.
  quad.fSetHotSpot(9, 0, 0);
  quad.fSetHotSpot(-1, 0, 0);
  EXPECT_FLOAT_EQ(quad.fGetTransform()->pivot.x, 50);
  EXPECT_FLOAT_EQ(quad.fGetTransform()->pivot.y, 20);
}

TEST_F(QuadSprite, AlphaKeepsVertexZerosColour) {
  ZC_QUAD_SPRITE quad(fTexture(8, 8), nullptr);
  // Vertex 0 differs from the rest to show that its colour is given to all four when the alpha is
  // set.
  quad.fSetVertexColors(0xFF102030u, 0xFF000000u, 0xFF000000u, 0xFF000000u);
  const struct {
    float alpha;
    // Alpha is limited to 0 to 1 before it is scaled. 0.5 * 255 = 127.5 is cut to 127, or 7F. The
    // rows share one quad, so the colour also has to survive an alpha of 0.
    uint32_t argb;
  } cases[] = {{1.5f, 0xFF102030u}, {0.5f, 0x7F102030u}, {0.0f, 0x00102030u}, {-2.0f, 0x00102030u}};
  for (const auto& c : cases) {
    quad.fSetAlpha(c.alpha);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(quad.fGetVertexColor(i), c.argb) << c.alpha;
  }
}

TEST_F(QuadSprite, DrawsAtItsAnchor) {
  ZC_QUAD_SPRITE quad(fTexture(100, 40), nullptr);
  quad.fSetHotSpot(HS_MID, 0, 0);
  quad.fSetPosition(200, 100, 0);
  quad.fDraw();
  const std::vector<ZS_VERTEX> drawn = fDrawnQuads();
  ASSERT_EQ(drawn.size(), 4u);
  // Half of 100 x 40 on either side of (200, 100) gives x 150 to 250 and y 80 to 120.
  EXPECT_FLOAT_EQ(drawn[0].x, 150);
  EXPECT_FLOAT_EQ(drawn[0].y, 80);
  EXPECT_FLOAT_EQ(drawn[2].x, 250);
  EXPECT_FLOAT_EQ(drawn[2].y, 120);
  EXPECT_EQ(drawn[1].color.fToArgb(), 0xFFFFFFFFu);
}

TEST_F(QuadSprite, DrawAtRestoresThePlacement) {
  ZC_QUAD_SPRITE quad(fTexture(10, 10), nullptr);
  quad.fSetHotSpot(HS_UL, 0, 0);
  ZS_TRANSFORM3& transform = *quad.fGetTransform();
  // The placement set here differs from what fDrawAt is given, so a value it failed to put back
  // would show.
  transform.fSetPosition(7, 8, 9);
  transform.fSetRotation(0.1f, 0.2f, 0.3f);
  transform.fSetScale(3, 4, 5);

  quad.fDrawAt(100, 50, 0, 2, 0);  // scale y 0 means scale x
  const std::vector<ZS_VERTEX> drawn = fDrawnQuads();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_FLOAT_EQ(drawn[0].x, 100);
  EXPECT_FLOAT_EQ(drawn[0].y, 50);
  // The 10 x 10 quad at scale 2 ends 20 pixels further on in both directions, untouched by the
  // earlier scale of 3 and 4.
  EXPECT_FLOAT_EQ(drawn[2].x, 120);
  EXPECT_FLOAT_EQ(drawn[2].y, 70);

  // Rotation returns in full, and position and scale return in x and y. Afterwards z is 0 in the
  // position and 1 in the scale.
  EXPECT_EQ(transform.position, ZS_VECTOR3(7, 8, 0));
  EXPECT_EQ(transform.rotation, ZS_VECTOR3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(transform.scale, ZS_VECTOR3(3, 4, 1));
}

TEST_F(QuadSprite, DrawRectPlacesOneTile) {
  ZC_QUAD_SPRITE quad(fTexture(64, 64), nullptr);
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(1000, 0, 0);
  quad.fGetTransform()->parent = &parent;
  // The arguments are the place, the two corners in texture coordinates and the size in pixels.
  // With the parent at 1000 the tile spans x 1010 to 1026 and y 20 to 52.
  quad.fDrawRect(10, 20, 0.25f, 0.5f, 0.5f, 1, 16, 32);
  const std::vector<ZS_VERTEX> drawn = fDrawnQuads();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_FLOAT_EQ(drawn[0].x, 1010);  // the parent's place is folded in
  EXPECT_FLOAT_EQ(drawn[0].y, 20);
  EXPECT_FLOAT_EQ(drawn[2].x, 1026);
  EXPECT_FLOAT_EQ(drawn[2].y, 52);
  EXPECT_FLOAT_EQ(drawn[0].u, 0.25f);
  EXPECT_FLOAT_EQ(drawn[2].v, 1);
}

TEST_F(QuadSprite, CopiesOwnOrShareTheTransform) {
  ZC_QUAD_SPRITE owner(fTexture(64, 32), nullptr);
  owner.fSetFrame(2, 2, 3, true);
  owner.fSetVertexColors(0x10000000u, 0x10000000u, 0x10000000u, 0x10000000u);
  owner.fSetPosition(5, 6, 0);

  ZC_QUAD_SPRITE copy(owner);
  // A transform owned by the original is duplicated, so moving the copy leaves the original where
  // it was.
  EXPECT_NE(copy.fGetTransform(), owner.fGetTransform());
  EXPECT_EQ(copy.fGetTransform()->position, ZS_VECTOR3(5, 6, 0));
  copy.fSetPosition(50, 60, 0);
  EXPECT_EQ(owner.fGetTransform()->position, ZS_VECTOR3(5, 6, 0));
  EXPECT_FLOAT_EQ(copy.fGetWidth(), 32);
  EXPECT_FLOAT_EQ(copy.fGetHeight(), 16);
  fExpectUvs(copy.fGetQuad(), {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0.5f, 1}});
  // Size and texture coordinates are carried over, but the vertex colours are not: the copy starts
  // white.
  EXPECT_EQ(copy.fGetVertexColor(0), 0xFFFFFFFFu);

  ZS_TRANSFORM3 shared;
  ZC_QUAD_SPRITE onShared(fTexture(8, 8), &shared);
  ZC_QUAD_SPRITE sharedCopy(onShared);
  // A transform passed in from outside stays shared, so the copy points to the same one.
  EXPECT_EQ(sharedCopy.fGetTransform(), &shared);
}

TEST_F(QuadSprite, MeshTransformAndTextureRules) {
  ZC_QUAD_SPRITE quad(fTexture(8, 8), nullptr);
  // A y scale of 0 stands for the x scale.
  quad.fSetScale(2, 0, 1);
  EXPECT_EQ(quad.fGetTransform()->scale, ZS_VECTOR3(2, 2, 1));

  ZS_TRANSFORM3 other;
  ZS_TRANSFORM3* own = quad.fGetTransform();
  // Null is refused and changes nothing. Otherwise the call returns the transform it replaced.
  EXPECT_EQ(quad.fReplaceTransform(nullptr), nullptr);
  EXPECT_EQ(quad.fGetTransform(), own);
  EXPECT_EQ(quad.fReplaceTransform(&other), own);
  // The quad's own transform goes back in because other is destroyed before quad at the end of the
  // test.
  EXPECT_EQ(quad.fReplaceTransform(own), &other);

  // A mesh without vertices takes no texture and returns -1, whereas a mesh with vertices accepts
  // a null one and is then drawn untextured.
  ZC_MESH empty(nullptr, 0, nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(empty.fSetTexture(fTexture(8, 8)), -1);
  EXPECT_EQ(empty.fGetTexture(), nullptr);
  ZC_MESH allocated(3, nullptr, nullptr, fQuadIndices(), 3);
  EXPECT_EQ(allocated.fSetTexture(nullptr), 1);
  EXPECT_FALSE(allocated.fGetRenderState().textured);
  EXPECT_EQ(allocated.fGetGeometry().vertices[2].color.fToArgb(), 0xFFFFFFFFu);
  ZS_TRANSFORM3 source;
  source.fSetPosition(3, 4, 5);
  allocated.fCopyTransform(source);  // makes a transform of its own first
  // Moving the mesh must not move source, which shows that its values were copied and not its
  // address.
  allocated.fSetX(30);
  EXPECT_EQ(source.position, ZS_VECTOR3(3, 4, 5));
}

TEST_F(QuadSprite, WorldCornersTurnWithoutScale) {
  ZC_QUAD_SPRITE quad(fTexture(20, 10), nullptr);
  quad.fSetHotSpot(HS_UL, 0, 0);
  quad.fSetPosition(100, 100, 0);
  quad.fSetRotationZ(std::numbers::pi_v<float> / 2);
  quad.fSetScale(5, 5, 1);
  ZS_VECTOR2 c[4];
  // The quarter turn takes (x, y) to (-y, x) around the pivot, so corner (20, 10) lands at (100 -
  // 10, 100 + 20). With the scale of 5 applied it would be far outside that.
  quad.fGetWorldCorners(c[0], c[1], c[2], c[3]);
  EXPECT_NEAR(c[0].x, 100, 1e-4);
  EXPECT_NEAR(c[1].x, 100, 1e-4);  // (20, 0) turned a quarter clockwise on screen
  EXPECT_NEAR(c[1].y, 120, 1e-4);
  EXPECT_NEAR(c[2].x, 90, 1e-4);
  EXPECT_NEAR(c[2].y, 120, 1e-4);

  // The turned and enlarged quad gets 1. Once it is upright at its natural size, the choice
  // returns to 0 and point filtering.
  EXPECT_EQ(quad.fChooseFilter(), 1);
  quad.fSetRotationZ(0);
  quad.fSetScale(1, 1, 1);
  EXPECT_EQ(quad.fChooseFilter(), 0);
  EXPECT_EQ(quad.fGetRenderState().filter, ZS_RENDER_STATE::FILTER_POINT);
}

TEST_F(QuadSprite, MouseInCentredQuad) {
  ZC_QUAD_SPRITE quad(fTexture(40, 20), nullptr);
  quad.fSetPosition(100, 100, 0);
  const struct {
    int x, y;
    // The 40 x 20 area around (100, 100) includes its borders: 80 and 120 across, 90 and 110 down.
    // One pixel further, at 79 or 111, is outside.
    bool inside;
  } cases[] = {{80, 90, true}, {120, 110, true}, {100, 100, true}, {79, 100, false}, {100, 111, false}};
  for (const auto& c : cases) {
    input->mousePosition = ZS_POINT(c.x, c.y);
    EXPECT_EQ(fIsMouseInCentredQuad(&quad), c.inside) << c.x << "," << c.y;
  }
}

TEST_F(QuadSprite, FitsTextureCoordinatesToTheSize) {
  ZC_QUAD_SPRITE quad(fTexture(64, 32), nullptr);
  // The size is cut to whole pixels before dividing, so 16.9 counts as 16 and gives 16 / 64 =
  // 0.25.
  quad.fSetSize(16.9f, 8.0f);
  quad.fFitUvToSize();
  fExpectUvs(quad.fGetQuad(), {{0, 0}, {0.25f, 0}, {0.25f, 0.25f}, {0, 0.25f}});
  // Even with argument 0 the coordinates move inward by 0.01, from 0 to 0.01 and from 0.25 to
  // 0.24.
  quad.fInsetUv(0);
  EXPECT_FLOAT_EQ(quad.fGetQuad()[0].u, 0.01f);
  EXPECT_FLOAT_EQ(quad.fGetQuad()[2].v, 0.24f);
  // The last two numbers are the lower-right corner, not a size: 32 / 64 and 16 / 32 both give
  // 0.5.
  quad.fSetUvRectPixels(16, 8, 32, 16);
  fExpectUvs(quad.fGetQuad(), {{0.25f, 0.25f}, {0.5f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.5f}});
}

}  // namespace
}  // namespace ZAN::test
