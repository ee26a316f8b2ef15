/*
 * Checks a sprite from its XML element to the screen: what it reads, when it takes and gives back
 * its image, what a copy shares, where it draws and where the mouse hits it. The fixture writes
 * two images and mounts them before each test, so sprites can ask for them by file name. Most
 * tests load a sprite and then compare its size or the reference count of a file, which must rise
 * and fall with the sprites that hold it.
 */
#include "engine/objects/sprite.h"

#include <gtest/gtest.h>

#include "engine/math/transform.h"
#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

class Sprite : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZC_DRAWABLES_TEST::SetUp();
    // The two images differ in width and height, so a size of 128 or 32 tells which image a sprite
    // took it from.
    fWriteImage("big.png", 128, 128);
    fWriteImage("small.png", 32, 16);
    fMount();
  }
};

pugi::xml_document fParse(const char* text) {
  pugi::xml_document document;
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. A
  // malformed text is reported and the caller still gets a document.
  EXPECT_TRUE(document.load_string(text));
  return document;
}

TEST_F(Sprite, ReadsItsElement) {
  const struct {
    const char* xml;
    const char* file;
    int hotSpot;
    ZS_VECTOR3 position;
    // The pivot follows from hot spot and size: HS_DR at 10 x 20 gives (10, 20), and the centre of
    // an unset size of -1 x -1 gives (-0.5, -0.5).
    ZS_VECTOR3 pivot;
    float width, height;
    // The first number of COLOR lands in the top byte: 128 255 0 16 becomes 80 FF 00 10 in hex.
    uint32_t color;
  } cases[] = {
      {"<s><FILE>gui panel.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT><POS>112 64</POS><COLOR>128 255 0 16</COLOR>"
       "<SIZE>800 600</SIZE></s>",
       "gui panel.png", HS_UL, {112, 64, 0}, {0, 0, 0}, 800, 600, 0x80FF0010u},
      // Children apply in a fixed order: TRANSFORM replaces POS wherever it stands, and SIZE then
      // re-applies the hot spot in place of the transform's pivot.
      {"<s><TRANSFORM>1 2 3 7 8 0 0 0 0 2 2 1</TRANSFORM><POS>5 6</POS><SIZE>10 20</SIZE><HOT_SPOT>HS_DR</HOT_SPOT></s>",
       "", HS_DR, {1, 2, 3}, {10, 20, 0}, 10, 20, 0xFFFFFFFFu},
      {"<s><TRANSFORM>1 2 3 7 8 0 0 0 0 2 2 1</TRANSFORM></s>", "", HS_MID, {1, 2, 3}, {7, 8, 0}, -1, -1, 0xFFFFFFFFu},
      // Short texts: position and size (0, 0), opaque white; a name in the wrong case is the centre.
      {"<s><POS>5</POS><COLOR>1 2</COLOR><SIZE>3</SIZE><HOT_SPOT>hs_ul</HOT_SPOT></s>", "", HS_MID, {0, 0, 0},
       {0, 0, 0}, 0, 0, 0xFFFFFFFFu},
      // Two blanks read an empty number as 0.
      {"<s><POS>5  6</POS></s>", "", HS_MID, {5, 0, 0}, {-0.5f, -0.5f, 0}, -1, -1, 0xFFFFFFFFu},
  };
  for (const auto& c : cases) {
    const pugi::xml_document document = fParse(c.xml);
    ZS_TRANSFORM3 parent;
    G_SPRITE sprite;
    // Set before reading, so that the last check can tell whether reading kept the link or cleared
    // it.
    sprite.fGetTransform()->parent = &parent;
    sprite.fReadXml(document.first_child());
    EXPECT_EQ(sprite.fGetFile(), c.file) << c.xml;
    EXPECT_EQ(sprite.fGetHotSpot(), c.hotSpot) << c.xml;
    EXPECT_EQ(sprite.fGetTransform()->position, c.position) << c.xml;
    EXPECT_EQ(sprite.fGetTransform()->pivot, c.pivot) << c.xml;
    EXPECT_FLOAT_EQ(sprite.fGetWidth(), c.width) << c.xml;
    EXPECT_FLOAT_EQ(sprite.fGetHeight(), c.height) << c.xml;
    EXPECT_EQ(sprite.fGetColor(), c.color) << c.xml;
    // Reading a TRANSFORM clears the parent link, so a parent has to be attached after reading.
    // The other elements leave it as it was.
    const bool transformRead = std::string(c.xml).find("TRANSFORM") != std::string::npos;
    EXPECT_EQ(sprite.fGetTransform()->parent, transformRead ? nullptr : &parent) << c.xml;
  }
}

