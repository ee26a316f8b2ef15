// The clue panels drawn on the recording device: where each number lands,
// which colour it takes, and the cross-out each newly crossed clue starts.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/objects/font_list.h"
#include "game/app/game_services.h"
#include "game/puzzle/clue_panel.h"
#include "support/drawables_fixture.h"

namespace game::test {
namespace {

constexpr uint32_t kInk = 0xff102030u;
constexpr uint32_t kPale = 0xff808080u;

// Digits 0..9 side by side on a 128 x 16 page, 8 x 10 each, so a glyph's
// quad is centred on the point the panel prints it at.
std::string fDigitFont() {
  std::string chars;
  for (int digit = 0; digit <= 10; ++digit) {
    const int code = digit == 10 ? '?' : '0' + digit;
    chars += "<char id=\"" + std::to_string(code) + "\" x=\"" + std::to_string(digit * 10) +
             "\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"0\" yoffset=\"0\" xadvance=\"8\"/>";
  }
  return "<font><common lineHeight=\"10\" scaleW=\"128\" scaleH=\"16\"/><chars>" + chars + "</chars></font>";
}

// One printed number: its digit and the centre of its quad.
struct ZS_NUMBER {
  int digit;
  float x;
  float y;
  uint32_t color;
  bool operator==(const ZS_NUMBER&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ZS_NUMBER& n) {
  return out << n.digit << "@(" << n.x << "," << n.y << ")#" << std::hex << n.color << std::dec;
}

GG_CLUE_LINES fLines(const std::vector<std::vector<int>>& lengths) {
  GG_CLUE_LINES lines;
  for (const auto& lengthsOfLine : lengths) {
    GG_CLUE_LINE& line = lines.emplace_back();
    for (int length : lengthsOfLine) {
      line.push_back(std::make_unique<GG_CLUE>());
      line.back()->length = length;
    }
  }
  return lines;
}

class CluePanelDraw : public ZAN::test::ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZAN::test::ZC_DRAWABLES_TEST::SetUp();
    fCreateGameGlobals();
    fWrite("digits.xml", fDigitFont());
    fWriteImage("digits.png", 128, 16);
    fWriteImage("cross.png", 60, 10);
    fMount();
    pugi::xml_document list;
    list.load_string(R"(<fonts><font name="clue" texture="digits.png" xml="digits.xml"/></fonts>)");
    ASSERT_TRUE(fGetFontList()->fReadXml(list.first_child()));
    ASSERT_NE(fGetFontList()->fFind("clue"), nullptr);
  }
  void TearDown() override {
    fDestroyGameGlobals();
    ZAN::test::ZC_DRAWABLES_TEST::TearDown();
  }

  // A panel styled with that font, offset and interval 10, then loaded.
  void fStyle(GG_CLUE_PANEL& panel, const char* font, const char* shift, int32_t blockShift, int32_t blockSize,
              int32_t lineCount) {
    pugi::xml_document style;
    const std::string text = std::string("<numbers font=\"") + font +
                             "\" font_color=\"ff102030\" font_cross=\"ff808080\" interval=\"10\" shift_first=\"" +
                             shift + "\"><FILE>cross.png</FILE><ANIMATION grid=\"6 1\" frames=\"6\" fps=\"24\"/></numbers>";
    ASSERT_TRUE(style.load_string(text.c_str()));
    ASSERT_TRUE(panel.fRead(style.first_child(), blockShift, 20, lineCount, blockSize));
    panel.fLoadGraphics();
  }

