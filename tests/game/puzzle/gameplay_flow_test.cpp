#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/gui/gui_labels.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_main.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/level_screen_fixture.h"
#include "game/puzzle/window_finish.h"

// What follows the end of a level, with the real window manager and the
// shipped windows: the end wave and the finish window, the loss's question
// and its answers; and what a load, an unload or a restart leaves behind.
namespace game::test {
namespace {

constexpr int kP1First = 0;
constexpr int kPack1 = 0;
constexpr float kFrame = 1.0f / 60.0f;

class GameplayFlow : public GG_LEVEL_SCREEN_TEST {
 protected:
  void fSolve() {
    for (GG_ELEMENT* cell : fFilledCells()) fClaim(cell->fGetRow(), cell->fGetCol(), 1);
  }
  void fLose() {
    level->fSetErrorsAllowed(1);
    fClaim(0, 0, 1);
  }
  bool fOpen(const char* name) { return fGetWindowManager()->fIsOpen(name); }
  // Frames until the level is paused, at most `limit`; how many ran.
  int fFramesUntilPaused(int limit) {
    int frames = 0;
    while (!level->paused && frames < limit) {
      fFrame(kFrame);
      ++frames;
    }
    return frames;
  }
};

TEST_F(GameplayFlow, TheFinishWindowOpensOnceTheWaveHasCrossedAndItPausesTheLevel) {
  fStartLevel(kP1First, kPack1);
  fSolve();
  ASSERT_TRUE(level->fIsLevelOver());
  EXPECT_TRUE(level->fIsInputLocked());
  auto* finish = dynamic_cast<GG_WINDOW_FINISH*>(fGetWindowManager()->fFindWindow("GP_Finish"));
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->fGetResult().currencyEarned, 16);
  EXPECT_EQ(finish->fGetResult().levelId, kP1First);
  // The wave crosses the 164-pixel area at 500 pixels a second.
  const float wave = std::sqrt(2.0f) * 164.0f / level->fGetEndSpeed();
  const int waveFrames = static_cast<int>(wave / kFrame);
  fFrames(waveFrames - 2);
  EXPECT_FALSE(fOpen("GP_Finish"));
  EXPECT_FALSE(level->paused);
  // The clock runs on until the window has opened.
  const float before = level->fGetResult().elapsed;
  EXPECT_LT(fFramesUntilPaused(120), 120);
  EXPECT_TRUE(fOpen("GP_Finish"));
  EXPECT_GT(level->fGetResult().elapsed, before);
  const float paused = level->fGetResult().elapsed;
  fFrames(10);
  EXPECT_EQ(level->fGetResult().elapsed, paused);
}

// The first win of a new profile opens the bronze purse: the balance the
// finish window shows holds its 50 coins as well as the level's.
TEST_F(GameplayFlow, TheFinishWindowsBalanceHoldsTheTrophiesTheWinPaid) {
  fStartLevel(kP1First, kPack1);
  fSolve();
  ASSERT_TRUE(fGetTrophyList()->fIsOpened("tr_bronze_coin"));
  EXPECT_EQ(player->fGetStatistics().score, 16u + 50u);
  auto* finish = dynamic_cast<GG_WINDOW_FINISH*>(fGetWindowManager()->fFindWindow("GP_Finish"));
  ASSERT_NE(finish, nullptr);
  auto* balance = dynamic_cast<ZAN::ZC_GUI_WLABEL*>(finish->fGetGui()->fFindById(10));
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(balance->fGetText(), L"66");
}

struct LossCase {
  const char* name;
  int hearts;
  const char* question;
  int answer;  // the confirmation's control
  bool restarts;
};

TEST_F(GameplayFlow, ALossAsksByTheHeartsLeftAndTheAnswerRestartsOrLeaves) {
  const LossCase cases[] = {
      {"yes restarts", 5, "Confirm_Restart_Finish", ZAN::G_WINDOW_CONFIRM::YES, true},
      {"no leaves", 5, "Confirm_Restart_Finish", ZAN::G_WINDOW_CONFIRM::NO, false},
      {"cancel leaves", 5, "Confirm_Restart_Finish", ZAN::G_WINDOW_CONFIRM::CANCEL, false},
      {"the last heart spent", 1, "Confirm_Restart_NoHealth", ZAN::G_WINDOW_CONFIRM::YES, false},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(c.name);
    fStartLevel(kP1First, kPack1);
    while (player->fGetHearts().fGetCount() > c.hearts) player->fGetHearts().fSpend();
    while (player->fGetHearts().fGetCount() < c.hearts) player->fGetHearts().fAddHeart();
    fLose();
    ASSERT_TRUE(level->fIsLevelOver());
    EXPECT_TRUE(level->fIsInputLocked());
    EXPECT_LT(fFramesUntilPaused(120), 120);
    EXPECT_TRUE(fOpen(c.question));
    auto* confirm = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fGetWindowManager()->fFindWindow(c.question));
    ASSERT_NE(confirm, nullptr);
    confirm->fOnAnswer(c.answer);
    if (c.restarts) {
      EXPECT_TRUE(level->active);
      EXPECT_FALSE(level->fIsLevelOver());
      EXPECT_FALSE(level->fIsInputLocked());
      EXPECT_TRUE(level->fGetGrid().fGetOpenedFilledCells().empty());
      EXPECT_FALSE(level->fGetGrid().fGetCell(0, 0)->fIsOpened());
    } else {
      // The fade covers the way back; under it the level goes.
      for (int i = 0; i < 120 && level->active; ++i) fFrame(kFrame);
      EXPECT_FALSE(level->active);
    }
    fFrames(60);
  }
}

