#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/gui/gui_labels.h"
#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/puzzle/level_windows_fixture.h"
#include "game/puzzle/window_finish.h"

// The finish window of the shipped data over a level of pack 1.
namespace game::test {
namespace {

constexpr int kPack1 = 0;
// An image every level of the pack holds while it is loaded.
const char* const kBlockImage = "data/share/image/level block.png";

int fReferences(const char* name) {
  const ZAN::ZS_RESOURCE* entry = ZAN::zcAPP_REPOSITORY->fFindEntry(name);
  return entry ? entry->references : -1;
}

class FinishWindow : public GG_LEVEL_WINDOWS_TEST {
 protected:
  void SetUp() override {
    GG_LEVEL_WINDOWS_TEST::SetUp();
    finish = dynamic_cast<GG_WINDOW_FINISH*>(fGetWindowManager()->fFindWindow(GG_WINDOW_FINISH::NAME));
    ASSERT_NE(finish, nullptr);
    pack = &*fGetGGame()->fGetDefaultPlayer().fFindPack(kPack1);
  }
  // The id of the pack's level at that position.
  int fLevelAt(int position) { return pack->fGetLevelAt(position)->fGetId(); }
  GG_LEVEL_RESULT fResult(int levelId, int errors) {
    GG_LEVEL_RESULT result;
    result.packId = kPack1;
    result.levelId = levelId;
    result.errors = errors;
    return result;
  }
  void fOpenFilled(const GG_LEVEL_RESULT& result) {
    fSettleFade();
    finish->fFill(result);
    fGetWindowManager()->fOpenWindow(GG_WINDOW_FINISH::NAME, true);
  }
  std::wstring fLabel(int id) {
    auto* label = dynamic_cast<ZAN::ZC_GUI_WLABEL*>(finish->fGetGui()->fFindById(id));
    return label ? label->fGetText() : L"(none)";
  }
  // 1 for a star that shows the won cell, 0 for the empty one.
  static std::vector<int> fCells(const GG_WINDOW_FINISH& window) {
    std::vector<int> cells;
    for (const auto& star : window.fGetShownStars()) cells.push_back(star->fGetQuad()[0].u >= 0.5f ? 1 : 0);
    return cells;
  }
  void fUntil(float seconds) {
    while (clock + kFrame / 2 < seconds) {
      fFrame(kFrame);
      clock += kFrame;
    }
  }

