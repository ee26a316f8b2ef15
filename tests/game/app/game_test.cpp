#include "game/app/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_bank.h"
#include "engine/objects/gameplay.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_main.h"
#include "game/app/game_services.h"
#include "game/app/game_start_fixture.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"
#include "game/puzzle/gameplay.h"

namespace game::test {
namespace {

// A level screen that notes what reaches it.
class GG_NOTING_SCENE : public ZAN::G_GAMEPLAY {
 public:
  bool fLoadLevel(const std::string&) override { return false; }
  bool fUnloadLevel() override { return false; }
  int fUpdate() override { return fNote("update"), 1; }
  void fDraw() override { fNote("draw"); }
  void fOnKeyUp(int key) override { fNote("up " + std::to_string(key)); }
  void fOnKeyDown(int key) override { fNote("down " + std::to_string(key)); }
  void fOnMouseMove() override { fNote("move"); }
  void fOnEvent(const std::string&, const std::string&) override {}
  void fUnusedHook() override {}
  void fPause() override {}
  void fResume() override {}
  void fRestart() override {}
  void fLoadGraphics() override {}
  void fReleaseGraphics() override {}

  std::vector<std::string> notes;

 private:
  void fNote(const std::string& note) { notes.push_back(note); }
};

float fGroupVolume(const char* group) { return fGetSoundBank()->fFindGroup(group)->fGetGain() * 100.0f; }

class GameTest : public GG_GAME_START_TEST {
 protected:
  // The game state with the noting scene in the level screen's place.
  void fEnterGame() {
    ASSERT_EQ(fStartUp(), ZAN::RC_OK);
    ASSERT_TRUE(fRunUntilLoaded());
    fGetGGame()->fSetScene(&scene);
  }
  void TearDown() override {
    if (fGetGGame()) fGetGGame()->fSetScene(nullptr);
    GG_GAME_START_TEST::TearDown();
  }
  GG_NOTING_SCENE scene;
};

// Every press, release and move reaches the level screen, whether a level
// runs or not; only a running level is drawn.
TEST_F(GameTest, InputReachesTheLevelScreen) {
  fEnterGame();
  ZAN::fFire(ZAN::zcON_KEY_DOWN, ZAN::fKeyArgument(1));
  ZAN::fFire(ZAN::zcON_MOUSE_MOVE);
  ZAN::fFire(ZAN::zcON_KEY_UP, ZAN::fKeyArgument(1));
  fFrame();
  EXPECT_EQ(scene.notes, (std::vector<std::string>{"down 1", "move", "up 1", "update"}));
  scene.notes.clear();
  scene.active = true;
  fFrame();
  EXPECT_EQ(scene.notes, (std::vector<std::string>{"update", "draw"}));
}

TEST_F(GameTest, FocusChangesWhileLoadingDoNothing) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_EQ(ZAN::fFire(ZAN::zcON_DEACTIVATE), 1);
  EXPECT_EQ(ZAN::fFire(ZAN::zcON_ACTIVATE), 1);
  EXPECT_FALSE(fUserFileExists("players.save"));
}

// Losing the focus mutes both groups, pauses a running level and saves; a
// level paused already is left as it is.
TEST_F(GameTest, LosingTheFocusMutesPausesAndSaves) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_TRUE(fRunUntilLoaded());
  ASSERT_NE(gLevelScreen, nullptr);
  gLevelScreen->active = true;
  EXPECT_EQ(ZAN::fFire(ZAN::zcON_DEACTIVATE), 0);
  EXPECT_TRUE(gLevelScreen->paused);
  EXPECT_EQ(fGroupVolume("music"), 0.0f);
  EXPECT_EQ(fGroupVolume("sounds"), 0.0f);
  EXPECT_TRUE(fUserFileExists("players.save"));
  EXPECT_TRUE(fUserFileExists("game.xml"));
  gLevelScreen->active = false;
}

// The first level of the first pack on the real level screen, for a
// profile past the tutorial; the save made at the focus loss is looked
// for afresh.
class GameFocusTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_EQ(fStartUp(), ZAN::RC_OK);
    ASSERT_TRUE(fRunUntilLoaded());
    level = gLevelScreen;
    ASSERT_NE(level, nullptr);
    GG_PLAYER* player = fGetGGame()->fCreatePlayer(L"Ann");
    player->fSetPassedTutorial(true);
    fGetGGame()->fSelectPlayer(player);
    ASSERT_TRUE(fGetGGame()->fStartLevel(0, 0));
    ASSERT_TRUE(level->active);
    menu = fGetWindowManager()->fFindWindow("GP_Menu");
    ASSERT_NE(menu, nullptr);
    menu->fSetCallback(ZAN::WCB_OPEN_BEGIN, &menuOpenings, [](void* count) { ++*static_cast<int*>(count); });
  }
  // The focus lost with no save on disk: true when it saved anew.
  bool fLoseFocusAndSave() {
    std::filesystem::remove(fUserFolder() + "players.save");
    EXPECT_EQ(ZAN::fFire(ZAN::zcON_DEACTIVATE), 0);
    return fUserFileExists("players.save");
  }

  GG_GAMEPLAY* level = nullptr;
  ZAN::G_WINDOW* menu = nullptr;
  int menuOpenings = 0;
};

// A running level pauses under "GP_Menu"; a second loss finds it paused
// and leaves it, its menu open and not opened again, and saves again.
TEST_F(GameFocusTest, APausedLevelIsLeftAsItIsWithItsMenuOpen) {
  EXPECT_TRUE(fLoseFocusAndSave());
  EXPECT_TRUE(level->paused);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("GP_Menu"));
  EXPECT_EQ(menuOpenings, 1);
  for (int i = 0; i < 60; ++i) fFrame();
  ASSERT_TRUE(fGetWindowManager()->fIsOpen("GP_Menu"));
  EXPECT_TRUE(fLoseFocusAndSave());
  EXPECT_TRUE(level->paused);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("GP_Menu"));
  EXPECT_EQ(menuOpenings, 1);
}