  // The numbers drawn since the last call, in drawing order.
  std::vector<ZS_NUMBER> fNumbers() {
    std::vector<ZS_NUMBER> numbers;
    const auto quads = fDrawnQuads();
    for (size_t q = 0; q + 3 < quads.size(); q += 4) {
      float left = quads[q].x, right = quads[q].x, top = quads[q].y, bottom = quads[q].y, u = quads[q].u;
      for (size_t k = q; k < q + 4; ++k) {
        left = std::min(left, quads[k].x);
        right = std::max(right, quads[k].x);
        top = std::min(top, quads[k].y);
        bottom = std::max(bottom, quads[k].y);
        u = std::min(u, quads[k].u);
      }
      numbers.push_back({static_cast<int>(u * 128.0f / 10.0f + 0.5f), (left + right) / 2, (top + bottom) / 2,
                         quads[q].color.fToArgb()});
    }
    return numbers;
  }
};

TEST_F(CluePanelDraw, NumbersEndNextToTheGridAndGrowOutward) {
  struct ZS_CASE {
    const char* name;
    int32_t orientation;
    int32_t blockShift;
    int32_t blockSize;
    std::vector<std::vector<int>> clues;
    std::vector<ZS_NUMBER> drawn;
  };
  // Origin (300, 100), first offset (15, 10), pitch 20, interval 10.
  const ZS_CASE cases[] = {
      {"row 3 1 1", 1, 0, 0, {{3, 1, 1}}, {{1, 285, 110, kInk}, {1, 275, 110, kInk}, {3, 265, 110, kInk}}},
      {"an empty line shows 0", 1, 0, 0, {{0}, {2}}, {{0, 285, 110, kInk}, {2, 285, 130, kInk}}},
      {"rows across a block gap", 1, -2, 2, {{1}, {2}, {3}},
       {{1, 285, 112, kInk}, {2, 285, 132, kInk}, {3, 285, 154, kInk}}},
      {"columns across a block gap", 0, -2, 2, {{1, 4}, {2}, {3}},
       {{4, 317, 90, kInk}, {1, 317, 80, kInk}, {2, 337, 90, kInk}, {3, 359, 90, kInk}}},
  };
  for (const ZS_CASE& c : cases) {
    GG_CLUE_PANEL panel(c.orientation);
    fStyle(panel, "clue", "15 10", c.blockShift, c.blockSize, static_cast<int32_t>(c.clues.size()));
    GG_CLUE_LINES lines = fLines(c.clues);
    panel.fSetClues(&lines);
    panel.fSetPosition(300, 100);
    fDraws();
    panel.fDraw();
    EXPECT_EQ(fNumbers(), c.drawn) << c.name;
  }
}

TEST_F(CluePanelDraw, ACrossedClueStartsOneCrossOutAndTurnsPaleTheFrameAfter) {
  GG_CLUE_PANEL panel(1);
  fStyle(panel, "clue", "15 10", 0, 0, 1);
  GG_CLUE_LINES lines = fLines({{3, 1}});
  panel.fSetClues(&lines);
  panel.fSetPosition(300, 100);
  lines[0][0]->crossed = lines[0][0]->crossPending = 1;
  fDraws();
  panel.fDraw();
  EXPECT_EQ(fNumbers(), (std::vector<ZS_NUMBER>{{1, 285, 110, kInk}, {3, 275, 110, kInk}}));
  EXPECT_EQ(panel.fGetCrossOutCount(), 1u);
  EXPECT_EQ(lines[0][0]->crossPending, 0);
  panel.fDraw();
  EXPECT_EQ(fNumbers(), (std::vector<ZS_NUMBER>{{1, 285, 110, kInk}, {3, 275, 110, kPale}}));
  EXPECT_EQ(panel.fGetCrossOutCount(), 1u);

  // The strike plays over the crossed number: its sheet is 60 px wide, six frames.
  panel.fDrawCrossOuts();
  const auto strike = fDrawnQuads();
  ASSERT_EQ(strike.size(), 4u);
  float left = strike[0].x, right = strike[0].x;
  for (const auto& vertex : strike) {
    left = std::min(left, vertex.x);
    right = std::max(right, vertex.x);
  }
  EXPECT_FLOAT_EQ(right - left, 10.0f);
  EXPECT_FLOAT_EQ((left + right) / 2, 275.0f);

  GG_CLUE_LINES next = fLines({{2}});
  panel.fSetClues(&next);
  EXPECT_EQ(panel.fGetCrossOutCount(), 0u);
}

TEST_F(CluePanelDraw, AnUnknownFontDrawsNothingAndLeavesTheCluesPending) {
  GG_CLUE_PANEL panel(0);
  fStyle(panel, "absent", "15 10", 0, 0, 1);
  GG_CLUE_LINES lines = fLines({{2}});
  lines[0][0]->crossed = lines[0][0]->crossPending = 1;
  panel.fSetClues(&lines);
  fDraws();
  panel.fDraw();
  panel.fDrawCrossOuts();
  EXPECT_TRUE(fDraws().empty());
  EXPECT_EQ(panel.fGetCrossOutCount(), 0u);
  EXPECT_EQ(lines[0][0]->crossPending, 1);
}

}  // namespace
}  // namespace game::test
