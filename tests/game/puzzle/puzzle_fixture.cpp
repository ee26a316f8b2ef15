/*
 * Builds small levels from pictures and runs the grid on them without a real level screen. SetUp
 * writes the clue styles and creates an idle grid; fStart then writes the level text, mounts the
 * groups, opens the file into the layout and hands its cells to the grid. From there a test drives
 * time through fStep and reads the fake owner's log. Files have to be written before the groups
 * are mounted.
 */
#include "game/puzzle/puzzle_fixture.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/timer.h"
#include "game/puzzle/element.h"

namespace game::test {

namespace {

// Styles of both clue panels with their cross-out strip.
constexpr const char* kClueStyles = R"(<numbers>
  <numbersLeft font="clue" font_color="ffffcc00" font_cross="ff808080" interval="14" shift_first="12 10">
    <FILE>data/share/main/GameProcess t_cross.png</FILE><ANIMATION grid="6 1" frames="6" fps="24" loop="0"/>
  </numbersLeft>
  <numbersUp font="clue" font_color="ffffcc00" font_cross="ff808080" interval="14" shift_first="10 12">
    <FILE>data/share/main/GameProcess t_cross.png</FILE><ANIMATION grid="6 1" frames="6" fps="24" loop="0"/>
  </numbersUp>
</numbers>)";

}  // namespace

// The swap leaves the log empty, so each expectation sees just the calls made since the one
// before.
std::vector<std::string> ZC_FAKE_OWNER::fTake() {
  std::vector<std::string> taken;
  taken.swap(calls);
  return taken;
}

void ZC_FAKE_OWNER::fLogCell(const char* what, const GG_ELEMENT* cell) {
  calls.push_back(std::string(what) + " " + std::to_string(cell->fGetRow()) + " " + std::to_string(cell->fGetCol()));
}

std::string fLevelText(const std::vector<std::string>& picture, const ZS_LEVEL_SETTINGS& s) {
  // The width comes from the first row, so all rows of a picture should be equally long. An empty
  // picture gives the grid "0 0".
  const size_t columns = picture.empty() ? 0 : picture[0].size();
  std::string text = "<level>\n  <settings elSize=\"" + s.elSize + "\" grid=\"" + std::to_string(columns) + " " +
                     std::to_string(picture.size()) + "\" block=\"" + s.block + "\" shiftBlock=\"" + s.shiftBlock +
                     "\" position=\"" + s.position + "\" bonuses=\"" + s.bonuses + "\">\n" +
                     "    <block><FILE>levels t_block.png</FILE><SIZE>104 104</SIZE></block>\n"
                     "    <selection><FILE>levels t_sel.png</FILE></selection>\n"
                     "    <selection_yes><FILE>levels t_sel_yes.png</FILE></selection_yes>\n"
                     "    <selection_no><FILE>levels t_sel_no.png</FILE></selection_no>\n"
                     "  </settings>\n  <gElements>\n";
  for (const std::string& row : picture) {
    text += "   ";
    // Any character other than '#' and '+' becomes an empty cell: "#.+" is written as types 100,
    // 101, 103.
    for (char c : row) text += c == '#' ? " <c type=\"100\"/>" : c == '+' ? " <c type=\"103\"/>" : " <c type=\"101\"/>";
    text += "\n";
  }
  return text + "  </gElements>\n</level>\n";
}

void GG_PUZZLE_TEST::SetUp() {
  ZC_DRAWABLES_TEST::SetUp();
  fWrite("data/share/main/GameProcess/numbers.xml", kClueStyles);
  fWriteImage("data/share/main/GameProcess/t_cross.png", 96, 16);
  layout = std::make_unique<GG_LEVEL_LAYOUT>();
  file = std::make_unique<GG_LEVEL_FILE>();
  grid = std::make_unique<GG_PROCESS>(&owner);
}

void GG_PUZZLE_TEST::TearDown() {
  // Everything holding repository objects goes before the repository.
  grid.reset();
  file.reset();
  // The grid was started with a plain pointer to this layout, so the layout goes after it.
  layout.reset();
  ZC_DRAWABLES_TEST::TearDown();
}

void GG_PUZZLE_TEST::fWriteLevel(const std::string& entry, const std::string& text) {
  fWrite("levels/" + entry, text);
}

void GG_PUZZLE_TEST::fMountGroups() {
  fMount();
  // A failed assertion leaves only this function. The caller goes on, and the test is already
  // marked as failed.
  ASSERT_EQ(tree->repository->fMount("data/share/main/GameProcess", ""), ZAN::RC_OK);
  ASSERT_EQ(tree->repository->fMount("levels", ""), ZAN::RC_OK);
}

bool GG_PUZZLE_TEST::fStart(const std::vector<std::string>& picture, const ZS_LEVEL_SETTINGS& settings) {
  fWriteLevel("test.xml", fLevelText(picture, settings));
  fMountGroups();
  // The grid is started only when the file opened, since it needs the cells and the layout that
  // opening fills in.
  return file->fOpen("levels test.xml", *layout) && grid->fStart(file->fGetCells(), layout.get());
}

void GG_PUZZLE_TEST::fStep(float seconds) {
  ZAN::zcFRAME_DELTA = seconds;
  grid->fUpdate();
}

}  // namespace game::test
