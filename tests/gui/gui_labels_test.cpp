/*
 * Checks two text widgets, one for narrow and one for wide strings, by the corners of the glyphs
 * they draw and the references they hold on the font's page and description. The narrow label is
 * handed its font data and texture at construction, so it can draw without a load. The wide label
 * is given file names and has no font, size or glyphs until the container loads its resources. The
 * helpers add each label to the container at (100, 50), and the tests then change it through the
 * pointer they return.
 */
#include "engine/gui/gui_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// Labels in the mono font (glyphs 10 x 20) at (100, 50).
class GuiLabels : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fMount();
  }

  // The description is given back as soon as the label exists, so the label must have read its
  // glyphs by then. The texture reference taken here is not given back by the test: it passes to
  // the label, which holds it until it is destroyed.
  ZC_GUI_LABEL* fNarrow(const std::string& text) {
    const pugi::xml_document* description = zcAPP_REPOSITORY->fGetXml(MONO_FONT_XML);
    auto* label = new ZC_GUI_LABEL(1, description->child("font"), zcAPP_REPOSITORY->fGetTexture(MONO_FONT_PAGE), text);
    zcAPP_REPOSITORY->fReleaseXml(description);
    label->fSetPosition(100, 50, 0);
    gui->fAddObject(label);
    return label;
  }

  ZC_GUI_WLABEL* fWide(const std::wstring& text, const std::string& fontName = MONO_FONT_XML) {
    auto* label = new ZC_GUI_WLABEL(2, fontName, MONO_FONT_PAGE, text);
    label->fSetPosition(100, 50, 0);
    gui->fAddObject(label);
    return label;
  }

  // Top-left corners of the glyphs drawn by the container.
  std::vector<std::pair<float, float>> fGlyphs() {
    // A glyph is four vertices with its top-left corner first, hence the step of 4. The whole
    // container is drawn, so the indices match the text only while it holds a single label.
    gui->fDraw();
    std::vector<std::pair<float, float>> corners;
    const std::vector<ZS_VERTEX> vertices = fDrawnQuads();
    for (size_t i = 0; i < vertices.size(); i += 4) corners.emplace_back(vertices[i].x, vertices[i].y);
    return corners;
  }
};

TEST_F(GuiLabels, NarrowLabelDrawsItsTextLiterallyAndCentred) {
  // Three glyphs make 30, so the text starts at 100 - 15 = 85 and the third glyph at 105. Were the
  // text taken as a format, "%d" would not come out as two characters.
  fNarrow("5%d");
  const auto glyphs = fGlyphs();
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(glyphs[0].first, 85);
  EXPECT_FLOAT_EQ(glyphs[0].second, 30);  // the narrow font lifts centred text by a whole line
  EXPECT_FLOAT_EQ(glyphs[2].first, 105);
}

TEST_F(GuiLabels, NarrowLabelWithALoadedFontDrawsOnItsTransform) {
  ZC_GUI_LABEL* label = fNarrow("ab");
  const pugi::xml_document* description = zcAPP_REPOSITORY->fGetXml(MONO_FONT_XML);
  auto* font = new ZC_BITMAP_FONT(description->child("font"), zcAPP_REPOSITORY->fGetTexture(MONO_FONT_PAGE), 600);
  ASSERT_GT(label->fLoadFont(description->child("font"), label->fGetFont()->fGetTexture()), 0);
  label->fSetAlignment(HS_UL);
  EXPECT_FLOAT_EQ(fGlyphs()[0].first, 100) << "read anew";
  label->fSetFont(font);
  // Released only now, because both the new font and fLoadFont above read from it.
  zcAPP_REPOSITORY->fReleaseXml(description);
  label->fSetAlignment(HS_UL);
  label->fSetScale(1.0f);
  const auto glyphs = fGlyphs();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(glyphs[0].first, 100);
  EXPECT_FLOAT_EQ(glyphs[0].second, 60);  // the narrow font sets top-left text half a line low
  EXPECT_FLOAT_EQ(glyphs[1].first, 110);
  gui->fRemoveAll();
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), 0) << "both fonts' textures given back";
}

TEST_F(GuiLabels, NarrowLabelShowsAtMostItsFirst595Characters) {
  fNarrow(std::string(700, 'x'));
  EXPECT_EQ(fGlyphs().size(), 595u);
}

