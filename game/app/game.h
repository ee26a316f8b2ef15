#pragma once

#include <string>

#include "engine/objects/cursor.h"

namespace ZAN {
class G_GAMEPLAY;
}

namespace game {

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

  // Makes the profile current (null: none): the cursor, the video mode and
  // the sound volumes follow it.
  void fSelectPlayer();
  // The per-user "game.xml" is written only after the players were.
  void fSavePlayers();
  // Releases what the game holds and saves the players (when allowed).
  void fShutdown();

  void fSetScene(ZAN::G_GAMEPLAY* newScene) { scene = newScene; }
  ZAN::G_GAMEPLAY* fGetScene() const { return scene; }
  void fPauseLevel();
  void fUnloadLevel();
  void fReleaseLevelGraphics();

  // Loader thread: the title's windows with their textures.
  bool fPreloadWindows();
  bool fUnloadWindows();
  void fOpenTitle();

  static void fStartMusic();
  static void fPlaySound(const std::string& name);

  // The game state's frame and input; the input reaches the level screen
  // and the windows alike.
  int fUpdate();
  int fDraw();
  int fOnKeyDown(int key);
  int fOnKeyUp(int key);
  int fOnMouseMove();

  ZAN::ZC_CURSOR& fGetCursor() { return cursor; }

 private:
  ZAN::ZC_CURSOR cursor;
  ZAN::G_GAMEPLAY* scene = nullptr;
  bool savingAllowed = false;
};

}  // namespace game
