#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/cursor.h"
#include "engine/windows/window.h"
#include "game/app/ad_delegate.h"
#include "game/app/ad_manager.h"
#include "game/app/game_player.h"
#include "game/app/pack_list.h"
#include "game/app/trophy_awards.h"
#include "game/puzzle/tutorial.h"

namespace ZAN {
class G_GAMEPLAY;
}

namespace game {

class gStoreItem;

// The game's application object: it loads the content on the loader
// thread, holds the level screen, runs the frame and the input of the game
// state, selects and saves the players. One instance, made by the
// configuration step and reached through fGetGGame.
class gGame {
 public:
  gGame() = default;
  gGame(const gGame&) = delete;
  gGame& operator=(const gGame&) = delete;

  // Loader thread. Every step must succeed but the players' save and the
  // leaderboards; a failing step notes the file it read. A stop request
  // ends it between two steps.
  bool fLoad();
  // After a load that succeeded the players may be saved.
  void fSetSavingAllowed(bool allowed) { savingAllowed = allowed; }
  bool fIsSavingAllowed() const { return savingAllowed; }

  // Reads "packs_description.xml"; a pack that does not read is left out.
  bool fLoadPacks();
  // A copy of the template player with that name, added to the player
  // list; null (nothing added) when the name is taken.
  GG_PLAYER* fCreatePlayer(const std::wstring& name);
  // Makes the profile current (null: none is), then the cursor, the video
  // mode, the sound volumes (the template's without a profile) and the
  // trophies (none without one) follow it.
  void fSelectPlayer(GG_PLAYER* player);
  GG_PLAYER& fGetDefaultPlayer() { return templatePlayer; }
  // The first pack of that id, ids compared as 16-bit values.
  GG_PACK_INFO* fFindPack(int32_t id) const { return packs.fFindPack(id); }
  const GG_PACK_LIST& fGetPacks() const { return packs; }
  // Current pack := the pack of that id, or null.
  void fSelectPack(int32_t id) { currentPack = fFindPack(id); }
  GG_PACK_INFO* fGetCurrentPack() const { return currentPack; }
  // The template player's record of the level being played, or null.
  GG_LEVEL_PROGRESS* fGetCurrentLevel() const { return currentLevel; }
  // The stars the pack needs to be passed, in digits; empty for no such pack.
  std::wstring fGetPackStarsToPassText(int32_t id) const;
  // "<stars>/<3 x levels>" of the current player's record of the pack;
  // empty without a player or a record.
  std::wstring fGetPackStarsText(int32_t id) const;
  // The catalogue's first offer of that name the current player can still
  // buy for what they own of it; null without a player.
  const gStoreItem* fFindBuyableStoreItem(const std::string& name) const;
  // The per-user "game.xml" is written only after the players were.
  void fSavePlayers();
  // Releases what the game holds and saves the players (when allowed).
  void fShutdown();

  void fSetScene(ZAN::G_GAMEPLAY* newScene) { scene = newScene; }
  ZAN::G_GAMEPLAY* fGetScene() const { return scene; }
  void fPauseLevel();
  void fResumeLevel();
  // A named event for the level screen, e.g. "buy" with an item's name.
  void fSendLevelEvent(const std::string& name, const std::string& parameter);
  void fUnloadLevel();
  void fLoadLevelGraphics();
  void fReleaseLevelGraphics();
  // The scene's restart, then nothing blocked and the tutorial from the
  // level's first step, as at a level start.
  void fRestartLevel();
  // The grid's cells and the level's hint, tool, store and reset controls.
  void fSetTutorialBlocks(bool cells, bool hint, bool tool, bool store, bool reset);
  // For a current player who has not passed it: the tutorial of the scene's
  // level; once a step runs, its graphics are loaded and it hears the
  // level's controls.
  void fStartTutorial();
  GG_TUTORIAL& fGetTutorial() { return tutorial; }
  // With hearts, the current player spends one and the players are saved.
  void fSpendHeart();

  // The trophy side (nothing without the trophy list).
  void fRecheckTrophies(const GG_PLAYER* player);
  void fAwardTrophy(gTrophy* trophy);
  void fShowTrophyPopups();
  void fReportScores();
  void fSetTrophyPopupDelay(float seconds);

  // The screens: groups of windows opened and closed by name
  // (game_screens.cpp). Unknown names open and close nothing.
  void fOpenTitle();
  void fCloseTitle();
  // "Back", "Packs_Menu" and those of "Tolma", "Stars" and (with hearts)
  // "Heart" that exist.
  void fOpenMenuFrame();
  // Closes the frame with "Level_Title" and "Levels"; the function runs
  // once, with the data, when the first of "Tolma", "Stars", "Heart" and
  // "Packs_Menu" that was open has closed (never when none was).
  void fCloseMenuFrameThen(void* data, ZAN::ZT_WINDOW_CALLBACK function);
  void fCloseMenuFrame();
  void fOpenPacks();
  void fOpenLevels(int32_t packId, bool immediate);
  static void fOpenTrophies();
  static void fCloseTrophies(bool immediate);
  static void fOpenOptions();
  // Loader thread: the title's windows with their textures (the others load
  // as they open). Both answer true.
  bool fPreloadWindows();
  bool fUnloadWindows();
  // The level of that id in the template player's record of the pack,
  // loaded into the scene from the pack's group.
  bool fStartLevel(int32_t levelId, int32_t packId);
  // A change of screens behind "Fade_Transition": the step runs once the
  // fade has fully opened and ends with fEndFade.
  static void fStartFade(void* data, ZAN::ZT_WINDOW_CALLBACK step);
  static void fEndFade();

  static void fStartMusic();
  static void fPlaySound(const std::string& name);
  // The named sound of "sounds" after that many seconds.
  static void fPlaySoundDelayed(const std::string& name, float seconds);
  // One named sound of "music", outside the sequence.
  static void fPlayMusicTrack(const std::string& name);

  // The game state's frame and input; the input reaches the level screen
  // and the windows alike.
  int fUpdate();
  int fDraw();
  int fOnKeyDown(int key);
  int fOnKeyUp(int key);
  int fOnMouseMove();

  ZAN::ZC_CURSOR& fGetCursor() { return cursor; }

 private:
  // Made on first use, once the services it reads exist.
  GG_TROPHY_AWARDS* fGetTrophyAwards();

  ZAN::ZC_CURSOR cursor;
  GG_PLAYER templatePlayer;
  GG_PACK_LIST packs;
  GG_PACK_INFO* currentPack = nullptr;
  GG_LEVEL_PROGRESS* currentLevel = nullptr;
  GG_TUTORIAL tutorial;
  ZAN::G_GAMEPLAY* scene = nullptr;
  // The menu frame's window that holds the pending step, and the step.
  ZAN::G_WINDOW* frameStepWindow = nullptr;
  void* frameStepData = nullptr;
  ZAN::ZT_WINDOW_CALLBACK frameStepFunction = nullptr;
  std::unique_ptr<GG_TROPHY_AWARDS> trophyAwards;
  // Never loaded on the desktop, and its delegate never attached to it.
  ZAN::ZC_AD_MANAGER ads;
  cAdDelegate adDelegate{ads};
  bool savingAllowed = false;
  static void fRunFrameStep(void* game);
};

}  // namespace game
