/*
 * Loads a list of fonts from XML and checks which entries become fonts, what they hold in the
 * repository and how a label refers to them. Good and faulty entries stand side by side in one
 * list, so the tests also show that a bad entry does not stop those after it. The page textures
 * are followed through the fixture's reference counts, from loading to release. The last test
 * reads font references from label attributes, with and without a list to look the name up in.
 */
#include "engine/objects/font_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

std::string fReadFixture(const std::string& name) {
  std::ifstream file(std::string(NONOGRAM_BINARY_DIR) + "/fixtures/fonts/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The generated test font as "ui.xml" and "ui.png", listed with faulty entries around it.
class FontList : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZC_DRAWABLES_TEST::SetUp();
    const std::string description = fReadFixture("test_font.xml");
    // A fixture file that cannot be opened reads as an empty string; stopping here shows that
    // cause instead of a later failure to find fonts.
    ASSERT_FALSE(description.empty());
    fWrite("ui.xml", description);
    fWrite("ui.png", fReadFixture("test_font.png"));
    // In order: a good font, a repeated name, a missing texture attribute, an absent description
    // and an absent page. The last one also uses another element name, which is accepted just the
    // same.
    fWrite("fonts.xml", R"(<fonts>
      <font name="ui" texture="ui.png" xml="ui.xml"/>
      <font name="ui" texture="other.png" xml="other.xml"/>
      <font name="no_texture" xml="ui.xml"/>
      <font name="ghost" texture="ui.png" xml="absent.xml"/>
      <face name="pageless" texture="absent.png" xml="ui.xml"/>
    </fonts>)");
    fWrite("nofonts.xml", "<list/>");
    fMount();
  }
};

TEST_F(FontList, BuildsTheListedFonts) {
  ZC_FONT_LIST list;
  ASSERT_TRUE(list.fLoad("fonts.xml"));
  EXPECT_TRUE(list.fContains("ui"));
  EXPECT_TRUE(list.fContains("pageless"));
  EXPECT_FALSE(list.fContains("no_texture"));
  EXPECT_FALSE(list.fContains("ghost"));
  EXPECT_EQ(list.fFind("ghost"), nullptr);
  EXPECT_EQ(fReferences("ui.png"), 1);  // the second "ui" loaded nothing, "ghost" skipped before its page
  EXPECT_EQ(fReferences("other.png"), -1);
  // The descriptions are needed only while the fonts are built, so both documents are given back
  // after loading.
  EXPECT_EQ(fReferences("ui.xml"), 0);
  EXPECT_EQ(fReferences("fonts.xml"), 0);

  ZC_BITMAP_FONT* ui = list.fFind("ui");
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->fGetGlyphCount(), 95);
  EXPECT_EQ(ui->fGetTexture()->size, ZS_POINT(256, 256));
  // An absent page does not cost the font its place in the list: it is built with the default
  // texture. An absent description does, as "ghost" shows.
  EXPECT_EQ(list.fFind("pageless")->fGetTexture(), renderer->fGetDefaultTexture());

  // The generated glyphs lay a word out left to right, each inside the page.
  ui->fDrawTextW(10, 10, L"Hi!");
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  // Three characters at four vertices each.
  ASSERT_EQ(quads.size(), 12u);
  for (size_t i = 0; i < quads.size(); i += 4) {
    if (i > 0) {
      // Compares a glyph's first corner with the second corner of the glyph before it, for example
      // vertex 4 with vertex 1.
      EXPECT_GE(quads[i].x, quads[i - 4 + 1].x) << "glyph " << i / 4;
    }
    EXPECT_GT(quads[i + 2].u, quads[i].u);
    EXPECT_GT(quads[i + 2].v, quads[i].v);
    EXPECT_LE(quads[i + 2].u, 1.0f);
    EXPECT_LE(quads[i + 2].v, 1.0f);
  }
  // At normal scale and with no letter spacing, the width of a line is the plain sum of its
  // advances.
  EXPECT_EQ(ui->fGetLineWidthW(L"Hi!"),
            ui->fGetGlyphAdvance('H') + ui->fGetGlyphAdvance('i') + ui->fGetGlyphAdvance('!'));
}