TEST_F(Sprite, TakesTheFirstImagesSizeOnce) {
  // A size given in the XML wins over the image, so 64 x 32 stays. Without one the first load sets
  // the size and moves the pivot to the centre, 128 / 2 = 64.
  G_SPRITE sized(fParse("<s><FILE>big.png</FILE><SIZE>64 32</SIZE></s>").first_child());
  G_SPRITE unsized("big.png");
  sized.fLoadTexture();
  unsized.fLoadTexture();
  EXPECT_TRUE(unsized.fHasTexture());
  EXPECT_FLOAT_EQ(sized.fGetWidth(), 64);
  EXPECT_FLOAT_EQ(sized.fGetHeight(), 32);
  EXPECT_FLOAT_EQ(unsized.fGetWidth(), 128);
  EXPECT_EQ(unsized.fGetTransform()->pivot, ZS_VECTOR3(64, 64, 0));

  // A later image keeps the size.
  unsized.fSetFile("small.png");
  EXPECT_EQ(unsized.fGetTexture()->size, ZS_POINT(32, 16));
  EXPECT_FLOAT_EQ(unsized.fGetWidth(), 128);
  // The one reference left on big.png belongs to sized; unsized gave its own back when it changed
  // files.
  EXPECT_EQ(fReferences("big.png"), 1);
  EXPECT_EQ(fReferences("small.png"), 1);
}

TEST_F(Sprite, GivesItsImageBackAndFetchesItAgain) {
  G_SPRITE sprite("big.png");
  sprite.fLoadTexture();
  // Loading again while the image is held must not count twice, or the single release below would
  // leave a reference behind.
  sprite.fLoadTexture();
  EXPECT_EQ(fReferences("big.png"), 1);
  ZS_TEXTURE* image = sprite.fGetTexture();

  sprite.fReleaseTexture();
  EXPECT_EQ(fReferences("big.png"), 0);
  EXPECT_FALSE(sprite.fHasTexture());
  // With nothing held, fGetTexture answers with the renderer's default texture instead of null, so
  // fHasTexture is the way to tell the two apart.
  EXPECT_EQ(sprite.fGetTexture(), renderer->fGetDefaultTexture());
  EXPECT_FLOAT_EQ(sprite.fGetWidth(), 128);
  // A second release has nothing to give back and must leave the count at 0.
  sprite.fReleaseTexture();
  EXPECT_EQ(fReferences("big.png"), 0);

  sprite.fLoadTexture();
  EXPECT_EQ(sprite.fGetTexture(), image);
  EXPECT_FLOAT_EQ(sprite.fGetWidth(), 128);

  // A missing image is the default texture, which gives no size.
  G_SPRITE missing("absent.png");
  missing.fLoadTexture();
  EXPECT_FALSE(missing.fHasTexture());
  EXPECT_FLOAT_EQ(missing.fGetWidth(), -1);
}