  GG_WINDOW_FINISH* finish = nullptr;
  const GG_PACK_PROGRESS* pack = nullptr;
  float clock = 0.0f;
};

struct StarCase {
  int errors;
  // Stars shown at 0, 0.9, 1.5 and 2.2 s: the window's effect lasts 0.6 s,
  // the pause before a last empty star 1 s.
  size_t at0, at09, at15, at22;
  std::vector<int> cells;
};

TEST_F(FinishWindow, WonStarsPopInTurnAnEmptyOneShowsAtOnceAndALastEmptyOneASecondLater) {
  const StarCase cases[] = {
      {0, 1, 2, 3, 3, {1, 1, 1}},
      {1, 1, 2, 3, 3, {1, 1, 0}},
      {4, 1, 2, 2, 3, {1, 0, 0}},
  };
  fStartLevel(fLevelAt(0), kPack1);
  for (const StarCase& c : cases) {
    SCOPED_TRACE(c.errors);
    // Twice: a second opening starts the stars again.
    for (int opening = 0; opening < 2; ++opening) {
      clock = 0.0f;
      fOpenFilled(fResult(fLevelAt(0), c.errors));
      fFrame(kFrame);
      ASSERT_TRUE(fOpen(GG_WINDOW_FINISH::NAME));
      EXPECT_EQ(finish->fGetShownStars().size(), c.at0);
      fUntil(0.9f);
      EXPECT_EQ(finish->fGetShownStars().size(), c.at09);
      fUntil(1.5f);
      EXPECT_EQ(finish->fGetShownStars().size(), c.at15);
      fUntil(2.2f);
      EXPECT_EQ(finish->fGetShownStars().size(), c.at22);
      fUntil(3.0f);
      EXPECT_EQ(fCells(*finish), c.cells);
      EXPECT_FALSE(finish->fHasRunningStarEffects());
      fGetWindowManager()->fCloseWindow(GG_WINDOW_FINISH::NAME, true);
      fFrames(2);
    }
  }
}

// The stars are placed once, where the window rests, even when the frame
// that ends its slide comes before the window has arrived (long frames of
// a slow machine).
TEST_F(FinishWindow, StarsSitWhereTheWindowRestsAfterLongFrames) {
  fStartLevel(fLevelAt(0), kPack1);
  fSettleFade();
  finish->fFill(fResult(fLevelAt(0), 0));
  fGetWindowManager()->fOpenWindow(GG_WINDOW_FINISH::NAME, false);
  for (int i = 0; i < 20 && finish->fGetShownStars().empty(); ++i) fFrame(0.2f);
  ASSERT_FALSE(finish->fGetShownStars().empty());
  const ZAN::ZS_VECTOR3 rest = finish->fGetBasePosition().fGetWorld().fGetPosition();
  const ZAN::ZS_VECTOR3 star = finish->fGetShownStars().front()->fGetTransform()->fGetPosition();
  // The window file's shift.
  EXPECT_FLOAT_EQ(star.x, rest.x - 72.0f);
  EXPECT_FLOAT_EQ(star.y, rest.y - 104.0f);
}

TEST_F(FinishWindow, TheLabelsPrintWholeNumbersClockTextsAndTheLevelsNumber) {
  GG_LEVEL_RESULT result = fResult(fLevelAt(3), 12);
  result.elapsed = 75.5f;
  result.hintsUsed = 12;
  result.currencyEarned = 123456;
  fStartLevel(fLevelAt(3), kPack1);
  player->fGetStatistics().score = 987;
  player->fFindLevel(kPack1, fLevelAt(3))->fUpdateBestTime(3725.0f);
  finish->fFill(result);
  const std::pair<int, std::wstring> labels[] = {
      {4, L"01:15"}, {5, L"12"}, {6, L"12"}, {7, L"123456"}, {8, L"01:02:05"}, {9, L"Level 4"}, {10, L"987"},
  };
  for (const auto& [id, text] : labels) EXPECT_EQ(fLabel(id), text) << id;
}

TEST_F(FinishWindow, ALevelFormatFromDataWithATextConversionReadsNothing) {
  fStartLevel(fLevelAt(0), kPack1);
  auto* label = dynamic_cast<ZAN::ZC_GUI_WLABEL*>(finish->fGetGui()->fFindById(9));
  ASSERT_NE(label, nullptr);
  label->fSetText(L"Level %s");
  finish->fFill(fResult(fLevelAt(0), 0));
  EXPECT_EQ(fLabel(9), L"Level ");
}

TEST_F(FinishWindow, NextStartsTheFollowingLevelAndAfterThePacksLastGoesToThePacks) {
  fStartLevel(fLevelAt(1), kPack1);
  const int blocks = fReferences(kBlockImage);
  fOpenFilled(fResult(fLevelAt(1), 0));
  fFrames(3, kFrame);
  finish->fOnCommand(GG_WINDOW_FINISH::NEXT);
  ASSERT_NE(fGetGGame()->fGetCurrentLevel(), nullptr);
  EXPECT_EQ(fGetGGame()->fGetCurrentLevel()->fGetId(), fLevelAt(1) + 1);
  EXPECT_TRUE(level->active);
  // The next level holds its images once, as the won one did.
  EXPECT_EQ(fReferences(kBlockImage), blocks);
  fFrames(20, kFrame);
  EXPECT_FALSE(fOpen(GG_WINDOW_FINISH::NAME));

  const int last = fLevelAt(pack->fGetLevelCount() - 1);
  fStartLevel(last, kPack1);
  fOpenFilled(fResult(last, 0));
  fFrames(3, kFrame);
  finish->fOnCommand(GG_WINDOW_FINISH::NEXT);
  fExpectLeftBehindFade(GG_WINDOW_FINISH::NAME);
}

// A pack whose next id has no level, or whose next level does not load,
// still leaves the finish window for the pack's level browser behind the
// fade; without a next record the won level is not unloaded before it.
TEST_F(FinishWindow, NextWithoutANextLevelOrAFailedStartGoesToTheLevelBrowser) {
  struct ZS_CASE {
    const char* name;
    const char* nextRecord;  // the template's record of the following level
    bool levelKeptUntilFade;
  };
  const ZS_CASE cases[] = {
      {"no level of the next id", "<level id=\"9999\"/>", true},
      {"the next level's file is missing", "<level id=\"2\" file=\"no_such_level.xml\"/>", false},
  };
  ASSERT_EQ(fLevelAt(2), 2);
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    pugi::xml_document record;
    ASSERT_TRUE(record.load_string(c.nextRecord));
    ASSERT_TRUE(fGetGGame()->fGetDefaultPlayer().fFindPack(kPack1)->fGetLevelAt(2)->fLoadXml(record.first_child()));
    fStartLevel(fLevelAt(1), kPack1);
    fOpenFilled(fResult(fLevelAt(1), 0));
    fFrames(3, kFrame);
    finish->fOnCommand(GG_WINDOW_FINISH::NEXT);
    EXPECT_EQ(level->active, c.levelKeptUntilFade);
    EXPECT_TRUE(fOpen("Fade_Transition"));
    fFrames(80, kFrame);
    EXPECT_FALSE(level->active);
    EXPECT_TRUE(fOpen("Levels"));
    EXPECT_FALSE(fOpen(GG_WINDOW_FINISH::NAME));
    EXPECT_FALSE(fOpen("Fade_Transition"));
    fGetWindowManager()->fCloseAll();
    fFrames(3, kFrame);
  }
}

TEST_F(FinishWindow, LevelsGoesToTheLevelBrowserBehindTheFade) {
  fStartLevel(fLevelAt(0), kPack1);
  fOpenFilled(fResult(fLevelAt(0), 0));
  fFrames(3, kFrame);
  finish->fOnCommand(GG_WINDOW_FINISH::LEVELS);
  fExpectLeftBehindFade(GG_WINDOW_FINISH::NAME);
}

TEST_F(FinishWindow, RestartAsksInItsOwnQuestionThenTheOtherAndSpendsNoHeart) {
  fStartLevel(fLevelAt(0), kPack1);
  const int hearts = player->fGetHearts().fGetCount();
  fOpenFilled(fResult(fLevelAt(0), 0));
  fFrames(3, kFrame);
  // Its own question already open: the level menu's takes it.
  fGetWindowManager()->fOpenWindow("Confirm_Restart_In_Finish", true);
  finish->fOnCommand(GG_WINDOW_FINISH::RESTART);
  EXPECT_TRUE(fOpen("Confirm_Restart_Level"));
  fGetWindowManager()->fCloseWindow("Confirm_Restart_Level", true);
  fGetWindowManager()->fCloseWindow("Confirm_Restart_In_Finish", true);
  fFrames(3, kFrame);

  for (const int answer : {ZAN::G_WINDOW_CONFIRM::NO, ZAN::G_WINDOW_CONFIRM::YES}) {
    SCOPED_TRACE(answer);
    finish->fOnCommand(GG_WINDOW_FINISH::RESTART);
    auto* question = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fGetWindowManager()->fFindWindow("Confirm_Restart_In_Finish"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(fOpen("Confirm_Restart_In_Finish"));
    for (GG_ELEMENT* cell : fFilledCells()) fClaim(cell->fGetRow(), cell->fGetCol(), 1);
    ASSERT_TRUE(level->fIsLevelOver());
    question->fOnAnswer(answer);
    fFrames(20, kFrame);
    EXPECT_EQ(level->fIsLevelOver(), answer == ZAN::G_WINDOW_CONFIRM::NO);
    EXPECT_EQ(fOpen(GG_WINDOW_FINISH::NAME), answer == ZAN::G_WINDOW_CONFIRM::NO);
    EXPECT_EQ(player->fGetHearts().fGetCount(), hearts);
  }
}

}  // namespace
}  // namespace game::test