TEST_F(GameplayFlow, AFocusLossDuringTheLossDoesNotPauseTheLevel) {
  fStartLevel(kP1First, kPack1);
  fLose();
  ASSERT_FALSE(level->paused);
  fOnAppDeactivate(nullptr);
  EXPECT_FALSE(level->paused);
  // Before the end it pauses as ever.
  fStartLevel(kP1First, kPack1);
  fOnAppDeactivate(nullptr);
  EXPECT_TRUE(level->paused);
}

TEST_F(GameplayFlow, ARefusedLoadLeavesNoLevelBehind) {
  fStartLevel(kP1First, kPack1);
  fClaim(1, 0, 1);
  EXPECT_FALSE(level->fLoadLevel("data/share/levels/pack_1 no_such_level.xml"));
  EXPECT_FALSE(level->active);
  EXPECT_TRUE(level->fGetGrid().fGetCells().empty());
  EXPECT_TRUE(level->fGetLevelName().empty());
  EXPECT_EQ(level->fGetResult().currencyEarned, 0);
  // The next level starts on a clean grid.
  fStartLevel(kP1First, kPack1);
  EXPECT_EQ(level->fGetGrid().fGetCells().size(), 25u);
  EXPECT_TRUE(level->fGetGrid().fGetOpenedFilledCells().empty());
}

TEST_F(GameplayFlow, UnloadAndRestartForgetTheDragTheFlightsAndTheTimers) {
  fStartLevel(kP1First, kPack1);
  fPointAtCell(1, 0);
  ASSERT_EQ(level->fPressKey(1), -109);
  fPointAtCell(1, 4);
  level->fUseHint();
  ASSERT_EQ(level->fGetEffectCount(), 1u);
  level->fRestart();
  EXPECT_FALSE(level->fIsDragging());
  EXPECT_TRUE(level->fGetSelection().empty());
  EXPECT_EQ(level->fGetEffectCount(), 0u);
  // The release after it claims nothing; no flight lands on the new grid.
  level->fReleaseKey(1);
  fFrames(5);
  EXPECT_TRUE(level->fGetGrid().fGetOpenedFilledCells().empty());

  // A won level's music timer goes with the level: the volume comes back at once.
  fSolve();
  level->fUnloadLevel();
  EXPECT_EQ(level->fGetEffectCount(), 0u);
  fFrames(5);
  EXPECT_FALSE(fOpen("GP_Finish"));
}

// A way back asked for while an earlier fade still closes waits for it and
// is not lost.
TEST_F(GameplayFlow, LeavingWhileTheLastFadeClosesStillReturnsToTheLevels) {
  fStartLevel(kP1First, kPack1);
  // The end of loading's own fade first.
  for (int i = 0; i < 240 && fOpen("Fade_Transition"); ++i) fFrame(kFrame);
  static bool covered;
  covered = false;
  gGame::fStartFade(nullptr, [](void*) { covered = true; });
  for (int i = 0; i < 240 && !covered; ++i) fFrame(kFrame);
  ASSERT_TRUE(covered);
  gGame::fEndFade();
  fFrame(kFrame);
  ASSERT_TRUE(fGetWindowManager()->fFindWindow("Fade_Transition")->fIsInTransition());
  level->fLeaveLevel(false);
  for (int i = 0; i < 480 && (level->active || fOpen("Fade_Transition")); ++i) fFrame(kFrame);
  EXPECT_FALSE(level->active);
  EXPECT_TRUE(fOpen("Levels"));
  EXPECT_FALSE(fOpen("Fade_Transition"));
}

struct LeaveCase {
  const char* name;
  void (*leave)(GG_LEVEL_SCREEN_TEST& test);
};

// The bulb clicked, then the level left within its slide: the slide-out must
// not end in the next level and spend a hint there.
TEST_F(GameplayFlow, AHintButtonStillSlidingSpendsNoHintOnceTheLevelIsLeft) {
  const LeaveCase cases[] = {
      {"restarted", [](GG_LEVEL_SCREEN_TEST&) { fGetGGame()->fRestartLevel(); }},
      {"another level started", [](GG_LEVEL_SCREEN_TEST& test) { test.fStartLevel(kP1First + 1, kPack1); }},
      {"unloaded", [](GG_LEVEL_SCREEN_TEST&) { fGetGGame()->fUnloadLevel(); }},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    fStartLevel(kP1First, kPack1);
    ASSERT_GT(level->fGetResult().hintsAvailable, 0u);
    GG_HINT_BUTTON& hint = level->fGetControls().fGetHintButton();
    fFrames(60);  // the bulb has slid in
    const ZAN::ZS_VECTOR3 bulb = hint.fGetSprite().fGetTransform()->fGetWorld().position;
    fPointAt(static_cast<int>(bulb.x), static_cast<int>(bulb.y));
    fGetGGame()->fOnKeyDown(1);
    fGetGGame()->fOnKeyUp(1);
    ASSERT_TRUE(hint.fIsSliding());
    fFrames(5);
    c.leave(*this);
    EXPECT_FALSE(hint.fIsSliding());
    if (!level->active) fStartLevel(kP1First, kPack1);
    fFrames(60);
    EXPECT_EQ(level->fGetResult().hintsUsed, 0u);
    EXPECT_EQ(level->fGetEffectCount(), 0u);
    EXPECT_FALSE(level->fIsInputLocked());
  }
}

}  // namespace
}  // namespace game::test
