#include "engine/objects/bitmap_font.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/math/transform.h"
#include "support/drawables_fixture.h"

namespace ZAN::test {
namespace {

// A 32 x 16 page with ' ', '?', 'A' and 'B'; the second 'B' replaces the first.
constexpr const char* FONT_XML = R"(<font>
  <common lineHeight="20" base="16" scaleW="64" scaleH="32"/>
  <pages><page id="0" file="ignored.png"/></pages>
  <chars count="5">
    <char id="63" x="0" y="0" width="8" height="14" xoffset="0" yoffset="1" xadvance="9"/>
    <char id="65" x="8" y="0" width="10" height="14" xoffset="1" yoffset="2" xadvance="11"/>
    <char id="66" x="0" y="0" width="1" height="1" xadvance="1"/>
    <char id="66" x="18" y="2" width="6" height="14" yoffset="1" xadvance="7"/>
    <kerning first="65" second="66" amount="-1"/>
    <char id="32" width="2" xadvance="6"/>
  </chars>
</font>)";

class BitmapFont : public ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZC_DRAWABLES_TEST::SetUp();
    ASSERT_TRUE(document.load_string(FONT_XML));
    page = renderer->fCreateTexture(32, 16);
    font = std::make_unique<ZC_BITMAP_FONT>(document.child("font"), page, 100);
  }

  // Top-left corners of the glyph quads drawn since the last call.
  std::vector<std::pair<float, float>> fCorners() {
    std::vector<std::pair<float, float>> corners;
    const std::vector<ZS_VERTEX> vertices = fDrawnQuads();
    for (size_t i = 0; i < vertices.size(); i += 4) corners.emplace_back(vertices[i].x, vertices[i].y);
    return corners;
  }

  using ZT_CORNERS = std::vector<std::pair<float, float>>;
  pugi::xml_document document;
  ZS_TEXTURE* page = nullptr;
  std::unique_ptr<ZC_BITMAP_FONT> font;
};

TEST_F(BitmapFont, ReadsTheGlyphs) {
  EXPECT_EQ(font->fGetGlyphCount(), 5);  // every "char" counts, the replaced one too
  EXPECT_EQ(font->fGetLineHeight(), 20);
  EXPECT_EQ(font->fGetTexture(), page);
  const ZS_GLYPH* b = font->fFindGlyph('B');
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->xadvance, 7);
  EXPECT_FLOAT_EQ(b->left, 18.0f / 32);
  EXPECT_FLOAT_EQ(b->top, 2.0f / 16);
  EXPECT_FLOAT_EQ(b->right, 24.0f / 32);
  EXPECT_FLOAT_EQ(b->bottom, 1.0f);
  EXPECT_EQ(b->xoffset, 0);
  EXPECT_EQ(font->fFindGlyph('Z')->code, '?');
  EXPECT_EQ(font->fGetGlyphAdvance('Z'), 0);
  EXPECT_EQ(font->fGetFirstGlyph()->code, ' ');  // read past the kerning element

  pugi::xml_document bare;
  ASSERT_TRUE(bare.load_string("<font><common lineHeight=\"9\"/><chars/></font>"));
  ZC_BITMAP_FONT empty(bare.child("font"), page, 0);
  EXPECT_EQ(empty.fReadXml(bare.child("font"), page), -1);
  EXPECT_EQ(empty.fFindGlyph('A'), nullptr);
  EXPECT_EQ(empty.fGetLineWidthW(L"AB"), 0);
  EXPECT_EQ(empty.fGetMonospaceWidthW(L"AB"), 0);
  empty.fDrawTextW(0, 0, L"AB");
  EXPECT_TRUE(fDrawnQuads().empty());
}

