#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/cursor.h"
#include "game/app/game_player.h"
#include "game/app/pack_list.h"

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

  // Reads "packs_description.xml"; a pack that does not read is left out.
  bool fLoadPacks();
  // The stars the pack of that id asks for, as decimal text; empty when no
  // pack has the id.
  std::wstring fGetPackStarsToPassText(int32_t id) const;
  // The current player's stars in that pack, a slash and three stars per
  // level of the pack ("7/30"); empty without a current player or when the
  // player has no record of the pack.
  std::wstring fGetPackStarsText(int32_t id) const;
  // A copy of the template player with that name, added to the player
  // list; null (nothing added) when the name is taken.
  GG_PLAYER* fCreatePlayer(const std::wstring& name);
  // Makes the profile current (null: none): the cursor, the video mode and
  // the sound volumes (the template's without a profile) follow it.
  void fSelectPlayer(GG_PLAYER* player);
  GG_PLAYER& fGetDefaultPlayer() { return templatePlayer; }
  // The first pack of that id, ids compared as 16-bit values.
  GG_PACK_INFO* fFindPack(int32_t id) const { return packs.fFindPack(id); }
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
  GG_PLAYER templatePlayer;
  GG_PACK_LIST packs;
  ZAN::G_GAMEPLAY* scene = nullptr;
  bool savingAllowed = false;
};

}  // namespace game
