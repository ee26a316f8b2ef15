#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/puzzle/level_screen_fixture.h"
#include "game/puzzle/tutorial.h"

// The tutorial on the level screen of the game started in this process:
// the shipped steps of the first pack's first two levels walked through as
// a new player plays them, the skip question, restarts, and single steps
// read from small files of the tests' own.
namespace game::test {
namespace {

// p1_01:  .#.#.  #####  #####  .###.  ..#..
// p1_02:  ..#..  .###.  #.#.#  ..#..  ..#..
constexpr int kFirst = 0;
constexpr int kSecond = 1;
constexpr int kPack = 0;
// Logical points of the shipped controls and of the note's skip button.
constexpr int kSwitchX = 913, kSwitchY = 260;
constexpr int kHintX = 965, kHintY = 420;
constexpr int kBinX = 965, kBinY = 576;
constexpr int kSkipX = 920, kSkipY = 700;
constexpr int kOffX = 100, kOffY = 100;

class Tutorial : public GG_LEVEL_SCREEN_TEST {
 protected:
  void fStartAsNewPlayer(int levelId) {
    fStartLevel(levelId, kPack, [](GG_PLAYER& p) { p.fSetPassedTutorial(false); });
  }
  GG_TUTORIAL& fTutorial() { return fGetGGame()->fGetTutorial(); }
  // Through the input state, whose key changes the widgets of a note read.
  void fClickAt(int x, int y, int key = 1) {
    fPointAt(x, y);
    ZAN::zcINPUT->fOnKeyDown(key);
    ZAN::zcINPUT->fUpdate();
    ZAN::zcINPUT->fOnKeyUp(key);
    ZAN::zcINPUT->fUpdate();
  }
  bool fBlocked(int row, int col) { return level->fGetGrid().fGetCell(row, col)->fIsBlocked(); }
  bool fOpened(int row, int col) { return level->fGetGrid().fGetCell(row, col)->fIsOpened(); }
  // Hint, tool, store and reset.
  std::vector<bool> fControlBlocks() {
    GG_CONTROL_PANEL& controls = level->fGetControls();
    return {controls.fGetHintButton().fIsBlocked(), controls.fGetToolSwitch().fIsBlocked(),
            controls.fGetStoreButton().fIsBlocked(), controls.fGetResetZone().fIsBlocked()};
  }
  size_t fBlockedCells() {
    size_t count = 0;
    for (const auto& cell : level->fGetGrid().fGetCells()) count += cell->fIsBlocked() ? 1 : 0;
    return count;
  }
  ZAN::G_WINDOW_CONFIRM* fSkipQuestion() {
    return dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fGetWindowManager()->fFindWindow(GG_TUTORIAL_STEP::SKIP_WINDOW));
  }
};

const std::vector<bool> kAllControls{true, true, true, true};
const std::vector<bool> kNoControls{false, false, false, false};

// Each step blocks what it says, frees and marks its cells, and ends by
// what it asks for and by nothing else; the last step of the first level
// leaves the second level's steps waiting.
TEST_F(Tutorial, ANewPlayerWalksThroughTheStepsOfTheFirstTwoLevels) {
  fStartAsNewPlayer(kFirst);
  GG_TUTORIAL& tutorial = fTutorial();
  ASSERT_TRUE(tutorial.fIsActive());
  EXPECT_TRUE(tutorial.fIsGraphicsLoaded());
  EXPECT_EQ(tutorial.fGetStepIndex(), 0);
  EXPECT_EQ(fBlockedCells(), 20u) << "all but the second row";
  for (int col = 0; col < 5; ++col) EXPECT_FALSE(fBlocked(1, col)) << col;
  EXPECT_EQ(fControlBlocks(), kAllControls);
  EXPECT_EQ(tutorial.fGetCurrentStep()->fGetCellPositions().size(), 5u);
  EXPECT_TRUE(tutorial.fGetCurrentStep()->fGetArrow().fHasTexture());

  struct Move {
    const char* what;
    std::function<void()> act;
    int stepAfter;
  };
  const Move moves[] = {
      {"a click beside the grid", [&] { fClickAt(kOffX, kOffY); }, 0},
      {"a locked row is not claimed", [&] { fDrag(3, 1, 3, 3); }, 0},
      {"half the row", [&] { fDrag(1, 0, 1, 2); }, 0},
      {"the rest of the row", [&] { fDrag(1, 3, 1, 4); }, 1},
      {"the third row", [&] { fDrag(2, 0, 2, 4); }, 2},
      {"a release does not end the tool step", [&] { fClickAt(kOffX, kOffY); }, 2},
      {"the switch", [&] { fClickAt(kSwitchX, kSwitchY); }, 3},
      {"the first column, crossed", [&] { fDrag(0, 0, 4, 0); }, 4},
      {"any click", [&] { fClickAt(kOffX, kOffY); }, 5},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    move.act();
    EXPECT_EQ(tutorial.fGetStepIndex(), move.stepAfter);
    if (move.stepAfter == 2) {
      EXPECT_EQ(fControlBlocks(), (std::vector<bool>{true, false, true, true}));
      EXPECT_EQ(fBlockedCells(), 25u);
    }
    if (move.stepAfter == 4) {
      EXPECT_EQ(fControlBlocks(), kNoControls);
      EXPECT_EQ(fBlockedCells(), 0u);
    }
  }
  EXPECT_FALSE(fOpened(3, 1));
  EXPECT_TRUE(fOpened(0, 0) && fOpened(3, 0) && fOpened(4, 0));
  EXPECT_EQ(level->fGetControls().fGetTool(), 0) << "the switch took the cross";
  EXPECT_EQ(level->fGetResult().errors, 0);
  // The second level's steps wait for it, with nothing blocked.
  EXPECT_FALSE(tutorial.fIsActive());
  EXPECT_EQ(fBlockedCells(), 0u);
  EXPECT_EQ(fControlBlocks(), kNoControls);
  EXPECT_FALSE(player->fHasPassedTutorial());

  fStartAsNewPlayer(kSecond);
  ASSERT_TRUE(tutorial.fIsActive());
  EXPECT_EQ(tutorial.fGetStepIndex(), 5);
  EXPECT_EQ(fBlockedCells(), 24u) << "the top cell alone is free";
  EXPECT_EQ(fControlBlocks(), (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(tutorial.fGetCurrentStep()->fGetCellPositions().size(), 1u);
  // A press on the freed cell claims nothing, and frees it again after.
  fDrag(0, 2, 0, 2);
  EXPECT_FALSE(fOpened(0, 2));
  EXPECT_FALSE(fBlocked(0, 2));
  EXPECT_EQ(tutorial.fGetStepIndex(), 5);
  fFrames(60);
  // The bulb's press ends the hint step; its release is not the next step's.
  fClickAt(kHintX, kHintY);
  EXPECT_EQ(tutorial.fGetStepIndex(), 6);
  EXPECT_EQ(fBlockedCells(), 0u);
  EXPECT_EQ(fControlBlocks(), (std::vector<bool>{true, true, true, false}));
  // A line dropped on the bin claims nothing and ends the step; the last
  // step waits for a click of its own.
  const size_t opened = level->fGetGrid().fGetOpenedFilledCells().size();
  fPointAtCell(1, 1);
  fGetGGame()->fOnKeyDown(1);
  fPointAtCell(1, 3);
  fPointAt(kBinX, kBinY);
  fGetGGame()->fOnKeyUp(1);
  EXPECT_EQ(level->fGetGrid().fGetOpenedFilledCells().size(), opened);
  EXPECT_FALSE(fOpened(1, 1));
  EXPECT_EQ(tutorial.fGetStepIndex(), 7);
  EXPECT_TRUE(tutorial.fIsActive());
  fClickAt(kOffX, kOffY);
  EXPECT_FALSE(tutorial.fIsActive());
  EXPECT_EQ(fControlBlocks(), kNoControls);
  EXPECT_TRUE(player->fHasPassedTutorial());
  ASSERT_NE(fReadSaved(), nullptr);
  EXPECT_TRUE(fReadSaved()->fHasPassedTutorial());
  // Passed: the next start of a tutorial level begins no step.
  ASSERT_TRUE(fGetGGame()->fStartLevel(kFirst, kPack));
  EXPECT_FALSE(tutorial.fIsActive());
  EXPECT_EQ(fBlockedCells(), 0u);
}

TEST_F(Tutorial, TheSkipButtonAsksAndOnlyYesEndsTheTutorial) {
  fStartAsNewPlayer(kFirst);
  GG_TUTORIAL& tutorial = fTutorial();
  fClickAt(kSkipX, kSkipY);
  ZAN::G_WINDOW_CONFIRM* question = fSkipQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen(GG_TUTORIAL_STEP::SKIP_WINDOW));
  EXPECT_TRUE(level->paused);
  fFrames(60);
  question->fOnAnswer(ZAN::G_WINDOW_CONFIRM::NO);
  EXPECT_FALSE(level->paused);
  EXPECT_TRUE(tutorial.fIsActive());
  EXPECT_EQ(tutorial.fGetStepIndex(), 0);
  EXPECT_EQ(fBlockedCells(), 20u);
  // While the question still closes, the button asks nothing: the level
  // would stay paused with nobody to answer.
  fClickAt(kSkipX, kSkipY);
  EXPECT_FALSE(level->paused);
  fFrames(60);
  ASSERT_FALSE(fGetWindowManager()->fIsOpen(GG_TUTORIAL_STEP::SKIP_WINDOW));

  fClickAt(kSkipX, kSkipY);
  EXPECT_TRUE(level->paused);
  fFrames(60);
  question->fOnAnswer(ZAN::G_WINDOW_CONFIRM::YES);
  EXPECT_FALSE(level->paused);
  EXPECT_FALSE(tutorial.fIsActive());
  EXPECT_EQ(fBlockedCells(), 0u);
  EXPECT_EQ(fControlBlocks(), kNoControls);
  ASSERT_NE(fReadSaved(), nullptr);
  EXPECT_TRUE(fReadSaved()->fHasPassedTutorial());
}

// A restart begins the level's first step again; and, tutorial or not, it
// lifts every block as a level start does (the hint button blocked at a
// restart would never take the hints earned after it). A profile past the
// tutorial, selected while another was in the middle of it, meets no step.
TEST_F(Tutorial, ARestartLiftsTheBlocksAndBeginsTheLevelsFirstStep) {
  struct Case {
    const char* name;
    bool passed;
    size_t blockedCells;
    std::vector<bool> controls;
  };
  const Case cases[] = {
      {"new player", false, 20, kAllControls},
      {"past the tutorial", true, 0, kNoControls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fStartAsNewPlayer(kFirst);
    fDrag(1, 0, 1, 4);
    ASSERT_EQ(fTutorial().fGetStepIndex(), 1);
    player->fSetPassedTutorial(c.passed);
    fGetGGame()->fSetTutorialBlocks(true, true, true, true, true);
    fGetGGame()->fRestartLevel();
    EXPECT_EQ(fTutorial().fIsActive(), !c.passed);
    if (!c.passed) {
      EXPECT_EQ(fTutorial().fGetStepIndex(), 0);
    }
    EXPECT_FALSE(fOpened(1, 0)) << "a fresh grid";
    EXPECT_EQ(fBlockedCells(), c.blockedCells);
    EXPECT_EQ(fControlBlocks(), c.controls);
  }
}

// One step of level 0 and a closing ENDLESS step, read by a tutorial of
// the test's own and given the input as the game gives it to its own.
class OneStep : public Tutorial {
 public:
  // Public for the table of cases.
  void fLoad(const std::string& step) {
    const std::string text = "<tutorial><level id=\"0\">" + step + "<step type=\"ENDLESS\"/></level></tutorial>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    tutorial = std::make_unique<GG_TUTORIAL>();
    tutorial->fLoad(document.child("tutorial"));
    fStartLevel(kFirst, kPack);
    ASSERT_TRUE(tutorial->fStart(kFirst));
  }
  void fDragAndTell(int row0, int col0, int row1, int col1, int key = 1) {
    fDrag(row0, col0, row1, col1, key);
    tutorial->fOnKeyUp(key);
  }
  void fClickAndTell() {
    fClickAt(kOffX, kOffY);
    tutorial->fOnKeyUp(1);
  }

  std::unique_ptr<GG_TUTORIAL> tutorial;
};

TEST_F(OneStep, EachStepEndsByItsOwnRule) {
  struct Case {
    const char* name;
    const char* step;
    std::function<void(OneStep&)> act;
    bool ends;
  };
  const Case cases[] = {
      {"a right claim in an error step", R"(<step type="MAKERROR" blockelements="0"/>)",
       [](OneStep& t) { t.fDragAndTell(1, 0, 1, 0); }, false},
      {"a wrong claim in an error step", R"(<step type="MAKERROR" blockelements="0"/>)",
       [](OneStep& t) { t.fDragAndTell(0, 0, 0, 0); }, true},
      {"a cell step without cells", R"(<step/>)", [](OneStep& t) { t.fClickAndTell(); }, true},
      {"a cell step naming a cell off the grid", R"(<step><cells><c>1 0</c><c>9 9</c></cells></step>)",
       [](OneStep& t) { t.fDragAndTell(1, 0, 1, 0); }, false},
      {"a cell step's cells claimed as empty", R"(<step type="CELL_EMPTY"><cells><c>0 0</c></cells></step>)",
       [](OneStep& t) { t.fDragAndTell(0, 0, 0, 0, 2); }, true},
      {"keywords compare exactly", R"(<step type="endless"><cells><c>1 0</c></cells></step>)",
       [](OneStep& t) { t.fClickAndTell(); }, false},
      {"the store's press in a store step", R"(<step type="CLICK_STORE"/>)",
       [](OneStep& t) { t.tutorial->fOnStorePressed(); }, true},
      {"the switch's press in a store step", R"(<step type="CLICK_STORE"/>)",
       [](OneStep& t) { t.tutorial->fOnToolPressed(); }, false},
      {"a pause in a tool step", R"(<step type="TOOL"/>)", [](OneStep& t) { t.tutorial->fOnPausePressed(); },
       false},
      {"a bin drop in a reset step", R"(<step type="USE_RESET_SELECTION"/>)",
       [](OneStep& t) { t.tutorial->fOnSelectionReset(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fLoad(c.step);
    c.act(*this);
    EXPECT_EQ(tutorial->fGetStepIndex(), c.ends ? 1 : 0);
  }
}

TEST_F(OneStep, AStepReadsItsCellsBlocksAndArrow) {
  fLoad(R"(<step type="CLICK_BONUS" blockhint="no" blocktool="Yes" blockstore="0" blockreset="true">)"
        R"(<cells><c>1</c><c>2 3</c></cells></step>)");
  const GG_TUTORIAL_STEP& step = tutorial->fGetStep(0);
  EXPECT_EQ(step.fGetArrow().fGetTransform()->position.x, -100.0f);
  EXPECT_TRUE(step.fBlocksCells());
  EXPECT_FALSE(step.fBlocksHint());
  EXPECT_TRUE(step.fBlocksTool());
  EXPECT_FALSE(step.fBlocksStore());
  EXPECT_TRUE(step.fBlocksReset());
  // A bonus step became a cell step on the first unopened bonus cell.
  EXPECT_EQ(step.fGetType(), GG_TUTORIAL_CELL);
  const GG_GRID_POSITION bonus = level->fGetGrid().fFirstUnopenedBonusCell();
  ASSERT_EQ(step.fGetCells().size(), 1u);
  EXPECT_EQ(step.fGetCells()[0].x, bonus.row);
  EXPECT_EQ(step.fGetCells()[0].y, bonus.col);
  EXPECT_FALSE(fBlocked(bonus.row, bonus.col));
  EXPECT_EQ(fBlockedCells(), 24u);

  // Every child node in order, a bare text too; fewer than two numbers (0, 0).
  fLoad(R"(<step><cells><c>1</c><c>2 3</c>4 1<c>x</c></cells></step>)");
  const std::vector<ZAN::ZS_POINT>& cells = tutorial->fGetStep(0).fGetCells();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_TRUE(cells[0].fIsZero());
  EXPECT_EQ(cells[1].x, 2);
  EXPECT_EQ(cells[1].y, 3);
  EXPECT_EQ(cells[2].x, 4);
  EXPECT_EQ(cells[2].y, 1);
  EXPECT_TRUE(cells[3].fIsZero());
}

// The shipped file: every cell inside its level's grid, every label a key
// of the string table with a text in each language.
TEST_F(Tutorial, TheShippedStepsNameCellsOfTheirLevelsAndKeysOfTheTable) {
  std::map<std::string, std::vector<std::string>> table;
  std::ifstream tsv(NONOGRAM_SOURCE_DIR "/content/strings/strings.tsv");
  for (std::string line; std::getline(tsv, line);) {
    std::vector<std::string> columns;
    std::stringstream row(line);
    for (std::string column; std::getline(row, column, '\t');) columns.push_back(column);
    if (columns.size() > 1) table[columns[0]] = {columns.begin() + 1, columns.end()};
  }
  pugi::xml_document file;
  ASSERT_TRUE(file.load_file(NONOGRAM_SOURCE_DIR "/content/level_controls/tutorial.xml"));
  int labels = 0;
  for (pugi::xpath_node label : file.select_nodes("//WLABEL")) {
    const std::string key = label.node().attribute("TEXT").as_string();
    ASSERT_EQ(table[key].size(), 2u) << key;
    EXPECT_FALSE(table[key][0].empty() || table[key][1].empty()) << key;
    ++labels;
  }
  EXPECT_EQ(labels, 16);

  const GG_TUTORIAL& tutorial = fTutorial();
  ASSERT_EQ(tutorial.fGetStepCount(), 8u);
  for (size_t index = 0; index < tutorial.fGetStepCount(); ++index) {
    const GG_TUTORIAL_STEP& step = tutorial.fGetStep(index);
    SCOPED_TRACE(index);
    fStartLevel(step.fGetLevel(), kPack);
    for (const ZAN::ZS_POINT& cell : step.fGetCells()) {
      EXPECT_NE(level->fGetGrid().fGetCell(cell.x, cell.y), nullptr) << cell.x << " " << cell.y;
    }
    ASSERT_NE(step.fGetGui(), nullptr);
    EXPECT_NE(step.fGetGui()->fFindById(GG_TUTORIAL_STEP::SKIP_BUTTON), nullptr);
  }
}

TEST(TutorialStepType, KeywordsCompareExactly) {
  const std::pair<const char*, int32_t> cases[] = {
      {"CELL", GG_TUTORIAL_CELL},       {"CELL_EMPTY", GG_TUTORIAL_CELL_EMPTY},
      {"TOOL", GG_TUTORIAL_TOOL},       {"HINT", GG_TUTORIAL_HINT},
      {"MAKERROR", GG_TUTORIAL_MAKERROR}, {"ENDLESS", GG_TUTORIAL_ENDLESS},
      {"CLICK_BONUS", GG_TUTORIAL_CLICK_BONUS}, {"CLICK_STORE", GG_TUTORIAL_CLICK_STORE},
      {"USE_RESET_SELECTION", GG_TUTORIAL_USE_RESET_SELECTION},
      {"makerror", GG_TUTORIAL_CELL},   {"MAKE_ERROR", GG_TUTORIAL_CELL},
      {"TOOL ", GG_TUTORIAL_CELL},      {"", GG_TUTORIAL_CELL},
  };
  for (const auto& [keyword, code] : cases) EXPECT_EQ(GG_TUTORIAL_STEP::fParseType(keyword), code) << keyword;
}

}  // namespace
}  // namespace game::test