TEST_F(BitmapFont, MeasuresLines) {
  EXPECT_EQ(font->fGetLineWidthW(L"AB\nAAAA"), 18);
  EXPECT_EQ(font->fGetLineWidth("AB\nAAAA"), 16);  // glyph widths, not advances
  EXPECT_EQ(font->fGetLineWidthW(L"AZB"), 18);     // a missing glyph adds nothing
  EXPECT_EQ(font->fGetLineWidth("AZB"), 0);        // and spoils a narrow measurement
  EXPECT_EQ(font->fGetLineWidth("A\xC1"), 0);      // bytes above 127 have no glyph
  EXPECT_EQ(font->fGetMonospaceWidthW(L"ABC"), 60);
  font->fSetLetterSpacing(2);
  EXPECT_EQ(font->fGetLineWidthW(L"AB"), 22);
  EXPECT_EQ(font->fGetLineWidth("AB"), 20);
  font->fGetSprite()->fGetTransform()->scale.x = 1.5f;
  EXPECT_EQ(font->fGetLineWidthW(L"AB"), 32);  // trunc(13 x 1.5) + 9 x 1.5, truncated again
  EXPECT_EQ(font->fGetLineWidth("AB"), 20);   // narrow widths are unscaled
  EXPECT_EQ(ZC_BITMAP_FONT::fCountLinesW(L"a\nb\n"), 3);
  EXPECT_EQ(ZC_BITMAP_FONT::fCountLines("ab"), 1);
  EXPECT_EQ(ZC_BITMAP_FONT::fLineLength("abc\nd"), 3);
}

TEST_F(BitmapFont, AlignmentOffsets) {
  // Two lines of height 20; the first line is 18 wide as wide text, 16 as narrow text.
  const struct {
    int alignment;
    int wideX, wideY, narrowX, narrowY;
  } cases[] = {
      {0, 0, 0, 0, 20},      {1, -9, 20, -8, 20},   {2, -18, 0, -16, 0},   {3, 0, -20, 0, -40},
      {4, -9, -20, -8, -40}, {5, -18, -20, -16, -40}, {6, 0, 19, 0, 0},    {7, -9, 19, -8, 0},
      {8, -18, 19, -16, -40}, {9, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    font->alignment = c.alignment;
    EXPECT_EQ(font->fGetAlignOffsetXW(L"AB\nA"), c.wideX) << c.alignment;
    EXPECT_EQ(font->fGetAlignOffsetYW(L"AB\nA"), c.wideY) << c.alignment;
    EXPECT_EQ(font->fGetAlignOffsetX("AB\nA"), c.narrowX) << c.alignment;
    EXPECT_EQ(font->fGetAlignOffsetY("AB\nA"), c.narrowY) << c.alignment;
  }
}

TEST_F(BitmapFont, PlacesGlyphs) {
  font->fDrawTextW(100, 50, L"AB");
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 8u);
  EXPECT_FLOAT_EQ(quads[0].x, 101);  // xoffset 1
  EXPECT_FLOAT_EQ(quads[0].y, 52);   // yoffset 2
  EXPECT_FLOAT_EQ(quads[2].x, 111);
  EXPECT_FLOAT_EQ(quads[2].y, 66);
  EXPECT_FLOAT_EQ(quads[0].u, 8.0f / 32);
  EXPECT_FLOAT_EQ(quads[2].u, 18.0f / 32);
  EXPECT_FLOAT_EQ(quads[4].x, 111);  // after the advance of 11
  EXPECT_FLOAT_EQ(quads[4].y, 51);

  // Right-aligned texts end at x; centred ones straddle it.
  font->alignment = HS_UR;
  font->fDrawTextW(100, 0, L"AB");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{83, 2}, {93, 1}}));
  font->fDrawText(100, 0, "AB");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{85, 2}, {95, 1}}));
  font->alignment = HS_MU;  // one line: half its height lower
  font->fDrawTextW(100, 0, L"AB");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{92, 12}, {102, 11}}));
}

TEST_F(BitmapFont, LinesAndSpacing) {
  font->fSetLineSpacing(5);
  font->fSetLetterSpacing(3);
  font->fDrawTextW(0, 0, L"A\nBA");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{1, 2}, {0, 26}, {11, 27}}));
  // Two lines aligned to the middle start half their height above y as wide text, all of it as narrow.
  font->fSetLineSpacing(0);
  font->fSetLetterSpacing(0);
  font->alignment = HS_ML;
  font->fDrawTextW(0, 100, L"A\nA");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{1, 82}, {1, 102}}));
  font->fDrawText(0, 100, "A\nA");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{1, 62}, {1, 82}}));
}