TEST_F(GuiLabels, NarrowLabelHoldsItsTextureUntilDestroyed) {
  const int before = fReferences(MONO_FONT_PAGE);
  fNarrow("a");
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), before + 1);
  // A load and release round changes nothing here, unlike the wide label, whose font falls back to
  // the default texture on release.
  gui->fLoadResources();
  gui->fReleaseResources();
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), before + 1);
  gui->fRemoveAll();
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), before);
}

TEST_F(GuiLabels, WideLabelBuildsItsFontAtTheFirstLoad) {
  ZC_GUI_WLABEL* label = fWide(L"AB\nC");
  EXPECT_EQ(label->fGetFont(), nullptr);
  EXPECT_EQ(label->fGetWidth(), 0.0f);
  EXPECT_TRUE(fGlyphs().empty());
  gui->fLoadResources();
  EXPECT_EQ(label->fGetWidth(), 20.0f);
  // The height is that of one line, although the text has two.
  EXPECT_EQ(label->fGetHeight(), 20.0f);
  const auto glyphs = fGlyphs();
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(glyphs[0].first, 90);
  EXPECT_FLOAT_EQ(glyphs[0].second, 30);
  // Lines are centred one by one: "AB" starts at 100 - 10 and "C" at 100 - 5. The two lines make
  // 40, so they start at y 30 and 50, and the newline yields no glyph.
  EXPECT_FLOAT_EQ(glyphs[2].first, 95);
  EXPECT_FLOAT_EQ(glyphs[2].second, 50);
  label->fSetText(L"ABCD");
  EXPECT_EQ(label->fGetWidth(), 40.0f);
  EXPECT_FALSE(label->fIsEmpty());
}

TEST_F(GuiLabels, WideLabelKeepsSpacingsAndColourSetBeforeItsFont) {
  ZC_GUI_WLABEL* label = fWide(L"AB\nC");
  label->fSetAlignment(HS_UL);
  label->fSetLetterSpacing(3);
  label->fSetLineSpacing(5);
  label->fSetColor(ZS_COLOR(0xFF102030u));
  gui->fLoadResources();
  // The spacing follows the last letter of a line too: 2 x (10 + 3) = 26.
  EXPECT_EQ(label->fGetWidth(), 26.0f);
  gui->fDraw();
  const std::vector<ZS_VERTEX> vertices = fDrawnQuads();
  ASSERT_EQ(vertices.size(), 12u);
  EXPECT_FLOAT_EQ(vertices[4].x, 113);
  // The second line starts at 50 + 20 + 5.
  EXPECT_FLOAT_EQ(vertices[8].y, 75);
  EXPECT_EQ(vertices[0].color.fToArgb(), 0xFF102030u);
}

TEST_F(GuiLabels, WideLabelWithoutItsDescriptionDrawsAndMeasuresNothing) {
  const int before = fReferences(MONO_FONT_PAGE);
  ZC_GUI_WLABEL* label = fWide(L"AB", "missing.xml");
  gui->fLoadResources();
  EXPECT_EQ(label->fGetFont(), nullptr);
  EXPECT_EQ(label->fGetWidth(), 0.0f);
  EXPECT_EQ(label->fGetHeight(), 0.0f);
  EXPECT_TRUE(fGlyphs().empty());
  // The failed load must not keep a reference on the page either.
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), before);
}

TEST_F(GuiLabels, WideLabelLoadReleaseAndDestroyLeaveTheReferencesAsTheyWere) {
  const int page = fReferences(MONO_FONT_PAGE);
  const int description = fReferences(MONO_FONT_XML);
  ZC_GUI_WLABEL* label = fWide(L"A");
  label->fSetScale(2.0f);
  gui->fLoadResources();
  EXPECT_EQ(label->fGetFont()->fGetSprite()->fGetTransform()->scale.x, 2.0f);
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), page + 1);
  // The description is needed just while the font is built, whereas the page stays held until the
  // release.
  EXPECT_EQ(fReferences(MONO_FONT_XML), description);
  gui->fReleaseResources();
  EXPECT_EQ(label->fGetFont()->fGetTexture(), renderer->fGetDefaultTexture());
  gui->fLoadResources();
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), page + 1);
  gui->fReleaseResources();
  gui.reset();
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), page);
}

}  // namespace
}  // namespace ZAN::test
