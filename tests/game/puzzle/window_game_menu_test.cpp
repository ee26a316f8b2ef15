/*
 * Sends the level menu its commands over a running level and checks what follows in the player's
 * hearts, the level and the open windows. Each test starts with fOpenOver, which leaves a paused
 * level with one claimed cell and a chosen number of hearts; that cell tells a restarted level
 * from a kept one. Restart and leave pass through a confirm window, so their tests send the
 * command, fetch the question, answer it and then look at the result.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/gui/gui_buttons.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/puzzle/level_windows_fixture.h"
#include "game/puzzle/window_game_menu.h"

// The level menu of the shipped data over a paused level of pack 1.
namespace game::test {
namespace {

constexpr int kPack1 = 0;
constexpr int kFirst = 0;
using ZAN::G_WINDOW_CONFIRM;

class GameMenuWindow : public GG_LEVEL_WINDOWS_TEST {
 protected:
  void SetUp() override {
    GG_LEVEL_WINDOWS_TEST::SetUp();
    menu = dynamic_cast<GG_WINDOW_GAME_MENU*>(fGetWindowManager()->fFindWindow(GG_WINDOW_GAME_MENU::NAME));
    ASSERT_NE(menu, nullptr);
  }
  // A level with one claimed cell, paused under the menu, the player
  // holding that many hearts.
  void fOpenOver(int hearts) {
    fStartLevel(kFirst, kPack1);
    while (player->fGetHearts().fGetCount() > hearts) player->fGetHearts().fSpend();
    while (player->fGetHearts().fGetCount() < hearts) player->fGetHearts().fAddHeart();
    const GG_ELEMENT* cell = fFilledCells().front();
    // Kept as row and column rather than as a pointer, so fClaimKept looks the cell up in the grid
    // the level holds after a restart.
    claimed = {cell->fGetRow(), cell->fGetCol()};
    fClaim(claimed.first, claimed.second, 1);
    fSettleFade();
    level->fPause();
    fGetWindowManager()->fOpenWindow(GG_WINDOW_GAME_MENU::NAME, false);
    fFrames(20, kFrame);
  }
  // A closed window only records a failure here and the test goes on; the cast gives null for a
  // missing window or another type, so callers assert on the result before they answer.
  G_WINDOW_CONFIRM* fQuestion(const char* name) {
    EXPECT_TRUE(fOpen(name)) << name;
    return dynamic_cast<G_WINDOW_CONFIRM*>(fGetWindowManager()->fFindWindow(name));
  }
  bool fClaimKept() { return level->fGetGrid().fGetCell(claimed.first, claimed.second)->fIsOpened(); }
  int fHearts() { return player->fGetHearts().fGetCount(); }

  GG_WINDOW_GAME_MENU* menu = nullptr;
  std::pair<int, int> claimed;
};

TEST_F(GameMenuWindow, RestartIsOfferedOnlyWithAHeart) {
  for (const int hearts : {0, 1}) {
    SCOPED_TRACE(hearts);
    fOpenOver(hearts);
    auto* restart = dynamic_cast<ZAN::ZC_GUI_BUTTON5*>(menu->fGetGui()->fFindById(GG_WINDOW_GAME_MENU::RESTART));
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->fIsEnabled(), hearts > 0);
    EXPECT_EQ(restart->fGetState(), hearts > 0 ? ZAN::ZC_GUI_BUTTON5::NORMAL : ZAN::ZC_GUI_BUTTON5::DISABLED);
    // Closed between the rounds, so the second heart count meets a new opening of the menu.
    fGetWindowManager()->fCloseWindow(GG_WINDOW_GAME_MENU::NAME, true);
    fFrames(5, kFrame);
  }
}

struct RestartCase {
  const char* alreadyUp;  // a question open before the menu asks
  const char* asked;
};

// The level's restart question, or the finish window's one while the
// level's is up already; a yes restarts the same way from either.
TEST_F(GameMenuWindow, AConfirmedRestartSpendsAHeartAndPlaysTheLevelAgain) {
  const RestartCase cases[] = {{nullptr, "Confirm_Restart_Level"},
                               {"Confirm_Restart_Level", "Confirm_Restart_In_Finish"}};
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(c.asked);
    // Sets the hearts back to 2 for each case, since the case before ended with 1.
    fOpenOver(2);
    if (c.alreadyUp) fGetWindowManager()->fOpenWindow(c.alreadyUp, true);
    menu->fOnCommand(GG_WINDOW_GAME_MENU::RESTART);
    G_WINDOW_CONFIRM* question = fQuestion(c.asked);
    ASSERT_NE(question, nullptr);
    // A refusal costs nothing: both hearts, the claim and the menu are still there, which lets the
    // same menu ask again below.
    question->fOnAnswer(G_WINDOW_CONFIRM::NO);
    fFrames(20, kFrame);
    EXPECT_EQ(fHearts(), 2);
    EXPECT_TRUE(fClaimKept());
    EXPECT_TRUE(fOpen(GG_WINDOW_GAME_MENU::NAME));

    menu->fOnCommand(GG_WINDOW_GAME_MENU::RESTART);
    // The pointer from the first asking is used again, so the second asking has to raise the same
    // window. In the second case it does because the question opened beforehand is still up.
    question->fOnAnswer(G_WINDOW_CONFIRM::YES);
    fFrames(20, kFrame);
    EXPECT_EQ(fHearts(), 1);
    EXPECT_FALSE(fClaimKept());
    EXPECT_FALSE(fOpen(GG_WINDOW_GAME_MENU::NAME));
  }
}

TEST_F(GameMenuWindow, AConfirmedLeaveSpendsAHeartAndOpensTheLevelsBehindTheFade) {
  fOpenOver(2);
  menu->fOnCommand(GG_WINDOW_GAME_MENU::LEAVE);
  G_WINDOW_CONFIRM* question = fQuestion("Confirm_Close_Lvl");
  ASSERT_NE(question, nullptr);
  question->fOnAnswer(G_WINDOW_CONFIRM::CANCEL);
  fFrames(20, kFrame);
  EXPECT_EQ(fHearts(), 2);
  EXPECT_TRUE(level->active);

  menu->fOnCommand(GG_WINDOW_GAME_MENU::LEAVE);
  question->fOnAnswer(G_WINDOW_CONFIRM::YES);
  // The heart is spent within the answer itself, before another frame runs, while the change of
  // windows waits for the fade.
  EXPECT_EQ(fHearts(), 1);
  fExpectLeftBehindFade(GG_WINDOW_GAME_MENU::NAME);
}

TEST_F(GameMenuWindow, OptionsAndShopOpenOverTheMenu) {
  fOpenOver(1);
  for (const auto& [command, window] : {std::pair{GG_WINDOW_GAME_MENU::OPTIONS, "Options"},
                                        std::pair{GG_WINDOW_GAME_MENU::SHOP, "Shop"}}) {
    SCOPED_TRACE(window);
    menu->fOnCommand(command);
    fFrames(20, kFrame);
    EXPECT_TRUE(fOpen(window));
    EXPECT_TRUE(fOpen(GG_WINDOW_GAME_MENU::NAME));
    EXPECT_TRUE(level->paused);
    fGetWindowManager()->fCloseWindow(window, true);
    fFrames(5, kFrame);
  }
}

TEST_F(GameMenuWindow, ResumeClosesTheMenuAndTheClockRunsAgain) {
  fOpenOver(1);
  const float before = level->fGetResult().elapsed;
  fFrames(5, kFrame);
  // Exact equality holds because a paused level adds nothing to its time over the five frames.
  EXPECT_EQ(level->fGetResult().elapsed, before);
  menu->fOnCommand(GG_WINDOW_GAME_MENU::RESUME);
  EXPECT_FALSE(level->paused);
  fFrames(20, kFrame);
  EXPECT_GT(level->fGetResult().elapsed, before);
  EXPECT_FALSE(fOpen(GG_WINDOW_GAME_MENU::NAME));
}

}  // namespace
}  // namespace game::test