// Releasing the pages keeps the fonts in the list. They must be pointed at the default texture,
// because the page they used is gone after the collect.
TEST_F(FontList, ReleasedPagesLeaveTheDefaultTexture) {
  ZC_FONT_LIST list;
  ASSERT_TRUE(list.fLoad("fonts.xml"));
  const size_t textures = renderer->fGetTextureCount();
  EXPECT_GE(list.fReleaseTextures(), 1);
  EXPECT_EQ(fReferences("ui.png"), 0);
  EXPECT_LT(renderer->fGetTextureCount(), textures);  // the collect freed the page
  ZC_BITMAP_FONT* ui = list.fFind("ui");
  EXPECT_EQ(ui->fGetTexture(), renderer->fGetDefaultTexture());
  ui->fDrawTextW(0, 0, L"late");  // draws with the default texture, not a freed one
  EXPECT_EQ(fDrawnQuads().size(), 16u);
}

TEST_F(FontList, MissingDocuments) {
  ZC_FONT_LIST list;
  EXPECT_FALSE(list.fLoad("absent.xml"));
  EXPECT_FALSE(list.fLoad("nofonts.xml"));
  // The document is given back even when the load fails for want of a font list in it.
  EXPECT_EQ(fReferences("nofonts.xml"), 0);
}

TEST_F(FontList, References) {
  ZC_FONT_LIST list;
  ASSERT_TRUE(list.fLoad("fonts.xml"));
  const struct {
    const char* attributes;
    bool found;
    const char* name;
    uint32_t color;
    int hotSpot;
  } cases[] = {
      {"fntName=\"ui\" fntColor=\"ff202020\" fntHotSpot=\"HS_UR\"", true, "ui", 0xFF202020u, HS_UR},
      {"fntName=\"ui\"", true, "ui", 0xFF102030u, HS_DL},  // absent colour and hot spot keep theirs
      {"fntName=\"ui\" fntColor=\"ff0000\" fntHotSpot=\"middle\"", true, "ui", 0x00FF0000u, HS_MID},
      {"fntName=\"nobody\" fntColor=\"80ffffff\"", false, "nobody", 0x80FFFFFFu, HS_DL},
      {"fntColor=\"ff000000\"", false, "before", 0xFF102030u, HS_DL},  // no name: nothing changes
  };
  // Every case starts from the same name, colour and hot spot, so a field the element leaves alone
  // can be told from one it sets. Six colour digits leave alpha at 0: "ff0000" becomes 0x00FF0000.
  // For "nobody" the name and colour are still taken, though no font is found.
  for (const auto& c : cases) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string((std::string("<label ") + c.attributes + "/>").c_str()));
    ZS_FONT_REF reference;
    reference.name = "before";
    reference.color = ZS_COLOR(0xFF102030u);
    reference.hotSpot = HS_DL;
    // The result of reading and fIsValid must agree: both tell whether the list has the named
    // font.
    EXPECT_EQ(reference.fReadXml(document.first_child(), &list), c.found) << c.attributes;
    EXPECT_EQ(reference.fIsValid(), c.found) << c.attributes;
    EXPECT_EQ(reference.name, c.name) << c.attributes;
    EXPECT_EQ(reference.color.fToArgb(), c.color) << c.attributes;
    EXPECT_EQ(reference.hotSpot, c.hotSpot) << c.attributes;
  }
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string("<label fntName=\"ui\"/>"));
  // With a null list the element is not read at all: the name stays empty although the label gives
  // "ui", and the colour stays opaque white.
  ZS_FONT_REF reference(document.first_child(), nullptr);
  EXPECT_FALSE(reference.fIsValid());
  EXPECT_EQ(reference.name, "");
  EXPECT_EQ(reference.color.fToArgb(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace ZAN::test
