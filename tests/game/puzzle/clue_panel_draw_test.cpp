// The clue panels drawn on the recording device: where each number lands,
// which colour it takes, and the cross-out each newly crossed clue starts.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "game/app/game_services.h"
#include "game/puzzle/clue_panel.h"
#include "game/puzzle/digit_font.h"
#include "support/drawables_fixture.h"

namespace game::test {
namespace {

// The same values as font_color and font_cross in fStyle; the two places have to change together.
constexpr uint32_t kInk = 0xff102030u;
constexpr uint32_t kPale = 0xff808080u;

// One printed number: its digit, the centre of its quad and its colour.
using ZS_NUMBER = ZAN::test::ZS_DRAWN_GLYPH;
using ZAN::test::fQuads;
using ZAN::test::ZS_QUAD;

// The returned lines own their clues, while a panel is only given their address through fSetClues.
// The lines must therefore stay alive for as long as the panel draws them.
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
    // With the style's grid of 6 x 1 this sheet gives frames of 10 x 10 px.
    fWriteImage("cross.png", 60, 10);
    fMount();
    fListDigitFont("clue");
  }
  void TearDown() override {
    fDestroyGameGlobals();
    ZAN::test::ZC_DRAWABLES_TEST::TearDown();
  }

  // A panel styled with that font, offset and interval 10, then loaded.
  void fStyle(GG_CLUE_PANEL& panel, const char* font, const char* shift, int32_t blockShift, int32_t blockSize,
              int32_t lineCount) {
    // The cell pitch is fixed at 20 here. An ASSERT in this helper leaves only the helper, so a
    // test carries on after a failed read.
    pugi::xml_document style;
    const std::string text = std::string("<numbers font=\"") + font +
                             "\" font_color=\"ff102030\" font_cross=\"ff808080\" interval=\"10\" shift_first=\"" +
                             shift + "\"><FILE>cross.png</FILE><ANIMATION grid=\"6 1\" frames=\"6\" fps=\"24\"/></numbers>";
    ASSERT_TRUE(style.load_string(text.c_str()));
    ASSERT_TRUE(panel.fRead(style.first_child(), blockShift, 20, lineCount, blockSize));
    panel.fLoadGraphics();
  }

  // The numbers drawn since the last call, in drawing order.
  std::vector<ZS_NUMBER> fNumbers() { return fDrawnDigits(fDrawnQuads()); }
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
  // In a row the last clue is nearest the grid at 300 - 15 = 285, and the ones before it step
  // outward by 10 to 275 and 265. A block shift of -2 adds 2 px before each block: with blocks of
  // two lines, the lines lie at 112 and 132, then 132 + 20 + 2 = 154. Columns do the same with the
  // axes exchanged, so x starts at 300 + 15 + 2 = 317 and y goes up from 90.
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
  // Both flags are set, as for a clue crossed since the last draw.
  lines[0][0]->crossed = lines[0][0]->crossPending = 1;
  fDraws();
  // This draw still prints the clue in ink while it starts the strike and clears the pending flag.
  panel.fDraw();
  EXPECT_EQ(fNumbers(), (std::vector<ZS_NUMBER>{{1, 285, 110, kInk}, {3, 275, 110, kInk}}));
  EXPECT_EQ(panel.fGetCrossOutCount(), 1u);
  EXPECT_EQ(lines[0][0]->crossPending, 0);
  // With the flag cleared, the second draw changes the colour but must not start another strike,
  // so the count stays at 1.
  panel.fDraw();
  EXPECT_EQ(fNumbers(), (std::vector<ZS_NUMBER>{{1, 285, 110, kInk}, {3, 275, 110, kPale}}));
  EXPECT_EQ(panel.fGetCrossOutCount(), 1u);

  // The strike plays over the crossed number: its sheet is 60 px wide, six frames.
  panel.fDrawCrossOuts();
  const auto strike = fQuads(fDrawnQuads());
  ASSERT_EQ(strike.size(), 1u);
  // One frame of the sheet is 60 / 6 = 10 px wide, and it is centred on the 3, one interval
  // outward from 285.
  EXPECT_FLOAT_EQ(strike[0].width, 10.0f);
  EXPECT_FLOAT_EQ(strike[0].x, 275.0f);

  GG_CLUE_LINES next = fLines({{2}});
  // New clues drop the strikes still playing, which belonged to numbers no longer shown.
  panel.fSetClues(&next);
  EXPECT_EQ(panel.fGetCrossOutCount(), 0u);
}

TEST_F(CluePanelDraw, AnUnknownFontDrawsNothingAndLeavesTheCluesPending) {
  GG_CLUE_PANEL panel(0);
  // The style is read successfully even though its font is not listed; the missing font shows only
  // when drawing.
  fStyle(panel, "absent", "15 10", 0, 0, 1);
  GG_CLUE_LINES lines = fLines({{2}});
  lines[0][0]->crossed = lines[0][0]->crossPending = 1;
  panel.fSetClues(&lines);
  fDraws();
  panel.fDraw();
  panel.fDrawCrossOuts();
  EXPECT_TRUE(fDraws().empty());
  EXPECT_EQ(panel.fGetCrossOutCount(), 0u);
  // The flag stays set because no strike was started for it.
  EXPECT_EQ(lines[0][0]->crossPending, 1);
}

}  // namespace
}  // namespace game::test
