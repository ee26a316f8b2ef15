/*
 * Takes a cursor from its XML description to the quad it draws, using the fixture's repository,
 * input and recording device. The reference counts show who holds a file: the description is given
 * back after reading, while the image stays held until it is replaced or released.
 */
#include "engine/objects/cursor.h"

#include <gtest/gtest.h>

#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

class Cursor : public ZC_DRAWABLES_TEST {};

TEST_F(Cursor, DrawsItsTopLeftAtTheMouse) {
  fWriteImage("arrow.png", 12, 20);
  fWriteImage("hand.png", 24, 24);
  fWrite("cursor.xml", "<cursor><file>arrow.png</file></cursor>");
  fWrite("hand.xml", "<cursor><file>hand.png</file></cursor>");
  fMount();
  ZC_CURSOR cursor;
  ASSERT_TRUE(cursor.fLoad("cursor.xml"));
  EXPECT_EQ(fReferences("cursor.xml"), 0);
  cursor.fLoadTexture();
  input->mousePosition = ZS_POINT(300, 200);
  cursor.fDraw();
  std::vector<ZS_VERTEX> drawn = fDrawnQuads();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_FLOAT_EQ(drawn[0].x, 300);
  EXPECT_FLOAT_EQ(drawn[0].y, 200);
  // 300 + 12 and 200 + 20: the image keeps its own size, measured from the mouse point.
  EXPECT_FLOAT_EQ(drawn[2].x, 312);
  EXPECT_FLOAT_EQ(drawn[2].y, 220);

  cursor.fSetEnabled(false);
  cursor.fDraw();
  EXPECT_TRUE(fDrawnQuads().empty());

  // A second load changes the image of the same sprite.
  ASSERT_TRUE(cursor.fLoad("hand.xml"));
  // The texture was in use, so the new image is taken at once, without another fLoadTexture.
  EXPECT_EQ(fReferences("arrow.png"), 0);
  EXPECT_EQ(fReferences("hand.png"), 1);
  cursor.fReleaseTexture();
  EXPECT_EQ(fReferences("hand.png"), 0);
}

TEST_F(Cursor, MissingDocumentOrImage) {
  fWrite("empty.xml", "<cursor/>");
  fMount();
  ZC_CURSOR cursor;
  EXPECT_FALSE(cursor.fLoad("absent.xml"));
  cursor.fDraw();  // nothing loaded, nothing drawn
  EXPECT_TRUE(cursor.fLoad("empty.xml"));
  cursor.fLoadTexture();
  // A description that names no file still loads and makes a sprite, just one without a texture.
  ASSERT_NE(cursor.fGetSprite(), nullptr);
  EXPECT_FALSE(cursor.fGetSprite()->fHasTexture());
}

}  // namespace
}  // namespace ZAN::test