// A won level has its end on the way: nothing pauses it or opens its menu
// over the win, and the win is saved.
TEST_F(GameFocusTest, AWonLevelIsNotPaused) {
  for (GG_ELEMENT* cell : level->fGetGrid().fGetFilledCells())
    level->fGetGrid().fApplyLine(cell->fGetRow(), cell->fGetCol(), cell->fGetRow(), cell->fGetCol(), 1);
  ASSERT_TRUE(level->fIsLevelOver());
  ASSERT_FALSE(level->paused);
  EXPECT_TRUE(fLoseFocusAndSave());
  EXPECT_FALSE(level->paused);
  EXPECT_FALSE(fGetWindowManager()->fIsOpen("GP_Menu"));
  EXPECT_EQ(menuOpenings, 0);
}

TEST_F(GameTest, AnIdleLevelScreenIsNotPaused) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_TRUE(fRunUntilLoaded());
  ZAN::fFire(ZAN::zcON_DEACTIVATE);
  EXPECT_FALSE(gLevelScreen->paused);
  EXPECT_TRUE(fUserFileExists("players.save"));
}

// Regaining it without a profile gives both groups 0.8 of 100; with one,
// the profile's volumes.
TEST_F(GameTest, RegainingTheFocusRestoresTheVolumes) {
  fEnterGame();
  EXPECT_EQ(ZAN::fFire(ZAN::zcON_ACTIVATE), 0);
  EXPECT_FLOAT_EQ(fGroupVolume("music"), 0.8f);
  EXPECT_FLOAT_EQ(fGroupVolume("sounds"), 0.8f);
  GG_PLAYER* player = fGetGGame()->fCreatePlayer(L"Ann");
  ASSERT_NE(player, nullptr);
  player->fSetMusicVolume(30.0f);
  player->fSetSoundVolume(70.0f);
  ZAN::fFire(ZAN::zcON_ACTIVATE);
  EXPECT_FLOAT_EQ(fGroupVolume("music"), 30.0f);
  EXPECT_FLOAT_EQ(fGroupVolume("sounds"), 70.0f);
}

// Selecting no profile takes the template's volumes and shows the game's
// own cursor; a profile without it shows the system's.
TEST_F(GameTest, TheSelectedPlayerSetsCursorAndVolumes) {
  fEnterGame();
  gGame& theGame = *fGetGGame();
  EXPECT_TRUE(theGame.fGetCursor().fIsEnabled());
  EXPECT_FLOAT_EQ(fGroupVolume("music"), theGame.fGetDefaultPlayer().fGetMusicVolume());
  GG_PLAYER* player = theGame.fCreatePlayer(L"Ann");
  player->fSetGameCursor(false);
  theGame.fSelectPlayer(player);
  EXPECT_FALSE(theGame.fGetCursor().fIsEnabled());
  EXPECT_EQ(fGetPlayerList()->fGetCurrentPlayer(), player);
  EXPECT_EQ(theGame.fCreatePlayer(L"Ann"), nullptr);
}

TEST_F(GameTest, PackIdsCompareAsSixteenBits) {
  fEnterGame();
  gGame& theGame = *fGetGGame();
  ASSERT_NE(theGame.fFindPack(1), nullptr);
  EXPECT_EQ(theGame.fFindPack(1 + 65536), theGame.fFindPack(1));
  EXPECT_EQ(theGame.fFindPack(-1), nullptr);
}

// The pack texts of the built tree's packs and template player: packs of
// twelve levels that ask for no stars (they open by price).
TEST_F(GameTest, PackTextsNeedThePackAndAPlayersRecord) {
  fEnterGame();
  gGame& theGame = *fGetGGame();
  EXPECT_EQ(theGame.fGetPackStarsToPassText(1), L"0");
  EXPECT_EQ(theGame.fGetPackStarsToPassText(9), L"");
  EXPECT_EQ(theGame.fGetPackStarsText(0), L"");
  theGame.fSelectPlayer(theGame.fCreatePlayer(L"Ann"));
  EXPECT_EQ(theGame.fGetPackStarsText(0), L"0/36");
  EXPECT_EQ(theGame.fGetPackStarsText(9), L"");
}

// An offer while the player can still buy one for what they own; nothing
// without a player.
TEST_F(GameTest, BuyableOffersFollowWhatThePlayerOwns) {
  fEnterGame();
  gGame& theGame = *fGetGGame();
  EXPECT_EQ(theGame.fFindBuyableStoreItem("errors"), nullptr);
  GG_PLAYER* player = theGame.fCreatePlayer(L"Ann");
  theGame.fSelectPlayer(player);
  EXPECT_NE(theGame.fFindBuyableStoreItem("errors"), nullptr);
  player->fSetItemCount("errors", 100);
  EXPECT_EQ(theGame.fFindBuyableStoreItem("errors"), nullptr);
}

// A per-user folder that cannot be made: the game plays on, the player is
// told once, and the settings are not written without the players.
TEST_F(GameTest, AFolderThatRefusesWritesSavesNothing) {
  std::ofstream(userData + "/Gridwork Games") << "a file where the folder should be";
  fEnterGame();
  fGetGGame()->fSavePlayers();
  fGetGGame()->fSavePlayers();
  EXPECT_FALSE(fUserFileExists("players.save"));
  EXPECT_FALSE(fUserFileExists("game.xml"));
  EXPECT_EQ(boxes.size(), 1u);
}

}  // namespace
}  // namespace game::test
