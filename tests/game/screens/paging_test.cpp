/*
 * Checks how the level, pack, trophy and help windows answer their arrows, and how the pack menu
 * moves between the browsers. Commands go straight to fOnCommand instead of through clicks, so a
 * second one can arrive while a page is still sliding. The grid, the dots and the arrows each keep
 * their own state and have to agree afterwards. Extra windows and grids are added before fStart,
 * which loads them, and the number of frames stepped decides whether a slide or a fade is still
 * running.
 */
#include <gtest/gtest.h>

#include "game/app/game_services.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/screens/window_help.h"
#include "game/screens/window_level.h"
#include "game/screens/window_pack.h"
#include "game/screens/window_pack_menu.h"
#include "game/screens/window_trophy.h"
#include "tests/game/screens/menus_fixture.h"

namespace game::test {
namespace {

class Paging : public ZC_MENUS_TEST {
 protected:
  // Finds a loaded window, open or closed, so a pointer taken before the window opens can be used
  // all through the test.
  template <class WINDOW>
  WINDOW* fWindow(const char* name) {
    return dynamic_cast<WINDOW*>(fWindows().fFindWindow(name));
  }
  // Disabled and hidden are separate: an arrow with no page to turn to is disabled and stays in
  // view, while the pack and level browsers hide both arrows when there is a single page.
  static bool fEnabled(ZAN::G_WINDOW* window, int id) {
    return dynamic_cast<ZAN::ZC_GUI_BUTTON5*>(window->fGetGui()->fFindById(id))->fGetState() !=
           ZAN::ZC_GUI_BUTTON5::DISABLED;
  }
  static bool fVisible(ZAN::G_WINDOW* window, int id) { return window->fGetGui()->fFindById(id)->fIsVisible(); }
};

TEST_F(Paging, ANextCommandMidSlideLeavesGridAndDotsTogether) {
  fStart();
  fAddPlayer("1");
  auto* levels = fWindow<GG_WINDOW_LEVEL>("Levels");
  fOpen("Levels");
  EXPECT_FALSE(fEnabled(levels, GG_WINDOW_LEVEL::PREVIOUS));
  EXPECT_TRUE(fEnabled(levels, GG_WINDOW_LEVEL::NEXT));
  levels->fOnCommand(GG_WINDOW_LEVEL::NEXT);
  ASSERT_TRUE(levels->fGetGrid()->fIsTurning());
  // Twelve tiles at six a page make pages 0 and 1. The first command is already heading for page
  // 1, so this one has no page left and must not move the dots on alone.
  levels->fOnCommand(GG_WINDOW_LEVEL::NEXT);
  EXPECT_EQ(levels->fGetDots()->fGetCurrentPage(), 1u);
  EXPECT_EQ(levels->fGetGrid()->fGetTargetPage(), 1);
  EXPECT_TRUE(fEnabled(levels, GG_WINDOW_LEVEL::PREVIOUS));
  EXPECT_FALSE(fEnabled(levels, GG_WINDOW_LEVEL::NEXT));
  // Six frames of 0.125 s are 0.75 s, enough for the slide to end; the shown page is checked only
  // then, while the target page was right at once.
  fStep(6);
  EXPECT_EQ(levels->fGetGrid()->fGetShownPage(), 1) << "the window updates its grid";
  levels->fShowPack(fGetPlayerList()->fGetCurrentPlayer()->fFindPack(0));
  // Showing a pack goes back to the first page without a slide, so no frame is stepped here.
  EXPECT_EQ(levels->fGetGrid()->fGetShownPage(), 0);
  EXPECT_EQ(levels->fGetDots()->fGetCurrentPage(), 0u);
}

TEST_F(Paging, ThePackAndLevelBrowsersHideBothArrowsOnASinglePage) {
  // Six tiles at 3 x 2 and two at 2 x 1 fill exactly one page each. The files are given before
  // fStart, as it mounts the tree.
  fAddFile("levels.xml", fLevelGrid(6));
  fAddFile("packs.xml", fPackGrid(2));
  fStart();
  fAddPlayer("1");
  fGame().fOpenPacks();
  fStep(2);
  auto* packs = fWindow<GG_WINDOW_PACK>("Packs");
  ASSERT_EQ(packs->fGetGrid()->fGetPageCount(), 1);
  fGame().fOpenLevels(0, true);
  fStep(2);
  auto* levels = fWindow<GG_WINDOW_LEVEL>("Levels");
  ASSERT_EQ(levels->fGetGrid()->fGetPageCount(), 1);
  // Nothing shows them again: neither a command nor another pack.
  levels->fOnCommand(GG_WINDOW_LEVEL::NEXT);
  levels->fShowPack(fGetPlayerList()->fGetCurrentPlayer()->fFindPack(1));
  // The casts give both pointers one type, which the braced list needs.
  for (ZAN::G_WINDOW* window : {static_cast<ZAN::G_WINDOW*>(packs), static_cast<ZAN::G_WINDOW*>(levels)}) {
    SCOPED_TRACE(window->fGetName());
    EXPECT_FALSE(fVisible(window, 1));
    EXPECT_FALSE(fVisible(window, 2));
  }
}

TEST_F(Paging, TheTrophyBrowserIgnoresArrowsMidTurnAndNeverHidesThem) {
  fStart();
  auto* trophy = fWindow<GG_WINDOW_TROPHY>("Trophy");
  fOpen("Trophy");
  trophy->fOnCommand(GG_WINDOW_TROPHY::NEXT);
  ASSERT_TRUE(trophy->fGetGrid()->fIsTurning());
  EXPECT_FALSE(fEnabled(trophy, GG_WINDOW_TROPHY::NEXT));
  // Page 0 could be turned to from here, so only the running turn can hold this command back.
  trophy->fOnCommand(GG_WINDOW_TROPHY::PREVIOUS);
  EXPECT_EQ(trophy->fGetGrid()->fGetTargetPage(), 1) << "a turn runs: the command is ignored";
  EXPECT_EQ(trophy->fGetDots()->fGetCurrentPage(), 1u);
  fStep(6);
  // The same command works once the turn has ended, which shows that the earlier one was dropped
  // and not kept for later.
  trophy->fOnCommand(GG_WINDOW_TROPHY::PREVIOUS);
  EXPECT_EQ(trophy->fGetGrid()->fGetTargetPage(), 0);
  EXPECT_TRUE(fVisible(trophy, GG_WINDOW_TROPHY::PREVIOUS));
  EXPECT_TRUE(fVisible(trophy, GG_WINDOW_TROPHY::NEXT));
}

TEST_F(Paging, HelpPagesTurnAtOnceAndStayPutBetweenOpenings) {
  fStart();
  auto* help = fWindow<GG_WINDOW_HELP>("Help");
  EXPECT_EQ(help->fGetGrid()->fGetPageArea()->position.x, 10);
  EXPECT_EQ(help->fGetGrid()->fGetPageArea()->position.y, 20);
  fOpen("Help");
  EXPECT_FALSE(fEnabled(help, GG_WINDOW_HELP::PREVIOUS));
  // The pages are 0 to 2: the first two commands reach page 2 and the third has nowhere to go.
  for (int turn = 0; turn < 3; ++turn) help->fOnCommand(GG_WINDOW_HELP::NEXT);
  EXPECT_EQ(help->fGetGrid()->fGetShownPage(), 2) << "no update needed, and no page past the last";
  EXPECT_EQ(help->fGetDots()->fGetCurrentPage(), 2u);
  EXPECT_FALSE(fEnabled(help, GG_WINDOW_HELP::NEXT));
  EXPECT_TRUE(fVisible(help, GG_WINDOW_HELP::NEXT));
  help->fOnCommand(GG_WINDOW_HELP::CLOSE);
  fStep(2);
  EXPECT_FALSE(fIsOpen("Help"));
  fOpen("Help");
  // Closing and opening again does not reset the page, unlike fShowPack in the level browser.
  EXPECT_EQ(help->fGetGrid()->fGetShownPage(), 2);
}

TEST_F(Paging, ThePackMenuSwitchesBrowsersAndBackLeavesTheLevelsForThePacks) {
  fStart();
  fAddPlayer("1");
  auto* menu = fWindow<GG_WINDOW_PACK_MENU>("Packs_Menu");
  fGame().fOpenLevels(0, true);
  fStep(2);
  ASSERT_TRUE(fIsOpen("Levels"));
  menu->fOnCommand(GG_WINDOW_PACK_MENU::BACK);
  fStep(2);
  EXPECT_FALSE(fIsOpen("Levels"));
  EXPECT_TRUE(fIsOpen("Packs"));
  // Going from the levels back to the packs is a direct switch and must not start the fade.
  EXPECT_FALSE(fIsOpen("Fade_Transition"));
  menu->fOnCommand(GG_WINDOW_PACK_MENU::TROPHIES);
  fStep(2);
  EXPECT_TRUE(fIsOpen("Trophy"));
  EXPECT_TRUE(fIsOpen("Trophy_Title"));
  EXPECT_FALSE(fIsOpen("Packs"));
  EXPECT_FALSE(fIsOpen("Pack_Title"));
  menu->fOnCommand(GG_WINDOW_PACK_MENU::TRAINING);
  fStep(2);
  EXPECT_TRUE(fIsOpen("Training"));
  EXPECT_FALSE(fIsOpen("Trophy"));
  menu->fOnCommand(GG_WINDOW_PACK_MENU::PACKS);
  // Sent with no frame since the command before it: the packs replace the training, and the
  // options open without closing the packs.
  menu->fOnCommand(GG_WINDOW_PACK_MENU::OPTIONS);
  fStep(2);
  EXPECT_TRUE(fIsOpen("Packs"));
  EXPECT_TRUE(fIsOpen("Options"));
  EXPECT_FALSE(fIsOpen("Training"));
}

TEST_F(Paging, BackFromABrowserReturnsToTheTitleBehindTheFade) {
  // A plain window for the way back to open. It joins the list before fStart, which reads the list
  // and loads every window on it.
  fAddWindow("Title", "<window _type=\"G_WINDOW_SIMPLE\" _name=\"Title\" _typeOpen=\"SH_MOMENTAL\"/>");
  fStart();
  fAddPlayer("1");
  fGame().fOpenPacks();
  gGame::fOpenTrophies();
  fStep(2);
  fWindow<GG_WINDOW_PACK_MENU>("Packs_Menu")->fOnCommand(GG_WINDOW_PACK_MENU::BACK);
  // No frame has run since the command, so the browser has to be there still.
  EXPECT_TRUE(fIsOpen("Trophy")) << "until the fade covers the screen";
  // Eight frames, one second, let the fade cover the screen, swap the windows behind it and close
  // again.
  fStep(8);
  EXPECT_TRUE(fIsOpen("Title"));
  for (const char* name : {"Trophy", "Trophy_Title", "Packs", "Packs_Menu", "Back", "Fade_Transition"}) {
    EXPECT_FALSE(fIsOpen(name)) << name;
  }
}

TEST_F(Paging, BackWhileTheLastFadeClosesStillReturnsToTheTitle) {
  fAddWindow("Title", "<window _type=\"G_WINDOW_SIMPLE\" _name=\"Title\" _typeOpen=\"SH_MOMENTAL\"/>");
  fStart();
  fAddPlayer("1");
  fGame().fOpenPacks();
  fStep(2);
  // The next command arrives while this fade is still closing, and the return to the title must
  // not be lost because of it.
  fLeaveAFadeClosing();
  fWindow<GG_WINDOW_PACK_MENU>("Packs_Menu")->fOnCommand(GG_WINDOW_PACK_MENU::BACK);
  // Longer than in the test above, 1.5 s instead of one, as the earlier fade is still on the
  // screen at the start.
  fStep(12);
  EXPECT_TRUE(fIsOpen("Title"));
  for (const char* name : {"Packs", "Packs_Menu", "Fade_Transition"}) EXPECT_FALSE(fIsOpen(name)) << name;
}

}  // namespace
}  // namespace game::test
