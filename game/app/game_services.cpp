/*
 * Holds the one instance of each service and gives it out through plain getters. The getters
 * return null before fCreateGameGlobals and after fDestroyGameGlobals, so code that may run at
 * those times must test the result. The pointers have no lock: they have to be set before the
 * loading job starts and stay until it is joined.
 */
#include "game/app/game_services.h"

#include "engine/audio/sound_bank.h"
#include "engine/objects/font_list.h"
#include "engine/objects/leaderboard_table.h"
#include "engine/objects/string_table.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/player_list.h"
#include "game/app/store_catalogue.h"
#include "game/app/trophy_list.h"
#include "game/screens/window_factory.h"

namespace game {

namespace {

ZAN::ZC_SOUND_BANK* gSoundBank = nullptr;
gStoreCatalogue* gStore = nullptr;
ZAN::ZC_STRING_TABLE* gStringTable = nullptr;
GG_PLAYER_LIST* gPlayers = nullptr;
ZAN::ZC_FONT_LIST* gFontList = nullptr;
ZAN::G_WINDOW_MANAGER* gWindows = nullptr;
gTrophyList* gTrophies = nullptr;
ZAN::ZC_LEADERBOARD_TABLE* gLeaderboardTable = nullptr;
gGame* gTheGame = nullptr;

// Takes the pointer by reference, so the getter returns null afterwards and a second call does
// nothing.
template <class T>
void fDelete(T*& service) {
  delete service;
  service = nullptr;
}

}  // namespace

ZAN::ZC_SOUND_BANK* fGetSoundBank() { return gSoundBank; }
gStoreCatalogue* fGetStoreCatalogue() { return gStore; }
ZAN::ZC_STRING_TABLE* fGetStringTable() { return gStringTable; }
GG_PLAYER_LIST* fGetPlayerList() { return gPlayers; }
ZAN::ZC_FONT_LIST* fGetFontList() { return gFontList; }
ZAN::G_WINDOW_MANAGER* fGetWindowManager() { return gWindows; }
gTrophyList* fGetTrophyList() { return gTrophies; }
ZAN::ZC_LEADERBOARD_TABLE* fGetLeaderboardTable() { return gLeaderboardTable; }
gGame* fGetGGame() { return gTheGame; }

void fCreateGameGlobals() {
  // The game object is made last, so its presence means that the whole set exists.
  if (gTheGame) return;
  gSoundBank = new ZAN::ZC_SOUND_BANK;
  gStore = new gStoreCatalogue;
  gStringTable = new ZAN::ZC_STRING_TABLE;
  gPlayers = new GG_PLAYER_LIST;
  gFontList = new ZAN::ZC_FONT_LIST;
  gWindows = new ZAN::G_WINDOW_MANAGER(&fCreateGameWindow);
  gTrophies = new gTrophyList;
  gLeaderboardTable = new ZAN::ZC_LEADERBOARD_TABLE;
  gTheGame = new gGame;
}

void fDestroyGameGlobals() {
  // Runs while the other services still exist. The game itself is deleted last, when their getters
  // already return null, so its destructor must not rely on them.
  if (gTheGame) gTheGame->fShutdown();
  fDelete(gSoundBank);
  fDelete(gStore);
  fDelete(gStringTable);
  fDelete(gPlayers);
  fDelete(gFontList);
  fDelete(gWindows);
  fDelete(gTrophies);
  fDelete(gLeaderboardTable);
  fDelete(gTheGame);
}

}  // namespace game
