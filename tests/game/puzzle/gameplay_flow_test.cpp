#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_main.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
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

}  // namespace
}  // namespace game::test