TEST_F(BitmapFont, ScaleWidensTheAdvanceNotTheOffset) {
  font->fGetSprite()->fGetTransform()->scale.x = 2;
  font->fDrawTextW(0, 0, L"AAB");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{1, 2}, {23, 2}, {44, 1}}));
}

TEST_F(BitmapFont, MissingCharactersDrawAsQuestionMarks) {
  font->fDrawTextW(0, 0, L"\u00e9");
  std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FLOAT_EQ(quads[2].u, 8.0f / 32);  // the '?' cell
  font->fDrawText(0, 0, "\xE9");
  quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FLOAT_EQ(quads[2].u, 8.0f / 32);
}

TEST_F(BitmapFont, FormatsIntoItsOwnBuffers) {
  // A format text from data cannot reach the narrow print at all.
  static_assert(!std::is_convertible_v<const char*, ZS_CODE_FORMAT>);
  static_assert(std::is_convertible_v<const char(&)[3], ZS_CODE_FORMAT>);

  font->fPrintW(0, 0, L"%s", L"AB");
  EXPECT_EQ(fCorners().size(), 2u);
  // A conversion whose argument is of another kind writes nothing: nothing is drawn.
  font->fPrintW(0, 0, L"%s", 42);
  EXPECT_TRUE(fCorners().empty());
  font->fPrint(0, 0, "A%c%s", 'B', "A");
  EXPECT_EQ(fCorners().size(), 3u);

  // Buffer size 100 gives 600 characters: a longer text is cut to 599.
  const std::wstring longText(1000, L'A');
  font->fPrintW(0, 0, L"%s", longText);
  EXPECT_EQ(fCorners().size(), 599u);
  const std::string longNarrow(1000, 'A');
  font->fPrint(0, 0, "%s", longNarrow.c_str());
  EXPECT_EQ(fCorners().size(), 595u);
}

TEST_F(BitmapFont, DrawsInATransform) {
  ZS_TRANSFORM3 parent;
  parent.fSetPosition(1000, 0, 0);
  ZS_TRANSFORM3 label;
  label.fSetPosition(200, 100, 0);
  label.parent = &parent;
  font->alignment = HS_UL;
  font->fDrawInTransform(&label, HS_UR, L"AB");
  EXPECT_EQ(fCorners(), (ZT_CORNERS{{1183, 102}, {1193, 101}}));
  EXPECT_EQ(font->alignment, HS_UL);
  EXPECT_EQ(font->fGetSprite()->fGetTransform()->parent, nullptr);
}

TEST_F(BitmapFont, ScaledReadingOnAnAtlasFrame) {
  // The page is the right half of a 128 x 32 atlas: 64 x 32 as "scaleW" and "scaleH" say.
  ZS_ATLAS_FRAME frame{renderer->fCreateTexture(128, 32), 64, 32, 0, 1, 0.5f, 1, 0};
  ZC_BITMAP_FONT atlasFont;
  atlasFont.alignment = HS_MR;
  EXPECT_EQ(atlasFont.fLoad(document.child("font"), &frame, 0), 1);
  EXPECT_EQ(atlasFont.alignment, HS_MR);
  const ZS_GLYPH* a = atlasFont.fFindGlyph('A');
  EXPECT_FLOAT_EQ(a->left, 8.0f / 64);
  EXPECT_EQ(atlasFont.fGetMonospaceWidthW(L"AB"), 4);  // the lowest code's width: ' '
  atlasFont.alignment = HS_UL;
  atlasFont.fDrawTextW(0, 0, L"A");
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FLOAT_EQ(quads[0].u, 0.5f + 0.5f * 8 / 64);
}

}  // namespace
}  // namespace ZAN::test
