// Level files: what opens and how it is laid out, and what is refused and why.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/puzzle/puzzle_fixture.h"

namespace game::test {
namespace {

using ZAN::ZS_POINT;
using ZAN::ZS_VECTOR2;

// A plus of 9 filled cells, 15 empty ones and one locked cell, '+', in the top right corner, so
// that the three kinds meet in one small grid. The malformed levels below are built from it as
// well, and their expected cell counts rest on its 25 cells.
const std::vector<std::string> kPlus = {
    "..#.+",
    "..#..",
    "#####",
    "..#..",
    "..#..",
};

class LevelFileTest : public GG_PUZZLE_TEST {};

TEST_F(LevelFileTest, FiveByFiveLaysOutAroundItsPosition) {
  ASSERT_TRUE(fStart(kPlus));
  EXPECT_EQ(layout->grid, ZS_POINT(5, 5));
  EXPECT_EQ(layout->blockCount, ZS_POINT(1, 1));
  // Each axis holds 5 cells of 20 and a gap of 2 on both sides of its single block: 5 * 20 + 2 * 2
  // = 104. Half of that is taken off the position 512, 400, which gives the origin 460, 348. The
  // first cell starts one gap further in, at 462, 350, and its centre lies half a cell beyond, at
  // 472, 360.
  EXPECT_EQ(layout->pixelSize, ZS_POINT(104, 104));
  EXPECT_FLOAT_EQ(layout->origin.x, 460);
  EXPECT_FLOAT_EQ(layout->origin.y, 348);
  EXPECT_FLOAT_EQ(layout->gridOrigin.x, 462);
  EXPECT_FLOAT_EQ(layout->gridOrigin.y, 350);
  EXPECT_FLOAT_EQ(grid->fGetCell(0, 0)->fGetCentreX(), 472);
  EXPECT_FLOAT_EQ(grid->fGetCell(0, 0)->fGetCentreY(), 360);
  EXPECT_EQ(layout->bonuses, 1u);
  EXPECT_EQ(layout->blockSprite.fGetFile(), "levels t_block.png");
  EXPECT_FLOAT_EQ(layout->blockSprite.fGetWidth(), 104);
  EXPECT_EQ(layout->selectionNoSprite.fGetFile(), "levels t_sel_no.png");
  EXPECT_EQ(grid->fGetCell(0, 4)->fGetSolution(), GG_CELL_LOCKED);
  EXPECT_EQ(grid->fGetFilledCells().size(), 9u);
}

// Ten columns make two blocks and fifteen rows make three, and there is one gap more than there
// are blocks: 10 * 20 + 3 * 2 = 206 across and 15 * 20 + 4 * 2 = 308 down. Positions are compared
// relative to the origin, so that only the spacing counts here.
TEST_F(LevelFileTest, TenByFifteenPlacesColumnsAcrossTheBlockGap) {
  std::vector<std::string> picture(15, "..........");
  picture[0][0] = '#';
  ASSERT_TRUE(fStart(picture));
  EXPECT_EQ(layout->pixelSize, ZS_POINT(206, 308));
  const ZS_VECTOR2 origin = layout->origin;
  EXPECT_FLOAT_EQ(grid->fGetCell(0, 0)->fGetCentreX() - origin.x, 12);
  EXPECT_FLOAT_EQ(grid->fGetCell(0, 0)->fGetCentreY() - origin.y, 12);
  // Column 5 opens the second block, so two gaps lie before it: 2 + 5 * 20 + 2 + 10 = 114. Without
  // the inner gap it would be 112.
  EXPECT_FLOAT_EQ(grid->fGetCell(0, 5)->fGetCentreX() - origin.x, 114);
  EXPECT_FLOAT_EQ(grid->fGetCell(5, 0)->fGetCentreY() - origin.y, 114);
  EXPECT_FLOAT_EQ(grid->fGetCell(14, 9)->fGetCentreY() - origin.y, 12 + 14 * 20 + 2 * 2);
  // Top-left corners are the centres less half a cell, truncated.
  EXPECT_EQ(grid->fGetCell(0, 5)->fGetTopLeft(),
            ZS_POINT(static_cast<int>(origin.x) + 104, static_cast<int>(origin.y) + 2));
  // The end wave sweeps the larger side, 308 pixels.
  EXPECT_FLOAT_EQ(grid->fStartEndWave(308, ZAN::ZS_CALLBACK(nullptr, "", nullptr)), std::sqrt(2.0f));
}

TEST_F(LevelFileTest, OddPixelSizesHalveAsIntegers) {
  // 3 cells of 21 and two gaps of 2: 67 pixels, origin 512 - 33.
  ZS_LEVEL_SETTINGS settings;
  settings.elSize = "21 21";
  settings.block = "3 3";
  ASSERT_TRUE(fStart({"#..", "...", "..#"}, settings));
  EXPECT_EQ(layout->pixelSize, ZS_POINT(67, 67));
  // The half of 67 is 33, not 33.5, so the origin stays on whole pixels: 512 - 33 = 479 and 400 -
  // 33 = 367. A half taken as a float would give 478.5 and 366.5.
  EXPECT_FLOAT_EQ(layout->origin.x, 479);
  EXPECT_FLOAT_EQ(layout->origin.y, 367);
}

TEST_F(LevelFileTest, BlockZeroSpansTheAxisWithOneBlock) {
  // 6 x 4 cells of 20 without blocks lie between two gaps of 2.
  ZS_LEVEL_SETTINGS settings;
  settings.block = "0 0";
  ASSERT_TRUE(fStart({"#.....", "......", "......", ".....#"}, settings));
  EXPECT_EQ(layout->blockCount, ZS_POINT(1, 1));
  EXPECT_EQ(layout->pixelSize, ZS_POINT(124, 84));
  // No inner gap is added, however far the cell lies along the axis: column 5 has its centre at
  // 112 and row 3 at 72. With blocks of five, column 5 would lie 2 pixels further on.
  EXPECT_FLOAT_EQ(grid->fGetCell(3, 5)->fGetCentreX() - layout->origin.x, 2 + 5 * 20 + 10);
  EXPECT_FLOAT_EQ(grid->fGetCell(3, 5)->fGetCentreY() - layout->origin.y, 2 + 3 * 20 + 10);
}

// The picture has 3 filled cells. The counts are one just too large, the largest 32-bit unsigned
// number, and one that does not fit in 64 bits either, so overflow must neither refuse the file
// nor wrap round to another count.
TEST_F(LevelFileTest, BonusesBeyondTheFilledCellsAreClamped) {
  for (const char* bonuses : {"7", "4294967295", "99999999999999999999"}) {
    ZS_LEVEL_SETTINGS settings;
    settings.bonuses = bonuses;
    fWriteLevel(std::string("b") + bonuses + ".xml", fLevelText({"##.", "...", "..#"}, settings));
  }
  fMountGroups();
  for (const char* bonuses : {"7", "4294967295", "99999999999999999999"}) {
    ASSERT_TRUE(file->fOpen(std::string("levels b") + bonuses + ".xml", *layout)) << bonuses;
    EXPECT_EQ(layout->bonuses, 3u) << bonuses;
    // The grid hands out the clamped count, and 3 bonuses over 3 filled cells mark every one of
    // them.
    ASSERT_TRUE(grid->fStart(file->fGetCells(), layout.get()));
    int bonusCells = 0;
    for (const GG_ELEMENT* cell : grid->fGetFilledCells()) bonusCells += cell->fIsBonus();
    EXPECT_EQ(bonusCells, 3) << bonuses;
  }
}

TEST_F(LevelFileTest, UnknownCellTypesBecomeTheSolutionUnchanged) {
  std::string text = fLevelText({"#.."});
  // The first cell is filled and has another type, so the first 101 found belongs to the second
  // cell. Once that one reads 102, the same search finds the third cell. Both the searched text
  // and its replacements are 15 characters long.
  const size_t second = text.find("<c type=\"101\"/>");
  text.replace(second, 15, "<c type=\"102\"/>");
  const size_t third = text.find("<c type=\"101\"/>");
  text.replace(third, 15, "<x type=\"abc\"/>");
  // The root element's name is not checked, and neither are the names of the cells: x and cell are
  // taken as cells just as c is.
  text.replace(text.find("<level>"), 7, "<anything>");
  text.replace(text.find("</level>"), 8, "</anything>");
  fWriteLevel("types.xml", text);
  fWriteLevel("untyped.xml", [] {
    std::string t = fLevelText({"#."});
    t.replace(t.find("<c type=\"101\"/>"), 15, "<cell/>");
    return t;
  }());
  fMountGroups();
  ASSERT_TRUE(file->fOpen("levels types.xml", *layout)) << file->fGetReason();
  ASSERT_TRUE(grid->fStart(file->fGetCells(), layout.get()));
  // Type 102 is the closed solution, and such a cell counts as opened from the start. A type that
  // is not a number and a missing type both give solution 0, and the cell with the type abc starts
  // unopened.
  EXPECT_EQ(grid->fGetCell(0, 1)->fGetSolution(), GG_CELL_CLOSED);
  EXPECT_TRUE(grid->fGetCell(0, 1)->fIsOpened());
  EXPECT_EQ(grid->fGetCell(0, 2)->fGetSolution(), 0);
  EXPECT_FALSE(grid->fGetCell(0, 2)->fIsOpened());
  ASSERT_TRUE(file->fOpen("levels untyped.xml", *layout)) << file->fGetReason();
  ASSERT_TRUE(grid->fStart(file->fGetCells(), layout.get()));
  EXPECT_EQ(grid->fGetCell(0, 1)->fGetSolution(), 0);
}

struct MALFORMED {
  const char* name;
  std::string text;
  std::string reason;  // a part of the reason
};

// Only the first match is replaced, which lets the cases for 24 and 26 cells change a single cell.
// A missing text is reported as a failure, because otherwise the unchanged good level would pass
// for a malformed one. EXPECT is used since ASSERT cannot return from a function with a result.
std::string fReplaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The plus level with one setting's value exchanged. The 2 skips the equals sign and the opening
// quote, and the tail begins at the closing quote, so grid="5 5" with the value 0 5 becomes
// grid="0 5". The attribute must be one that fLevelText writes.
std::string fSetting(const char* attribute, const std::string& value) {
  const std::string base = fLevelText(kPlus);
  const size_t start = base.find(std::string(attribute) + "=\"");
  const size_t valueStart = start + std::string(attribute).size() + 2;
  const size_t end = base.find('"', valueStart);
  return base.substr(0, valueStart) + value + base.substr(end);
}

std::vector<MALFORMED> fMalformedLevels() {
  const std::string plus = fLevelText(kPlus);
  std::string million = fLevelText(kPlus);
  std::string extra;
  // The plus level's own 25 cells stay in front of these, hence the 1000025 in the expected
  // reason.
  for (int i = 0; i < 1000000; ++i) extra += "<c/>";
  million.insert(million.find("</gElements>"), extra);
  std::vector<MALFORMED> cases = {
      {"no settings", fReplaced(fReplaced(plus, "<settings ", "<setting "), "</settings>", "</setting>"),
       "no settings"},
      {"no gElements", fReplaced(fReplaced(plus, "<gElements>", "<cells>"), "</gElements>", "</cells>"),
       "no gElements"},
      {"no block sprite", fReplaced(plus, "<block><FILE>levels t_block.png</FILE><SIZE>104 104</SIZE></block>", ""),
       "no block sprite"},
      {"no selection sprite", fReplaced(plus, "<selection><FILE>levels t_sel.png</FILE></selection>", ""),
       "no selection sprite"},
      {"no selection_yes sprite",
       fReplaced(plus, "<selection_yes><FILE>levels t_sel_yes.png</FILE></selection_yes>", ""),
       "no selection_yes sprite"},
      {"no selection_no sprite", fReplaced(plus, "<selection_no><FILE>levels t_sel_no.png</FILE></selection_no>", ""),
       "no selection_no sprite"},
      {"24 cells", fReplaced(plus, "<c type=\"101\"/>", ""), "gElements holds 24 cells, the 5 x 5 grid needs 25"},
      {"26 cells", fReplaced(plus, "<c type=\"101\"/>", "<c type=\"101\"/><c type=\"101\"/>"),
       "gElements holds 26 cells, the 5 x 5 grid needs 25"},
      {"grid 0 5", fSetting("grid", "0 5"), "grid \"0 5\""},
      {"grid -5 5", fSetting("grid", "-5 5"), "grid \"-5 5\""},
      {"grid 100000 100000", fSetting("grid", "100000 100000"), "grid \"100000 100000\" has a side of more than 100"},
      {"grid 5 101", fSetting("grid", "5 101"), "grid \"5 101\" has a side of more than 100 cells"},
      {"grid 5", fSetting("grid", "5"), "grid \"5\" does not hold two numbers"},
      {"elSize 0 20", fSetting("elSize", "0 20"), "elSize \"0 20\""},
      {"elSize nan 20", fSetting("elSize", "nan 20"), "elSize \"nan 20\""},
      {"elSize huge", fSetting("elSize", "1e30 20"), "grid area would be"},
      {"block -1 5", fSetting("block", "-1 5"), "block \"-1 5\""},
      {"position inf", fSetting("position", "inf 400"), "position \"inf 400\""},
      {"position far", fSetting("position", "3e9 400"), "position \"3e9 400\""},
      {"shift closes the area", fSetting("shiftBlock", "60 2"), "grid area would be"},
      {"bonuses -1", fSetting("bonuses", "-1"), "bonuses \"-1\""},
      {"bonuses 1.5", fSetting("bonuses", "1.5"), "bonuses \"1.5\""},
      {"no filled cell", fLevelText({".....", ".....", ".....", ".....", "....+"}), "no filled cell"},
      {"a million children", million, "gElements holds 1000025 cells"},
  };
  // Each setting is left out in turn. The search includes the leading space, so that a name cannot
  // match the end of a longer one, and the cut takes that space too. The 3 skips the space, the
  // equals sign and the opening quote, so that the next quote found is the closing one.
  for (const char* attribute : {"elSize", "grid", "block", "shiftBlock", "position", "bonuses"}) {
    const std::string base = fLevelText(kPlus);
    const size_t start = base.find(std::string(" ") + attribute + "=\"");
    const size_t end = base.find('"', start + std::string(attribute).size() + 3);
    cases.push_back({attribute, base.substr(0, start) + base.substr(end + 1),
                     std::string("settings has no ") + attribute});
  }
  return cases;
}

TEST_F(LevelFileTest, MalformedLevelsAreRefusedWithTheirReasonAndBuildNothing) {
  const std::vector<MALFORMED> cases = fMalformedLevels();
  // Files are named by their index because the case names hold spaces and signs; the trace below
  // gives the name back when a case fails.
  for (size_t i = 0; i < cases.size(); ++i) fWriteLevel("bad" + std::to_string(i) + ".xml", cases[i].text);
  fWriteLevel("good.xml", fLevelText(kPlus));
  fMountGroups();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    // A good level first, so that a refusal is seen to leave it alone.
    ASSERT_TRUE(file->fOpen("levels good.xml", *layout));
    const GG_LEVEL_GEOMETRY before = *layout;
    // The capture ends before any check of the printed text. The test framework allows one capture
    // of stderr at a time, so each turn of the loop has to close its own.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file->fOpen("levels bad" + std::to_string(i) + ".xml", *layout));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(file->fGetReason().find(cases[i].reason), std::string::npos) << file->fGetReason();
    EXPECT_NE(printed.find("levels bad" + std::to_string(i) + ".xml"), std::string::npos) << printed;
    EXPECT_NE(printed.find(file->fGetReason()), std::string::npos) << printed;
    // A refusal drops the cells but keeps the geometry: the caller's layout still describes the
    // good level, while there is nothing left to build a grid from.
    EXPECT_FALSE(file->fGetCells());
    EXPECT_EQ(layout->grid, before.grid);
    EXPECT_EQ(layout->pixelSize, before.pixelSize);
    // Starting the grid without cells fails and leaves it empty. It is never started on the good
    // level in this test, so a cell found here could not be left over from that one.
    EXPECT_FALSE(grid->fStart(file->fGetCells(), layout.get()));
    EXPECT_TRUE(grid->fGetCells().empty());
  }
}

}  // namespace
}  // namespace game::test