TEST_F(Sprite, CopiesFetchTheirOwnReference) {
  {
    G_SPRITE source("big.png");
    source.fLoadTexture();
    source.fSetHotSpot(HS_UL, 0, 0);
    source.fGetTransform()->fSetPosition(10, 20, 0);
    G_SPRITE copy(source);
    // The copy holds a reference of its own, so either sprite can release without taking the image
    // from the other.
    EXPECT_EQ(fReferences("big.png"), 2);
    EXPECT_TRUE(copy.fHasTexture());
    EXPECT_EQ(copy.fGetHotSpot(), HS_UL);
    // The transform is duplicated and not shared: the copy starts at the same position but can
    // move alone.
    EXPECT_NE(copy.fGetTransform(), source.fGetTransform());
    EXPECT_EQ(copy.fGetTransform()->position, ZS_VECTOR3(10, 20, 0));

    G_SPRITE assigned("small.png");
    assigned.fLoadTexture();
    assigned = source;
    // Assignment gives back what the target held before, then counts the new image for source,
    // copy and assigned.
    EXPECT_EQ(fReferences("small.png"), 0);
    EXPECT_EQ(fReferences("big.png"), 3);
    EXPECT_FLOAT_EQ(assigned.fGetWidth(), 128);
    // Assigning a sprite to itself must neither drop its image nor count it again.
    assigned = assigned;
    EXPECT_EQ(fReferences("big.png"), 3);
  }
  // Each destructor gave its reference back.
  EXPECT_EQ(fReferences("big.png"), 0);
}

TEST_F(Sprite, DrawsWithItsParents) {
  G_SPRITE sprite("small.png");
  sprite.fLoadTexture();
  ZS_TRANSFORM3 window;
  window.fSetPosition(300, 200, 0);
  window.fSetScale(2, 2, 1);
  sprite.fGetTransform()->parent = &window;
  // The parent's scale applies to the child's position: 300 + 10 * 2 = 320 and 200 + 10 * 2 = 220.
  // Half of the 32 x 16 image, doubled, reaches 32 to each side and 16 up and down.
  sprite.fGetTransform()->fSetPosition(10, 10, 0);
  sprite.fDraw();
  const std::vector<ZS_VERTEX> drawn = fDrawnQuads();
  ASSERT_EQ(drawn.size(), 4u);
  // The centre (16, 8) lands on the scaled position; the quad is scaled too.
  EXPECT_FLOAT_EQ(drawn[0].x, 320 - 32);
  EXPECT_FLOAT_EQ(drawn[0].y, 220 - 16);
  EXPECT_FLOAT_EQ(drawn[2].x, 320 + 32);
  EXPECT_FLOAT_EQ(drawn[2].y, 220 + 16);
}

TEST_F(Sprite, MouseOverIgnoresScale) {
  G_SPRITE sprite;
  // Around (100, 100) the unscaled box spans 80 to 120 across and 90 to 110 down, edges included.
  // Scaled by 3 it would also cover (121, 100) and (100, 89), which must miss.
  sprite.fSetSize(40, 20);
  sprite.fGetTransform()->fSetPosition(100, 100, 0);
  sprite.fGetTransform()->fSetScale(3, 3, 1);
  const struct {
    int x, y;
    bool over;
  } cases[] = {{80, 90, true}, {120, 110, true}, {121, 100, false}, {100, 89, false}};
  for (const auto& c : cases) {
    input->mousePosition = ZS_POINT(c.x, c.y);
    EXPECT_EQ(sprite.fIsMouseOver(), c.over) << c.x << "," << c.y;
  }
}

TEST_F(Sprite, GridCells) {
  G_SPRITE sprite;
  // Four columns, two rows, cells counted from 0 in reading order: cell 6 is column 6 % 4 = 2 in
  // row 6 / 4 = 1, so u runs from 2/4 to 3/4 and v from 1/2 to 1.
  sprite.fSetGridCell(4, 2, 6);
  // A reference, so the check after the second fSetGridCell reads the sprite's current quad.
  const ZT_QUAD& quad = sprite.fGetQuad();
  EXPECT_FLOAT_EQ(quad[0].u, 0.5f);
  EXPECT_FLOAT_EQ(quad[0].v, 0.5f);
  EXPECT_FLOAT_EQ(quad[2].u, 0.75f);
  EXPECT_FLOAT_EQ(quad[2].v, 1.0f);
  sprite.fSetGridCell(0, 2, 6);  // no columns: nothing changes
  EXPECT_FLOAT_EQ(quad[0].u, 0.5f);
}

}  // namespace
}  // namespace ZAN::test
